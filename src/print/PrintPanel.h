#pragma once

#include "layouts/PostcardFace.h"
#include "layouts/PrintContext.h"
#include "output/PrintPlacement.h"
#include "roster/CardSelection.h"
#include "ui/Boundary.h"

#include <QWidget>
#include <functional>

class Database;
class DropDownCombo;
class PostalIndex;
class PreviewCanvas;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class Target;
struct PrintValues;

// How the panel last stepped or printed: the preview moved forward or back (or
// not yet), one record printed, every record printed.
enum class RunWord { None, Forward, Back, Single, All };

// The print screen's control panel: print type, print option, postal
// mark option and font; stepping through the group's records in the preview;
// printing one or all, placed by the print profile chosen; the print settings.
// Its repaint timer redraws the preview.
class PrintPanel : public QWidget {
    Q_OBJECT
public:
    // group: the group printed.
    PrintPanel(Database& db, Dialogs& dialogs, const QString& group, PrintValues& values, PostalIndex& postal,
               PreviewCanvas& canvas);

    // The panel's set-up: the saved font, the selectors' items, 官製はがき and 一般 chosen.
    void setUp();
    // Loads the print job of the group afresh (on opening, after
    // the print settings change) and redraws the preview from it.
    void reloadJob();

    // The font Click action: the preview is drawn afresh and the repaint timer runs.
    void redrawPreview();
    // ＞ and ＜: the next or previous record of the list, with the run word "+" or
    // "-"; a member printed on its partner's card is passed over.
    void stepForward();
    void stepBack();
    // The member previewed, and printed by １件印刷 (1-based).
    int currentRow() const { return row; }
    // １件印刷 and 全件印刷.
    void printOne();
    void printAll();
    // 住所確認: lists the group's records whose postal code is missing, unknown or
    // disagrees with the address, then the texts that would not fit when printed
    // as the panel stands, before printing. Changes nothing.
    void checkAddresses();
    // Fills the font selector from TypeRoll's list, keeping the font chosen if it is listed.
    void fillFonts(const QStringList& names);

    std::optional<PrintType> printType() const;
    QString fontName() const;
    RunWord runWord() const;
    // Whom the run prints for, by the New Year history: the year, the
    // recipients and whether a 年賀状 run leaves out mourning and stopped records.
    CardSelection cardSelection() const;
    // The print profile the runs and the fit report use: the run's default on
    // choosing the print type (and a 年賀状 run's year), or the user's choice.
    QString profileName() const;
    // The profiles listed afresh (after the print settings change them), the
    // choice kept while it still exists, else the run's default.
    void reloadProfiles();

signals:
    // 印刷設定, ラベル chosen (the label settings) and 閉じる, which the print frame carries out.
    void settingsRequested();
    void labelSettingsRequested();
    void closeRequested();

private:
    void buildControls();
    void connectHandlers();
    void chooseType();
    void choosePostcardOption();
    void pause();
    void step(int direction);
    QString postalReport();
    QString fitReport();
    void buildHistoryControls();
    void chooseDefaultProfile();
    // The chosen profile's placement; 標準's should it be gone.
    PrintPlacement placement();
    void paintPreview(Target& target);
    PrintContext context() const;
    // The run draws; false when it was cancelled (nothing is then written).
    // True when the run completed.
    bool runPrint(const std::function<bool(Target&)>& run);
    // The loaded group narrowed to the cards the history selects, and what that left out.
    void selectCards();
    // After a completed postcard run that follows the history (not 寒中見舞い): offers to record the cards as sent.
    void offerToRecordSent(const std::vector<PrintMember>& printed);

    Database& db;
    Boundary guard;
    const QString group;
    PrintValues& values;
    PostalIndex& postal;
    PreviewCanvas& canvas;
    QTimer* repaintTimer;
    DropDownCombo* typeBox = nullptr;      // Combo2
    DropDownCombo* optionBox = nullptr;    // Combo3
    DropDownCombo* markBox = nullptr;      // Combo4
    DropDownCombo* fontBox = nullptr;      // Combo1
    QPushButton* settingsButton = nullptr; // 印刷設定
    QPushButton* printOneButton = nullptr;
    QPushButton* printAllButton = nullptr;
    QPushButton* backButton = nullptr;     // ＜
    QPushButton* forwardButton = nullptr;  // ＞
    QPushButton* closeButton = nullptr;
    QPushButton* checkButton = nullptr;    // 住所確認
    QLabel* scaleLabel = nullptr;          // Label3
    QSpinBox* yearBox = nullptr;           // the New Year's year
    DropDownCombo* recipientsBox = nullptr;
    QCheckBox* includeAllBox = nullptr;    // mourning and stopped records printed too
    QLabel* leftOutLabel = nullptr;        // how many the history left out, and why
    DropDownCombo* profileBox = nullptr;   // the print profile
    std::optional<PrintJob> loaded;        // the group's members, loaded once
    std::optional<PrintJob> job;           // those the history selects
    int row = 1;                           // currentrow
    RunWord lastRun = RunWord::None;
};
