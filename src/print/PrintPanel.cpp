#include "print/PrintPanel.h"

#include "layouts/LabelLayout.h"
#include "layouts/ListLayout.h"
#include "layouts/PostcardLayout.h"
#include "layouts/PrintRuns.h"
#include "layouts/PrintValues.h"
#include "layouts/ScaledTarget.h"
#include "output/FitCheck.h"
#include "output/PrintFace.h"
#include "output/PrintOutput.h"
#include "postal/PostalCheck.h"
#include "print/LeftOutNote.h"
#include "print/PreviewCanvas.h"
#include "print/PrintRun.h"
#include "roster/NewYearHistory.h"
#include "store/Database.h"
#include "store/Parameters.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/DropDownCombo.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double postcardPreviewScale = 0.9;
constexpr double a4PreviewScale = 0.425;
constexpr int canvasLeft = 200, canvasTop = 100;
constexpr size_t shownFindings = 20;  // the rest are counted

bool isPostcard(std::optional<PrintType> type)
{
    return type && ::isPostcard(*type);
}

} // namespace

PrintPanel::PrintPanel(Database& database, Dialogs& dialogs, const QString& printed, PrintValues& printValues,
                       PostalIndex& postalIndex, PreviewCanvas& preview)
    : db(database), guard(dialogs, this), group(printed), values(printValues), postal(postalIndex), canvas(preview),
      repaintTimer(new QTimer(this))
{
    setObjectName(u"Form10"_s);
    setFixedSize(twips(2535), twips(7920));
    buildControls();
    connectHandlers();
    setTabOrderAsLaidOut(this);
    repaintTimer->setInterval(500);
    canvas.setPainting([this](Target& target) { paintPreview(target); });
}

void PrintPanel::buildControls()
{
    constexpr qreal points = 9;
    makeLabel(this, {arrayName(u"Label2"_s, 0), u"印刷形式"_s, {120, 90, 1215, 255}, points});
    typeBox = makeDropDownCombo(this, {u"Combo2"_s, {120, 300, 1695, 300}});
    makeLabel(this, {arrayName(u"Label2"_s, 1), u"印刷オプション"_s, {120, 810, 1455, 255}, points});
    optionBox = makeDropDownCombo(this, {u"Combo3"_s, {120, 1020, 1695, 300}});
    markBox = makeDropDownCombo(this, {u"Combo4"_s, {120, 1020, 1695, 300}});
    makeLabel(this, {u"Label1"_s, u"フォント種類"_s, {120, 1530, 2175, 255}, points});
    fontBox = makeDropDownCombo(this, {u"Combo1"_s, {120, 1740, 2295, 300}});
    settingsButton = makeButton(this, {u"Command4"_s, u"印刷設定"_s, {120, 2280, 1095, 375}});
    printOneButton = makeButton(this, {u"Command2"_s, u"１件印刷"_s, {120, 3000, 1095, 375}});
    printAllButton = makeButton(this, {u"Command1"_s, u"全件印刷"_s, {120, 3480, 1095, 375}});
    backButton = makeButton(this, {u"Command6"_s, u"＜"_s, {1680, 3930, 375, 375}});
    forwardButton = makeButton(this, {u"Command5"_s, u"＞"_s, {2040, 3930, 375, 375}});
    // The print profile, under the step buttons and over the preview's scale.
    makeLabel(this, {u"LabelProfile"_s, u"印刷プロファイル"_s, {120, 4245, 1455, 255}, points});
    profileBox = makeDropDownCombo(this, {u"ProfileBox"_s, {120, 4500, 2295, 285}});
    profileBox->setAccessibleName(u"印刷プロファイル"_s);
    scaleLabel = makeLabel(this, {u"Label3"_s, QString(), {120, 4800, 2295, 255}, 9.75});
    checkButton = makeButton(this, {u"Command7"_s, u"住所確認"_s, {120, 5280, 1095, 375}});
    buildHistoryControls();
    closeButton = makeButton(this, {u"Command3"_s, u"閉じる"_s, {1320, 7320, 1095, 495}});
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
}

// The New Year history's choices, in the free space above 閉じる.
void PrintPanel::buildHistoryControls()
{
    makeLabel(this, {u"LabelYear"_s, u"年賀状の年"_s, {120, 5790, 1215, 255}, 9});
    yearBox = makeNumberBox(this, {u"YearBox"_s, {1380, 5760, 1035, 300}}, firstNewYear, lastNewYear);
    yearBox->setAccessibleName(u"年賀状の年"_s);
    yearBox->setValue(comingNewYear());
    recipientsBox = makeDropDownCombo(this, {u"RecipientsBox"_s, {120, 6120, 2295, 300}});
    recipientsBox->setAccessibleName(u"印刷する相手"_s);
    for (const Recipients who : {Recipients::Group, Recipients::ReceivedNotSent, Recipients::SentNotReceived, Recipients::Mourning})
        recipientsBox->addItem(recipientsCaption(who));
    includeAllBox = new QCheckBox(u"喪中・じまいも印刷"_s, this);
    includeAllBox->setObjectName(u"IncludeAllBox"_s);
    placeTwips(includeAllBox, 120, 6480, 2295, 255);
    leftOutLabel = makeLabel(this, {u"LeftOutLabel"_s, QString(), {120, 6750, 2295, 540}, 9, false});
    leftOutLabel->setWordWrap(true);
    leftOutLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PrintPanel::connectHandlers()
{
    guard.onActivated(typeBox, [this](int) { chooseType(); });
    guard.onActivated(optionBox, [this](int) { choosePostcardOption(); });
    guard.onActivated(markBox, [this](int) { redrawPreview(); });
    guard.onActivated(fontBox, [this](int) { redrawPreview(); });
    guard.onActivated(profileBox, [this](int) { redrawPreview(); });
    for (DropDownCombo* box : {typeBox, optionBox, markBox, fontBox, profileBox})
        connect(box, &DropDownCombo::droppedDown, this, &PrintPanel::pause);
    guard.onClicked(forwardButton, [this] { stepForward(); });
    guard.onClicked(backButton, [this] { stepBack(); });
    guard.onClicked(printOneButton, [this] { printOne(); });
    guard.onClicked(printAllButton, [this] { printAll(); });
    guard.onClicked(settingsButton, [this] { emit settingsRequested(); });
    guard.onClicked(closeButton, [this] { emit closeRequested(); });
    guard.onClicked(checkButton, [this] { checkAddresses(); });
    connect(yearBox, &QSpinBox::valueChanged, this, [this] {
        guard.run([this] {
            selectCards();
            if (printType() == PrintType::NewYearCard)
                chooseDefaultProfile();
        });
    });
    guard.onActivated(recipientsBox, [this](int) { selectCards(); });
    connect(recipientsBox, &DropDownCombo::droppedDown, this, &PrintPanel::pause);
    connect(includeAllBox, &QCheckBox::toggled, this, [this] { guard.run([this] { selectCards(); }); });
    connect(repaintTimer, &QTimer::timeout, &canvas, qOverload<>(&QWidget::update));
}

void PrintPanel::setUp()
{
    row = 1;
    fontBox->addItem(printFace(readParameter(db, u"Combo1"_s).value_or(QString())));
    fontBox->setCurrentIndex(0);
    redrawPreview();
    typeBox->addItems({u"官製はがき"_s, u"年賀状"_s, u"ラベル"_s, u"一覧表"_s});
    for (const PostcardOption option : {PostcardOption::Vertical, PostcardOption::LabelWithMark, PostcardOption::LabelWithoutMark})
        optionBox->addItem(postcardOptionName(option));
    for (const PostalMark mark : {PostalMark::With, PostalMark::Without})
        markBox->addItem(postalMarkName(mark));
    markBox->setCurrentIndex(0);
    markBox->hide();
    reloadProfiles();
    typeBox->setCurrentIndex(0);
    chooseType();
    optionBox->setCurrentIndex(0);
    choosePostcardOption();
}

std::optional<PrintType> PrintPanel::printType() const
{
    if (typeBox->currentIndex() < 0)
        return std::nullopt;
    return PrintType(typeBox->currentIndex());
}

QString PrintPanel::fontName() const
{
    return fontBox->currentText();
}

RunWord PrintPanel::runWord() const
{
    return lastRun;
}

CardSelection PrintPanel::cardSelection() const
{
    return {yearBox->value(), Recipients(std::max(0, recipientsBox->currentIndex())),
            printType() == PrintType::NewYearCard, includeAllBox->isChecked()};
}

QString PrintPanel::profileName() const
{
    return profileBox->currentText();
}

void PrintPanel::reloadProfiles()
{
    const QString chosen = profileName();
    profileBox->clear();
    for (const PrintProfile& profile : printProfiles(db))
        profileBox->addItem(profile.name);
    const int kept = profileBox->findText(chosen);
    if (kept >= 0)
        profileBox->setCurrentIndex(kept);
    else
        chooseDefaultProfile();
}

void PrintPanel::chooseDefaultProfile()
{
    const auto type = printType();
    const QString name = defaultProfileName(db, type ? stockOf(*type) : std::nullopt, yearBox->value());
    profileBox->setCurrentIndex(profileBox->findText(name));
}

PrintPlacement PrintPanel::placement()
{
    auto profile = printProfile(db, profileName());
    if (!profile)
        profile = printProfile(db, standardProfile);
    return profile ? placementOf(*profile) : PrintPlacement{};
}

void PrintPanel::reloadJob()
{
    loaded = loadPrintJob(db, group, values.settings.sortkey);
    selectCards();
}

void PrintPanel::selectCards()
{
    if (!loaded)
        return;
    const CardSelection selection = cardSelection();
    job = loaded;
    leftOutLabel->setText(leftOutNote(::selectCards(db, *job, selection), selection));
    row = std::clamp(row, 1, std::max(1, int(job->members.size())));
    redrawPreview();
}

void PrintPanel::redrawPreview()
{
    canvas.update();
    repaintTimer->start();
}

void PrintPanel::pause()
{
    repaintTimer->stop();
}

void PrintPanel::chooseType()
{
    canvas.placeAt(canvasLeft, canvasTop);
    const bool postcard = isPostcard(printType());
    if (postcard)
        row = 1;
    optionBox->setVisible(postcard);
    optionBox->setEnabled(postcard);
    markBox->setVisible(!postcard);
    forwardButton->setEnabled(postcard);
    backButton->setEnabled(postcard);
    scaleLabel->setText(postcard ? u"はがきサイズ\u300090%"_s : u"Ａ４サイズ\u300045%"_s);
    includeAllBox->setEnabled(printType() == PrintType::NewYearCard);
    chooseDefaultProfile();
    selectCards();
    redrawPreview();
    if (printType() == PrintType::Labels)
        emit labelSettingsRequested();
}

void PrintPanel::choosePostcardOption()
{
    canvas.placeAt(canvasLeft, canvasTop);
    redrawPreview();
}

void PrintPanel::stepForward()
{
    step(1);
}

void PrintPanel::stepBack()
{
    step(-1);
}

// The next row in the direction; a member printed on its partner's card is
// passed over while there is a further row (else the preview shows the bare face).
void PrintPanel::step(int direction)
{
    if (!job || !job->member(row + direction))
        return;
    row += direction;
    while (job->member(row)->onPartnersCard && job->member(row + direction))
        row += direction;
    lastRun = direction > 0 ? RunWord::Forward : RunWord::Back;
    redrawPreview();
}

// What the preview shows for the print type; the layouts of each type draw here.
void PrintPanel::paintPreview(Target& canvas)
{
    if (!job)
        return;
    const auto type = printType();
    const PrintContext c = context();
    ScaledTarget target(canvas, isPostcard(type) ? postcardPreviewScale : a4PreviewScale);
    if (isPostcard(type)) {
        drawCardMarks(target, *type);
        drawPostcard(target, c, row);
    } else if (type == PrintType::Labels) {
        drawLabelSheet(target, c, 1);
    } else if (type == PrintType::List) {
        drawList(target, c, ListPages::First);
    }
}

void PrintPanel::printOne()
{
    if (!isPostcard(printType()))
        lastRun = RunWord::Single;
    const bool done = runPrint([this](Target& printer) {
        printOneRecord(printer, context(), row);
        return true;
    });
    const PrintMember* printed = job ? job->member(row) : nullptr;
    if (done && printed && !printed->onPartnersCard)
        offerToRecordSent({*printed});
}

// Every member, with a progress dialog whose キャンセル stops the run between
// cards or sheets (the PDF file is then not written); the preview follows the cards.
void PrintPanel::printAll()
{
    const bool postcard = isPostcard(printType());
    lastRun = postcard ? RunWord::None : RunWord::All;
    const bool done = runPrint([this, postcard](Target& printer) {
        const PrintContext c = context();
        QProgressDialog progress(u"印刷しています…"_s, u"キャンセル"_s, 0, runSteps(c), this);
        progress.setWindowTitle(u"全件印刷"_s);
        setManualPage(&progress, ManualPage::Printing);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.show();
        return printAllRecords(printer, c, [&](int done) {
            if (postcard) {
                row = done + 1;
                redrawPreview();
            }
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    });
    if (done && job)
        offerToRecordSent(job->members);
}

// Asked after 年賀状 runs and the follow-up cards, never after 寒中見舞い; the answer defaults to yes.
void PrintPanel::offerToRecordSent(const std::vector<PrintMember>& printed)
{
    const CardSelection selection = cardSelection();
    const bool followsHistory = selection.newYearRun || selection.who != Recipients::Group;
    if (!isPostcard(printType()) || !followsHistory || !sendsNewYearCards(selection))
        return;
    const std::vector<qint64> names = namesOnCards(printed);
    const QString question = u"%1 年に送ったと記録しますか？（%2 件）"_s.arg(selection.year).arg(names.size());
    if (guard.dialogs().message(this, question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    recordSent(db, names, selection.year);
    guard.dialogs().message(this, u"%1 年に送ったと %2 件記録しました。保存済みです。"_s.arg(selection.year).arg(names.size()));
    guard.afterCommit(u"送った記録"_s, u"印刷する名簿データを選び直すことが"_s, [this] { selectCards(); });
}

// A print run on the printer, or the PDF file asked for, on the paper of the
// print type; 寒中見舞い on 年賀状 are refused with a message.
bool PrintPanel::runPrint(const std::function<bool(Target&)>& run)
{
    if (!printType() || !job)
        return false;
    if (isMourningOnNewYearCards(cardSelection())) {
        guard.dialogs().message(this, u"喪中の方には年賀状を印刷しません。寒中見舞いは、印刷形式を官製はがき（またはラベル）にして印刷してください。"_s);
        return false;
    }
    return runPrintJob(this, guard.dialogs(), db.path(), paperFor(*printType()), placement(), run);
}

PrintContext PrintPanel::context() const
{
    PanelChoice panel{printType().value_or(PrintType::OfficialPostcard), PostcardOption(optionBox->currentIndex()),
                      PostalMark(markBox->currentIndex()), fontBox->currentText()};
    return {*job, values, panel};
}

// The postal findings of the group, then the texts that would not fit when
// printed as the panel now stands.
void PrintPanel::checkAddresses()
{
    QString report = postalReport();
    const QString fit = fitReport();
    if (!fit.isEmpty())
        report += u"\n\n"_s + fit;
    guard.dialogs().message(this, report);
}

QString PrintPanel::postalReport()
{
    if (!postal.available())
        return u"郵便番号の辞書がないため、確認できません。"_s;
    const std::vector<PostalFinding> findings = checkPostalCodes(db, postal, group);
    if (findings.empty())
        return u"郵便番号と住所に問題は見つかりませんでした。"_s;
    QStringList lines;
    for (size_t i = 0; i < std::min(shownFindings, findings.size()); ++i) {
        const PostalFinding& f = findings[i];
        lines << u"%1　〒%2　%3（%4）"_s.arg(f.name, f.code, f.address, verdictNote(f.verdict));
    }
    if (findings.size() > shownFindings)
        lines << u"ほか %1 件"_s.arg(findings.size() - shownFindings);
    return u"郵便番号を確かめてください（%1 件）。\n\n"_s.arg(findings.size()) + lines.join(u'\n');
}

QString PrintPanel::fitReport()
{
    if (!job || !printType())
        return {};
    const std::vector<FitFinding> findings = checkFit(context(), placement());
    if (findings.empty())
        return {};
    QStringList lines;
    for (size_t i = 0; i < std::min(shownFindings, findings.size()); ++i) {
        const FitFinding& f = findings[i];
        if (f.missing.isEmpty())
            lines << u"%1　%2が %3 mm はみ出します"_s.arg(oneLine(f.name), f.what).arg(f.overMm, 0, 'f', 1);
        else
            lines << u"%1　%2の「%3」を描ける字形がありません"_s.arg(oneLine(f.name), f.what, f.missing);
    }
    if (findings.size() > shownFindings)
        lines << u"ほか %1 件"_s.arg(findings.size() - shownFindings);
    return u"印刷すると収まらない文字があります（%1 件）。\n\n"_s.arg(findings.size()) + lines.join(u'\n');
}

void PrintPanel::fillFonts(const QStringList& names)
{
    const QString face = printFace(fontBox->currentText());
    fontBox->clear();
    fontBox->addItems(names);
    if (names.isEmpty())
        return;
    const int index = fontBox->findText(face);
    fontBox->setCurrentIndex(index >= 0 ? index : 0);
    redrawPreview();
}
