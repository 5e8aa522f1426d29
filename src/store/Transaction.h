#pragma once

class Database;

// One user action as one transaction: rolled back on destruction unless committed.
// Inside a transaction already open, it joins that one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db;
    bool open; // this object began the transaction and has not ended it
};
