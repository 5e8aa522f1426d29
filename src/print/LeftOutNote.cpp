#include "print/LeftOutNote.h"

using namespace Qt::StringLiterals;

QString leftOutNote(const LeftOut& left, const CardSelection& selection)
{
    QStringList reasons;
    if (left.mourning > 0)
        reasons << u"喪中 %1 件"_s.arg(left.mourning);
    if (left.stopped > 0)
        reasons << u"じまい %1 件"_s.arg(left.stopped);
    if (left.notChosen > 0)
        reasons << u"対象外 %1 件"_s.arg(left.notChosen);
    if (!reasons.isEmpty())
        return u"除外：%1"_s.arg(reasons.join(u"、"_s));
    if (selection.newYearRun || selection.who != Recipients::Group)
        return u"%1 年の除外はありません"_s.arg(selection.year);
    return {};
}
