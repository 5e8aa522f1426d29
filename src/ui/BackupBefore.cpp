#include "ui/BackupBefore.h"

#include "store/Backups.h"
#include "store/DbError.h"
#include "ui/Dialogs.h"

using namespace Qt::StringLiterals;

void backUpBefore(Database& db, Dialogs& dialogs, QWidget* parent)
{
    try {
        makeBackup(db);
    } catch (const DbError& e) {
        dialogs.message(parent, u"バックアップを作れませんでした。作業は続けます。\n\n%1"_s.arg(e.message()));
    }
}
