#pragma once

#include "store/Database.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

// One listed record: the fourteen cells of the roster list, plus the partner
// columns read with it but not shown.
struct RosterRow {
    enum Column { Id, Name, FormerName, Mail, Mobile, MobileMail, Zip, Address1, Address2,
                  Tel, Fax, Reading, CircleName, EntryYear, ColumnCount };
    std::array<QString, ColumnCount> cells;
    QString surname, givenName;  // 姓 and 名, joined in the name cell
    Value partner;             // 配偶者
    Value key;                 // キー
    bool partnerFlag = false;  // 配偶者フラグ

    qint64 id() const;
};

// The selector entry that lists every record.
extern const QString allGroups;  // 全て

// The records of a group (or of all, for 全て), ordered by reading, with the
// e-mail and mobile-mail addresses looked up through メール.
std::vector<RosterRow> loadRoster(Database& db, const QString& group);

// The same rows read one at a time in the stored reading order (made current
// first), for a writer that streams them.
void forEachListed(Database& db, const QString& group, const std::function<void(const RosterRow&)>& take);

// The text as a LIKE pattern that matches just that text: its wildcard characters taken literally.
QString likeLiteral(const QString& text);
// A LIKE pattern finding the text anywhere, its own wildcard characters taken literally.
QString containsPattern(const QString& text);

// One of the lists the windows show, in the stored reading order (made current
// when the listing is made), read from its roster in pieces: its length,
// counted when made; the IDs and rows of a stretch of it, read from the nearer
// end so a stretch anywhere in a long list is found at once; and all of its
// IDs. A stretch read after the roster changed follows the roster as it is then.
class Listing {
public:
    Listing() = default;  // nothing listed, of no roster
    // A group's members (every record for 全て).
    static Listing ofGroup(Database& db, const QString& group);
    // The records holding a selection mark.
    static Listing marked(Database& db);
    // The records any of whose fourteen fields (the mail fields by address)
    // contains the text; an empty text finds every record with a value.
    static Listing found(Database& db, const QString& text);

    int count() const { return total; }
    std::vector<qint64> ids(int first, int size) const;
    std::vector<RosterRow> rows(int first, int size) const;
    std::vector<qint64> allIds() const;

private:
    Listing(Database& db, std::string from, Params params);

    Database* db = nullptr;
    std::string from;  // the FROM and WHERE clauses of the list's IDs (並び順.ID)
    Params params;
    int total = 0;
};

// The rows of the records, in the order of the IDs; a record deleted since is a
// row with its ID alone.
std::vector<RosterRow> rosterRowsOf(Database& db, const std::vector<qint64>& ids);
