#pragma once

#include <QString>

// 印刷オプション of postcards: the address in vertical columns (一般), or as a
// label's horizontal block with or without 〒 before the postal code.
enum class PostcardOption { Vertical, LabelWithMark, LabelWithoutMark };

// Labels and lists: 〒 before the postal code, or not.
enum class PostalMark { With, Without };

// The names the print panel's selectors show, in the enums' order.
QString postcardOptionName(PostcardOption option);
QString postalMarkName(PostalMark mark);
