#pragma once

#include <QString>
#include <array>

class Database;

// The print values, kept by the App for the whole run.
struct PrintValues {
    QString honorific, senderzip, senderaddr1, senderaddr2, sendername;
    QString sortkey;                 // the list's sort key; " " means none
    std::array<int, 8> labelset{};   // label sheet geometry a to h: across, down, left, top, width, height, gaps (mm)
    int currentrow = 0;              // the main list row (1-based) previewed or printed next
    bool fontstarted = false;        // TypeRoll started since the print screen opened
};

// paramset: the six print parameters into the print values; a missing one is created as " ".
void paramset(Database& db, PrintValues& values);

// The label geometry 3, 6, 5, 7, 60, 30, 5, 15 when no width or height is set yet.
void setLabelDefaultsIfUnset(PrintValues& values);
