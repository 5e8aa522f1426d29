#pragma once

#include <QPageSize>
#include <QStringList>

class Target;
struct PrintProfile;
struct PrintValues;

// 位置合わせ印刷: what a profile's stock would take, printed on plain paper to
// hold against a card or a label sheet: a postcard's marks with 1234567 in the
// addressee's and the sender's boxes (a New Year card's for 年賀はがき), or on
// A4 the outlines of the label sheet's labels; in the bottom-right corner, which
// nothing else uses, the profile's name and values.
QPageSize alignmentPaper(const PrintProfile& profile);
void drawAlignmentPage(Target& page, const PrintProfile& profile, const PrintValues& values);

// The profile told in three lines: 印刷プロファイル 標準 / 右 3.05 mm　下 2.43 mm　倍率 100 % / 用紙 すべて.
QStringList profileLegend(const PrintProfile& profile);
