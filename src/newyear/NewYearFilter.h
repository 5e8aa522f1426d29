#pragma once

#include "roster/NewYearHistory.h"

// The rows the history window shows, in the order of its 表示 list.
enum class NewYearFilter {
    All,              // 全員
    SentNotReceived,  // 送ったが届いていない
    ReceivedNotSent,  // 届いたが送っていない
    Mourning,         // 喪中
    Stopped,          // 年賀状じまい: stopped in the year or before
};

// Whether a record with these marks for the year is shown.
bool passes(NewYearFilter filter, const NewYearMarks& marks, int year);
