#pragma once

#include <QString>
#include <array>

// The entry window's boxes and hidden state as one value: the primary person
// (boxes 0..8), the partner (9..17) and the shared postal part (18..22).
struct EntryState {
    static constexpr int boxCount = 23;
    std::array<QString, boxCount> boxes;   // Text1(0..22)
    QString recordId;                      // Label3: the primary person's record; empty = new entry
    QString partnerId;                     // Label4: the partner's record; empty = none
    std::array<QString, 4> mailIds;        // Label5(0..3): メール rows behind boxes 6, 8, 15, 17
    std::array<QString, 2> groupLines;     // Label7(0..1): groups of the person and of the partner
    bool sharedEnabled = true;             // false when the record shown is itself a partner
};

// The fourteen fields of a person, in the order every statement uses.
namespace Field {
enum : int { Surname, GivenName, FormerName, Reading, CircleName, EntryYear, Mail, Mobile, MobileMail,
             Zip, Address1, Address2, Tel, Fax, Count };
}

// Fields before Zip belong to one person; Zip to Fax are shared by a pair.
constexpr int personalFieldCount = Field::Zip;

enum class Person { Primary, Partner };

// The 名簿 column of a field.
const char* fieldColumn(int field);

// The box that holds a field of a person (shared fields: boxes 18..22 for both).
int boxOfField(Person person, int field);

// The index into mailIds for a mail field (Mail or MobileMail) of a person.
int mailSlot(Person person, int field);

inline bool isMailField(int field)
{
    return field == Field::Mail || field == Field::MobileMail;
}

// Boxes 18..22, shared by both persons.
inline bool isSharedBox(int box)
{
    return box >= 18;
}

// A record ID as held by the labels (decimal text), bound as a number.
qint64 recordNumber(const QString& id);

// A partner name is typed (surname or given name box of the partner).
bool hasPartnerName(const EntryState& state);
