#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The roster's CSV lines: every field followed by a comma, lines ended by CR LF.
// A value holding a comma, a double quote or a line break is enclosed in double
// quotes with its quotes doubled; every other value is written as it is.

// A chosen file name with ".csv" appended unless ".csv" stands anywhere in it (case counts).
QString withCsvSuffix(const QString& path);
// The same for another suffix (".vcf").
QString withSuffix(const QString& path, const QString& suffix);

// One line of fields, without its line end: "a,b,c,".
QString csvLine(const QStringList& fields);

// The most fields a line may have.
constexpr int maxCsvFields = 256;

struct CsvLines {
    std::vector<QStringList> lines;
    QString error;  // why the text cannot be read whole (nothing is read then); empty when it can
};

// The lines of a CSV text: each split at its commas (parm: n commas give n + 1
// pieces, nothing trimmed), a field enclosed in double quotes read whole. CR LF,
// LF and CR each end a line; a line end at the very end starts no further line.
// Refused, with the number of the line in the file: a quoted field still open
// at the end, a NUL character, a line of more than maxCsvFields fields.
CsvLines parseCsv(QStringView text);
