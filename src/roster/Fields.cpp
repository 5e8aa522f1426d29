#include "roster/Fields.h"

using namespace Qt::StringLiterals;

const QString blankValue = u" "_s;

namespace {

constexpr const char* columns[Field::Count] = {"姓", "名", "旧姓", "ふりがな", "サークルネーム", "入学年度", "メール",
                                               "携帯電話", "携帯メール", "郵便番号", "住所１", "住所２", "ＴＥＬ", "ＦＡＸ"};

} // namespace

const char* fieldColumn(int field)
{
    return columns[field];
}

std::string fieldColumnList(const char* table)
{
    std::string list;
    for (const char* column : columns) {
        if (!list.empty())
            list += ", ";
        if (table)
            list += std::string(table) + '.';
        list += column;
    }
    return list;
}

std::optional<qint64> idOf(const Value& v)
{
    if (isBlank(v))
        return std::nullopt;
    bool ok = false;
    const qint64 id = v->trimmed().toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}
