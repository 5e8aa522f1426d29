#pragma once

#include "roster/Addressing.h"
#include "ui/Boundary.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// "宛名（連名・敬称）": how the entry's primary person is addressed beyond the
// name: its own honorific, care-of, company, department, title and up to five
// joint names. Ｏ　Ｋ hands the values to the opener (登録 stores them);
// キャンセル changes nothing.
class AddressingWindow : public QWidget {
    Q_OBJECT
public:
    AddressingWindow(Dialogs& dialogs, const Addressing& shown, std::function<void(const Addressing&)> taken);

    // The values as typed; rows without a name are left out.
    Addressing addressing() const;

private:
    struct JointRow {
        QLineEdit* family = nullptr;
        QLineEdit* given = nullptr;
        QComboBox* honorific = nullptr;
    };

    void buildControls();
    void buildJointRows();
    void showValues(const Addressing& a);
    void take();

    Boundary guard;
    std::function<void(const Addressing&)> taken;
    QComboBox* honorificBox = nullptr;
    QLineEdit* careOfBox = nullptr;
    QComboBox* careOfKindBox = nullptr;
    QLineEdit* companyBox = nullptr;
    QLineEdit* departmentBox = nullptr;
    QLineEdit* titleBox = nullptr;
    std::array<JointRow, Addressing::maxJointNames> jointRows{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
