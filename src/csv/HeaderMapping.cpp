#include "csv/HeaderMapping.h"

#include "csv/HeaderNames.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using enum HeaderRole;

namespace {

using Names = std::vector<std::optional<HeaderName>>;

// The fields fed by one column: each field's roles, the first found winning.
const std::vector<std::pair<ImportField, std::vector<HeaderRole>>> singleColumnFields{
    {ImportField::Surname, {Family}},       {ImportField::GivenName, {Given}},
    {ImportField::Reading, {Reading}},      {ImportField::FormerName, {FormerName}},
    {ImportField::Mail, {Mail}},            {ImportField::Mobile, {Mobile}},
    {ImportField::MobileMail, {MobileMail, SecondMail}},
    {ImportField::Zip, {PostalCode}},       {ImportField::Address2, {Building}},
    {ImportField::Tel, {Phone}},            {ImportField::Fax, {Fax}},
    {ImportField::EntryYear, {Remark1}},    {ImportField::CircleName, {Remark2}},
};

// The fields a split field feeds, when no single column does: its parts in order.
struct Split {
    ImportField field;
    std::vector<HeaderRole> parts;
    QString separator;
};
const std::vector<Split> splitFields{
    {ImportField::Reading, {FamilyReading, GivenReading}, u" "_s},
    {ImportField::Address1, {Prefecture, City, Town, Street}, QString()},
};

// 会社, 部署, 役職 among the addressing columns.
const std::vector<std::pair<int, HeaderRole>> addressingRoles{{3, Company}, {4, Department}, {5, Title}};

const std::vector<HeaderRole> addressRoles{PostalCode, Prefecture, City, Town, Street, Building};

bool isAddress(HeaderRole role)
{
    return std::find(addressRoles.begin(), addressRoles.end(), role) != addressRoles.end();
}

bool fits(HeaderPlace place, HeaderPlace chosen)
{
    return chosen == HeaderPlace::Work ? place == HeaderPlace::Work : place != HeaderPlace::Work;
}

// Home (unmarked counting as home) when any column of the roles is, else work.
HeaderPlace placeOf(const Names& names, const std::vector<HeaderRole>& roles)
{
    for (const auto& n : names) {
        if (n && n->place != HeaderPlace::Work && std::find(roles.begin(), roles.end(), n->role) != roles.end())
            return HeaderPlace::Home;
    }
    return HeaderPlace::Work;
}

// The first column of the role, from the place chosen for it.
int columnOf(const Names& names, HeaderRole role)
{
    const HeaderPlace place = placeOf(names, isAddress(role) ? addressRoles : std::vector<HeaderRole>{role});
    for (int column = 0; column < int(names.size()); ++column) {
        if (names[size_t(column)] && names[size_t(column)]->role == role && fits(names[size_t(column)]->place, place))
            return column;
    }
    return -1;
}

// The split field's columns: one is mapped as it is, more are composed.
void mapSplit(const QStringList& header, const Names& names, const Split& split, HeaderMapping& mapping)
{
    ComposedColumn composed{split.field, QString(), {}, split.separator};
    QStringList parts;
    for (HeaderRole role : split.parts) {
        if (const int column = columnOf(names, role); column >= 0) {
            composed.parts.push_back(column);
            parts << header[column].trimmed();
        }
    }
    if (composed.parts.size() == 1)
        mapping.fields[split.field] = composed.parts.front();
    if (composed.parts.size() < 2)
        return;
    composed.name = parts.join(u'＋');
    mapping.composed.push_back(composed);
}

// The parts' texts joined; a part that repeats what comes before it (住所 holding
// the prefecture and city again) replaces it.
QString joined(const QStringList& line, const ComposedColumn& composed)
{
    QString text, previous;
    for (int column : composed.parts) {
        const QString part = line.value(column).trimmed();
        if (part.isEmpty())
            continue;
        if (!text.isEmpty() && part.startsWith(text))
            text.clear();
        else if (!previous.isEmpty() && part.startsWith(previous))
            text.chop(previous.size());
        else if (!text.isEmpty())
            text += composed.separator;
        text += part;
        previous = part;
    }
    return text;
}

} // namespace

int HeaderMapping::named() const
{
    const auto mapped = [](int column) { return column >= 0; };
    int count = int(composed.size() + std::count_if(addressing.begin(), addressing.end(), mapped));
    for (const ImportFieldName& f : importFields)
        count += mapped(fields[f.field]);
    return count;
}

HeaderMapping mappingFromHeader(const QStringList& header)
{
    Names names;
    for (const QString& name : header)
        names.push_back(nameOfHeader(name));
    HeaderMapping mapping;
    mapping.addressing = noAddressingColumns();
    for (const auto& [field, roles] : singleColumnFields) {
        for (auto role = roles.begin(); role != roles.end() && mapping.fields[field] < 0; ++role)
            mapping.fields[field] = columnOf(names, *role);
    }
    for (const Split& split : splitFields) {
        if (mapping.fields[split.field] < 0)
            mapSplit(header, names, split, mapping);
    }
    for (const auto& [column, role] : addressingRoles)
        mapping.addressing[size_t(column)] = columnOf(names, role);
    return mapping;
}

void appendComposedColumns(std::vector<QStringList>& lines, HeaderMapping& mapping)
{
    if (mapping.composed.empty() || lines.empty())
        return;
    qsizetype width = 0;
    for (const QStringList& line : lines)
        width = std::max(width, line.size());
    QStringList& header = lines.front();
    for (qsizetype column = header.size(); column < width; ++column)
        header << u"（%1列目）"_s.arg(column + 1);
    for (const ComposedColumn& composed : mapping.composed) {
        mapping.fields[composed.field] = int(header.size());
        header << composed.name;
        for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
            line->resize(width);
            *line << joined(*line, composed);
        }
        ++width;
    }
}
