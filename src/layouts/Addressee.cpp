#include "layouts/Addressee.h"

#include "layouts/Characters.h"
#include "roster/PrintJob.h"

using namespace Qt::StringLiterals;

namespace {

bool blank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// The text padded at its front with full-width spaces, or shortened at its front, to the length.
QString toLength(QString text, qsizetype length)
{
    for (qsizetype n = printedLength(text); n < length; ++n)
        text.prepend(u'\u3000');
    for (qsizetype n = printedLength(text); n > length; --n)
        text.remove(0, printedCharacters(text).front().size());
    return text;
}

OtherName jointName(const JointName& joint, const QString& surname, const QString& recordHonorific)
{
    const QString honorific = blank(joint.honorific) ? recordHonorific : joint.honorific.trimmed();
    if (!blank(joint.family))
        return {joint.family.trimmed() + u'\u3000' + joint.given.trimmed(), honorific, true};
    return {u' ' + QString(printedLength(surname), u'\u3000') + joint.given.trimmed(), honorific, false};
}

// The title before the name line, a full-width space between, when there is one.
QString titledName(const PrintMember* member)
{
    const QString title = addresseeField(member, AddresseeField::Title);
    const QString name = addresseeField(member, AddresseeField::Name);
    return title.isEmpty() ? name : title + u'\u3000' + name;
}

QString lineBeside(const QString& name, const QString& text, const QString& honorific)
{
    return toLength(text, std::max(printedLength(text), printedLength(name))) + u' ' + honorific;
}

} // namespace

QString addresseeField(const PrintMember* member, AddresseeField field)
{
    if (!member)
        return {};
    const RosterRow& r = member->row;
    switch (field) {
    case AddresseeField::PostalCode: return r.cells[RosterRow::Zip];
    case AddresseeField::Address1: return r.cells[RosterRow::Address1];
    case AddresseeField::Address2: return r.cells[RosterRow::Address2];
    case AddresseeField::Name: return r.cells[RosterRow::Name];
    case AddresseeField::PartnerLine: return member->partnerLine;
    case AddresseeField::CareOf: return member->addressing.careOfLine();
    case AddresseeField::Company: return member->addressing.companyLine();
    case AddresseeField::Title: return member->addressing.title.trimmed();
    }
    return {};
}

QString honorificFor(const PrintMember* member, const QString& runHonorific)
{
    return member && !blank(member->addressing.honorific) ? member->addressing.honorific.trimmed() : runHonorific;
}

bool addressesOffice(const PrintMember* member)
{
    return member && member->addressing.honorific.trimmed() == officeHonorific;
}

QString officeName(const PrintMember& member)
{
    return member.row.surname + member.row.givenName;
}

std::vector<OtherName> otherNames(const PrintMember& member, const QString& recordHonorific)
{
    std::vector<OtherName> others;
    if (!blank(member.partnerLine))
        others.push_back({member.partnerLine, recordHonorific, false});
    for (const JointName& joint : member.addressing.joint)
        others.push_back(jointName(joint, member.row.surname, recordHonorific));
    return others;
}

HorizontalNames horizontalNames(const PrintMember* member, const QString& runHonorific)
{
    const QString honorific = honorificFor(member, runHonorific);
    if (addressesOffice(member))
        return {officeName(*member) + u' ' + honorific, QString(), {}};
    const QString name = titledName(member);
    HorizontalNames lines{name + u' ' + honorific, QString(), {}};
    if (!member)
        return lines;
    if (!blank(member->partnerLine))
        lines.partner = lineBeside(name, member->partnerLine, honorific);
    for (const JointName& joint : member->addressing.joint) {
        const OtherName other = jointName(joint, member->row.surname, honorific);
        lines.joint.push_back(lineBeside(name, other.text, other.honorific));
    }
    return lines;
}

VerticalNames verticalNames(const QString& name, const QString& partner, const QString& honorific, ConvertMode mode,
                            bool level)
{
    VerticalNames columns{convertForPrint(name + honorific, mode), QString()};
    if (partner.isEmpty())
        return columns;
    QString column = convertForPrint(partner + honorific, mode);
    const qsizetype length = printedLength(columns.name);
    column = toLength(column, level ? length : std::min(length, printedLength(column)));
    if (!blank(column))
        columns.partner = column;
    return columns;
}

std::vector<QString> alignedColumns(const QString& name, const QString& honorific, const std::vector<OtherName>& others,
                                    ConvertMode mode)
{
    const QString nameText = convertForPrint(name, mode);
    qsizetype length = printedLength(nameText);
    for (const OtherName& other : others) {
        if (other.ownFamily)
            length = std::max(length, printedLength(convertForPrint(other.text, mode)));
    }
    std::vector<QString> columns{toLength(nameText, length) + convertForPrint(honorific, mode)};
    for (const OtherName& other : others)
        columns.push_back(toLength(convertForPrint(other.text, mode), length) + convertForPrint(other.honorific, mode));
    return columns;
}
