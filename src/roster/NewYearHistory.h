#pragma once

#include "store/Database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// What the history holds of one record for one New Year's year.
struct NewYearMarks {
    bool sent = false;
    bool received = false;
    bool mourning = false;  // a mourning notice (喪中はがき) came for this year
    QString note;
    std::optional<int> stoppedFrom;  // 年賀状じまい: no cards from this year on

    bool stoppedBy(int year) const { return stoppedFrom && *stoppedFrom <= year; }
};

// The ticks of a year's row.
enum class NewYearMark { Sent, Received, Mourning };

// The years the history may name.
constexpr int firstNewYear = 1900, lastNewYear = 2200;

// The New Year the cards now being written are for: from November on the next
// year, otherwise this one.
int comingNewYear(const QDate& today = QDate::currentDate());

// Every record's marks for the year (records without any are absent).
QHash<qint64, NewYearMarks> newYearMarks(Database& db, int year);
// One record's marks for the year, as stored.
NewYearMarks newYearMarksOf(Database& db, qint64 id, int year);

// One row of the history window: a record of the group and its marks.
struct NewYearRow {
    qint64 id = 0;
    QString name;     // 姓　名
    QString reading;  // ふりがな
    QString address;  // 住所１
    NewYearMarks marks;
};

// The records of a group (every record for 全て) in reading order, with their
// marks for the year.
std::vector<NewYearRow> newYearRows(Database& db, const QString& group, int year);

// Each change is one transaction, stored when it returns.
void setNewYearMark(Database& db, qint64 id, int year, NewYearMark mark, bool on);
void setNewYearNote(Database& db, qint64 id, int year, const QString& note);
// The year from which cards stopped, or none.
void setStoppedFrom(Database& db, qint64 id, std::optional<int> year);
// Marks the record as having sent a card for the year; false, changing
// nothing, when that was marked already.
bool markReceived(Database& db, qint64 id, int year);
// Marks the records as sent a card for the year, all in one transaction.
void recordSent(Database& db, const std::vector<qint64>& ids, int year);
