#pragma once

#include <QString>
#include <vector>

// The list table's sort keys as the print settings offer them, each with the
// column it orders by before the reading; 名前 and ふりがな order by the reading alone.
struct SortKey {
    QString name;
    const char* column;  // null: the reading alone
};
const std::vector<SortKey>& sortKeys();

// The column of a key's name; null for 名前, ふりがな, none or an unknown name.
const char* sortColumn(const QString& name);
