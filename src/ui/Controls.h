#pragma once

#include <QString>
#include <Qt>

class DropDownCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QColor;
class QWidget;

// A control's place in its window, in twips: left, top, width, height.
struct Place {
    int left, top, width, height;
};

// The name of element k of a control array: "Text1(3)".
QString arrayName(const QString& base, int k);

// points 0: the window's default font.
struct ButtonSpec {
    QString name, caption;
    Place place;
    qreal points = 0;
};

// points 0: the window's default font.
struct LabelSpec {
    QString name, caption;
    Place place;
    qreal points = 0;
    bool bold = true;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct BoxSpec {
    QString name;
    Place place;
    qreal points = 0;
};

// A drop-down list: the user chooses, never types.
struct ComboSpec {
    QString name;
    Place place;
    qreal points = 0;
    bool bold = false;
};

// Builders: the control is a child of the window, named and placed as specified.
QPushButton* makeButton(QWidget* window, const ButtonSpec& layout);
QLabel* makeLabel(QWidget* window, const LabelSpec& layout);
QLineEdit* makeBox(QWidget* window, const BoxSpec& layout);
QComboBox* makeCombo(QWidget* window, const ComboSpec& layout);
// A box of whole numbers from minimum to maximum, told of a value when typing ends.
QSpinBox* makeNumberBox(QWidget* window, const BoxSpec& layout, int minimum, int maximum);
// A drop-down list that reports the opening of its list.
DropDownCombo* makeDropDownCombo(QWidget* window, const ComboSpec& layout);
// An option button without caption; the label beside it names it for screen readers.
QRadioButton* makeOption(QWidget* window, const QString& name, const Place& place, const QString& spokenName);

// Sets the colour of a control's text.
void setTextColour(QWidget* control, const QColor& colour);

// Shows a text in a box from its beginning, however long it is.
void showText(QLineEdit* box, const QString& text);
