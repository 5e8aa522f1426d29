/*
 * Holds what print and check --fit share. --type and --option become a PanelChoice, --year is read
 * and --group is checked, and the face and print profile are chosen. Each refusal is a
 * CommandFailure, and runCommand turns it, a DbError or an OutputError into a message on stderr
 * and an exit status.
 */
#include "app/RunChoice.h"

#include "layouts/LabelLayout.h"
#include "output/PrintFace.h"
#include "output/PrintPlacement.h"
#include "roster/Groups.h"
#include "roster/LabelTemplates.h"
#include "roster/NewYearHistory.h"
#include "roster/RosterList.h"
#include "store/DbError.h"
#include "store/OutputFile.h"
#include "store/Parameters.h"

#include <QCommandLineParser>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// panelChoice casts an index in this list to PrintType, so the order must match that enum.
const QStringList types{u"postcard"_s, u"newyear"_s, u"label"_s, u"list"_s};

// The words of --option: postcards take one as their print option, labels and
// lists as their postal mark (〒 unless label-nomark).
struct OptionWord {
    QString word;
    PostcardOption option;
    PostalMark mark;
};
const OptionWord optionWords[] = {{u"vertical"_s, PostcardOption::Vertical, PostalMark::With},
                                  {u"label-mark"_s, PostcardOption::LabelWithMark, PostalMark::With},
                                  {u"label-nomark"_s, PostcardOption::LabelWithoutMark, PostalMark::Without}};

// The words gathered during the search serve only the refusal message, which names all three.
const OptionWord& optionWord(const QString& word)
{
    QStringList words;
    for (const OptionWord& w : optionWords) {
        if (w.word == word)
            return w;
        words << w.word;
    }
    throw CommandFailure{2, u"--option に「%1」は使えません。%2 のどれかです。"_s.arg(word, words.join(u", "_s))};
}

} // namespace

PanelChoice panelChoice(const QCommandLineParser& parser, const RunOptions& o, const QString& defaultType)
{
    const QString typeName = parser.isSet(o.type) ? parser.value(o.type) : defaultType;
    const qsizetype typeIndex = types.indexOf(typeName);
    if (typeIndex < 0)
        throw CommandFailure{2, u"--type に「%1」は使えません。%2 のどれかです。"_s.arg(typeName, types.join(u", "_s))};
    // --option defaults to vertical, so an unset option always finds a word.
    const OptionWord& word = optionWord(parser.value(o.option));
    const auto type = PrintType(typeIndex);
    const bool sheet = type == PrintType::Labels || type == PrintType::List;
    // Only a vertical given explicitly is refused for sheets; the default is replaced quietly.
    // Sheets keep Vertical as their option and take only the mark from the word.
    if (sheet && word.option == PostcardOption::Vertical && parser.isSet(o.option))
        throw CommandFailure{2, u"ラベルと一覧表の --option は label-mark か label-nomark です。"_s};
    return {type, sheet ? PostcardOption::Vertical : word.option, word.mark, parser.value(o.font)};
}

int runCommand(const std::function<void()>& work, int failureStatus)
{
    try {
        work();
        return 0;
    } catch (const CommandFailure& f) {
        QTextStream(stderr) << f.message << Qt::endl;
        return f.status;
    } catch (const DbError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return failureStatus;
    } catch (const OutputError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return failureStatus;
    }
}

void requireGroup(Database& db, const QString& name, EveryRecord everyRecord)
{
    if (everyRecord == EveryRecord::Accepted && name == allGroups)
        return;
    if (!groupNames(db).contains(name))
        throw CommandFailure{2, u"グループ「%1」はありません。"_s.arg(name)};
}

int YearOption::value(const QCommandLineParser& parser) const
{
    if (!parser.isSet(option))
        return comingNewYear();
    bool ok = false;
    const int year = parser.value(option).toInt(&ok);
    // A value that is not an integer, or lies outside firstNewYear to lastNewYear, is refused with
    // status 2.
    if (!ok || year < firstNewYear || year > lastNewYear)
        throw CommandFailure{2, u"--year に「%1」は使えません。%2 から %3 までの年です。"_s.arg(parser.value(option)).arg(firstNewYear).arg(lastNewYear)};
    return year;
}

PrintValues runValues(Database& db)
{
    PrintValues values{loadPrintSettings(db)};
    setLabelDefaultsIfUnset(values);
    applyLastLabelTemplate(db, values.labelset);
    return values;
}

QString runFace(Database& db, const QString& requested)
{
    // Without --font, the face saved under the parameter Combo1 is wanted, or an empty name when
    // none is saved.
    const QString wanted = requested.isEmpty() ? readParameter(db, u"Combo1"_s).value_or(QString()) : requested;
    const QString face = printFace(wanted);
    // printFace may return a different face from the one wanted. That counts as a refusal only for
    // a font the user named, compared trimmed and ignoring case, so a saved face that is missing
    // falls back quietly.
    if (!requested.isEmpty() && face.compare(requested.trimmed(), Qt::CaseInsensitive) != 0)
        throw CommandFailure{2, u"フォント「%1」はありません。"_s.arg(requested)};
    return face;
}

PrintProfile runProfile(Database& db, const std::optional<QString>& requested, PrintType type, int newYear,
                        int unknownStatus)
{
    // unknownStatus lets each caller choose the status for a missing profile; print passes 1.
    const QString name = requested ? *requested : defaultProfileName(db, stockOf(type), newYear);
    const auto profile = printProfile(db, name);
    if (!profile)
        throw CommandFailure{unknownStatus, u"印刷プロファイル「%1」はありません。"_s.arg(name)};
    return *profile;
}
