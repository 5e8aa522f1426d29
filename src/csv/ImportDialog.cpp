#include "csv/ImportDialog.h"

#include "csv/CsvText.h"
#include "csv/FindingsCsv.h"
#include "store/Database.h"
#include "store/OutputFile.h"
#include "ui/BackupBefore.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>

using namespace Qt::StringLiterals;

// The preview: the file's lines; the first one on a button-face background while
// it is a header, the columns composed of others on a pale yellow one.
class PreviewModel : public TextTableModel {
public:
    using TextTableModel::TextTableModel;
    QColor firstRowBackground = Qt::white;
    int firstComposed = -1;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole && index.row() == 0)
            return firstRowBackground;
        if (role == Qt::BackgroundRole && firstComposed >= 0 && index.column() >= firstComposed)
            return composedBackground;
        return TextTableModel::data(index, role);
    }

    static constexpr QColor composedBackground{0xff, 0xf5, 0xc8};
};

namespace {

constexpr qreal labelPoints = 9.75;

// Each field's box Combo1(field) and its label: box left, box top, label name index, label left, label top.
struct MappingPlace {
    int boxLeft, boxTop, label, labelLeft, labelTop;
};

constexpr std::array<MappingPlace, importFieldCount> mappingPlaces{{
    {1080, 2370, 2, 180, 2400},   {1080, 2730, 3, 180, 2760},   {1080, 3090, 4, 180, 3120},
    {1080, 3450, 6, 180, 3480},   {1080, 3810, 7, 180, 3840},   {1080, 4170, 8, 180, 4200},
    {1080, 4530, 9, 60, 4560},    {3840, 2010, 10, 2880, 2040}, {3840, 2370, 11, 2880, 2400},
    {3840, 2730, 12, 2880, 2760}, {3840, 3090, 13, 2880, 3120}, {3840, 3450, 14, 2880, 3480},
    {3840, 3810, 16, 2880, 3840}, {3840, 4170, 0, 2880, 4170},
}};

// A box listing column names: its list as wide as the longest name, and the chosen one whole in its tip.
void showNamesWhole(QComboBox* box)
{
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + box->view()->verticalScrollBar()->sizeHint().width());
    box->setToolTip(box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box, &QWidget::setToolTip);
}

int widest(const std::vector<QStringList>& lines)
{
    qsizetype columns = 0;
    for (const QStringList& line : lines)
        columns = std::max(columns, line.size());
    return int(columns);
}

} // namespace

ImportDialog::ImportDialog(Database& database, Dialogs& dialogs, PostalIndex& postalIndex, const QString& path,
                           const CsvFileContent& content, std::function<void()> clearEntryWindow, AfterChange afterChange)
    : db(database), guard(dialogs, this), postal(postalIndex), sourcePath(path), lines(content.lines),
      clearEntry(std::move(clearEntryWindow)), changed(std::move(afterChange)),
      preview(new PreviewModel(QStringList(widest(lines), QString()), this)),
      addressingMapping(content.suggestedAddressing)
{
    setObjectName(u"Form8"_s);
    setWindowTitle(u"インポート設定"_s);
    setManualPage(this, ManualPage::ImportExport);
    setFixedSize(twips(8295), twips(5415));
    buildControls();
    makeLabel(this, {arrayName(u"Label1"_s, 21), u"文字コード：%1"_s.arg(content.encoding), {5760, 120, 2415, 255}, 9, false});
    headerBox->setChecked(content.header);
    preview->setRows(lines);
    buildMapping(content.suggested);
    if (content.composedColumns > 0)
        explainComposed(content.composedColumns);
    setTabOrderAsLaidOut(this);
    applyHeaderSetting();
    fieldBoxes[size_t(ImportField::Surname)]->setFocus();
}

void ImportDialog::buildControls()
{
    makeLabel(this, {arrayName(u"Label1"_s, 1), u"ＣＳＶプレビュー"_s, {120, 120, 1455, 255}, labelPoints});
    countLabel = makeLabel(this, {arrayName(u"Label1"_s, 15), QString(), {2640, 120, 1455, 255}, labelPoints, true, Qt::AlignRight});
    headerBox = new QCheckBox(u"ヘッダ有り"_s, this);
    headerBox->setObjectName(u"Check1"_s);
    placeTwips(headerBox, 4440, 120, 1095, 255);
    previewGrid = makeTextTableView(this, u"MSFlexGrid1"_s, {120, 390, 5415, 1575}, preview,
                                    std::vector<int>(size_t(preview->columnCount()), 1500));
    previewGrid->horizontalHeader()->hide();
    makeLabel(this, {arrayName(u"Label1"_s, 5), u"データの関連付け"_s, {120, 2070, 2655, 255}, 12, false});
    okButton = makeButton(this, {u"Command1"_s, u"Ｏ\u3000Ｋ"_s, {3240, 4560, 1095, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {4440, 4560, 1095, 375}});
    progress = new QProgressBar(this);
    progress->setObjectName(u"ProgressBar1"_s);
    progress->setTextVisible(false);
    placeTwips(progress, 120, 5040, 5415, 255);

    guard.onClicked(headerBox, [this] { applyHeaderSetting(); });
    guard.onClicked(okButton, [this] { import(); });
    guard.onClicked(cancelButton, [this] {
        close();
        emit finished();
    });
}

// Each box lists the first line's fields, so an item's position is its file column;
// columns that only longer lines have are listed by number.
void ImportDialog::buildMapping(const ImportMapping& suggested)
{
    QStringList items = lines.front();
    for (qsizetype column = items.size(); column < preview->columnCount(); ++column)
        items << u"（%1列目）"_s.arg(column + 1);
    for (const ImportFieldName& f : importFields) {
        const int i = int(f.field);
        const MappingPlace& p = mappingPlaces[size_t(i)];
        const int labelWidth = p.label == 9 ? 975 : 855;
        makeLabel(this, {arrayName(u"Label1"_s, p.label), QString::fromUtf16(f.caption),
                         {p.labelLeft, p.labelTop, labelWidth, 255}, labelPoints, true, Qt::AlignRight});
        QComboBox* box = fieldBoxes[size_t(i)] = makeCombo(this, {arrayName(u"Combo1"_s, i), {p.boxLeft, p.boxTop, 1695, 300}});
        box->addItems(items);
        box->setCurrentIndex(suggested[f.field]);
        showNamesWhole(box);
        guard.onActivated(box, [this](int column) { previewGrid->scrollTo(preview->index(0, column)); });
    }
    buildAddressingMapping(items);
}

// Beside the fields, one addressing column at a time: choose it, then the file column feeding it.
void ImportDialog::buildAddressingMapping(const QStringList& columns)
{
    makeLabel(this, {arrayName(u"Label1"_s, 17), u"宛名の関連付け"_s, {5760, 2070, 2415, 255}, 12, false});
    makeLabel(this, {arrayName(u"Label1"_s, 18), u"項目"_s, {5760, 2400, 615, 255}, labelPoints, true, Qt::AlignRight});
    addressingField = makeCombo(this, {u"Combo2"_s, {6480, 2370, 1695, 300}});
    addressingField->addItems(addressingColumnNames());
    makeLabel(this, {arrayName(u"Label1"_s, 19), u"列"_s, {5760, 2760, 615, 255}, labelPoints, true, Qt::AlignRight});
    addressingSource = makeCombo(this, {u"Combo3"_s, {6480, 2730, 1695, 300}});
    addressingSource->addItem(u"（なし）"_s);
    addressingSource->addItems(columns);
    showNamesWhole(addressingSource);
    QLabel* hint = makeLabel(this, {arrayName(u"Label1"_s, 20), u"項目ごとに、読み込む列を選びます。"_s,
                                    {5760, 3120, 2415, 480}, 9, false});
    hint->setWordWrap(true);
    const auto show = [this](int field) { addressingSource->setCurrentIndex(addressingMapping[size_t(field)] + 1); };
    guard.onActivated(addressingField, show);
    // The first column the file maps, if any, shown to begin with.
    const auto mapped = std::find_if(addressingMapping.begin(), addressingMapping.end(), [](int c) { return c >= 0; });
    addressingField->setCurrentIndex(mapped == addressingMapping.end() ? 0 : int(mapped - addressingMapping.begin()));
    show(addressingField->currentIndex());
    guard.onActivated(addressingSource, [this](int item) {
        addressingMapping[size_t(addressingField->currentIndex())] = item - 1;
    });
}

// The columns made of the file's split fields: tinted, and told beside the mapping.
void ImportDialog::explainComposed(int count)
{
    preview->firstComposed = preview->columnCount() - count;
    QLabel* note = makeLabel(this, {arrayName(u"Label1"_s, 22),
                                    u"プレビュー右端の黄色の列は、分かれた列をつないで作ったものです。列名の「＋」が、つないだ列を示します。"_s,
                                    {5760, 3660, 2415, 855}, 9, false});
    note->setWordWrap(true);
}

int ImportDialog::fileColumn(ImportField field) const
{
    return fieldBoxes[size_t(field)]->currentIndex();
}

int ImportDialog::firstLine() const
{
    return headerBox->isChecked() ? 1 : 0;
}

void ImportDialog::applyHeaderSetting()
{
    preview->firstRowBackground = headerBox->isChecked() ? palette().color(QPalette::Button) : QColor(Qt::white);
    emit preview->dataChanged(preview->index(0, 0), preview->index(0, preview->columnCount() - 1));
    countLabel->setText(u"全%1件"_s.arg(int(lines.size()) - firstLine()));
}

void ImportDialog::import()
{
    ImportMapping columns;
    for (const ImportFieldName& f : importFields)
        columns[f.field] = fileColumn(f.field);
    progress->setRange(0, int(lines.size()) - 1);
    backUpBefore(db, guard.dialogs(), this);
    if (clearEntry)
        clearEntry();
    setEnabled(false);  // the window keeps painting its progress but takes no input meanwhile
    const auto enable = qScopeGuard([this] { setEnabled(true); });
    PostalFindings findings;
    const auto told = [&](int line, bool stored) {
        if (stored)
            judgePostal(line, findings);
        if (line % 100 == 0) {
            progress->setValue(line);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    const ImportResult result = importLines(db, lines, firstLine(), columns, addressingMapping, told);
    changed(u"インポート"_s);
    QString done = u"インポート完了しました。"_s;
    if (!result.skippedLines.empty()) {
        QStringList numbers;
        for (size_t i = 0; i < std::min<size_t>(result.skippedLines.size(), 10); ++i)
            numbers << QString::number(result.skippedLines[i]);
        if (result.skippedLines.size() > 10)
            numbers << u"…"_s;
        done += u"\n姓／名が入力されていない %1 行は登録していません（%2 行目）。"_s.arg(result.skippedLines.size())
                    .arg(numbers.join(u"、"_s));
    }
    offerPostalFindings(findings, done);
    close();
    emit finished();
}

// A stored line whose postal code is unknown or disagrees with its address.
void ImportDialog::judgePostal(int line, PostalFindings& into) const
{
    const auto field = [&](ImportField f) { return lines[size_t(line)].value(fileColumn(f)); };
    const QString zip = field(ImportField::Zip), address = field(ImportField::Address1);
    const PostalVerdict verdict = postal.judge(zip, address);
    if (verdict != PostalVerdict::UnknownCode && verdict != PostalVerdict::Malformed && verdict != PostalVerdict::Disagrees)
        return;
    (verdict == PostalVerdict::Disagrees ? into.disagreeing : into.unknown) += 1;
    const QString name = field(ImportField::Surname) + u'\u3000' + field(ImportField::GivenName);
    into.lines.push_back({line + 1, name, zip, address, verdict});
}

// The completion message, with the imported records whose postal code is
// unknown or disagrees with the address, offered as a CSV file (line numbers as IDs).
void ImportDialog::offerPostalFindings(const PostalFindings& findings, QString done)
{
    if (findings.lines.empty()) {
        guard.dialogs().message(this, done);
        return;
    }
    done += u"\n郵便番号が見つからないものが %1 件、住所と一致しないものが %2 件あります。\n"
            u"その一覧をＣＳＶファイルに保存しますか？"_s.arg(findings.unknown).arg(findings.disagreeing);
    if (guard.dialogs().message(this, done, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    const QString chosen = guard.dialogs().saveFileName(this, u"ＣＳＶファイル(*.csv)"_s);
    if (chosen.isEmpty())
        return;
    const QString path = withCsvSuffix(chosen);
    try {
        writeFindingsCsv(path, db.path(), findings.lines);
    } catch (const OutputError& e) {
        guard.dialogs().message(this, e.message());
    }
}
