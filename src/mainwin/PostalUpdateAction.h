#pragma once

class Dialogs;
class QString;
class QWidget;

// 郵便番号更新: asks for Japan Post's files, builds Rostera's postal data from
// them while a progress dialog shows the work, and says what was built or why
// a file was refused (the data in use then stays as it was).
void runPostalUpdate(QWidget* parent, Dialogs& dialogs, const QString& rosterPath);
