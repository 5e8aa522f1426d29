#pragma once

#include <QString>
#include <QStringList>

// What an update built: the folder, the codes of each kind, the data's date.
struct PostalUpdate {
    QString folder;
    int areaCodes = 0, businessCodes = 0;
    QString date;
};

// A file refused (its name, line and what is wrong) or data that could not be written.
struct PostalUpdateError {
    QString message;
};

// Where Rostera keeps postal data built from Japan Post's files: Rostera/postal
// in the user's data folder.
QString updatedPostalFolder();

// Reads and checks every file (any of KEN_ALL.CSV, utf_ken_all.csv,
// JIGYOSYO.CSV), then writes both kinds of codes the lookup reads into one
// file of the updated folder (made owner-only), whole or not at all, and
// removes the two files an earlier version wrote there; a kind not given keeps
// the data in use (none when there is none). Nothing is written when any file
// is refused. The data's date is the newest file's. Throws PostalUpdateError.
PostalUpdate updatePostalData(const QStringList& files, const QString& rosterPath);
