#include "entry/AddressLinkDialog.h"

#include "entry/EntryWindow.h"
#include "roster/Links.h"
#include "ui/Controls.h"
#include "ui/TabOrder.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

enum Column { Name, Address, Id };

std::vector<QStringList> gridRows(const std::vector<MailRow>& rows)
{
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const MailRow& row : rows)
        texts.push_back({row.name, row.address, QString::number(row.id)});
    return texts;
}

} // namespace

AddressLinkDialog::AddressLinkDialog(Database& database, Dialogs& dialogs, EntryWindow& entryWindow, int mailSlot)
    : db(database), guard(dialogs, this), entry(entryWindow), slot(mailSlot),
      results(new TextTableModel({u"名前"_s, u"アドレス"_s, u"ＩＤ"_s}, this))
{
    setObjectName(u"Form4"_s);
    setWindowTitle(u"アドレスリンク設定"_s);
    setFixedSize(twips(5895), twips(4215));
    buildControls();
    setTabOrderAsLaidOut(this);
    guard.run([this] {
        groupBox->addItem(QString());
        groupBox->addItems(mailGroupNames(db));
        groupBox->setCurrentIndex(-1);
    });
    searchBox->setFocus();
}

void AddressLinkDialog::buildControls()
{
    groupBox = makeCombo(this, {u"Combo1"_s, {120, 180, 1695, 300}});
    searchBox = makeBox(this, {u"Text1"_s, {1920, 180, 2175, 270}});
    searchButton = makeButton(this, {u"Command1"_s, u"検索"_s, {4080, 120, 615, 375}});
    takeButton = makeButton(this, {u"Command2"_s, u"決定"_s, {4800, 120, 975, 375}});
    grid = makeTextTableView(this, u"MSFlexGrid1"_s, {120, 600, 5655, 3495}, results, {1500, 4500, 500});
    guard.onActivated(groupBox, [this](int) { showGroup(); });
    guard.onClicked(searchButton, [this] { search(); });
    guard.onClicked(takeButton, [this] { take(); });
}

void AddressLinkDialog::showGroup()
{
    results->setRows(gridRows(mailGroupRows(db, groupBox->currentText())));
    if (results->rowCount() > 0)
        grid->selectionModel()->setCurrentIndex(results->index(results->rowCount() - 1, Id), QItemSelectionModel::NoUpdate);
}

void AddressLinkDialog::search()
{
    const std::vector<MailRow> found = searchMailRows(db, searchBox->text());
    if (found.empty()) {
        results->keepFirstRow();
        return;
    }
    results->setRows(gridRows(found));
    grid->selectRow(0);
}

void AddressLinkDialog::take()
{
    bool isId = false;
    const qint64 id = currentText(grid, Id).toLongLong(&isId);
    if (!isId)
        return;
    entry.setMailLink(slot, currentText(grid, Address), id);
    close();
}
