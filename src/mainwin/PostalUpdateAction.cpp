#include "mainwin/PostalUpdateAction.h"

#include "postal/PostalUpdate.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProgressDialog>
#include <future>

using namespace Qt::StringLiterals;

namespace {

// The progress of work that cannot be stopped: Escape and the close button leave it open.
class Unstoppable : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The files are read on a thread of their own; the window keeps drawing
// meanwhile and takes keys (F1), the main window shut by the modal dialog.
PostalUpdate buildShowingProgress(QWidget* parent, const QStringList& files, const QString& rosterPath)
{
    Unstoppable progress(u"郵便番号のデータを作っています…"_s, QString(), 0, 0, parent);
    progress.setWindowTitle(u"郵便番号更新"_s);
    setManualPage(&progress, ManualPage::PostalData);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    auto building = std::async(std::launch::async, [&] { return updatePostalData(files, rosterPath); });
    do
        QApplication::processEvents();
    while (building.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready);
    return building.get();
}

} // namespace

void runPostalUpdate(QWidget* parent, Dialogs& dialogs, const QString& rosterPath)
{
    const QStringList files = dialogs.openFileNames(parent, u"日本郵便の郵便番号データ(*.csv *.CSV)"_s);
    if (files.isEmpty())
        return;
    try {
        const PostalUpdate done = buildShowingProgress(parent, files, rosterPath);
        dialogs.message(parent, u"郵便番号のデータを更新しました（地域 %1 件、事業所 %2 件、%3 の日付）。\n%4\n\n"
                                u"次に Rostera を起動したときから、住所の入力と確認に使われます。"_s
                                    .arg(done.areaCodes)
                                    .arg(done.businessCodes)
                                    .arg(done.date, QDir::toNativeSeparators(done.folder)));
    } catch (const PostalUpdateError& e) {
        dialogs.message(parent, e.message);
    }
}
