// Registers entries with five joint names each into the roster (ROSTERA_DB)
// through insertdb, one transaction per entry as 登録 makes it, saying "saved"
// after each is stored; a test kills it at some moment.
#include "roster/EntrySave.h"
#include "store/DbSettings.h"
#include "store/RosterFile.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    RosterForWriting roster = openRosterForWriting(databasePath(QString()), databaseKey());
    Database& db = *roster.db;
    EntryState entry;
    entry.boxes[Field::Surname] = u"連名子"_s;
    for (int j = 0; j < Addressing::maxJointNames; ++j)
        entry.addressing.joint.push_back({QString(), u"名%1"_s.arg(j + 1), u"様"_s});
    for (int n = 0; n < 100000; ++n) {
        entry.boxes[Field::GivenName] = QString::number(n);
        Transaction tx(db);
        insertdb(db, entry);
        tx.commit();
        std::printf("saved\n");
        std::fflush(stdout);
    }
    return 0;
}
