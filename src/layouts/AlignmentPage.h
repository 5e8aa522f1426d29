#pragma once

#include "layouts/PostcardFace.h"

#include <QSizeF>

class Target;
struct PrintProfile;
struct PrintValues;

// 位置合わせ印刷: what a profile's stock would take, printed on plain paper to
// hold against a card or a label sheet: a postcard's marks with 1234567 in the
// addressee's and the sender's boxes (a New Year card's for 年賀はがき), or on
// A4 the outlines of the label sheet's labels; in the bottom-right corner, which
// nothing else uses, the profile's name and values.

// The print type whose paper and card a profile's stock takes: labels for
// ラベル, a New Year card for 年賀はがき, else an official postcard.
PrintType alignmentType(const PrintProfile& profile);

// The page on paper of that type, its size in mm.
void drawAlignmentPage(Target& page, const PrintProfile& profile, const PrintValues& values, const QSizeF& paperMm);
