#include "ui/HelpKey.h"

#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

QStringList manualFolders(const QString& programFolder)
{
    const QString installed = QStringLiteral(ROSTERA_INSTALLED_MANUAL);
    const QString buildTree = QDir::cleanPath(programFolder + u"/../manual"_s);
    if (QFileInfo::exists(programFolder + u"/../CMakeCache.txt"_s))
        return {buildTree, installed};
    return {installed, buildTree};
}

HelpKey::HelpKey(Dialogs& messages, QStringList searched) : dialogs(messages), folders(std::move(searched))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const std::optional<ManualPage> page = manualPageOf(widget);
    if (!page)
        return false;
    if (!key->isAutoRepeat())
        open(widget->window(), *page);
    return true;
}

void HelpKey::open(QWidget* window, ManualPage page) const
{
    QStringList looked;
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(manualFileName(page));
        if (QFileInfo(file).isFile()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
                dialogs.message(window, u"マニュアルをブラウザで開けませんでした。\n%1"_s.arg(file));
            return;
        }
        looked << QDir::toNativeSeparators(file);
    }
    dialogs.message(window, u"マニュアルが見つかりません。次の場所を探しました。\n%1"_s.arg(looked.join(u'\n')));
}
