#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Text files of the roster are in code page 932 (Shift_JIS as Windows writes it),
// converted by iconv.

// The text in code page 932. A character the code page cannot hold is written as
// 〓 (the geta mark, the customary stand-in); unencodable tells whether any was.
QByteArray toCp932(const QString& text, bool* unencodable = nullptr);

// The bytes as code page 932 text; nullopt when they are not valid code page 932,
// with the byte offset of the first bad sequence.
std::optional<QString> fromCp932(const QByteArray& bytes, qsizetype* badOffset = nullptr);
