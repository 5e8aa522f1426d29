#pragma once

#include "layouts/CharConvert.h"

#include <QString>
#include <vector>

struct PrintMember;

// What an addressee's print-out is made of: the name line is 姓　名; the
// partner line a half-width space, a full-width space per character of the
// partner's surname and the partner's given name, or empty; the care-of line
// (鈴木様方), the company and department (a full-width space between), the title.
enum class AddresseeField { PostalCode, Address1, Address2, Name, PartnerLine, CareOf, Company, Title };

// A field of a member of the run; empty for none (beyond the last row).
QString addresseeField(const PrintMember* member, AddresseeField field);

// Horizontal layouts, one line each: the addressee (the title before the name)
// followed by " " and the record's honorific; the partner and each joint name
// padded at its front with full-width spaces to the name's length and followed
// by " " and its honorific. The partner line is empty without a partner to
// print. An office: its name and 御中 alone.
struct HorizontalNames {
    QString addressee, partner;
    std::vector<QString> joint;
};
HorizontalNames horizontalNames(const PrintMember* member, const QString& runHonorific);

// The vertical layout: the name column (the name line and honorific as
// printed, convertForPrint) and the partner column, shortened at its front to
// the name column's length, and where level also padded at its front to it (the
// two honorifics on one level); the partner column is empty when there is no
// partner to print.
struct VerticalNames {
    QString name, partner;
};
VerticalNames verticalNames(const QString& name, const QString& partner, const QString& honorific, ConvertMode mode,
                            bool level = false);

// The honorific of a member's record: its own, else the run's.
QString honorificFor(const PrintMember* member, const QString& runHonorific);
// The record's own honorific is 御中: its name prints as one text (姓 and 名 as
// stored, run together), without partner or joint names.
bool addressesOffice(const PrintMember* member);
QString officeName(const PrintMember& member);

// A person on the card after the addressee: the partner, then the joint names
// in order. The text before the honorific is the partner line; for a joint name
// its own family name, a full-width space and the given name, or without one
// the given name padded like the partner line (a half-width space and a
// full-width space per character of the record's surname). The partner takes
// the record's honorific, a joint name its own or else the record's.
struct OtherName {
    QString text, honorific;
    bool ownFamily = false;
};
std::vector<OtherName> otherNames(const PrintMember& member, const QString& recordHonorific);

// The name columns of a card with joint names, as printed: the addressee's name
// and each other name brought to one length before its honorific (padded at the
// front with full-width spaces, or a padded text shortened at its front), so the
// honorifics stand on one level. The length is the addressee's name's, or a
// longer name with its own family name.
std::vector<QString> alignedColumns(const QString& name, const QString& honorific, const std::vector<OtherName>& others,
                                    ConvertMode mode);
