/*
 * Filters a print job's members and list entries for a run, judging each member by the New Year
 * marks of its whole household. selectCards first maps each card partner to the member whose card
 * names it. It then joins the owner's and the partner's marks and gives each member one verdict.
 * Members and list entries not kept are dropped, and the dropped members are counted by reason.
 */
#include "roster/CardSelection.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The household's marks: those of each of its people, joined.
struct HouseholdMarks {
    bool sent = false, received = false, mourning = false, stopped = false;

    void add(const NewYearMarks& m, int year)
    {
        sent |= m.sent;
        received |= m.received;
        mourning |= m.mourning;
        // Unlike the other marks, a stop depends on the run's year through stoppedBy.
        stopped |= m.stoppedBy(year);
    }
};

enum class Verdict { Kept, Mourning, Stopped, NotChosen };

Verdict judge(const HouseholdMarks& h, const CardSelection& s)
{
    // The checks run in order. A mourning run keeps only households marked mourning. A New Year
    // run without includeAll then drops mourning households before stopped ones, so a household
    // with both marks is counted as mourning. Finally the two exchange choices test sent and
    // received.
    if (s.who == Recipients::Mourning)  // the New Year's exclusions are not for 寒中見舞い
        return h.mourning ? Verdict::Kept : Verdict::NotChosen;
    if (s.newYearRun && !s.includeAll && h.mourning)
        return Verdict::Mourning;
    if (s.newYearRun && !s.includeAll && h.stopped)
        return Verdict::Stopped;
    if (s.who == Recipients::ReceivedNotSent && !(h.received && !h.sent))
        return Verdict::NotChosen;
    if (s.who == Recipients::SentNotReceived && !(h.sent && !h.received))
        return Verdict::NotChosen;
    return Verdict::Kept;
}

} // namespace

QString recipientsCaption(Recipients who)
{
    switch (who) {
    case Recipients::Group: return u"グループ全員"_s;
    case Recipients::ReceivedNotSent: return u"届いたが送っていない"_s;
    case Recipients::SentNotReceived: return u"送ったが届いていない"_s;
    case Recipients::Mourning: return u"喪中の方（寒中見舞い）"_s;
    }
    return {};
}

bool sendsNewYearCards(const CardSelection& selection)
{
    return selection.who != Recipients::Mourning;
}

bool isMourningOnNewYearCards(const CardSelection& selection)
{
    return selection.newYearRun && selection.who == Recipients::Mourning;
}

QStringList LeftOut::reasons(Recipients who) const
{
    QStringList r;
    if (mourning > 0)
        r << u"喪中 %1 件"_s.arg(mourning);
    if (stopped > 0)
        r << u"年賀状じまい %1 件"_s.arg(stopped);
    if (notChosen > 0)
        r << u"「%1」でない %2 件"_s.arg(recipientsCaption(who)).arg(notChosen);
    return r;
}

LeftOut selectCards(PrintJob& job, const QHash<qint64, NewYearMarks>& marks, const CardSelection& selection)
{
    // An ID that is no one's partner maps to itself through value(id, id). A partner's own entry
    // is then judged by its owner's household.
    QHash<qint64, qint64> ownerOf;  // a partner on a member's card: that member
    for (const PrintMember& m : job.members) {
        if (m.cardPartner)
            ownerOf.insert(*m.cardPartner, m.row.id());
    }
    QHash<qint64, const PrintMember*> byId;
    for (const PrintMember& m : job.members)
        byId.insert(m.row.id(), &m);
    const auto householdOf = [&](qint64 id) {
        const qint64 owner = ownerOf.value(id, id);
        HouseholdMarks h;
        // A record with no marks gets a default NewYearMarks from value().
        h.add(marks.value(owner), selection.year);
        const PrintMember* m = byId.value(owner);
        // Example: member A names B as card partner, and B is marked mourning. On a New Year run,
        // A's household is mourning, and A is left out and counted once.
        if (m && m->cardPartner)
            h.add(marks.value(*m->cardPartner), selection.year);
        return h;
    };
    LeftOut left;
    QSet<qint64> kept;
    std::vector<PrintMember> members;
    for (PrintMember& m : job.members) {
        switch (judge(householdOf(m.row.id()), selection)) {
        case Verdict::Kept:
            kept.insert(m.row.id());
            members.push_back(std::move(m));
            break;
        case Verdict::Mourning: ++left.mourning; break;
        case Verdict::Stopped: ++left.stopped; break;
        case Verdict::NotChosen: ++left.notChosen; break;
        }
    }
    job.members = std::move(members);
    // A list entry stays only when its ID column names a kept member.
    std::erase_if(job.list, [&](const ListEntry& e) { return !kept.contains(integerOf(e.record[ListColumn::Id])); });
    return left;
}

LeftOut selectCards(Database& db, PrintJob& job, const CardSelection& selection)
{
    // Returns zero counts without reading marks from the database.
    if (!selection.newYearRun && selection.who == Recipients::Group)
        return {};
    return selectCards(job, newYearMarks(db, selection.year), selection);
}

std::vector<qint64> namesOnCards(const std::vector<PrintMember>& members)
{
    std::vector<qint64> ids;
    QSet<qint64> seen;
    // Keeps each ID's first position. A record that is both a member and another member's partner
    // is listed once.
    const auto add = [&](qint64 id) {
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.push_back(id);
        }
    };
    for (const PrintMember& m : members) {
        add(m.row.id());
        if (m.cardPartner)
            add(*m.cardPartner);
    }
    return ids;
}
