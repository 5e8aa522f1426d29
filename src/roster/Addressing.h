#pragma once

#include "store/Database.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// One more name on a record's card besides its partner (連名).
struct JointName {
    QString family;     // only where it differs from the record's own surname
    QString given;
    QString honorific;  // empty: the record's (or the run's) honorific

    friend bool operator==(const JointName&, const JointName&) = default;
};

// What follows the name a card goes through: 様方 (a household) or 気付 (an office).
enum class CareOfKind { Home, Company };
constexpr CareOfKind careOfKinds[] = {CareOfKind::Home, CareOfKind::Company};  // in the order offered

// The kind's name, as offered, printed, exported and stored in 宛名.方書種別.
QString careOfKindName(CareOfKind kind);
// The kind a stored or imported text names: none when it is blank; 気付 is
// Company; any other text (様方, or what another program wrote) is Home, as it
// prints, and is written back as 様方.
std::optional<CareOfKind> careOfKindNamed(const QString& text);

// How a record is addressed beyond its name and partner. Empty fields change
// nothing: a record without any is printed exactly as before.
struct Addressing {
    static constexpr int maxJointNames = 5;

    QString honorific;   // the record's own, used instead of the run's; 御中 addresses an office
    QString careOfName;  // 鈴木 in 鈴木様方
    std::optional<CareOfKind> careOfKind;  // none: not stated, printed as 様方
    QString company, department, title;
    std::vector<JointName> joint;  // at most maxJointNames, in order

    bool isEmpty() const;
    // 鈴木様方, or empty without a care-of name.
    QString careOfLine() const;
    // The company and department, a full-width space between (either alone).
    QString companyLine() const;

    friend bool operator==(const Addressing&, const Addressing&) = default;
};

// The honorifics offered (one may also be typed).
const QStringList& honorificChoices();
extern const QString officeHonorific;  // 御中

// A record's addressing as stored (empty when the roster has none, or no tables).
Addressing loadAddressing(Database& db, qint64 id);
// Every record's that has any, by record ID.
QHash<qint64, Addressing> loadAddressings(Database& db);
// Replaces the record's rows by the addressing (none stored when it is empty).
// Runs inside the caller's transaction (登録 stores it with the record).
void saveAddressing(Database& db, qint64 id, const Addressing& addressing);
