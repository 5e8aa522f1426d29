#pragma once

#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "roster/PrintProfiles.h"

#include <QCommandLineOption>
#include <QString>
#include <functional>
#include <optional>

class Database;
class QCommandLineParser;

// A command-line refusal: the exit status and what to say.
struct CommandFailure {
    int status;
    QString message;
};

// The options --type, --option, --font and --profile that print and check --fit share.
struct RunOptions {
    QCommandLineOption type{QStringLiteral("type"), QString(), QStringLiteral("TYPE")};
    QCommandLineOption option{QStringLiteral("option"), QString(), QStringLiteral("OPTION"), QStringLiteral("vertical")};
    QCommandLineOption font{QStringLiteral("font"), QString(), QStringLiteral("FAMILY")};
    QCommandLineOption profile{QStringLiteral("profile"), QString(), QStringLiteral("NAME")};
};

// Runs a command's work and gives its exit status: 0 when done; a refusal with
// its own status; a database error or an output that could not be written
// with failureStatus. Each failure is said on standard error.
int runCommand(const std::function<void()>& work, int failureStatus = 1);

// Whether --group 全て stands for every record (check, history) or names no group (print).
enum class EveryRecord { Accepted, Refused };

// Refuses a group name the roster lacks as a wrong argument (CommandFailure, status 2).
void requireGroup(Database& db, const QString& name, EveryRecord everyRecord);

// --year Y: the New Year's year, by default the coming one.
struct YearOption {
    QCommandLineOption option{QStringLiteral("year"), QString(), QStringLiteral("Y")};
    // Throws CommandFailure (status 2) for what is not a year.
    int value(const QCommandLineParser& parser) const;
};

// The panel's choice the options name (the type defaulting to defaultType);
// throws CommandFailure (status 2) for a name that is none of the choices.
PanelChoice panelChoice(const QCommandLineParser& parser, const RunOptions& options, const QString& defaultType = {});

// What a run reads of the roster without writing: the print settings, the label
// template used last (or the default geometry), and the face: the one asked for
// (or else the one last chosen in the print screen) when installed, else a
// Japanese Mincho. A requested family that is not installed is refused by
// name (CommandFailure, status 2).
PrintValues runValues(Database& db);
QString runFace(Database& db, const QString& requested);
// The print profile of a run: the one named, else the run's default for the
// type and New Year. A name the roster lacks is refused (CommandFailure with
// unknownStatus).
PrintProfile runProfile(Database& db, const std::optional<QString>& requested, PrintType type, int newYear,
                        int unknownStatus);
