#pragma once

#include <QString>
#include <optional>

// What a header line's column holds: a field, a part of one, or an addressing column.
enum class HeaderRole {
    Family, Given, Reading, FamilyReading, GivenReading, FormerName,
    Mail, SecondMail, Mobile, MobileMail,
    PostalCode, Prefecture, City, Town, Street, Building,
    Phone, Fax, Remark1, Remark2,
    Company, Department, Title,
};

// Whose the column is: marked 自宅 / Home, 勤務先 / 会社 / Business, or neither.
enum class HeaderPlace { Unmarked, Home, Work };

struct HeaderName {
    HeaderRole role;
    HeaderPlace place;
};

// The column a header names, if any. Compared without case, width, spaces,
// brackets, hyphens and dots, katakana as hiragana: 姓（ふりがな） and 姓(ﾌﾘｶﾞﾅ)
// are alike. A place before or after the name tells whose it is
// (自宅郵便番号, 郵便番号(自宅), Business Phone), and a trailing 1 is the same as
// none (住所１, メールアドレス1).
std::optional<HeaderName> nameOfHeader(const QString& header);
