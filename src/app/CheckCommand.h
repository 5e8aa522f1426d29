#pragma once

#include <QStringList>

// rostera check: the records whose postal code is missing, malformed, unknown or
// disagrees with the address, on standard output or into a CSV file; with
// --fit, the members whose texts would leave their place when printed as
// --type, --option and --font say (ID, name, which text, by how much). Exit
// status 0 when there are none, 1 when there are some, 2 on an error.
int runCheckCommand(const QStringList& arguments);

// rostera --version: the program's, Qt's and SQLCipher's versions and the postal dictionaries' date.
QString versionText();
