/*
 * Small window with two buttons. Import reads and decodes the chosen file and hands it to whoever
 * listens on importRequested. Export writes the records itself to a CSV or vCard file. The export
 * mode and group are fixed at construction, group mode disables import, and both buttons' clicks
 * go through guard.
 */
#include "csv/ChooserWindow.h"

#include "csv/CsvImport.h"
#include "csv/CsvText.h"
#include "csv/VCardExport.h"
#include "roster/RosterList.h"
#include "store/Database.h"
#include "store/OutputFile.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QDir>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString importFilter = u"ＣＳＶ・vCardファイル(*.csv *.vcf *.vcard);;ＣＳＶファイル(*.csv);;vCardファイル(*.vcf *.vcard)"_s;

// The export's file types, in the order of ExportType.
const QStringList exportTypes{u"ＣＳＶファイル シフトJIS(*.csv)"_s, u"ＣＳＶファイル UTF-8(*.csv)"_s, u"vCardファイル(*.vcf)"_s};
enum class ExportType { CsvCp932, CsvUtf8, VCard };

// Names of records that held characters the file could not: a handful, then the count of the rest.
QString unencodableNote(const QStringList& names)
{
    // With 13 names, the first 10 are listed and then 「ほか 3 件」.
    constexpr int shown = 10;
    QString note = u"\n\n次の名簿データには シフトJIS（コードページ932）で表せない文字があり、"
                   u"その文字を「〓」に置き換えて書き出しました。\n"_s
        + names.mid(0, shown).join(u'\n');
    if (names.size() > shown)
        note += u"\nほか %1 件"_s.arg(names.size() - shown);
    return note;
}

} // namespace

ChooserWindow::ChooserWindow(Database& database, Dialogs& dialogs, ExportMode mode, const QString& exported)
    : db(database), guard(dialogs, this), exportMode(mode), group(exported)
{
    setObjectName(u"Form7"_s);
    setWindowTitle(u"インポート／エクスポート"_s);
    setManualPage(this, ManualPage::ImportExport);
    setFixedSize(twips(3615), twips(1350));
    buildControls();
    setTabOrderAsLaidOut(this);
    // Group mode only exports, so import is disabled and focus starts on export.
    if (mode == ExportMode::Group) {
        importButton->setEnabled(false);
        exportButton->setFocus();
    }
}

void ChooserWindow::buildControls()
{
    importButton = makeButton(this, {u"Command1"_s, u"アドレスのインポート"_s, {120, 120, 3375, 495}, 15.75});
    exportButton = makeButton(this, {u"Command2"_s, u"アドレスのエクスポート"_s, {120, 720, 3375, 495}, 15.75});
    guard.onClicked(importButton, [this] { chooseImportFile(); });
    guard.onClicked(exportButton, [this] { exportFile(); });
}

void ChooserWindow::chooseImportFile()
{
    const QString path = guard.dialogs().openFileName(this, importFilter);
    if (path.isEmpty())
        return;
    // Stored before reading, so importPath names the file even when it is refused.
    chosenPath = path;
    CsvFileContent content = readCsvFile(path, db.path());
    if (!content.error.isEmpty()) {
        guard.dialogs().message(this, u"%1\n%2"_s.arg(QDir::toNativeSeparators(path), content.error));
        return;
    }
    // The import settings are left to the receiver; this window does not close here.
    emit importRequested(path, content);
}

void ChooserWindow::exportFile()
{
    int chosenType = 0;
    // chosenType comes back as the index of the picked filter, which matches ExportType's order.
    const QString chosen = guard.dialogs().saveFileName(this, exportTypes, chosenType);
    if (chosen.isEmpty())
        return;
    const auto type = ExportType(chosenType);
    QStringList unencodable;
    try {
        // vCard takes no mode: from the entry window it exports allGroups, in group mode the
        // group. Only the code page 932 CSV reports unencodable names.
        if (type == ExportType::VCard)
            exportVCards(db, withSuffix(chosen, u".vcf"_s), exportMode == ExportMode::Entry ? allGroups : group);
        else
            unencodable = exportCsv(db, withCsvSuffix(chosen), exportMode, group,
                                    type == ExportType::CsvUtf8 ? CsvEncoding::Utf8 : CsvEncoding::Cp932);
    } catch (const OutputError& e) {
        // The window stays open after a failed write, so another file can be chosen.
        guard.dialogs().message(this, e.message());
        return;
    }
    QString done = u"アドレスデータを全てファイルにエクスポートしました。"_s;
    if (!unencodable.isEmpty())
        done += unencodableNote(unencodable);
    guard.dialogs().message(this, done);
    // Closes only after a successful export and its message.
    close();
}
