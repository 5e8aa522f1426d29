#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// Groups are rows of コード (区分 '名簿'); a membership is a row (リスト名, ID) of
// リスト一覧; a selection mark is a row (ID, 予備１ 'クローン'), the working
// selection of the group edit window. Each function that writes is one transaction.

// The group names in the order the engine returns them.
QStringList groupNames(Database& db);

enum class GroupNameCheck { Ok, Empty, HasSlash, Reserved, Taken };

// Whether a typed name can become a new group: not empty, no "/", not the
// selector's own 全て, not already a group (Latin letters compared without case).
GroupNameCheck checkNewGroupName(Database& db, const QString& name);
void addGroup(Database& db, const QString& name);
// Deletes the group and its memberships; records and selection marks stay.
void deleteGroup(Database& db, const QString& name);

// The group names of a record's rows in リスト一覧, a selection mark as an empty name.
QStringList recordGroupRows(Database& db, qint64 recordId);
// Replaces every row of the record in リスト一覧 by memberships of the given
// groups, blank names left out; returns the group line ("A/C/B/").
QString setRecordGroups(Database& db, qint64 recordId, const QStringList& groups);

// Deletes every selection mark and marks the given records.
void startSelection(Database& db, const std::vector<qint64>& recordIds);
// Marks a record unless it is marked already.
void markRecord(Database& db, qint64 recordId);
// Marks every record of the list that is not marked yet.
void markRecords(Database& db, const std::vector<qint64>& recordIds);
// Removes a record's selection mark; its memberships stay.
void unmarkRecord(Database& db, qint64 recordId);
// Makes the given records the group's members, in this order.
void replaceGroupMembers(Database& db, const QString& group, const std::vector<qint64>& recordIds);
