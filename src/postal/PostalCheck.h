#pragma once

#include "postal/PostalIndex.h"

#include <QString>
#include <vector>

class Database;

// A record whose postal code needs the user's eye.
struct PostalFinding {
    qint64 id;
    QString name, code, address;
    PostalVerdict verdict;
};

// The records of a group (全て: every record) whose postal code is missing,
// malformed, unknown or disagrees with 住所１, in the order of their IDs. Reads only.
std::vector<PostalFinding> checkPostalCodes(Database& db, PostalIndex& postal, const QString& group);

// Whether a verdict is a finding.
bool needsAttention(PostalVerdict verdict);
