#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The text of a PDF file as poppler's pdftotext reads it, its line breaks
// removed (vertical text is a line per character).
inline QString pdfPlainText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).remove(u'\n');
}

// A word as poppler reads it: its text, its box (points from the page's
// top-left corner) and its page (1-based).
struct PdfWord {
    QString text;
    QRectF box;
    int page = 0;
};

// Every word of a PDF file in the order of its content.
inline QList<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression item(QStringLiteral("<page |<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" "
                                                        "xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = item.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        words.push_back({m.captured(5), QRectF(topLeft, QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())), page});
    }
    return words;
}

// The top-left corners (points) of the words that are a single digit, as
// postal code boxes hold them, on the first page, in the order drawn.
inline QList<QPointF> pdfDigitCorners(const QString& pdf)
{
    QList<QPointF> corners;
    for (const PdfWord& word : pdfWords(pdf)) {
        if (word.page == 1 && word.text.size() == 1 && word.text[0].isDigit())
            corners << word.box.topLeft();
    }
    return corners;
}
