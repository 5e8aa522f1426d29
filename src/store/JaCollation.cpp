#include "store/JaCollation.h"

#include "store/DbError.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <unicode/ucol.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int compare(void* collator, int lengthA, const void* a, int lengthB, const void* b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a),
                                                lengthA, static_cast<const char*>(b), lengthB, &status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

// ja_sort_key(text): the ICU sort key of the text, compared byte by byte in
// the JA collation's order; NULL reads as the empty text.
void sortKey(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* utf16 = static_cast<const UChar*>(sqlite3_value_text16(arguments[0]));
    const int length = sqlite3_value_bytes16(arguments[0]) / 2;
    auto* collator = static_cast<UCollator*>(sqlite3_user_data(context));
    uint8_t small[256];
    int size = ucol_getSortKey(collator, utf16 ? utf16 : u"", length, small, sizeof small);
    if (size <= int(sizeof small)) {
        sqlite3_result_blob(context, small, size, SQLITE_TRANSIENT);
        return;
    }
    std::vector<uint8_t> large(size);
    size = ucol_getSortKey(collator, utf16, length, large.data(), size);
    sqlite3_result_blob(context, large.data(), size, SQLITE_TRANSIENT);
}

void destroy(void* collator)
{
    ucol_close(static_cast<UCollator*>(collator));
}

} // namespace

void registerJaCollation(sqlite3* db)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("ja", &status);
    if (U_FAILURE(status)) {
        throw DbError(u"日本語の並び順（ICU）を用意できません: %1"_s.arg(QString::fromUtf8(u_errorName(status))));
    }
    if (sqlite3_create_collation_v2(db, "JA", SQLITE_UTF8, collator, compare, destroy) != SQLITE_OK) {
        ucol_close(collator);  // the engine does not destroy what it refused
        throw DbError(u"日本語の並び順を登録できません: %1"_s.arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }
    if (sqlite3_create_function_v2(db, "ja_sort_key", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, collator, sortKey, nullptr,
                                   nullptr, nullptr) != SQLITE_OK)
        throw DbError(u"日本語の並び順を登録できません: %1"_s.arg(QString::fromUtf8(sqlite3_errmsg(db))));
}
