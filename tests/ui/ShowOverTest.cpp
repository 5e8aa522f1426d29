/*
 * Tests showOver, which shows a window over its opener, disables the opener while that window is
 * open, and deletes the window when it closes. Both ways of closing, a button wired to close and
 * the window system's close, must leave the child deleted and the opener enabled again. A child
 * still open must go when its opener is deleted.
 */
#include "ui/ShowOver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void deleteClosedWindows()
{
    // Windows deleted on close go through a deferred delete; sending the posted DeferredDelete
    // events makes those deletions happen now, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct CloseWay {
    const char* name;
    std::function<void(QWidget& child)> close;
};

const CloseWay closeWays[] = {
    {"閉じる button", [](QWidget& child) { child.findChild<QPushButton*>()->click(); }},
    {"close box", [](QWidget& child) { child.windowHandle()->close(); }},
};

TEST(ShowOver, PlacesTheChildAndEnablesTheOpenerOnlyWhenTheChildIsGone)
{
    for (const CloseWay& way : closeWays) {
        QWidget opener;
        opener.move(40, 30);
        opener.show();
        // Made without a parent, so the child is its own window and only showOver ties it to the
        // opener.
        QPointer<QWidget> child = new QWidget;
        auto* closeButton = new QPushButton(u"閉じる"_s, child);
        QObject::connect(closeButton, &QPushButton::clicked, child, &QWidget::close);

        showOver(&opener, child, 5000, 1000);
        EXPECT_TRUE(child->isVisible()) << way.name;
        // With 5000 and 1000 the child is expected at (373, 97): 333 and 67 px right of and below
        // the opener at (40, 30).
        EXPECT_EQ(child->pos(), QPoint(40 + 333, 30 + 67)) << way.name;
        EXPECT_FALSE(opener.isEnabled()) << way.name;
        EXPECT_TRUE(child->isEnabled()) << "the child is no child widget of the disabled opener";

        way.close(*child);
        deleteClosedWindows();
        EXPECT_TRUE(child.isNull()) << way.name << ": deleted on close";
        EXPECT_TRUE(opener.isEnabled()) << way.name;
    }
}

TEST(ShowOver, AChildStillOpenGoesWithItsOpener)
{
    auto opener = std::make_unique<QWidget>();
    QPointer<QWidget> child = new QWidget;
    showOver(opener.get(), child);
    // Deleting the opener takes the still-open child with it, which the QPointer shows by becoming
    // null.
    opener.reset();
    EXPECT_TRUE(child.isNull());
}

} // namespace
