#include "store/Database.h"
#include "support/ScriptedDialogs.h"
#include "app/Startup.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets the database settings for one test and restores them afterwards.
class Settings {
public:
    Settings(const QString& path, const QByteArray& key)
    {
        qputenv("ROSTERA_DB", QFile::encodeName(path));
        qputenv("ROSTERA_DB_KEY", key);
    }
    ~Settings()
    {
        qunsetenv("ROSTERA_DB");
        qunsetenv("ROSTERA_DB_KEY");
    }
};

TEST(Startup, OpensTheFileTheSettingsNameOrDataMdbInTheProgramFolder)
{
    TestDatabase t;
    ScriptedDialogs dialogs;
    {
        Settings settings(t.path(), TestDatabase::key);
        EXPECT_NE(openRosterDatabase(u"/nowhere"_s, dialogs), nullptr);
    }
    {
        Settings settings(QString(), TestDatabase::key);
        EXPECT_NE(openRosterDatabase(QFileInfo(t.path()).absolutePath(), dialogs), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(Startup, ReportsFileAndCauseAndCreatesNothing)
{
    TestDatabase t;
    const struct {
        QString path;
        QByteArray key;
        QString cause;
    } cases[] = {
        {t.path(), "wrong-key", u"パスワードが違うか、データベースファイルではありません。"_s},
        {t.path() + u".missing"_s, TestDatabase::key, u"ファイルがありません。"_s},
    };
    for (const auto& c : cases) {
        Settings settings(c.path, c.key);
        ScriptedDialogs dialogs;
        EXPECT_EQ(openRosterDatabase(u"/nowhere"_s, dialogs), nullptr);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].contains(QDir::toNativeSeparators(c.path)));
        EXPECT_TRUE(dialogs.shown[0].contains(c.cause)) << dialogs.shown[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(t.path() + u".missing"_s));
}

} // namespace
