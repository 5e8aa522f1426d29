#pragma once

#include "EntryState.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// The record with its partner, mail addresses and group lines, as the entry
// window shows it; nullopt when the record does not exist.
std::optional<EntryState> loadEntry(Database& db, qint64 recordId);

struct Candidate {
    qint64 id;
    QString name;  // 姓　名
};

// The records matching the filled boxes (whole values; the mail boxes by
// address), ordered by reading. With conditions only primary persons are found.
std::vector<Candidate> searchCandidates(Database& db, const EntryState& state);
