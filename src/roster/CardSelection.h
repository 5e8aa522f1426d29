#pragma once

#include "roster/NewYearHistory.h"
#include "roster/PrintJob.h"

#include <QStringList>

// Whom a run prints for: the whole group, the cards that follow the New
// Year's exchange of the year, or those in mourning that year (寒中見舞い).
enum class Recipients { Group, ReceivedNotSent, SentNotReceived, Mourning };

struct CardSelection {
    int year = 0;
    Recipients who = Recipients::Group;
    bool newYearRun = false;  // a 年賀状 run leaves out mourning and stopped records...
    bool includeAll = false;  // ...unless this asks for everyone
};

// Whether the run's cards may be recorded as New Year cards sent: 寒中見舞い are none.
bool sendsNewYearCards(const CardSelection& selection);
// 寒中見舞い on New Year cards: refused, those in mourning are sent no New Year greetings.
bool isMourningOnNewYearCards(const CardSelection& selection);

// How many records a selection left out, by reason.
struct LeftOut {
    int mourning = 0;
    int stopped = 0;
    int notChosen = 0;  // outside the recipients asked for

    int total() const { return mourning + stopped + notChosen; }
    // "喪中 2 件", "年賀状じまい 1 件", … for the reasons that left any out.
    QStringList reasons(Recipients who) const;
};

// Removes the members and list entries the selection leaves out. A card's
// people (a record and the partner named on its card) are one household,
// judged together on all their marks: a mourning notice or a stop by either
// leaves the card out of a New Year run and a mourning notice by either brings
// it into a run for those in mourning, a card sent or received by either counts.
LeftOut selectCards(PrintJob& job, const QHash<qint64, NewYearMarks>& marks, const CardSelection& selection);

// The same with the year's marks read from the roster; a run for the whole
// group that is no New Year's run reads nothing and leaves everyone in.
LeftOut selectCards(Database& db, PrintJob& job, const CardSelection& selection);

// The records whose names the members' cards carry: each member and the partner on its card.
std::vector<qint64> namesOnCards(const std::vector<PrintMember>& members);

// The caption of a choice of recipients, for the year.
QString recipientsCaption(Recipients who);
