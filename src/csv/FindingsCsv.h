#pragma once

#include "postal/PostalCheck.h"

// Writes postal findings as a CSV file in code page 932: ID, name, postal code,
// address and what is wrong, one line each; owner-only, whole or not at all,
// never onto the roster's own files. Throws OutputError with the cause.
void writeFindingsCsv(const QString& path, const QString& rosterPath, const std::vector<PostalFinding>& findings);

// What is wrong, in a word or two: "郵便番号なし", "郵便番号の形式", "郵便番号が不明", "住所と不一致".
QString findingText(PostalVerdict verdict);
