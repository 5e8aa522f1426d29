/*
 * Runs a handler and turns a DbError it throws into a message box; any other exception passes
 * through.
 */
#include "Guarded.h"

#include "DbError.h"
#include "Dialogs.h"

using namespace Qt::StringLiterals;

void runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const DbError& e) {
        dialogs.message(parent, u"データベースの処理に失敗しました。この操作による変更は保存されていません。\n\n%1"_s.arg(e.message()));
    }
}
