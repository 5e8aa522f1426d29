#include "ui/Controls.h"

#include "ui/DropDownCombo.h"
#include "ui/Japanese.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

template <class Control>
Control* place(Control* control, const QString& name, const Place& p)
{
    control->setObjectName(name);
    placeTwips(control, p.left, p.top, p.width, p.height);
    return control;
}

} // namespace

QString arrayName(const QString& base, int k)
{
    return u"%1(%2)"_s.arg(base).arg(k);
}

QPushButton* makeButton(QWidget* window, const ButtonSpec& layout)
{
    auto* button = new QPushButton(layout.caption, window);
    if (layout.points > 0)
        button->setFont(gothicFont(layout.points, true));
    return place(button, layout.name, layout.place);
}

QLabel* makeLabel(QWidget* window, const LabelSpec& layout)
{
    auto* label = new QLabel(layout.caption, window);
    if (layout.points > 0)
        label->setFont(gothicFont(layout.points, layout.bold));
    label->setAlignment(layout.alignment | Qt::AlignVCenter);
    return place(label, layout.name, layout.place);
}

QLineEdit* makeBox(QWidget* window, const BoxSpec& layout)
{
    auto* box = new QLineEdit(window);
    if (layout.points > 0)
        box->setFont(gothicFont(layout.points));
    return place(box, layout.name, layout.place);
}

QSpinBox* makeNumberBox(QWidget* window, const BoxSpec& layout, int minimum, int maximum)
{
    auto* box = new QSpinBox(window);
    if (layout.points > 0)
        box->setFont(gothicFont(layout.points));
    box->setRange(minimum, maximum);
    box->setKeyboardTracking(false);
    return place(box, layout.name, layout.place);
}

namespace {

template <class Combo>
Combo* combo(QWidget* window, const ComboSpec& layout)
{
    auto* box = new Combo(window);
    if (layout.points > 0)
        box->setFont(gothicFont(layout.points, layout.bold));
    return place(box, layout.name, layout.place);
}

} // namespace

QComboBox* makeCombo(QWidget* window, const ComboSpec& layout)
{
    return combo<QComboBox>(window, layout);
}

DropDownCombo* makeDropDownCombo(QWidget* window, const ComboSpec& layout)
{
    return combo<DropDownCombo>(window, layout);
}

QRadioButton* makeOption(QWidget* window, const QString& name, const Place& p, const QString& spokenName)
{
    auto* option = new QRadioButton(window);
    option->setAccessibleName(spokenName);
    return place(option, name, p);
}

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

void showText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}
