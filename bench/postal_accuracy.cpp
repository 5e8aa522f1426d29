// Postal judging over every code of the machine's dictionaries (skkdic-extra):
// each candidate's address written the ways people write it must agree with
// its code (a false alarm otherwise), and the same addresses given the code of
// another town must disagree (a miss otherwise). Prints the counts and a few
// examples of each. Reads the dictionaries in place; ships nothing.

#include "postal/PostalCheck.h"
#include "postal/PostalIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The codes of both files, in order.
std::vector<QString> codesIn(const QString& folder)
{
    std::vector<QString> codes;
    for (const char* name : {"SKK-JISYO.zipcode", "SKK-JISYO.office.zipcode"}) {
        QFile file(folder + u'/' + QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.size() > 8 && line[7] == ' ' && std::isdigit(static_cast<unsigned char>(line[0])))
                codes.push_back(QString::fromLatin1(line.left(7)));
        }
    }
    return codes;
}

const QStringList prefectureEnds{u"北海道"_s, u"東京都"_s, u"京都府"_s, u"大阪府"_s};

// The prefecture at the front of a dictionary address (the dictionaries always write it).
qsizetype prefectureLength(const QString& address)
{
    for (const QString& p : prefectureEnds) {
        if (address.startsWith(p))
            return p.size();
    }
    const qsizetype ken = address.indexOf(u'県');
    return ken > 0 && ken <= 3 ? ken + 1 : 0;
}

// The forms people write an address in: as in the dictionary, without the
// prefecture, with house numbers in Arabic, kanji and full-width figures and
// with each dash, ヶ as ケ and が, 大字 dropped, Kyoto's street direction.
QStringList formsOf(const PostalCandidate& c)
{
    QStringList forms;
    const QString a = c.address;
    const QString noPrefecture = a.mid(prefectureLength(a));
    if (!c.office.isEmpty()) {
        forms << a << noPrefecture;
        for (const QChar dash : {u'-', u'\uFF0D', u'\u2212', u'\u2010', u'ー'}) {
            QString written = a;
            written.replace(QRegularExpression(u"(?<=[0-9０-９])[−－‐-](?=[0-9０-９])"_s), QString(dash));
            forms << written;
        }
        return forms;
    }
    // An entry for a whole municipality (静岡県下田市) takes no house numbers: 下田市一丁目 is another town.
    static const QRegularExpression municipalityOnly(u"^(?:[^市区町村郡]+郡)?[^市区町村郡]+(市|区|町|村)$"_s);
    if (municipalityOnly.match(noPrefecture).hasMatch())
        return forms << a << noPrefecture;
    for (const QString& numbers : {u"1-2-3"_s, u"一丁目2番3号"_s, u"１－２－３"_s, u"1\u22122\u22123"_s, u"1ー2ー3"_s, u" 1-2"_s})
        forms << a + numbers << noPrefecture + numbers;
    if (a.contains(u'ヶ')) {
        forms << QString(a).replace(u'ヶ', u'ケ') + u"1"_s << QString(a).replace(u'ヶ', u'が') + u"1"_s;
    }
    if (a.contains(u"大字"_s))
        forms << QString(a).remove(u"大字"_s) + u"5"_s;
    static const QRegularExpression kyotoWard(u"^京都府京都市(.{1,3}区)"_s);
    if (const auto m = kyotoWard.match(a); m.hasMatch()) {
        const QString town = a.mid(m.capturedEnd());
        forms << u"京都市"_s + m.captured(1) + u"烏丸通四条下ル"_s + town + u"620"_s
              << u"京都市"_s + m.captured(1) + town + u"620"_s;
    }
    return forms;
}

struct Tally {
    long checked = 0, wrong = 0;
    QStringList examples;
    void count(bool right, const QString& example)
    {
        ++checked;
        if (right)
            return;
        ++wrong;
        if (examples.size() < 12)
            examples << example;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    PostalIndex index;
    if (!index.available()) {
        std::printf("no postal dictionaries in %s\n", qPrintable(PostalIndex::defaultFolder()));
        return 1;
    }
    const std::vector<QString> codes = codesIn(PostalIndex::defaultFolder());
    Tally alarms, misses;
    long unsure = 0;  // good addresses the judge could not place: no alarm, but no help either
    // Another town's code for the misses: the next entry's (mostly another town
    // of the same city) and one far away (another city or prefecture), when no
    // candidate of it shares a prefix with this address's area.
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::vector<PostalCandidate> candidates = index.lookup(codes[i]);
        for (const PostalCandidate& c : candidates) {
            for (const QString& form : formsOf(c)) {
                const PostalVerdict verdict = index.judge(codes[i], form);
                alarms.count(!needsAttention(verdict), codes[i] + u' ' + form);
                unsure += verdict == PostalVerdict::CannotSay;
                if (!c.office.isEmpty())
                    continue;
                for (const QString& other : {codes[(i + 1) % codes.size()], codes[(i + 7919) % codes.size()]}) {
                    const std::vector<PostalCandidate>& others = index.lookup(other);
                    const bool sameArea = std::any_of(others.begin(), others.end(), [&](const PostalCandidate& o) {
                        return o.prefecture == c.prefecture && (o.area.startsWith(c.area) || c.area.startsWith(o.area));
                    });
                    if (!sameArea)
                        misses.count(index.judge(other, form) == PostalVerdict::Disagrees, other + u' ' + form);
                }
            }
        }
    }
    std::printf("codes %zu\n", codes.size());
    std::printf("false alarms  %ld of %ld written addresses (%ld more it cannot place)\n", alarms.wrong, alarms.checked, unsure);
    for (const QString& e : alarms.examples)
        std::printf("  %s → %s\n", qPrintable(e), qPrintable(verdictNote(index.judge(e.left(7), e.mid(8)))));
    std::printf("misses        %ld of %ld addresses given another town's code\n", misses.wrong, misses.checked);
    for (const QString& e : misses.examples)
        std::printf("  %s\n", qPrintable(e));
    return 0;
}
