#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The roster's CSV lines: every field followed by a comma, lines ended by CR LF.
// A value holding a comma, a double quote or a line break is enclosed in double
// quotes with its quotes doubled; every other value is written as it is.

// A chosen file name with ".csv" appended unless ".csv" stands anywhere in it (case counts).
QString withCsvSuffix(const QString& path);

// One line of fields, without its line end: "a,b,c,".
QString csvLine(const QStringList& fields);

// The lines of a CSV text: each split at its commas (parm: n commas give n + 1
// pieces, nothing trimmed), a field enclosed in double quotes read whole. Lines
// end with CR LF or LF; a line end at the very end starts no further line.
std::vector<QStringList> parseCsv(QStringView text);
