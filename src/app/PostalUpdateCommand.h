#pragma once

#include <QStringList>

// rostera postal-update FILE…: builds Rostera's postal data from Japan Post's
// files. Returns the exit status; what was built goes to stdout, a refusal to stderr.
int runPostalUpdateCommand(const QStringList& arguments);
