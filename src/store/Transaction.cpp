#include "store/Transaction.h"

#include "store/Database.h"

Transaction::Transaction(Database& database) : db(database), open(!database.inTransaction())
{
    if (open)
        db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!open)
        return;
    try {
        db.exec("ROLLBACK");
    } catch (const DbError&) {
        // The engine may already have rolled back after the failure.
    }
}

void Transaction::commit()
{
    if (!open)
        return;
    db.exec("COMMIT");
    open = false;
}
