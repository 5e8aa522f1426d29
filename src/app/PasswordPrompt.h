#pragma once

#include "store/Database.h"
#include "store/DbSettings.h"
#include "store/RosterFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What the user gives when the roster asks for its password: the password, or
// nothing to give up. again: the last one given was wrong.
using PasswordAsk = std::function<std::optional<QByteArray>(bool again)>;

// Opens the roster with the usual key (ROSTERA_DB_KEY when set, else the
// built-in one; never the built-in one in place of ROSTERA_DB_KEY); a roster
// the usual key does not open has a password of its own and is opened with
// what ask gives, up to three tries. Throws the refusal of the usual key when
// nothing opens it.
template <class Opened>
Opened openAskingPassword(const QString& path, const std::function<Opened(const QByteArray&)>& open, const PasswordAsk& ask)
{
    try {
        return open(databaseKey());
    } catch (const DbOpenError& refusal) {
        if (!needsAnotherPassword(refusal, path))
            throw;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<QByteArray> password = ask(attempt > 0);
            if (!password)
                break;
            try {
                return open(*password);
            } catch (const DbOpenError& e) {
                if (!needsAnotherPassword(e, path))
                    throw;
            }
        }
        throw;
    }
}

// The roster opened read-only for a command, its password asked on the terminal.
std::unique_ptr<Database> openForReading(const QString& path);
// The roster opened for writing under its lock, the same way.
RosterForWriting openForWriting(const QString& path);

// The password typed on the terminal without echo, when standard input is one;
// otherwise a refusal (DbOpenError) saying to set ROSTERA_DB_KEY, or that the
// one set there did not open the roster.
std::optional<QByteArray> askOnTerminal(bool again);
