#pragma once

#include "roster/EntryState.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// The record with its partner, mail addresses and group lines, as the entry
// window shows it; nullopt when the record does not exist.
std::optional<EntryState> loadEntry(Database& db, qint64 recordId);

// Makes a stored record the partner of the entry: the partner ID, and each
// partner box and mail ID from the record's fields (a NULL field leaves its box
// as it was). False, with the state unchanged, when the record does not exist.
bool takePartner(Database& db, EntryState& state, qint64 recordId);

// The group names of a record, each followed by "/".
QString groupLine(Database& db, qint64 recordId);

struct Candidate {
    qint64 id;
    QString name;  // 姓　名
};

// The search list holds at most this many candidates.
constexpr int maxCandidates = 100;

// The records matching the filled boxes (whole values; the mail boxes by
// address), ordered by reading; at most maxCandidates + 1, enough to tell that
// there are too many. With conditions only primary persons are found.
std::vector<Candidate> searchCandidates(Database& db, const EntryState& state);
