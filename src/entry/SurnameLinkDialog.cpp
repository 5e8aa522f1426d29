#include "entry/SurnameLinkDialog.h"

#include "entry/EntryWindow.h"
#include "roster/Links.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/TabOrder.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

enum Column { Name, Id };

} // namespace

SurnameLinkDialog::SurnameLinkDialog(Database& database, Dialogs& dialogs, EntryWindow& entryWindow)
    : db(database), guard(dialogs, this), entry(entryWindow), results(new TextTableModel({u"名前"_s, u"ＩＤ"_s}, this))
{
    setObjectName(u"Form5"_s);
    setWindowTitle(u"姓リンク設定"_s);
    setFixedSize(twips(3375), twips(4215));
    buildControls();
    setTabOrderAsLaidOut(this);
    searchBox->setFocus();
}

void SurnameLinkDialog::buildControls()
{
    searchBox = makeBox(this, {u"Text1"_s, {120, 120, 1455, 270}});
    searchButton = makeButton(this, {u"Command1"_s, u"検索"_s, {1560, 60, 615, 375}});
    takeButton = makeButton(this, {u"Command2"_s, u"決定"_s, {2280, 60, 975, 375}});
    grid = makeTextTableView(this, u"MSFlexGrid1"_s, {120, 600, 3135, 3495}, results, {3500, 500});
    guard.onClicked(searchButton, [this] { search(); });
    guard.onClicked(takeButton, [this] { take(); });
}

void SurnameLinkDialog::search()
{
    const std::vector<Candidate> found = searchPartnerCandidates(db, searchBox->text());
    if (found.empty()) {
        results->keepFirstRow();
        return;
    }
    std::vector<QStringList> rows;
    rows.reserve(found.size());
    for (const Candidate& c : found)
        rows.push_back({c.name, QString::number(c.id)});
    results->setRows(std::move(rows));
    grid->selectRow(0);
}

void SurnameLinkDialog::take()
{
    bool isId = false;
    const qint64 id = currentText(grid, Id).toLongLong(&isId);
    if (!isId)
        return;
    if (entry.state().recordId == id) {
        guard.dialogs().message(this, u"正情報と同じため設定できません。"_s);
        return;
    }
    if (belongsToPair(db, id)) {
        guard.dialogs().message(this, u"この名簿データは既にほかの組の正情報または副情報のため、設定できません。"_s);
        return;
    }
    if (!entry.setPartnerFromRecord(id)) {
        guard.dialogs().message(this, u"この名簿データは削除されています。"_s);
        return;
    }
    close();
}
