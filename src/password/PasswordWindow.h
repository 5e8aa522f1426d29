#pragma once

#include "ui/Boundary.h"

#include <QWidget>

class Database;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "パスワード設定": sets, changes or clears the roster's own password. The
// current password is asked for when one is set, the new one twice, all
// masked. 設定 re-encrypts the roster under the new password (none: back to the
// usual key, readable by anyone with Rostera) and takes a backup under it;
// 「このコンピュータに記憶する」 keeps the password in the desktop's keyring
// (disabled without one).
class PasswordWindow : public QWidget {
    Q_OBJECT
public:
    PasswordWindow(Database& db, Dialogs& dialogs);

    // 設定: checks what was typed, then changes the password; closes when done.
    void decide();

private:
    void buildControls();
    bool passwordSet() const;
    // Why what was typed cannot be used; empty when it can.
    QString refusal() const;
    static QString clearingQuestion();

    Database& db;
    Boundary guard;
    QLineEdit* currentBox = nullptr;
    QLineEdit* newBox = nullptr;
    QLineEdit* repeatBox = nullptr;
    QCheckBox* rememberBox = nullptr;
    QPushButton* decideButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
