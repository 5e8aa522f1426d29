#pragma once

#include "roster/Fields.h"

#include <array>
#include <initializer_list>
#include <utility>

// The fields an import fills, in the order インポート設定 shows their boxes (Combo1(0) to Combo1(13)).
enum class ImportField { Surname, GivenName, Reading, FormerName, Mail, Mobile, MobileMail,
                         Zip, Address1, Address2, Tel, Fax, EntryYear, CircleName };

struct ImportFieldName {
    ImportField field;
    const char16_t* caption;  // its box's label
    int rosterField;          // the Field it stores, in the 名簿 column fieldColumn names
};

constexpr std::array<ImportFieldName, 14> importFields{{
    {ImportField::Surname, u"姓", Field::Surname},
    {ImportField::GivenName, u"名", Field::GivenName},
    {ImportField::Reading, u"ふりがな", Field::Reading},
    {ImportField::FormerName, u"旧姓", Field::FormerName},
    {ImportField::Mail, u"ｅメール", Field::Mail},
    {ImportField::Mobile, u"携帯電話", Field::Mobile},
    {ImportField::MobileMail, u"携帯メール", Field::MobileMail},
    {ImportField::Zip, u"郵便番号", Field::Zip},
    {ImportField::Address1, u"住所１", Field::Address1},
    {ImportField::Address2, u"住所２", Field::Address2},
    {ImportField::Tel, u"ＴＥＬ", Field::Tel},
    {ImportField::Fax, u"ＦＡＸ", Field::Fax},
    {ImportField::EntryYear, u"備考１", Field::EntryYear},
    {ImportField::CircleName, u"備考２", Field::CircleName},
}};

constexpr int importFieldCount = int(importFields.size());

constexpr bool inEnumOrder()
{
    for (int i = 0; i < importFieldCount; ++i) {
        if (importFields[size_t(i)].field != ImportField(i))
            return false;
    }
    return true;
}
static_assert(inEnumOrder(), "importFields lists every ImportField in its order");

// The file column feeding each import field; -1: none (empty text).
class ImportMapping {
public:
    constexpr ImportMapping() { columns.fill(-1); }
    constexpr ImportMapping(std::initializer_list<std::pair<ImportField, int>> fed) : ImportMapping()
    {
        for (const auto& [field, column] : fed)
            (*this)[field] = column;
    }

    constexpr int& operator[](ImportField field) { return columns[size_t(field)]; }
    constexpr int operator[](ImportField field) const { return columns[size_t(field)]; }

    friend bool operator==(const ImportMapping&, const ImportMapping&) = default;

private:
    std::array<int, importFieldCount> columns{};
};
