#pragma once

#include "csv/CsvImport.h"

#include <vector>

// A column the import makes of several of the file's, for a field the file splits:
// 住所１ of 都道府県, 市区町村, 住所 and 番地 in this order; ふりがな of the surname's
// and the given name's readings, a space between.
struct ComposedColumn {
    ImportField field;       // the field it feeds
    QString name;            // the parts' headers joined by ＋
    std::vector<int> parts;  // their file columns, in order
    QString separator;
};

// What a header line names, by nameOfHeader: each import field's and each
// addressing column's first column (-1: none). The address (郵便番号, its parts
// and 住所２) is taken from the home columns, unmarked ones counting as home;
// from the work columns only when the file has no home address column. Every
// other field likewise prefers home to work.
struct HeaderMapping {
    ImportMapping fields;
    AddressingMapping addressing;
    std::vector<ComposedColumn> composed;  // their fields stay unmapped until the columns are made

    // The fields and addressing columns named: a line naming two or more is a header.
    int named() const;
};

HeaderMapping mappingFromHeader(const QStringList& header);

// Makes the composed columns after the widest line's last (a header shorter
// than that is padded with （n列目）), each line's parts joined, and maps their fields to them.
void appendComposedColumns(std::vector<QStringList>& lines, HeaderMapping& mapping);
