#include "store/JaCollation.h"

#include "store/DbError.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <unicode/ucol.h>

using namespace Qt::StringLiterals;

namespace {

int compare(void* collator, int lengthA, const void* a, int lengthB, const void* b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a),
                                                lengthA, static_cast<const char*>(b), lengthB, &status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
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
}
