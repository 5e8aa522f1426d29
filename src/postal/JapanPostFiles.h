#pragma once

#include <QString>
#include <vector>

// One code of Japan Post's files: the address (prefecture, municipality and
// town; a business's with its block numbers) and, for a business code, its name.
struct PostalEntry {
    QString code;  // seven digits
    QString address;
    QString office;
};

// The files Japan Post publishes: the area codes (KEN_ALL.CSV in code page 932,
// a long town name continued on the next lines; utf_ken_all.csv in UTF-8, one
// line each) and the business codes (JIGYOSYO.CSV). Told apart by their columns.
enum class PostalFileKind { Area, Business };

struct PostalFileRead {
    PostalFileKind kind = PostalFileKind::Area;
    std::vector<PostalEntry> entries;
    int lines = 0;  // the lines of codes read
    QString error;  // why the file is refused, with its line; empty when read whole
};

// Japan Post's files are about 12 MB (KEN_ALL.CSV) to 18 MB (utf_ken_all.csv);
// a larger one is no such file.
constexpr qint64 largestPostalFile = 200 * 1000 * 1000;

// Reads and checks a file line by line: a regular file (a pipe or a device is
// refused unopened) of at most largestPostalFile bytes, every line in one
// encoding (UTF-8, else code page 932) and free of control characters, of one
// kind's columns, with a seven-digit code and numbers for flags; no line cut
// short, no town left open. Nothing but the entries is kept in memory.
PostalFileRead readJapanPostFile(const QString& path);

// A town of the area file as addresses are written: the notes Japan Post puts
// in place of a town (以下に掲載がない場合, …の次に番地がくる場合, …一円) give no
// town; parenthesised details (floors, block ranges, exceptions) are dropped.
QString townAsWritten(const QString& town);
