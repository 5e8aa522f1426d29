#pragma once

#include <QFont>

class QApplication;

// The windows ask for these faces; they are mapped to the installed IPA faces.
extern const QString gothicFace;  // ＭＳ Ｐゴシック
extern const QString minchoFace;  // ＭＳ 明朝

QFont gothicFont(qreal points, bool bold = false);

// Japanese whatever the system locale: Qt's own texts from its Japanese
// translations, the Windows face names substituted, the default font set.
void installJapanese(QApplication& app);
