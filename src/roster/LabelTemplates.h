#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Database;

// Label templates are rows of 予備５ with 予備２ 'Label': the template's name in
// 予備３, one row per value, its element (0..7) in 予備１ and its text in 予備４.

struct LabelTemplateValue {
    qint64 element;
    QString text;
};

// The names of the stored templates.
QStringList labelTemplateNames(Database& db);

// The values stored under a name, in the order of their elements.
std::vector<LabelTemplateValue> labelTemplate(Database& db, const QString& name);

// Stores the eight texts under the name (each updated in place or inserted) and
// the name as the last template used (パラメータ TEMP), in one transaction.
void storeLabelTemplate(Database& db, const QString& name, const std::array<QString, 8>& texts);

// A label value as the sheet geometry holds it: the number rounded, a half to the even neighbour.
int labelValue(double entered);

// The label template used last (TEMP) over the geometry a to h: each of its
// values that is a number in its place; the geometry as it was when there is none.
void applyLastLabelTemplate(Database& db, std::array<int, 8>& geometry);
