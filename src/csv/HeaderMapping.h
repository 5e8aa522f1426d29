#pragma once

#include "csv/CsvImport.h"

// The mapping a header line suggests: each mapping box takes the first column
// whose header names its field, in Japanese (姓, 名, ふりがな, 郵便番号, 住所１,
// 電話, 携帯, メール, …) or as web address books and mail programs export them
// (Family Name, Given Name, Phonetic Last Name, Postal Code, Street, E-mail 1 -
// Value, Mobile Phone, …); -1 where none does. Headers are compared without
// case, spaces or width.
ImportMapping mappingFromHeader(const QStringList& header);
