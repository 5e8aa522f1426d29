#pragma once

#include <QComboBox>

// A drop-down list that tells when its list opens (the DropDown event).
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void droppedDown();
};
