#include "postal/PostalIndex.h"

#include "postal/AddressFolding.h"
#include "postal/PostalData.h"
#include "postal/PostalUpdate.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const std::vector<PostalCandidate> none;

// A candidate's forms for judging, folded when its code is first looked up.
void foldCandidate(PostalCandidate& c)
{
    QString literal = foldedLiterally(c.address);
    QString area = withNumbers(literal);
    if (!c.office.isEmpty()) {
        literal = withoutBlockNumbers(literal);
        area = withoutBlockNumbers(area);
    }
    c.prefecture = prefectureOf(area);
    c.area = withoutStreetDirections(area.mid(c.prefecture.size()));
    c.literal = withoutStreetDirections(literal.mid(c.prefecture.size()));
}

} // namespace

std::optional<QString> normaliseCode(const QString& typed)
{
    QString digits;
    for (const QChar c : typed.normalized(QString::NormalizationForm_KC)) {
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
        else if (c != u'〒' && c != u'-' && c != u'−' && c != u'ー' && !c.isSpace())
            return std::nullopt;
    }
    if (digits.size() != 7)
        return std::nullopt;
    return digits;
}

bool isMalformedCode(const QString& typed)
{
    return !typed.trimmed().isEmpty() && !normaliseCode(typed);
}

PostalIndex::PostalIndex(QString dictionaryFolder) : folder(std::move(dictionaryFolder)) {}

PostalIndex::~PostalIndex()
{
    if (loading.valid())
        loading.wait();
}

void PostalIndex::loadInBackground()
{
    if (loading.valid())
        return;
    loading = std::async(std::launch::async, [this] { ensureLoaded(); });
}

// Built once, by whichever asks first; a second asker waits for the first.
void PostalIndex::ensureLoaded()
{
    std::call_once(loadOnce, [this] {
        load();
        announceReady();
    });
}

// The deferred calls go to their contexts' threads through the application's event loop.
void PostalIndex::announceReady()
{
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> calls;
    {
        const std::lock_guard lock(readiness);
        ready = true;
        calls.swap(waiting);
    }
    for (auto& [context, then] : calls) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [context, then] {
            if (context)
                then();
        }, Qt::QueuedConnection);
    }
}

void PostalIndex::whenReady(QObject* context, std::function<void()> then)
{
    {
        const std::lock_guard lock(readiness);
        if (!ready) {
            waiting.emplace_back(context, std::move(then));
            return;
        }
    }
    then();
}

QString PostalIndex::defaultFolder()
{
    const QString set = qEnvironmentVariable("ROSTERA_POSTAL_DIR");
    if (!set.isEmpty())
        return set;
    const QString updated = updatedPostalFolder();
    return holdsPostalData(updated) ? updated : u"/usr/share/skk"_s;
}

// Lines "NNNNNNN /candidate/candidate/"; a business candidate reads "name @ address".
void PostalIndex::load()
{
    codes.reserve(160000);
    const PostalDictionaries dictionaries = readPostalDictionaries(folder);
    for (const QString* text : {&dictionaries.area, &dictionaries.business}) {
        for (QStringView line : QStringView(*text).split(u'\n')) {
            if (line.startsWith(u";;"))
                continue;
            if (line.size() < 10 || line[7] != u' ')
                continue;
            bool ok = false;
            const int code = line.left(7).toInt(&ok);
            if (!ok)
                continue;
            auto& entries = codes[code].candidates;
            for (QStringView candidate : line.mid(8).split(u'/', Qt::SkipEmptyParts)) {
                const qsizetype at = candidate.indexOf(u" @ ");
                if (at >= 0)
                    entries.push_back({candidate.mid(at + 3).toString(), candidate.left(at).toString(), {}, {}, {}});
                else if (!candidate.trimmed().isEmpty())
                    entries.push_back({candidate.toString(), QString(), {}, {}, {}});
                else
                    continue;
                learnMunicipality(entries.back().address);
            }
        }
    }
}

// Its name, folded, and for a district's town or village also the name without the district.
void PostalIndex::learnMunicipality(const QString& address)
{
    const QString raw = municipalityOf(address.mid(prefectureOf(address).size()));
    if (raw.isEmpty() || raw == lastMunicipality)
        return;  // neighbouring codes mostly share their municipality
    lastMunicipality = raw;
    const QString name = foldedLiterally(raw);
    municipalities.insert(name);
    if (const qsizetype district = name.indexOf(u'郡'); district > 0 && district + 1 < name.size())
        municipalities.insert(name.mid(district + 1));
}

// An address without its prefecture names a municipality the dictionaries know
// at its start; a building or a town alone names none.
bool PostalIndex::namesMunicipality(const QString& literal) const
{
    for (qsizetype length = 2; length <= std::min<qsizetype>(literal.size(), 10); ++length) {
        if (municipalities.contains(literal.left(length)))
            return true;
    }
    return false;
}

bool PostalIndex::available()
{
    ensureLoaded();
    return !codes.empty();
}

const std::vector<PostalCandidate>& PostalIndex::lookup(const QString& code)
{
    ensureLoaded();
    const auto found = codes.find(code.toInt());
    if (found == codes.end() || code.size() != 7)
        return none;
    Code& entry = found->second;
    if (!entry.folded) {
        for (PostalCandidate& c : entry.candidates)
            foldCandidate(c);
        entry.folded = true;
    }
    return entry.candidates;
}

// From the files' headers alone: the index is not built for it.
QString PostalIndex::date() const
{
    return postalDataDate(folder);
}

PostalVerdict PostalIndex::judge(const QString& typedCode, const QString& address)
{
    if (!available())
        return PostalVerdict::CannotSay;
    if (typedCode.trimmed().isEmpty())
        return PostalVerdict::Missing;
    const auto code = normaliseCode(typedCode);
    if (!code)
        return PostalVerdict::Malformed;
    const auto& candidates = lookup(*code);
    if (candidates.empty())
        return PostalVerdict::UnknownCode;
    // Compared twice: with numerals read as numbers (一丁目 as 1丁目), and as written
    // (a town name such as 十三 followed by 一丁目).
    // A street with its direction is compared left out and as written (the town before it).
    const QString literalFolded = foldedLiterally(address), folded = withNumbers(literalFolded);
    const QString prefecture = prefectureOf(folded);
    const QString rest = folded.mid(prefecture.size()), literal = literalFolded.mid(prefecture.size());
    if (rest.isEmpty() || (prefecture.isEmpty() && !namesMunicipality(literal)))
        return PostalVerdict::CannotSay;
    const QString forms[] = {rest, withoutStreetDirections(rest)};
    const QString literalForms[] = {literal, withoutStreetDirections(literal)};
    const auto prefixes = [](const QString& a, const QString& b) { return a.startsWith(b) || b.startsWith(a); };
    for (const PostalCandidate& candidate : candidates) {
        if (!prefecture.isEmpty() && prefecture != candidate.prefecture)
            continue;
        for (int i = 0; i < 2; ++i) {
            const bool matches = prefixes(forms[i], candidate.area) || prefixes(literalForms[i], candidate.literal);
            if (matches && !namesLongerTown(candidate, candidates, literalForms[i]))
                return PostalVerdict::Agrees;
        }
    }
    return PostalVerdict::Disagrees;
}

// Whether the address names another town whose name begins with the
// candidate's (小百 and 小百鳥屋下 of one city): prefixes alone cannot tell them apart.
bool PostalIndex::namesLongerTown(const PostalCandidate& candidate, const std::vector<PostalCandidate>& ofCode,
                                  const QString& literal)
{
    if (!candidate.office.isEmpty() || literal.size() <= candidate.literal.size())
        return false;
    if (byAddress.empty()) {
        for (const auto& [number, code] : codes) {
            for (const PostalCandidate& c : code.candidates) {
                if (c.office.isEmpty())
                    byAddress.push_back(&c);
            }
        }
        std::sort(byAddress.begin(), byAddress.end(), [](const PostalCandidate* a, const PostalCandidate* b) { return a->address < b->address; });
    }
    const auto before = [](const PostalCandidate* c, const QString& address) { return c->address < address; };
    for (auto it = std::lower_bound(byAddress.begin(), byAddress.end(), candidate.address, before);
         it != byAddress.end() && (*it)->address.startsWith(candidate.address); ++it) {
        if ((*it)->address.size() == candidate.address.size())
            continue;
        const bool ownCode = std::any_of(ofCode.begin(), ofCode.end(), [&](const PostalCandidate& o) { return o.address == (*it)->address; });
        PostalCandidate longer = **it;
        foldCandidate(longer);
        if (!ownCode && longer.prefecture == candidate.prefecture && longer.literal.size() > candidate.literal.size()
            && literal.startsWith(longer.literal))
            return true;
    }
    return false;
}
