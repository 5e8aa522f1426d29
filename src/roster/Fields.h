#pragma once

#include "store/Database.h"

#include <QString>
#include <string>

// The fourteen fields of a person, in the order every statement uses.
namespace Field {
enum : int { Surname, GivenName, FormerName, Reading, CircleName, EntryYear, Mail, Mobile, MobileMail,
             Zip, Address1, Address2, Tel, Fax, Count };
}

// Fields before Zip belong to one person; Zip to Fax are shared by a pair.
constexpr int personalFieldCount = Field::Zip;

inline bool isMailField(int field)
{
    return field == Field::Mail || field == Field::MobileMail;
}

// The 名簿 column of a field.
const char* fieldColumn(int field);

// The fourteen columns, comma separated, each qualified by the table when one is given.
std::string fieldColumnList(const char* table = nullptr);

// A text column without value holds one space.
extern const QString blankValue;

// NULL or the stored space: no value.
inline bool isBlank(const Value& v)
{
    return !v || *v == blankValue;
}

// What a text column stores for a box: the text, or the space when it is empty.
inline QString storedText(const QString& box)
{
    return box.isEmpty() ? blankValue : box;
}

// A record or mail-row ID as stored in a text column (配偶者, メール); none when blank.
std::optional<qint64> idOf(const Value& v);
