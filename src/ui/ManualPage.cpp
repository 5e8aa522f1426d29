#include "ui/ManualPage.h"

#include <QVariant>
#include <QWidget>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array pages{
    std::pair{ManualPage::GettingStarted, u"getting-started"},
    std::pair{ManualPage::Entry, u"entry"},
    std::pair{ManualPage::Groups, u"groups"},
    std::pair{ManualPage::ImportExport, u"import-export"},
    std::pair{ManualPage::Printing, u"printing"},
    std::pair{ManualPage::NewYear, u"new-year"},
    std::pair{ManualPage::PostalData, u"postal-data"},
    std::pair{ManualPage::Password, u"password"},
};

constexpr const char* pageProperty = "rosteraManualPage";

} // namespace

QString manualFileName(ManualPage page)
{
    for (const auto& [p, name] : pages) {
        if (p == page)
            return QString::fromUtf16(name) + u".html"_s;
    }
    return {};
}

void setManualPage(QWidget* window, ManualPage page)
{
    window->setProperty(pageProperty, int(page));
}

std::optional<ManualPage> manualPageOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant page = widget->property(pageProperty);
        if (page.isValid())
            return ManualPage(page.toInt());
    }
    return std::nullopt;
}
