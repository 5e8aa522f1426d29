#pragma once

#include "csv/AddressingColumns.h"
#include "csv/ImportFields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Database;

// The file column feeding each addressing column (敬称 … 連名5敬称); -1: none.
using AddressingMapping = std::array<int, addressingColumnCount>;

// No addressing column mapped.
AddressingMapping noAddressingColumns();

struct CsvFileContent {
    std::vector<QStringList> lines;
    QString error;  // why the file cannot be imported; empty when it can
    QString encoding;  // how it was read: UTF-8（BOM付き）, UTF-8, シフトJIS or vCard
    bool header = false;  // the first line names the columns
    ImportMapping suggested;  // the columns it names
    AddressingMapping suggestedAddressing = noAddressingColumns();
    int composedColumns = 0;  // the last columns are made of others (see appendComposedColumns)
};

// Reads a CSV file: UTF-8 when it starts with a byte order mark or is valid
// UTF-8 beyond ASCII, else code page 932. A first line naming at least two
// fields is taken as a header, its columns suggested for those fields, split
// fields composed into columns of their own (mappingFromHeader). A
// vCard file is read as its cards, with a header of their fields. Refused with
// the reason: a file without lines, one that cannot be decoded (the first bad
// line named), a UTF-16 file, what parseCsv or the vCard reading refuses, and
// the roster's own files.
CsvFileContent readCsvFile(const QString& path, const QString& rosterPath);

struct ImportResult {
    int stored = 0;
    std::vector<int> skippedLines;  // 1-based line numbers of the lines without 姓 and 名
};

// Stores the lines from firstLine on as new records, in one transaction, as
// the entry window's 登録 stores them (an empty field as a space, a mail address
// through its メール row) with the addressing of the mapped columns; progress is
// told each line's index and whether it was stored.
ImportResult importLines(Database& db, const std::vector<QStringList>& lines, int firstLine,
                         const ImportMapping& mapping, const AddressingMapping& addressing,
                         const std::function<void(int line, bool stored)>& progress);
