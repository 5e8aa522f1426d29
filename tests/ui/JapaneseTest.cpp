/*
 * Checks that Qt's own button texts come out in Japanese, and that gothicFont and minchoFace
 * resolve to the installed IPAPGothic and IPAMincho families, as QFontInfo reports the face
 * actually matched.
 */
#include "ui/Japanese.h"

#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Japanese, QtTextsAreJapaneseAndWindowsFacesMapToIpaFaces)
{
    QMessageBox box(QMessageBox::NoIcon, u"メッセージ"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(u"はい"_s));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(u"いいえ"_s));
    EXPECT_EQ(QFontInfo(gothicFont(12)).family(), u"IPAPGothic"_s);
    EXPECT_EQ(QFontInfo(QFont(minchoFace)).family(), u"IPAMincho"_s);
}

} // namespace
