#pragma once

class Database;
class Dialogs;
class QWidget;

// A backup before work that changes much (an import, a group delete); a backup
// that fails is reported and the work goes on.
void backUpBefore(Database& db, Dialogs& dialogs, QWidget* parent);
