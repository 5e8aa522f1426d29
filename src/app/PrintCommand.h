#pragma once

#include <QStringList>

// rostera print: what 全件印刷 runs, for one group, into a PDF file, without a
// window. Returns the exit status; messages go to standard error.
int runPrintCommand(const QStringList& arguments);

// The text of rostera --help.
QString usageText();
