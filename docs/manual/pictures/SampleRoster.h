#pragma once

#include <QString>

class Database;

// The group the manual's pictures show.
extern const QString sampleGroup;

// Fills an empty roster with the manual's sample: households of an alumni
// association (a few with a partner, one with joint names), two groups, a year
// of New Year cards, a label template and the sender of 印刷設定. Everything
// goes in through the roster's own functions, as the windows store it.
void fillSampleRoster(Database& db);
