// Ticks the year's 送付 of every record of the roster (ROSTERA_DB) one at a
// time, as the history window does, saying "ticked" after each is stored; a
// test kills it at some moment.
#include "roster/NewYearHistory.h"
#include "store/DbSettings.h"
#include "store/RosterFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    RosterForWriting roster = openRosterForWriting(databasePath(QString()), databaseKey());
    Database& db = *roster.db;
    std::vector<qint64> ids;
    db.forEach("SELECT ID FROM 名簿 ORDER BY ID", {}, [&ids](const RowReader& r) { ids.push_back(r.integer(0)); });
    for (const qint64 id : ids) {
        setNewYearMark(db, id, 2027, NewYearMark::Sent, true);
        std::printf("ticked\n");
        std::fflush(stdout);
    }
    return 0;
}
