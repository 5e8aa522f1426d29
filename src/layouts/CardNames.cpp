#include "layouts/CardNames.h"

#include "layouts/Addressee.h"
#include "layouts/Characters.h"
#include "layouts/Columns.h"
#include "layouts/Target.h"
#include "roster/PrintJob.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int titlePoints = 12;
constexpr int titlePitch = 30;
constexpr int titleLimit = 20;
constexpr int namePitch = 150;
constexpr int senderRight = 1300 + 9 * 20;  // the sender's address column: 9 points at x 1300
constexpr int clearance = 20;               // the least kept from the sender's and the address's columns
constexpr double leastScale = 0.7;

qsizetype longest(const std::vector<QString>& texts)
{
    qsizetype n = 0;
    for (const QString& text : texts)
        n = std::max(n, printedLength(text));
    return n;
}

// A name column's size: 32 points up to 7 characters, else 225 / length, halves to even.
int nameSize(qsizetype length)
{
    return length <= 7 ? 32 : int(std::nearbyint(225.0 / double(length)));
}

// Joint names' columns as a block: their size, the gap between two and where the block ends on the right (twips).
struct Block {
    int size, gap, right;
};

int widthOf(int columns, int size, int gap)
{
    return columns * size * 20 + (columns - 1) * gap;
}

// The block at the largest size from the base down to the least whose columns,
// a fifth of the size apart and as far from the sender's column, end at the
// name column's right edge (or as far left of the address) and fit the height.
std::optional<Block> anchoredBlock(int columns, qsizetype length, std::pair<int, int> sizes, int nameRight,
                                   int addressLeft, int height)
{
    for (int size = sizes.first; size >= sizes.second; --size) {
        const int gap = size * 4, right = std::min(nameRight, addressLeft - gap);
        const bool tallEnough = length * size * 20 + (length - 1) * namePitch <= height;
        if (right - senderRight >= widthOf(columns, size, gap) + gap && tallEnough)
            return Block{size, gap, right};
    }
    return std::nullopt;
}

// The block at that size moved right towards the address as far as it must;
// where that is not enough, its gaps closed evenly, down to nothing.
Block movedBlock(int columns, int size, int nameRight, int addressLeft)
{
    const int room = addressLeft - senderRight, names = widthOf(columns, size, 0);
    if (const int gap = size * 4; names + (columns + 1) * gap <= room) {
        const int least = senderRight + gap + widthOf(columns, size, gap);
        return {size, gap, std::clamp(nameRight, least, addressLeft - gap)};
    }
    if (const int gap = (room - names) / (columns + 1); gap >= clearance)
        return {size, gap, addressLeft - gap};
    return {size, std::max(0, (room - 2 * clearance - names) / (columns - 1)), addressLeft - clearance};
}

} // namespace

CardNames::CardNames(const PrintMember* m, const QString& runHonorific, ConvertMode mode, const QRectF& printable,
                     int addressLeft)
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
        alignColumns(printable, addressLeft);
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

void CardNames::alignColumns(const QRectF& printable, int addressLeft)
{
    const qsizetype length = longest(columns);
    const int n = int(columns.size()), base = nameSize(length), least = int(std::ceil(leastScale * base));
    const int nameRight = x + base * 20;
    std::optional<Block> block =
        anchoredBlock(n, length, {base, least}, nameRight, addressLeft, int(printable.bottom()) - top);
    if (!block)
        block = movedBlock(n, least, nameRight, addressLeft);
    part = u"名前欄"_s;
    room = roomBetween(senderRight + clearance, addressLeft - clearance);
    sizes.assign(columns.size(), block->size);
    x = block->right - block->size * 20;
    step = block->size * 20 + block->gap;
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
    if (!room.isNull())
        t.keepWithin(room);
    if (!title.isEmpty())
        drawColumns(t, {titlePoints, x + (sizes.front() - titlePoints) * 10, 1500, titlePitch, titleLimit, 300}, title);
    int columnX = x;
    for (size_t i = 0; i < columns.size(); ++i)
        columnX = drawColumns(t, {sizes[i], columnX, top, namePitch, limit, step}, columns[i]) - gap;
}
