#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Text files of the roster are in code page 932 (Shift_JIS as Windows writes it),
// converted by iconv.

// Text to code page 932 through one converter, for many texts in a row. A
// character the code page cannot hold is written as 〓 (the geta mark, the
// customary stand-in); unencodable tells whether any was.
class Cp932Encoder {
public:
    Cp932Encoder();
    ~Cp932Encoder();
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // Appends the text's bytes to out.
    void append(const QString& text, QByteArray& out, bool* unencodable = nullptr);

private:
    void* cd;  // the iconv descriptor
    QByteArray utf8;
};

// The text in code page 932, as Cp932Encoder writes it.
QByteArray toCp932(const QString& text, bool* unencodable = nullptr);

// The bytes as code page 932 text; nullopt when they are not valid code page 932,
// with the byte offset of the first bad sequence.
std::optional<QString> fromCp932(const QByteArray& bytes, qsizetype* badOffset = nullptr);
