#include "entry/LinkDialog.h"

#include "ui/ManualPage.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

LinkDialog::LinkDialog(Dialogs& dialogs, const Layout& layout)
    : guard(dialogs, this), results(new TextTableModel(layout.columns, this)), idColumn(int(layout.columns.size()) - 1)
{
    setObjectName(layout.objectName);
    setWindowTitle(layout.title);
    setManualPage(this, ManualPage::Entry);
    setFixedSize(twips(layout.width), twips(4215));
    searchBox = makeBox(this, {u"Text1"_s, layout.searchBox});
    searchButton = makeButton(this, {u"Command1"_s, u"検索"_s, layout.searchButton});
    takeButton = makeButton(this, {u"Command2"_s, u"決定"_s, layout.takeButton});
    grid = makeTextTableView(this, u"MSFlexGrid1"_s, layout.grid, results, layout.columnWidths);
    guard.onClicked(searchButton, [this] { search(); });
    guard.onClicked(takeButton, [this] { take(); });
}

void LinkDialog::search()
{
    std::vector<QStringList> rows = found(searchBox->text());
    if (rows.empty()) {
        results->keepFirstRow();
        return;
    }
    results->setRows(std::move(rows));
    grid->selectRow(0);
}

void LinkDialog::take()
{
    bool isId = false;
    const qint64 id = currentCell(idColumn).toLongLong(&isId);
    if (isId && taken(id))
        close();
}

void LinkDialog::showRows(std::vector<QStringList> rows)
{
    results->setRows(std::move(rows));
}

QString LinkDialog::currentCell(int column) const
{
    return currentText(grid, column);
}
