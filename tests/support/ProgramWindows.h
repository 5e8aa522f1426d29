#pragma once

#include "support/AppFixture.h"
#include "support/MainWindowDriver.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

// The program on one group, the main window listing it, and the windows
// opened as a user opens them.
class ProgramWindows : public AppFixture {
public:
    using AppFixture::main;
    void SetUp() override
    {
        store.addGroup(QStringLiteral("会員"));
        for (const auto& [surname, reading] : members)
            store.addMember(QStringLiteral("会員"), store.addRecord({{"姓", surname}, {"ふりがな", reading}}));
        start();
        chooseGroup(main(), QStringLiteral("会員"));
    }
    QWidget* clickOpen(QWidget* from, const QString& button, const QString& window)
    {
        click(from, button);
        return AppFixture::window(window);
    }
    QWidget* entrySearch() { return clickOpen(&main(), QStringLiteral("Command6"), QStringLiteral("Form3")); }
    QWidget* entryRecord()
    {
        doubleClickRow(main(), 0);
        return window(QStringLiteral("Form3"));
    }
    QWidget* printScreen() { return clickOpen(&main(), QStringLiteral("Command3"), QStringLiteral("MDIForm1")); }
    QWidget* importSettings()
    {
        QFile csv(dir.filePath(QStringLiteral("in.csv")));
        // A split address, so that the note on the composed column shows too.
        if (!csv.open(QIODevice::WriteOnly) || csv.write(QStringLiteral("姓,名,都道府県,市区町村\r\n青木,健,東京都,港区\r\n").toUtf8()) < 0)
            return nullptr;
        csv.close();
        dialogs.chooseFileNext(csv.fileName());
        return clickOpen(clickOpen(entrySearch(), QStringLiteral("Command7"), QStringLiteral("Form7")), QStringLiteral("Command1"), QStringLiteral("Form8"));
    }
    QWidget* labelSettings()
    {
        auto* type = printScreen()->findChild<QComboBox*>(QStringLiteral("Combo2"));
        type->setCurrentIndex(2);
        emit type->activated(2);
        return window(QStringLiteral("Form13"));
    }

    // The group's records, surname and reading; a test may add more before SetUp.
    std::vector<std::pair<QString, QString>> members{{QStringLiteral("青木"), QStringLiteral("あおき")}};
    QTemporaryDir dir;
};
