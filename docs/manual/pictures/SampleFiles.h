#pragma once

#include <QDir>
#include <QString>

// The files a user of the sample would import, written into a folder; each
// returns the file's path.

// A spreadsheet's CSV (UTF-8 with a byte order mark) of three new members
// under a header of Japanese names, their readings in two columns.
QString writeSampleCsv(const QDir& folder);

// Japan Post's utf_ken_all.csv in its format, `lines` codes long.
QString writeJapanPostFile(const QDir& folder, int lines);
