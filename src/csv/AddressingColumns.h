#pragma once

#include "roster/Addressing.h"

#include <QStringList>
#include <array>

// A record's addressing as CSV columns after its fourteen fields: 敬称, 方書,
// 方書種別, 会社, 部署, 役職, then 連名1姓, 連名1名, 連名1敬称 … 連名5敬称.
constexpr int addressingColumnCount = 6 + 3 * Addressing::maxJointNames;

// The columns' names, in file order.
const QStringList& addressingColumnNames();

// The columns' texts (empty where the addressing has none).
QStringList addressingColumns(const Addressing& addressing);

// The addressing the columns give; a joint name needs a surname or a given name.
Addressing addressingFromColumns(const std::array<QString, addressingColumnCount>& columns);
