#pragma once

#include <QString>
#include <QStringList>

class Database;

// Export from the entry window (every record; 備考１ 入学年度 before 備考２
// サークルネーム) or from the main window for its group (サークルネーム before
// 入学年度, as the main list titles them).
enum class ExportMode { Entry, Group };

// The file's encoding: code page 932, or UTF-8 with a byte order mark (for spreadsheets).
enum class CsvEncoding { Cp932, Utf8 };

// Writes the records, ordered by reading, as CSV lines in code page 932 (or
// UTF-8 with a byte order mark) to the file, owner-only, replacing it whole or not at all (never the roster's own
// files); throws OutputError with the cause. The group is the main window's
// choice (全て: every record) and is used in group mode only. Returns the
// names of the records holding characters code page 932 lacks (none in UTF-8). When an exported
// record has an addressing, every line ends with the addressing columns.
QStringList exportCsv(Database& db, const QString& path, ExportMode mode, const QString& group,
                      CsvEncoding encoding = CsvEncoding::Cp932);
