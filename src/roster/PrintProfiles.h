#pragma once

#include "store/PrintProfileTable.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// The stock a profile is for (用紙).
enum class ProfilePaper { All, Postcard, NewYearCard, Labels };
// The stored names, in the enum's order: すべて, 郵便はがき, 年賀はがき, ラベル.
QString paperName(ProfilePaper paper);
// The stock a stored name stands for; nullopt for any other text.
std::optional<ProfilePaper> paperNamed(const QString& name);

// A print profile: how one printer meets one kind of stock. A point the
// layouts put at p twips prints at p × scale / 100 + the offset.
struct PrintProfile {
    QString name;
    OffsetMm offset;
    double scale = 100;  // %
    ProfilePaper paper = ProfilePaper::All;
    std::optional<int> year;  // 年賀はがき of this New Year only; none: every year

    bool operator==(const PrintProfile&) const = default;
};

// The profile every roster has: it cannot be deleted or renamed, and its offset
// is kept as parameter 印刷補正 too.
extern const QString standardProfile;  // 標準
constexpr double minScale = 50, maxScale = 200;

// Why the profile cannot be stored (a message for the user); empty when it can:
// a name, offsets within ±maxOffsetMm, a scale from minScale to maxScale, a year
// only for 年賀はがき and within the years the New Year history names.
QString profileProblem(const PrintProfile& profile);

// Every profile by name. An older roster opened read-only, without the table,
// has 標準 alone, from 印刷補正.
std::vector<PrintProfile> printProfiles(Database& db);
std::optional<PrintProfile> printProfile(Database& db, const QString& name);

// Stores the profile, new or changed, inside the caller's transaction; 標準 is
// mirrored into 印刷補正. Throws DbError naming the problem of a profile that
// cannot be stored.
void saveProfile(Database& db, const PrintProfile& profile);
// Deletes the profile in one transaction; 標準 is never deleted (false).
bool deleteProfile(Database& db, const QString& name);

// The profile a run uses unless another is chosen: the first by name for the
// stock (nullopt: the list's plain paper, always 標準); for 年賀はがき one for
// the run's New Year, else one for every year; else 標準.
QString defaultProfileName(Database& db, std::optional<ProfilePaper> stock, int newYear);
