#pragma once

#include <QString>

// The postal dictionaries a folder holds, in either of two layouts: Rostera's
// one file (both kinds together, so an update replaces them in one rename),
// or the two files of Debian's skkdic-extra and of earlier Rostera versions
// (SKK-JISYO.zipcode and SKK-JISYO.office.zipcode, in EUC-JIS-2004 or UTF-8).
// The one file wins where both are present.

// The one file's name, in Rostera's postal data folder.
extern const QString postalDataFileName;

// The dictionaries' lines "NNNNNNN /candidate/…/" of each kind, comments included.
struct PostalDictionaries {
    QString area, business;
};

// Both kinds as the folder holds them; empty texts without them.
PostalDictionaries readPostalDictionaries(const QString& folder);

// The one file's text: a UTF-8 header with the sources and the date, then the
// area lines and the business lines, each kind under a line of its own.
QByteArray postalDataText(const QString& area, const QString& business, const QString& sources, const QString& date);

// The time stamp in the headers ("04 May 2022"); empty without one.
QString postalDataDate(const QString& folder);

// Whether the folder holds dictionaries in either layout.
bool holdsPostalData(const QString& folder);

// Removes the two files of the earlier layout from a folder whose one file
// has replaced them.
void removeEarlierLayout(const QString& folder);
