#pragma once

#include "roster/Addressing.h"
#include "roster/RosterList.h"

#include <QString>
#include <optional>
#include <vector>

// One member of a print run: the record as the main list shows it and what the
// layouts need of its pair.
struct PrintMember {
    RosterRow row;
    // The partner's name under the shared surname: a half-width space, a
    // full-width space per character of the partner's surname, the partner's
    // given name; empty without a partner, or when the partner is in no group.
    QString partnerLine;
    // The record of the partner line, when there is one.
    std::optional<qint64> cardPartner;
    // Another member of the group holds this record's ID as its partner: the
    // record goes on that member's card (postcards), and, for a partner record,
    // on its label and in its list entry.
    bool onPartnersCard = false;
    // Joint names, the record's own honorific, care-of, company, department, title.
    Addressing addressing;

    // Passed over by the labels and the list: a partner record on its principal's card.
    bool passedOver() const { return onPartnersCard && row.partnerFlag; }
};

// The list query's columns: 姓, 名, 旧姓, サークルネーム, 入学年度, メール, 携帯電話,
// 携帯メール, ふりがな, 郵便番号, 住所１, 住所２, ＴＥＬ, ＦＡＸ, ID, 配偶者,
// 配偶者フラグ, and the two mail addresses looked up.
namespace ListColumn {
enum : int { Surname, GivenName, FormerName, CircleName, EntryYear, Mail, Mobile, MobileMail, Reading, Zip,
             Address1, Address2, Tel, Fax, Id, Partner, PartnerFlag, MailAddress, MobileMailAddress };
}

// An entry of the list table: the record and, when both are in the group, its
// partner printed beneath it; the record's care-of, company, department and title.
struct ListEntry {
    Row record;
    std::optional<Row> partner;
    Addressing addressing = {};
};

// Everything a print run needs of a group, loaded at once (a few queries,
// none per member): the members in the main list's order (by reading) and the
// list table's entries in the order of the sort key, then the reading.
struct PrintJob {
    QString group;
    std::vector<PrintMember> members;
    std::vector<ListEntry> list;

    // The member at a 1-based row, or null beyond the ends.
    const PrintMember* member(int row) const
    {
        return row >= 1 && row <= int(members.size()) ? &members[size_t(row - 1)] : nullptr;
    }
};

PrintJob loadPrintJob(Database& db, const QString& group, const QString& sortKey);
