#pragma once

#include "postal/AddressFolding.h"
#include "postal/PostalVerdict.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

// A postal code as typed, as its seven digits: full or half width, with or
// without "〒" and a hyphen. Nothing for an empty text; an empty optional also
// for a malformed one (see isMalformedCode).
std::optional<QString> normaliseCode(const QString& typed);
// Typed but not seven digits.
bool isMalformedCode(const QString& typed);

struct PostalCandidate {
    QString address;  // prefecture, city and town (a business's: with its block numbers)
    QString office;   // the business's name, for a business code
    // For judging, folded once, when the code is first looked up: the prefecture,
    // and the rest without a business's block numbers and without Kyoto's street
    // directions, with numerals read as numbers (area) and as written (literal).
    QString prefecture, area, literal;
};


// The postal dictionaries (Debian's skkdic-extra, public domain, or those built
// from Japan Post's files by an update, in either layout of PostalData.h): the
// codes with their addresses, read once, lazily, from the folder
// ROSTERA_POSTAL_DIR names (else the updated data's folder when there is one,
// else /usr/share/skk). Without the files every lookup finds nothing and every
// judgement is CannotSay.
class PostalIndex {
public:
    explicit PostalIndex(QString folder = defaultFolder());
    ~PostalIndex();
    PostalIndex(const PostalIndex&) = delete;
    PostalIndex& operator=(const PostalIndex&) = delete;
    static QString defaultFolder();

    // Builds the index on a thread of its own (a window never waits for it);
    // until it is built, the calls below wait and whenReady defers.
    void loadInBackground();
    // Runs then on the context's thread once the index is built (at once when
    // it is); nothing when the context is gone by then.
    void whenReady(QObject* context, std::function<void()> then);

    bool available();
    // The candidates of a seven-digit code, the area ones first. Called from one
    // thread once the index is built (a code's candidates are folded on first use).
    const std::vector<PostalCandidate>& lookup(const QString& code);
    // How an address stands to a typed code; without the dictionaries, CannotSay.
    PostalVerdict judge(const QString& typedCode, const QString& address);
    // The dictionaries' date, as their time stamp gives it; empty without them.
    // Reads only the files' headers.
    QString date() const;

private:
    void load();
    void ensureLoaded();
    void announceReady();
    void learnMunicipality(const QString& address);
    bool namesMunicipality(const QString& literal) const;
    bool namesLongerTown(const PostalCandidate& candidate, const std::vector<PostalCandidate>& ofCode, const QString& literal);

    QString folder;
    std::once_flag loadOnce;
    std::future<void> loading;  // the background build, joined before the index goes
    std::mutex readiness;
    bool ready = false;  // under readiness
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;  // under readiness
    struct Code {
        std::vector<PostalCandidate> candidates;
        bool folded = false;
    };
    std::unordered_map<int, Code> codes;
    QSet<QString> municipalities;  // as the areas begin (千葉市, 寿都郡黒松内町 and 黒松内町, 大島町)
    QString lastMunicipality;      // the one learnt last, while loading
    std::vector<const PostalCandidate*> byAddress;  // the area candidates by address, sorted when first needed
};


