#include "store/Parameters.h"

#include "store/Database.h"
#include "store/Transaction.h"

std::optional<QString> readParameter(Database& db, const QString& code)
{
    const auto value = db.scalar("SELECT 値 FROM パラメータ WHERE コード = ?", {code});
    if (!value)
        return std::nullopt;
    return text(*value);
}

QString readOrInsertParameter(Database& db, const QString& code, const QString& defaultValue)
{
    if (auto value = readParameter(db, code))
        return *value;
    db.exec("INSERT INTO パラメータ (コード, 値) VALUES (?, ?)", {code, defaultValue});
    return defaultValue;
}

void updateParameter(Database& db, const QString& code, const QString& value)
{
    db.exec("UPDATE パラメータ SET 値 = ? WHERE コード = ?", {value, code});
}

void replaceParameter(Database& db, const QString& code, const QString& value)
{
    Transaction tx(db);
    deleteParameter(db, code);
    db.exec("INSERT INTO パラメータ (コード, 値) VALUES (?, ?)", {code, value});
    tx.commit();
}

void deleteParameter(Database& db, const QString& code)
{
    db.exec("DELETE FROM パラメータ WHERE コード = ?", {code});
}
