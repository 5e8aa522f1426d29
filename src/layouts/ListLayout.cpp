#include "layouts/ListLayout.h"

#include "layouts/FittedLine.h"
#include "layouts/PrintContext.h"
#include "layouts/PrintValues.h"
#include "layouts/Target.h"
#include "roster/Fields.h"

using namespace Qt::StringLiterals;

namespace {

struct Title {
    int x;
    const char16_t* text;
};
constexpr Title headingLine1[] = {{450, u"名前"}, {1850, u"（旧姓）"}, {2650, u"携帯電話"}, {4000, u"ｅメール"},
                                  {6850, u"携帯メール"}, {9700, u"備考１"}, {10400, u"備考２"}};
constexpr Title headingLine2[] = {{1450, u"郵便番号"}, {2475, u"住所"}, {8950, u"ＴＥＬ"}, {10200, u"ＦＡＸ"}};

constexpr int pageBottom = 15200;
constexpr int pageRight = 11550;  // where the rules end
constexpr int addressGap = 100;  // twips between a postal code run long and the address

// Cells of a line: each at its x; the last one ends the line (unless the line goes on).
void printCells(Target& t, const std::vector<std::pair<int, QString>>& cells, bool endsLine = true)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        t.setCurrentX(cells[i].first);
        if (i + 1 < cells.size() || !endsLine)
            t.printText(cells[i].second);
        else
            t.printLine(cells[i].second);
    }
}

template <size_t N>
void printTitles(Target& t, double y, const Title (&titles)[N])
{
    t.setCurrentY(y);
    std::vector<std::pair<int, QString>> cells;
    for (const Title& title : titles)
        cells.emplace_back(title.x, QString::fromUtf16(title.text));
    printCells(t, cells);
}

void rule(Target& t, double y, double thickness)
{
    t.rectangle(350, y, pageRight, y + thickness, qRgb(0, 0, 0), true);
}

// The heading; returns the height where the first entry starts.
double heading(Target& t)
{
    t.setFontSize(10);
    printTitles(t, 800, headingLine1);
    printTitles(t, 1050, headingLine2);
    rule(t, 1300, 25);
    return 1400;
}

QString cell(const Row& r, int column)
{
    return text(r[column]);
}

// For fit checks: the cell at x of a record's line is the column titled there
// and must end before the line's next cell, or the page's edge. Returns where it must end.
template <size_t N>
int beginCell(Target& t, const Row& r, int x, const std::vector<int>& lineXs, const Title (&titles)[N])
{
    int right = pageRight;
    for (int other : lineXs) {
        if (other > x)
            right = std::min(right, other);
    }
    QString what;
    for (const Title& title : titles) {
        if (title.x == x)
            what = QString::fromUtf16(title.text);
    }
    t.beginPart(text(r[ListColumn::Id]).toLongLong(), what, QRectF(x, 0, (right - x), 1e9));
    return right;
}

// A record's line: each cell at its x, announced for fit checks and condensed
// or set smaller to end in its column; the last one ends the line.
template <size_t N>
void printRecordCells(Target& t, const Row& r, const std::vector<std::pair<int, QString>>& cells,
                      const Title (&titles)[N])
{
    std::vector<int> xs;
    for (const auto& c : cells)
        xs.push_back(c.first);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int right = beginCell(t, r, cells[i].first, xs, titles);
        t.setCurrentX(cells[i].first);
        printFitted(t, cells[i].second, right, i + 1 == cells.size() ? LineEnd::NextLine : LineEnd::Continue);
    }
}

// A line of its own in a column of the record's lines: the care-of in the name's, the company in the address's.
template <size_t N>
void printOwnLine(Target& t, const Row& r, int x, const QString& line, const std::vector<int>& lineXs,
                  const Title (&titles)[N])
{
    const int right = beginCell(t, r, x, lineXs, titles);
    t.setCurrentX(x);
    printFitted(t, line, right, LineEnd::NextLine);
}

} // namespace

void drawListPerson(Target& t, const Row& r, const QString& title)
{
    using namespace ListColumn;
    QString name = title.trimmed().isEmpty() ? QString() : title.trimmed() + u'\u3000';
    name += cell(r, Surname);
    if (r[GivenName])
        name += u'\u3000' + *r[GivenName];
    const QString former = isBlank(r[FormerName]) || r[FormerName]->isEmpty() ? QString() : u'(' + *r[FormerName] + u')';
    printRecordCells(t, r,
                     {{9700, cell(r, EntryYear)}, {450, name}, {1850, former}, {10400, cell(r, CircleName)},
                      {2650, cell(r, Mobile)}, {4000, cell(r, MailAddress)}, {6850, cell(r, MobileMailAddress)}},
                     headingLine1);
}

// The address starts at its column, or after the postal code as drawn when a wide face runs the code's ink into it.
void drawListAddress(Target& t, const Row& r, bool postalMark)
{
    using namespace ListColumn;
    const QString zip = r[Zip] ? (postalMark ? u"〒"_s : QString()) + *r[Zip] : QString();
    QString address = cell(r, Address1);
    if (r[Address2])
        address += u'\u3000' + *r[Address2];
    const std::vector<int> xs{1450, 2475, 8950, 10200};
    beginCell(t, r, 1450, xs, headingLine2);
    t.setCurrentX(1450);
    const bool reachesAddress = !zip.trimmed().isEmpty() && t.currentX() + t.inkWidth(zip) >= 2475;
    t.printText(zip);
    const double afterZip = t.currentX() + addressGap;
    const int right = beginCell(t, r, 2475, xs, headingLine2);
    t.setCurrentX(reachesAddress ? std::max(2475.0, afterZip) : 2475);
    printFitted(t, address, right, LineEnd::Continue);
    printRecordCells(t, r, {{8950, cell(r, Tel)}, {10200, cell(r, Fax)}}, headingLine2);
}

void drawList(Target& t, const PrintContext& c, ListPages pages)
{
    if (!c.panel.fontName.isEmpty())
        t.setFontName(c.panel.fontName);
    const bool postalMark = c.panel.postalMark == PostalMark::With;
    double y = heading(t);
    for (const ListEntry& entry : c.job.list) {
        const Addressing& a = entry.addressing;
        t.setCurrentY(y);
        if (const QString careOf = a.careOfLine(); !careOf.isEmpty()) {
            printOwnLine(t, entry.record, 450, careOf, {450, 1850}, headingLine1);
            y += 250;
            t.setCurrentY(y);
        }
        drawListPerson(t, entry.record, a.title);
        if (entry.partner) {
            y += 250;
            t.setCurrentY(y);
            drawListPerson(t, *entry.partner);
        }
        y += 250;
        t.setCurrentY(y);
        drawListAddress(t, entry.record, postalMark);
        y += 250;
        if (const QString company = a.companyLine(); !company.isEmpty()) {
            t.setCurrentY(y);
            printOwnLine(t, entry.record, 2475, company, {2475, 8950}, headingLine2);
            y += 250;
        }
        rule(t, y, 15);
        y += 100;
        if (y > pageBottom) {
            if (pages == ListPages::First)
                return;
            t.newPage();
            y = heading(t);
        }
    }
}
