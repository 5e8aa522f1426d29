/*
 * Edits the stored print settings and print profiles in one fixed-size window. The constructor
 * builds every control, then fills them from loadPrintSettings for the profile asked for. Choosing
 * or typing a profile name, and changing its stock, keep the 削除 button and the year box in step.
 * typedProfile and typedSettings read the controls back and check them, showing a message and
 * returning none on the first bad value. 設定, 削除 and 位置合わせ印刷 each start from those readings.
 * Refreshes that follow a database change are handed to guard.afterCommit rather than run at once.
 */
#include "print/PrintSettingsWindow.h"

#include "layouts/AlignmentPage.h"
#include "layouts/PrintValues.h"
#include "print/PrintRun.h"
#include "roster/Fields.h"
#include "roster/SortKeys.h"
#include "store/Database.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/ManualPage.h"
#include "ui/TabOrder.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Point size shared by every caption except the wrapped hint, which uses 9.
constexpr qreal labelPoints = 11.25;

// The frames the three bold captions head: (left, top, right, bottom) in twips.
constexpr int frames[3][4] = {{120, 240, 6240, 2400}, {120, 2760, 6240, 3480}, {120, 4140, 6240, 6540}};

// The numeral styles' captions, in the order of NumeralStyle.
const QString numeralCaptions[] = {u"漢数字 位取り（一〇五）"_s, u"漢数字 十（二十三）"_s, u"算用数字（23）"_s};

// A blank field ("" or the stored " ") shows empty.
QString shown(const QString& value)
{
    // Stored settings may hold a single space for an unset field; showing that space would let it
    // be saved back unchanged.
    return isBlank(value) ? QString() : value;
}

// The number typed (full-width digits too); none for anything else.
std::optional<double> typedNumber(const QLineEdit* box)
{
    // NFKC normalization maps full-width digits, signs and points to ASCII before parsing, so
    // "－１２.５" reads as -12.5. Surrounding spaces are trimmed. Infinite or NaN results are refused
    // like unparsable text.
    bool ok = false;
    const double value = box->text().normalized(QString::NormalizationForm_KC).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

// The steps run in this order for a reason. Every control must exist before setTabOrderAsLaidOut
// orders them and before showSettings fills them. Focus goes to the honorific box last, after the
// fill.
PrintSettingsWindow::PrintSettingsWindow(Database& database, Dialogs& dialogs, PrintValues& printValues, const QString& profile)
    : db(database), guard(dialogs, this), values(printValues)
{
    setObjectName(u"Form9"_s);
    setWindowTitle(u"印刷設定"_s);
    setManualPage(this, ManualPage::Printing);
    setFixedSize(twips(6375), twips(6660));
    buildControls();
    buildProfileControls();
    setTabOrderAsLaidOut(this);
    showSettings(loadPrintSettings(db, profile));
    honorificBox->setFocus();
}

void PrintSettingsWindow::buildControls()
{
    // Bold captions head a frame: they sit further right and are left-aligned. The others end at
    // the same right edge, just before the boxes at x 1920.
    const auto label = [this](int k, const QString& caption, int top, bool bold = false) {
        makeLabel(this, {arrayName(u"Label1"_s, k), caption, {bold ? 360 : 120, top, 1695, 255}, labelPoints, bold,
                         bold ? Qt::AlignLeft : Qt::AlignRight});
    };
    label(6, u"はがき印刷設定"_s, 120, true);
    label(0, u"敬称"_s, 480);
    honorificBox = makeCombo(this, {u"Combo1"_s, {1920, 450, 855, 300}});
    // Editable, so an honorific outside the three offered can be typed. showSettings puts any
    // stored text into the edit field.
    honorificBox->setEditable(true);
    honorificBox->addItems({u"様"_s, u"殿"_s, u"御中"_s});
    makeLabel(this, {arrayName(u"Label1"_s, 12), u"数字表記"_s, {2880, 480, 975, 255}, labelPoints, false, Qt::AlignRight});
    numeralBox = makeCombo(this, {u"Combo3"_s, {3960, 450, 2175, 300}});
    numeralBox->setAccessibleName(u"数字表記"_s);
    for (const QString& caption : numeralCaptions)
        numeralBox->addItem(caption);
    // Each caption is drawn 30 twips below its box's top, the same offset the single-line rows use
    // between a 450 box and a 480 caption.
    const struct { int k, top, width; QString caption; } senders[] = {
        {1, 930, 855, u"差出人郵便番号"_s}, {2, 1290, 4215, u"差出人住所１"_s},
        {3, 1650, 4215, u"差出人住所２"_s}, {4, 2010, 1935, u"差出人氏名"_s}};
    for (int i = 0; i < 4; ++i) {
        label(senders[i].k, senders[i].caption, senders[i].top + 30);
        // senderBoxes[i] becomes Text1 element i. showSettings and typedSettings rely on this
        // order: postal code, address 1, address 2, name.
        senderBoxes[i] = makeBox(this, {arrayName(u"Text1"_s, i), {1920, senders[i].top, senders[i].width, 270}});
    }
    label(7, u"一覧表印刷設定"_s, 2640, true);
    label(5, u"ソートキー"_s, 3000);
    sortKeyBox = makeCombo(this, {u"Combo2"_s, {1920, 2970, 2055, 300}});
    // The items follow sortKeys(), and the choice is matched back by its text, through findText
    // and currentText, not by index.
    for (const SortKey& key : sortKeys())
        sortKeyBox->addItem(key.name);
    saveButton = makeButton(this, {u"Command1"_s, u"設定"_s, {4200, 3600, 975, 375}});
    cancelButton = makeButton(this, {u"Command2"_s, u"キャンセル"_s, {5280, 3600, 975, 375}});
    guard.onClicked(saveButton, [this] { save(); });
    guard.onClicked(cancelButton, [this] { close(); });
}

// The third frame: the profile shown (or a new name typed), its offset,
// scale and stock, 削除 and 位置合わせ印刷.
void PrintSettingsWindow::buildProfileControls()
{
    const auto caption = [this](int k, const QString& text, const Place& place, Qt::Alignment alignment = Qt::AlignRight) {
        makeLabel(this, {arrayName(u"Label1"_s, k), text, place, labelPoints, false, alignment});
    };
    const auto box = [this](int k, const QString& spoken, const Place& place) {
        QLineEdit* b = makeBox(this, {arrayName(u"Text1"_s, k), place});
        b->setAccessibleName(spoken);
        return b;
    };
    makeLabel(this, {arrayName(u"Label1"_s, 8), u"印刷プロファイル"_s, {360, 4020, 2220, 255}, labelPoints});
    caption(13, u"名前"_s, {120, 4380, 1695, 255});
    profileBox = makeCombo(this, {u"Combo4"_s, {1920, 4350, 2175, 300}});
    profileBox->setEditable(true);
    // NoInsert keeps a typed new name out of the item list. Because of that, findText in
    // followName finds only stored profiles, and a typed name counts as new.
    profileBox->setInsertPolicy(QComboBox::NoInsert);
    profileBox->setAccessibleName(u"印刷プロファイルの名前"_s);
    deleteButton = makeButton(this, {u"Command4"_s, u"削除"_s, {4200, 4320, 975, 375}});
    caption(9, u"右へ"_s, {120, 4770, 1695, 255});
    offsetBoxes[0] = box(4, u"右へ（mm）"_s, {1920, 4740, 615, 270});
    caption(14, u"mm"_s, {2595, 4770, 435, 255}, Qt::AlignLeft);
    caption(10, u"下へ"_s, {3060, 4770, 555, 255});
    offsetBoxes[1] = box(5, u"下へ（mm）"_s, {3720, 4740, 615, 270});
    caption(15, u"mm"_s, {4395, 4770, 435, 255}, Qt::AlignLeft);
    caption(16, u"倍率"_s, {120, 5130, 1695, 255});
    scaleBox = box(6, u"倍率（%）"_s, {1920, 5100, 615, 270});
    caption(17, u"%"_s, {2595, 5130, 375, 255}, Qt::AlignLeft);
    alignmentButton = makeButton(this, {u"Command3"_s, u"位置合わせ印刷"_s, {4200, 5055, 1935, 375}});
    caption(18, u"用紙"_s, {120, 5490, 1695, 255});
    paperBox = makeCombo(this, {u"Combo5"_s, {1920, 5460, 1455, 300}});
    paperBox->setAccessibleName(u"用紙"_s);
    // The item index is cast to and from ProfilePaper in showProfile, followPaper and
    // typedProfile. This list must therefore follow the enum's order.
    for (const ProfilePaper paper : {ProfilePaper::All, ProfilePaper::Postcard, ProfilePaper::NewYearCard, ProfilePaper::Labels})
        paperBox->addItem(paperName(paper));
    yearBox = box(7, u"年賀はがきの年（空欄は毎年）"_s, {3480, 5475, 615, 270});
    caption(19, u"年"_s, {4155, 5490, 375, 255}, Qt::AlignLeft);
    QLabel* hint = makeLabel(this, {arrayName(u"Label1"_s, 11),
                                    u"印刷がずれる時は、ずれを打ち消す量（左・上へは負の数）と倍率（用紙の左上が基準）を"
                                    u"入れます。新しい名前で設定すると追加されます。年賀はがきの年が空欄なら毎年に使います。"_s,
                                    {240, 5850, 5895, 630}, 9, false});
    hint->setWordWrap(true);
    // Only a user's pick from the list reloads the stored profile. Typing a name only updates the
    // 削除 button through followName, so values already typed stay.
    guard.onActivated(profileBox, [this](int index) { showStoredProfile(profileBox->itemText(index)); });
    connect(profileBox, &QComboBox::editTextChanged, this, [this] { followName(); });
    connect(paperBox, &QComboBox::currentIndexChanged, this, [this] { followPaper(); });
    guard.onClicked(deleteButton, [this] { deleteShownProfile(); });
    guard.onClicked(alignmentButton, [this] { printAlignmentPage(); });
}

void PrintSettingsWindow::showSettings(const PrintSettings& s)
{
    honorificBox->setCurrentText(shown(s.honorific));
    numeralBox->setCurrentIndex(int(s.numerals));
    const QString* senders[] = {&s.senderzip, &s.senderaddr1, &s.senderaddr2, &s.sendername};
    for (int i = 0; i < 4; ++i)
        showText(senderBoxes[i], shown(*senders[i]));
    // A blank stored key, or one no longer in sortKeys, leaves no key selected: findText returns
    // -1 for the latter.
    sortKeyBox->setCurrentIndex(isBlank(s.sortkey) ? -1 : sortKeyBox->findText(s.sortkey));
    // The list is rebuilt before showProfile, so findText there can find the profile's name.
    listProfiles();
    showProfile(s.profile);
}

void PrintSettingsWindow::listProfiles()
{
    // clear() also clears the edit text of the editable box. Callers must show a profile
    // afterwards.
    profileBox->clear();
    for (const PrintProfile& profile : printProfiles(db))
        profileBox->addItem(profile.name);
}

void PrintSettingsWindow::showProfile(const PrintProfile& profile)
{
    // A name not in the list gives index -1, which leaves the name field empty.
    profileBox->setCurrentIndex(profileBox->findText(profile.name));
    offsetBoxes[0]->setText(QString::number(profile.offset.right));
    offsetBoxes[1]->setText(QString::number(profile.offset.down));
    scaleBox->setText(QString::number(profile.scale));
    paperBox->setCurrentIndex(int(profile.paper));
    yearBox->setText(profile.year ? QString::number(*profile.year) : QString());
    // Called directly because the setters emit their signals only when the index or text actually
    // changes, so the year box and 削除 could otherwise stay in a stale state.
    followPaper();
    followName();
}

void PrintSettingsWindow::showStoredProfile(const QString& name)
{
    // An unknown name leaves every control as it was.
    if (const auto profile = printProfile(db, name))
        showProfile(*profile);
}

// 削除 for a stored profile other than 標準; a name not stored yet is a new profile.
void PrintSettingsWindow::followName()
{
    const QString name = profileBox->currentText().trimmed();
    // The name is trimmed the same way typedProfile and deleteShownProfile trim it, so all three
    // agree on which profile is meant.
    deleteButton->setEnabled(name != standardProfile && profileBox->findText(name) >= 0);
}

// A year only for 年賀はがき.
void PrintSettingsWindow::followPaper()
{
    yearBox->setEnabled(ProfilePaper(paperBox->currentIndex()) == ProfilePaper::NewYearCard);
}

// The profile as typed; none, after a message, when a value cannot be stored.
std::optional<PrintProfile> PrintSettingsWindow::typedProfile()
{
    // The checks run in a fixed order: offsets, then scale, then year, then profileProblem. Only
    // the first failure is reported.
    const auto right = typedNumber(offsetBoxes[0]), down = typedNumber(offsetBoxes[1]);
    if (!right || !down) {
        guard.dialogs().message(this, u"印刷位置の補正には、mm の数を入力してください。"_s);
        return std::nullopt;
    }
    const auto scale = typedNumber(scaleBox);
    if (!scale) {
        guard.dialogs().message(this, u"倍率には、% の数を入力してください。"_s);
        return std::nullopt;
    }
    // The name is trimmed, and the year starts as none. Any paper other than 年賀はがき keeps none,
    // whatever text the disabled year box still holds.
    PrintProfile profile{profileBox->currentText().trimmed(), {*right, *down}, *scale,
                         ProfilePaper(paperBox->currentIndex()), std::nullopt};
    const QString year = yearBox->text().normalized(QString::NormalizationForm_KC).trimmed();
    // An empty year on a 年賀はがき profile also stays none: every year. "２０２５" normalizes to an int.
    // Text such as "25.0" fails toInt and is refused.
    if (profile.paper == ProfilePaper::NewYearCard && !year.isEmpty()) {
        bool ok = false;
        profile.year = year.toInt(&ok);
        if (!ok) {
            guard.dialogs().message(this, u"年賀はがきの年には、年の数を入力してください（空欄は毎年）。"_s);
            return std::nullopt;
        }
    }
    // Rules not tied to one box are left to profileProblem; a non-empty text is shown as the
    // message.
    if (const QString problem = profileProblem(profile); !problem.isEmpty()) {
        guard.dialogs().message(this, problem);
        return std::nullopt;
    }
    return profile;
}

void PrintSettingsWindow::printAlignmentPage()
{
    // The profile comes from the boxes and is not stored first. The page therefore shows the
    // values being tried, even under a new name.
    const auto profile = typedProfile();
    if (!profile)
        return;
    // The job's page size comes from the profile's alignment type, and drawAlignmentPage receives
    // that same size in millimetres.
    const QPageSize paper = paperFor(alignmentType(*profile));
    // The profile and paper are captured by reference; this works because runPrintJob finishes the
    // whole run before returning. The drawing never reports cancellation, so the run always ends
    // with the output written or the printer job handed over.
    runPrintJob(this, guard.dialogs(), db.path(), paper, placementOf(*profile), [&](Target& page) {
        drawAlignmentPage(page, *profile, values, paper.size(QPageSize::Millimeter));
        page.endJob();
        return true;
    });
}

void PrintSettingsWindow::deleteShownProfile()
{
    const QString name = profileBox->currentText().trimmed();
    // The same rule that disables 削除 is checked again, because deleteShownProfile is public and
    // can be called while the button state is stale.
    if (name == standardProfile || !printProfile(db, name))
        return;
    const QString question = u"印刷プロファイル「%1」を削除しますか？"_s.arg(name);
    if (guard.dialogs().message(this, question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    deleteProfile(db, name);
    guard.dialogs().message(this, u"印刷プロファイル「%1」を削除しました。保存済みです。"_s.arg(name));
    // After the deletion, the list is rebuilt and 標準 is shown in place of the deleted profile.
    guard.afterCommit(u"削除"_s, u"印刷プロファイルの一覧を更新"_s, [this] {
        listProfiles();
        showStoredProfile(standardProfile);
        emit profilesChanged();
    });
}

std::optional<PrintSettings> PrintSettingsWindow::typedSettings()
{
    const auto profile = typedProfile();
    if (!profile)
        return std::nullopt;
    // A numeral box with no selection, index -1, is stored as the first style. The honorific and
    // sender texts are stored as typed, untrimmed.
    return PrintSettings{honorificBox->currentText(), senderBoxes[0]->text(), senderBoxes[1]->text(), senderBoxes[2]->text(),
                         senderBoxes[3]->text(), sortKeyBox->currentText(), NumeralStyle(std::max(0, numeralBox->currentIndex())),
                         *profile};
}

void PrintSettingsWindow::save()
{
    const auto typed = typedSettings();
    if (!typed)
        return;
    // Stores the settings together with the profile they carry; a new name adds a profile.
    savePrintSettings(db, *typed);
    // The profile name is copied into the lambda, so the reload uses the name that was saved even
    // though the window closes at once.
    guard.afterCommit(u"印刷設定"_s, u"画面に反映"_s, [this, profile = typed->profile.name] {
        values.settings = loadPrintSettings(db, profile);
        emit saved();
        emit profilesChanged();
    });
    close();
}

void PrintSettingsWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& f : frames)
        painter.drawRect(QRect(QPoint(twips(f[0]), twips(f[1])), QPoint(twips(f[2]), twips(f[3]))));
}
