#include "EntryState.h"

namespace {

constexpr const char* columns[Field::Count] = {"姓", "名", "旧姓", "ふりがな", "サークルネーム", "入学年度", "メール",
                                               "携帯電話", "携帯メール", "郵便番号", "住所１", "住所２", "ＴＥＬ", "ＦＡＸ"};

} // namespace

const char* fieldColumn(int field)
{
    return columns[field];
}

int boxOfField(Person person, int field)
{
    if (person == Person::Partner || field >= personalFieldCount)
        return field + personalFieldCount;
    return field;
}

int mailSlot(Person person, int field)
{
    return (person == Person::Partner ? 2 : 0) + (field == Field::MobileMail ? 1 : 0);
}

bool hasPartnerName(const EntryState& state)
{
    return !state.boxes[boxOfField(Person::Partner, Field::Surname)].isEmpty()
        || !state.boxes[boxOfField(Person::Partner, Field::GivenName)].isEmpty();
}

qint64 recordNumber(const QString& id)
{
    return id.trimmed().toLongLong();
}
