#pragma once

#include "roster/Addressing.h"
#include "roster/Fields.h"

#include <QString>
#include <array>
#include <optional>

using RecordId = std::optional<qint64>;

// The entry window's boxes and hidden state as one value: the primary person
// (boxes 0..8), the partner (9..17) and the shared postal part (18..22).
struct EntryState {
    static constexpr int boxCount = 23;
    std::array<QString, boxCount> boxes;   // Text1(0..22)
    RecordId recordId;                     // Label3: the primary person's record; none = new entry
    RecordId partnerId;                    // Label4: the partner's record; none = no partner
    std::array<RecordId, 4> mailIds;       // Label5(0..3): メール rows behind boxes 6, 8, 15, 17
    std::array<QString, 2> groupLines;     // Label7(0..1): groups of the person and of the partner
    bool isPartner = false;                // the record shown is the partner in someone's pair
    Addressing addressing;                 // the primary person's; the partner's record gets none from here

    friend bool operator==(const EntryState&, const EntryState&) = default;
};

enum class Person { Primary, Partner };

// The box that holds a field of a person (shared fields: boxes 18..22 for both).
int boxOfField(Person person, int field);

// The index into mailIds for a mail field (Mail or MobileMail) of a person.
int mailSlot(Person person, int field);

// The box whose address a mail slot (0..3) stands for: 6, 8, 15, 17.
int mailBox(int slot);

// Boxes 18..22, shared by both persons; a partner's record shows its primary's.
inline bool isSharedBox(int box)
{
    return box >= 18;
}

// A partner name is typed (surname or given name box of the partner).
bool hasPartnerName(const EntryState& state);
