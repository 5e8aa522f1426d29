#include "app/App.h"

#include "csv/ChooserWindow.h"
#include "csv/ImportDialog.h"
#include "entry/AddressLinkDialog.h"
#include "entry/EntryWindow.h"
#include "entry/GroupMembershipDialog.h"
#include "entry/SurnameLinkDialog.h"
#include "groups/GroupEditWindow.h"
#include "groups/GroupsDialog.h"
#include "mainwin/MainWindow.h"
#include "newyear/NewYearWindow.h"
#include "password/PasswordWindow.h"
#include "print/LabelSettingsWindow.h"
#include "print/PrintFrame.h"
#include "print/PrintPanel.h"
#include "print/PrintSettingsWindow.h"
#include "store/Database.h"
#include "ui/AfterFirstPaint.h"
#include "ui/ShowOver.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

App::App(std::unique_ptr<Database> database, std::unique_ptr<MainWindow> window, Dialogs& messages)
    : db(std::move(database)), dialogs(messages), main(std::move(window))
{
    main->open(*db);
    afterFirstPaint(*main, [this] { postal.loadInBackground(); });
    QObject::connect(main.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(main.get(), &MainWindow::entryRequested, main.get(), [this] { openEntryWindow(); });
    QObject::connect(main.get(), &MainWindow::groupsRequested, main.get(),
                     [this] { showOver(main.get(), new GroupsDialog(*db, dialogs, [this] { main->fillGroupSelector(); })); });
    QObject::connect(main.get(), &MainWindow::passwordRequested, main.get(),
                     [this] { showOver(main.get(), new PasswordWindow(*db, dialogs)); });
    QObject::connect(main.get(), &MainWindow::newYearRequested, main.get(),
                     [this] { showOver(main.get(), new NewYearWindow(*db, dialogs, main->chosenGroup())); });
    QObject::connect(main.get(), &MainWindow::groupEditRequested, main.get(),
                     [this] { showOver(main.get(), new GroupEditWindow(*db, dialogs, main->chosenGroup(), refreshMain())); });
    QObject::connect(main.get(), &MainWindow::printRequested, main.get(), [this] {
        const QString typeroll = QCoreApplication::applicationDirPath() + u"/typeroll"_s;
        const PrintFor opener{main->chosenGroup(), [this] { main->refreshList(); }};
        auto* frame = new PrintFrame(*db, dialogs, opener, print, postal, typeroll);
        QObject::connect(frame, &PrintFrame::settingsRequested, frame, [this, frame] {
            auto* settings = new PrintSettingsWindow(*db, dialogs, print, frame->panel().profileName());
            QObject::connect(settings, &PrintSettingsWindow::saved, &frame->panel(), &PrintPanel::reloadJob);
            QObject::connect(settings, &PrintSettingsWindow::profilesChanged, &frame->panel(), &PrintPanel::reloadProfiles);
            showAt(frame, settings, main->pos());
        });
        QObject::connect(frame, &PrintFrame::labelSettingsRequested, frame,
                         [this, frame] { showAt(frame, new LabelSettingsWindow(*db, dialogs, print), frame->pos()); });
        showOver(main.get(), frame);
    });
    QObject::connect(main.get(), &MainWindow::groupExportRequested, main.get(),
                     [this] { openChooser(main.get(), ExportMode::Group); });
}

App::App(std::unique_ptr<Database> database, Dialogs& messages)
    : App(std::move(database), std::make_unique<MainWindow>(messages), messages)
{
}

App::~App() = default;

AfterChange App::refreshMain()
{
    return [this](const QString& change) { main->refreshAfter(change); };
}

void App::openEntryWindow()
{
    auto* entry = new EntryWindow(*db, dialogs, postal, main->openMode(), refreshMain());
    QObject::connect(entry, &EntryWindow::importExportRequested, entry,
                     [this, entry] { openChooser(entry, ExportMode::Entry, [entry] { entry->cleardata(); }); });
    QObject::connect(entry, &EntryWindow::surnameLinkRequested, entry,
                     [this, entry] { showOver(entry, new SurnameLinkDialog(*db, dialogs, *entry), 5000, 1000); });
    QObject::connect(entry, &EntryWindow::addressLinkRequested, entry,
                     [this, entry](int slot) { showOver(entry, new AddressLinkDialog(*db, dialogs, *entry, slot)); });
    QObject::connect(entry, &EntryWindow::groupsRequested, entry, [this, entry](Person person) {
        showOver(entry, new GroupMembershipDialog(*db, dialogs, *entry, person));
    });
    showOver(main.get(), entry);
}

// The import settings open over the chooser, which closes with them.
void App::openChooser(QWidget* opener, ExportMode mode, std::function<void()> clearEntry)
{
    auto* chooser = new ChooserWindow(*db, dialogs, mode, main->chosenGroup());
    QObject::connect(chooser, &ChooserWindow::importRequested, chooser,
                     [this, chooser, clearEntry](const QString& path, const CsvFileContent& content) {
                         auto* dialog = new ImportDialog(*db, dialogs, postal, path, content, clearEntry, refreshMain());
                         QObject::connect(dialog, &ImportDialog::finished, chooser, &QWidget::close);
                         showAt(chooser, dialog, main->pos());
                     });
    showAt(opener, chooser, main->pos());
}
