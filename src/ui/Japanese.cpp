#include "ui/Japanese.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

const QString gothicFace = u"ＭＳ Ｐゴシック"_s;
const QString minchoFace = u"ＭＳ 明朝"_s;

QFont gothicFont(qreal points, bool bold)
{
    QFont font(gothicFace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void installJapanese(QApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (translator->load(japanese, u"qt"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QFont::insertSubstitutions(gothicFace, {u"IPAPGothic"_s, u"IPAexGothic"_s});
    QFont::insertSubstitutions(u"ＭＳ ゴシック"_s, {u"IPAGothic"_s, u"IPAexGothic"_s});
    QFont::insertSubstitutions(minchoFace, {u"IPAMincho"_s, u"IPAexMincho"_s});
    QFont::insertSubstitutions(u"ＭＳ Ｐ明朝"_s, {u"IPAPMincho"_s, u"IPAexMincho"_s});
    QApplication::setFont(gothicFont(9));
}
