#pragma once

#include "ui/Boundary.h"

#include <QWidget>
#include "roster/PrintSettings.h"

#include <array>
#include <optional>

class Database;
class QComboBox;
class QLineEdit;
class QPushButton;
struct PrintValues;

// "印刷設定": the honorific, the numeral style, the sender's postal code,
// address and name, and the list's sort key; below them, the print profiles
// that place printed output on the paper: a profile's offset, scale and the
// stock it is for. The window copies the print settings to its controls and
// back; 設定 stores them and reads them back into the print values.
class PrintSettingsWindow : public QWidget {
    Q_OBJECT
public:
    // profile: the one shown first (the print panel's choice).
    PrintSettingsWindow(Database& db, Dialogs& dialogs, PrintValues& values, const QString& profile = standardProfile);

    // 設定: stores, reloads the print values, closes and signals saved.
    void save();
    // 位置合わせ印刷: the profile shown, with its values as typed, on plain paper
    // to hold against its stock.
    void printAlignmentPage();
    // 削除: the profile shown, after asking; 標準 never.
    void deleteShownProfile();

signals:
    void saved();
    // A profile was stored or deleted.
    void profilesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildProfileControls();
    void showSettings(const PrintSettings& settings);
    void listProfiles();
    void showProfile(const PrintProfile& profile);
    void showStoredProfile(const QString& name);
    void followName();
    void followPaper();
    // The settings as typed; none, after a message, when the profile's values cannot be stored.
    std::optional<PrintSettings> typedSettings();
    std::optional<PrintProfile> typedProfile();

    Database& db;
    Boundary guard;
    PrintValues& values;
    QComboBox* honorificBox = nullptr;
    QComboBox* numeralBox = nullptr;  // Combo3: the numeral style
    std::array<QLineEdit*, 4> senderBoxes{};  // Text1(0..3): postal code, address 1 and 2, name
    QComboBox* sortKeyBox = nullptr;
    QComboBox* profileBox = nullptr;  // Combo4: the profile shown, a new one typed
    std::array<QLineEdit*, 2> offsetBoxes{};  // Text1(4..5): mm right and down
    QLineEdit* scaleBox = nullptr;  // Text1(6): %
    QComboBox* paperBox = nullptr;  // Combo5: the stock
    QLineEdit* yearBox = nullptr;  // Text1(7): 年賀はがき's New Year, empty for every year
    QPushButton* deleteButton = nullptr;
    QPushButton* alignmentButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
