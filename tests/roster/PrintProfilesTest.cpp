#include "roster/PrintProfiles.h"
#include "store/Parameters.h"
#include "store/PrintProfileTable.h"
#include "store/SchemaSteps.h"
#include "store/RosterFile.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

PrintProfile profile(const QString& name, ProfilePaper paper, std::optional<int> year = std::nullopt, OffsetMm offset = {},
                     double scale = 100)
{
    return {name, offset, scale, paper, year};
}

QStringList names(Database& db)
{
    QStringList listed;
    for (const PrintProfile& p : printProfiles(db))
        listed << p.name;
    return listed;
}

// A roster from before the profiles: read-only it has 標準 alone, as 印刷補正
// says; opened for writing it gains the table, 標準 the same. What no card
// could use gives the default.
TEST(PrintProfiles, AnOlderRosterHas標準From印刷補正AndGainsTheTableWhenOpenedForWriting)
{
    const OffsetMm defaults;
    const struct {
        std::optional<QString> stored;
        double right, down;
    } cases[] = {
        {std::nullopt, defaults.right, defaults.down},
        {u"-1.5,2"_s, -1.5, 2},
        {u"-50,50"_s, -50, 50},
        {u"nan,inf"_s, defaults.right, defaults.down},
        {u"1,-inf"_s, defaults.right, defaults.down},
        {u"1e300,0"_s, defaults.right, defaults.down},
        {u"-50.5,0"_s, defaults.right, defaults.down},
        {u"abc"_s, defaults.right, defaults.down},
    };
    for (const auto& c : cases) {
        const std::string shown = c.stored.value_or(u"(none)"_s).toStdString();
        TestDatabase t;
        t.makeOlder({SchemaPart::PrintProfiles});
        if (c.stored)
            replaceParameter(t.db(), u"印刷補正"_s, *c.stored);
        t.close();
        const PrintProfile expected{standardProfile, {c.right, c.down}, 100, ProfilePaper::All, std::nullopt};
        {
            const auto reader = openRosterForReading(t.path(), TestDatabase::key);
            EXPECT_EQ(printProfiles(*reader), std::vector{expected}) << shown;
            EXPECT_EQ(printProfile(*reader, standardProfile), expected) << shown;
            EXPECT_EQ(printProfile(*reader, u"ほか"_s), std::nullopt);
            EXPECT_EQ(defaultProfileName(*reader, ProfilePaper::Labels, 2027), standardProfile);
            EXPECT_FALSE(hasPart(*reader, SchemaPart::PrintProfiles)) << "reading changes nothing";
        }
        const RosterForWriting roster = openRosterForWriting(t.path(), TestDatabase::key);
        EXPECT_TRUE(hasPart(*roster.db, SchemaPart::PrintProfiles));
        EXPECT_EQ(printProfiles(*roster.db), std::vector{expected}) << shown;
        EXPECT_EQ(readParameter(*roster.db, u"印刷補正"_s), c.stored) << "印刷補正 stays as it was";
    }
}

TEST(PrintProfiles, ANewRosterHas標準AtTheDefaultOffsetForEveryStock)
{
    TestDatabase t;
    EXPECT_EQ(printProfiles(t.db()), std::vector{profile(standardProfile, ProfilePaper::All)});
}

// Stored, changed in place, deleted; 標準 mirrored into 印刷補正 and never deleted.
TEST(PrintProfiles, SavedChangedAndDeletedWith標準KeptAndMirrored)
{
    TestDatabase t;
    Database& db = t.db();
    saveProfile(db, profile(u"ラベル用"_s, ProfilePaper::Labels, std::nullopt, {1, 2}, 98.5));
    saveProfile(db, profile(u"ラベル用"_s, ProfilePaper::Labels, std::nullopt, {-1, 0.25}, 101));
    EXPECT_EQ(printProfile(db, u"ラベル用"_s), profile(u"ラベル用"_s, ProfilePaper::Labels, std::nullopt, {-1, 0.25}, 101));
    EXPECT_EQ(names(db).size(), 2) << "changed in place";
    EXPECT_EQ(readParameter(db, u"印刷補正"_s), std::nullopt) << "only 標準 is mirrored";

    saveProfile(db, profile(standardProfile, ProfilePaper::All, std::nullopt, {0.5, -1}));
    EXPECT_EQ(readParameter(db, u"印刷補正"_s), u"0.5,-1"_s);

    EXPECT_FALSE(deleteProfile(db, standardProfile));
    EXPECT_FALSE(deleteProfile(db, u"無い"_s));
    EXPECT_TRUE(deleteProfile(db, u"ラベル用"_s));
    EXPECT_EQ(names(db), QStringList{standardProfile});
}

// What cannot be stored is refused with its reason, and nothing is stored.
TEST(PrintProfiles, AProfileThatCannotBeStoredIsRefusedWithItsReason)
{
    TestDatabase t;
    const struct {
        PrintProfile profile;
        QString reason;
    } cases[] = {
        {profile(u" "_s, ProfilePaper::All), u"名前"_s},
        {profile(u"a"_s, ProfilePaper::All, std::nullopt, {50.5, 0}), u"-50 から 50 mm"_s},
        {profile(u"a"_s, ProfilePaper::All, std::nullopt, {0, std::nan("")}), u"-50 から 50 mm"_s},
        {profile(u"a"_s, ProfilePaper::All, std::nullopt, {}, 49.9), u"50 から 200 %"_s},
        {profile(u"a"_s, ProfilePaper::All, std::nullopt, {}, 200.1), u"50 から 200 %"_s},
        {profile(u"a"_s, ProfilePaper::Postcard, 2027), u"年賀はがきにだけ"_s},
        {profile(u"a"_s, ProfilePaper::NewYearCard, 1899), u"1900 から 2200"_s},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(profileProblem(c.profile).contains(c.reason)) << profileProblem(c.profile).toStdString();
        EXPECT_THROW(saveProfile(t.db(), c.profile), DbError);
    }
    EXPECT_EQ(names(t.db()), QStringList{standardProfile});
    for (const double scale : {50.0, 200.0})
        EXPECT_TRUE(profileProblem(profile(u"a"_s, ProfilePaper::All, std::nullopt, {-50, 50}, scale)).isEmpty());
}

// The first by name for the run's stock, a New Year's own before one for every
// year; else 標準, which the list always uses.
TEST(PrintProfiles, ARunsDefaultIsTheFirstByNameForItsStock)
{
    TestDatabase t;
    Database& db = t.db();
    for (const PrintProfile& p : {profile(u"年賀 c"_s, ProfilePaper::NewYearCard, 2027), profile(u"年賀 b"_s, ProfilePaper::NewYearCard, 2027),
                                  profile(u"年賀 a"_s, ProfilePaper::NewYearCard), profile(u"はがき 2"_s, ProfilePaper::Postcard),
                                  profile(u"はがき 1"_s, ProfilePaper::Postcard), profile(u"何でも"_s, ProfilePaper::All)})
        saveProfile(db, p);
    const struct {
        std::optional<ProfilePaper> stock;
        int year;
        QString chosen;
    } cases[] = {
        {ProfilePaper::NewYearCard, 2027, u"年賀 b"_s},
        {ProfilePaper::NewYearCard, 2028, u"年賀 a"_s},
        {ProfilePaper::Postcard, 2027, u"はがき 1"_s},
        {ProfilePaper::Labels, 2027, standardProfile},  // すべて is never chosen by default
        {std::nullopt, 2027, standardProfile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultProfileName(db, c.stock, c.year), c.chosen) << c.chosen.toStdString() << " " << c.year;
    EXPECT_LT(names(db).indexOf(u"年賀 b"_s), names(db).indexOf(u"年賀 c"_s)) << "listed by name";

    saveProfile(db, profile(u"ラベル"_s, ProfilePaper::Labels));
    EXPECT_EQ(defaultProfileName(db, ProfilePaper::Labels, 2027), u"ラベル"_s);
    EXPECT_EQ(defaultProfileName(db, std::nullopt, 2027), standardProfile) << "the list stays on 標準";
    deleteProfile(db, u"年賀 a"_s);
    EXPECT_EQ(defaultProfileName(db, ProfilePaper::NewYearCard, 2028), standardProfile);
}

} // namespace
