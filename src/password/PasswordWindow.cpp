#include "password/PasswordWindow.h"

#include "password/Keyring.h"
#include "store/Backups.h"
#include "store/Database.h"
#include "store/DbSettings.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

PasswordWindow::PasswordWindow(Database& database, Dialogs& dialogs) : db(database), guard(dialogs, this)
{
    setObjectName(u"FormPassword"_s);
    setWindowTitle(u"パスワード設定"_s);
    setManualPage(this, ManualPage::Password);
    setFixedSize(twips(5415), twips(3675));
    buildControls();
    setTabOrderAsLaidOut(this);
    currentBox->setEnabled(passwordSet());
    (passwordSet() ? currentBox : newBox)->setFocus();
    guard.onClicked(decideButton, [this] { decide(); });
    guard.onClicked(cancelButton, [this] { close(); });
}

void PasswordWindow::buildControls()
{
    const auto masked = [this](const QString& name, int top) {
        QLineEdit* box = makeBox(this, {name, {2400, top, 2895, 300}});
        box->setEchoMode(QLineEdit::Password);
        return box;
    };
    makeLabel(this, {arrayName(u"Label1"_s, 0), u"現在のパスワード"_s, {120, 165, 2175, 255}});
    currentBox = masked(arrayName(u"Text1"_s, 0), 120);
    makeLabel(this, {arrayName(u"Label1"_s, 1), u"新しいパスワード"_s, {120, 645, 2175, 255}});
    newBox = masked(arrayName(u"Text1"_s, 1), 600);
    makeLabel(this, {arrayName(u"Label1"_s, 2), u"新しいパスワード（確認）"_s, {120, 1125, 2175, 255}});
    repeatBox = masked(arrayName(u"Text1"_s, 2), 1080);
    QLabel* note = makeLabel(this, {arrayName(u"Label1"_s, 3),
                                    u"パスワードを忘れると、この名簿を開く方法はなく、名簿は失われます。"
                                    u"新しいパスワードを空にすると、パスワードを外します。"_s,
                                    {120, 1560, 5175, 735}, 0, false});
    note->setWordWrap(true);
    rememberBox = new QCheckBox(u"このコンピュータに記憶する"_s, this);
    rememberBox->setObjectName(u"Check1"_s);
    placeTwips(rememberBox, 120, 2400, 3855, 300);
    rememberBox->setEnabled(keyring::available());  // without a keyring nothing is stored anywhere
    rememberBox->setChecked(rememberBox->isEnabled() && keyring::read(db.path()).has_value());
    decideButton = makeButton(this, {u"Command1"_s, u"設定"_s, {2880, 3120, 1095, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {4200, 3120, 1095, 375}});
}

// A fact of the file: it opened with a key that is not the usual one
// (ROSTERA_DB_KEY when set, else the built-in one).
bool PasswordWindow::passwordSet() const
{
    return db.key() != databaseKey();
}

// Cleared, the roster takes the usual key again.
QString PasswordWindow::clearingQuestion()
{
    if (!qEnvironmentVariableIsEmpty("ROSTERA_DB_KEY"))
        return u"パスワードを外すと、この名簿は環境変数 ROSTERA_DB_KEY のパスワードで開くようになります。外しますか？"_s;
    return u"パスワードを外すと、この名簿は Rostera があればだれでも開けます。外しますか？"_s;
}

QString PasswordWindow::refusal() const
{
    if (passwordSet() && currentBox->text().toUtf8() != db.key())
        return u"現在のパスワードが違います。"_s;
    if (newBox->text() != repeatBox->text())
        return u"新しいパスワードが、確認のために入力したものと一致しません。"_s;
    if (newBox->text().isEmpty() && !passwordSet())
        return u"新しいパスワードを入力してください。"_s;
    return {};
}

void PasswordWindow::decide()
{
    if (const QString why = refusal(); !why.isEmpty()) {
        guard.dialogs().message(this, why);
        return;
    }
    const bool clearing = newBox->text().isEmpty();
    if (clearing && guard.dialogs().message(this, clearingQuestion(), Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    const QByteArray password = clearing ? databaseKey() : newBox->text().toUtf8();
    {
        const auto noBackupMeanwhile = holdBackups();  // the day's backup has its own connection
        db.changePassword(password);
    }
    if (!clearing && rememberBox->isChecked()) {
        if (!keyring::remember(db.path(), password))
            guard.dialogs().message(this, u"パスワードをキーリングに記憶できませんでした。次に開くときに入力してください。"_s);
    } else if (rememberBox->isEnabled()) {
        keyring::forget(db.path());
    }
    const QString change = clearing ? u"パスワードの解除"_s : u"パスワードの設定"_s;
    bool backedUp = false;
    guard.afterCommit(change, u"新しいパスワードでのバックアップ作成"_s, [this, &backedUp] {
        makeBackup(db);
        backedUp = true;
    });
    if (backedUp) {
        guard.dialogs().message(this, clearing ? u"パスワードを外しました。この名簿は Rostera があればだれでも開けます。"_s
                                               : u"パスワードを設定しました。新しいパスワードでバックアップを作りました。"_s);
    }
    close();
}
