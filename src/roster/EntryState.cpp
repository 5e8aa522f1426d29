#include "roster/EntryState.h"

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

int mailBox(int slot)
{
    return boxOfField(slot < 2 ? Person::Primary : Person::Partner, slot % 2 ? Field::MobileMail : Field::Mail);
}

bool hasPartnerName(const EntryState& state)
{
    return !state.boxes[boxOfField(Person::Partner, Field::Surname)].isEmpty()
        || !state.boxes[boxOfField(Person::Partner, Field::GivenName)].isEmpty();
}
