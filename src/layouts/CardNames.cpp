#include "layouts/CardNames.h"

#include "layouts/Addressee.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"
#include "layouts/Target.h"
#include "roster/PrintJob.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int titlePoints = 12;
constexpr int titlePitch = 30;
constexpr int titleLimit = 20;
constexpr int namePitch = 150;
constexpr int nameAreaLeft = 1500;  // right of the sender's address column
constexpr int alignedGap = 10;
constexpr double leastScale = 0.7;

qsizetype longest(const std::vector<QString>& texts)
{
    qsizetype n = 0;
    for (const QString& text : texts)
        n = std::max(n, printedLength(text));
    return n;
}

// The largest size at which n columns of length characters fit the width and height.
double fittingSize(qsizetype n, qsizetype length, const QSizeF& room)
{
    const double across = (room.width() - double(n - 1) * alignedGap) / (20.0 * double(n));
    const double down = (room.height() - double(length - 1) * namePitch) / (20.0 * double(length));
    return std::min(across, down);
}

// A name column's size: 32 points up to 7 characters, else 225 / length, halves to even.
int nameSize(qsizetype length)
{
    return length <= 7 ? 32 : int(std::nearbyint(225.0 / double(length)));
}

} // namespace

CardNames::CardNames(const PrintMember* m, const QString& runHonorific, ConvertMode mode, const QRectF& printable)
    : part(u"名前"_s), place(printable)
{
    const QString honorific = honorificFor(m, runHonorific);
    const QString name = addresseeField(m, AddresseeField::Name);
    if (m && !m->addressing.title.trimmed().isEmpty()) {
        title = convertForPrint(m->addressing.title.trimmed(), mode);
        top += int(printedLength(title)) * (titlePoints * 20 + titlePitch) + namePitch;
    }
    if (addressesOffice(m)) {
        columns = {convertForPrint(officeName(*m) + honorific, mode)};
    } else if (m && !m->addressing.joint.empty()) {
        columns = alignedColumns(name, honorific, otherNames(*m, honorific), mode);
        alignColumns(printable);
        return;
    } else {
        const bool level = m && !m->addressing.honorific.trimmed().isEmpty();
        const VerticalNames names =
            verticalNames(name, addresseeField(m, AddresseeField::PartnerLine), honorific, mode, level);
        columns = {names.name};
        if (!names.partner.isEmpty())
            columns.push_back(names.partner);
    }
    for (const QString& column : columns)
        sizes.push_back(nameSize(printedLength(column)));
}

void CardNames::alignColumns(const QRectF& printable)
{
    const qsizetype length = longest(columns);
    const int base = nameSize(length);
    part = u"名前欄"_s;
    place = QRectF(QPointF(nameAreaLeft, printable.top()), QPointF(x + base * 20, printable.bottom()));
    const QSizeF room(place.width(), place.bottom() - top);
    const double fitting = std::floor(fittingSize(qsizetype(columns.size()), length, room));
    const int size = int(std::clamp(fitting, std::ceil(leastScale * base), double(base)));
    sizes.assign(columns.size(), size);
    x = int(place.right()) - size * 20;
    step = size * 20 + alignedGap;
    gap = 0;
    limit = int(length);
}

double CardNames::right() const
{
    return x + sizes.front() * 20;
}

void CardNames::draw(Target& t, qint64 recordId) const
{
    t.beginPart(recordId, part, place);
    if (!title.isEmpty())
        drawColumns(t, {titlePoints, x + (sizes.front() - titlePoints) * 10, 1500, titlePitch, titleLimit, 300}, title);
    int columnX = x;
    for (size_t i = 0; i < columns.size(); ++i)
        columnX = drawColumns(t, {sizes[i], columnX, top, namePitch, limit, step}, columns[i]) - gap;
}
