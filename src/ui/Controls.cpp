#include "ui/Controls.h"

#include "ui/DropDownCombo.h"
#include "ui/Japanese.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

QPushButton* makeButton(QWidget* window, const ButtonSpec& spec)
{
    auto* button = new QPushButton(spec.caption, window);
    if (spec.points > 0)
        button->setFont(gothicFont(spec.points, true));
    return place(button, spec.name, spec.place);
}

QLabel* makeLabel(QWidget* window, const LabelSpec& spec)
{
    auto* label = new QLabel(spec.caption, window);
    if (spec.points > 0)
        label->setFont(gothicFont(spec.points, spec.bold));
    label->setAlignment(spec.alignment | Qt::AlignVCenter);
    return place(label, spec.name, spec.place);
}

QLabel* makeHiddenLabel(QWidget* window, const QString& name)
{
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->hide();
    return label;
}

QLineEdit* makeBox(QWidget* window, const BoxSpec& spec)
{
    auto* box = new QLineEdit(window);
    if (spec.points > 0)
        box->setFont(gothicFont(spec.points));
    return place(box, spec.name, spec.place);
}

namespace {

template <class Combo>
Combo* combo(QWidget* window, const ComboSpec& spec)
{
    auto* box = new Combo(window);
    if (spec.points > 0)
        box->setFont(gothicFont(spec.points, spec.bold));
    return place(box, spec.name, spec.place);
}

} // namespace

QComboBox* makeCombo(QWidget* window, const ComboSpec& spec)
{
    return combo<QComboBox>(window, spec);
}

DropDownCombo* makeDropDownCombo(QWidget* window, const ComboSpec& spec)
{
    return combo<DropDownCombo>(window, spec);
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
