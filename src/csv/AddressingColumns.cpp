/*
 * Turns a record's addressing into a fixed run of CSV texts and back, with the header names in the
 * same order: six single columns first, then a surname, given name and honorific trio for each
 * joint name.
 */
#include "csv/AddressingColumns.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int firstJointColumn = 6;

} // namespace

const QStringList& addressingColumnNames()
{
    static const QStringList names = [] {
        QStringList n{u"敬称"_s, u"方書"_s, u"方書種別"_s, u"会社"_s, u"部署"_s, u"役職"_s};
        for (int j = 1; j <= Addressing::maxJointNames; ++j)
            n << u"連名%1姓"_s.arg(j) << u"連名%1名"_s.arg(j) << u"連名%1敬称"_s.arg(j);
        return n;
    }();
    return names;
}

QStringList addressingColumns(const Addressing& a)
{
    const QString kind = a.careOfKind ? careOfKindName(*a.careOfKind) : QString();
    QStringList columns{a.honorific, a.careOfName, kind, a.company, a.department, a.title};
    for (int j = 0; j < Addressing::maxJointNames; ++j) {
        // Missing joint names are padded with empty texts, so every record yields the same column
        // count; joint names beyond maxJointNames are not written.
        if (j < int(a.joint.size()))
            columns << a.joint[size_t(j)].family << a.joint[size_t(j)].given << a.joint[size_t(j)].honorific;
        else
            columns << QString() << QString() << QString();
    }
    return columns;
}

Addressing addressingFromColumns(const std::array<QString, addressingColumnCount>& c)
{
    Addressing a{c[0], c[1], careOfKindNamed(c[2]), c[3], c[4], c[5], {}};
    for (int column = firstJointColumn; column < addressingColumnCount; column += 3) {
        const JointName name{c[size_t(column)], c[size_t(column + 1)], c[size_t(column + 2)]};
        // Whitespace-only counts as empty, so a trio with only an honorific is dropped, and the
        // kept trios close up in column order.
        if (!name.family.trimmed().isEmpty() || !name.given.trimmed().isEmpty())
            a.joint.push_back(name);
    }
    return a;
}
