#include "csv/ChooserWindow.h"
#include "csv/AddressingColumns.h"
#include "csv/ImportDialog.h"
#include "entry/EntryWindow.h"
#include "support/AppFixture.h"
#include "support/PostalFixture.h"
#include "support/RecordReader.h"
#include "csv/CodePage.h"
#include "roster/EntrySave.h"
#include "store/Backups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

class CsvWindowsTest : public AppFixture {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The chooser from the entry window (search mode).
    QWidget* openChooserFromEntry()
    {
        chooseGroup(main(), u"全て"_s);
        click(&main(), u"Command6"_s);
        click(window(u"Form3"_s), u"Command7"_s);
        return window(u"Form7"_s);
    }
    void exportTo(QWidget* chooser, const QString& name)
    {
        dialogs.chooseFileNext(file(name));
        click(chooser, u"Command2"_s);
    }
    // The file named in the test's folder, or at an absolute path.
    QWidget* importFrom(QWidget* chooser, const QString& name)
    {
        dialogs.chooseFileNext(QDir::isAbsolutePath(name) ? name : file(name));
        click(chooser, u"Command1"_s);
        return window(u"Form8"_s);
    }
    // Chooses each field's file column in its box.
    static void map(QWidget* dialog, const ImportMapping& columns)
    {
        for (const ImportFieldName& f : importFields)
            dialog->findChild<QComboBox*>(u"Combo1(%1)"_s.arg(int(f.field)))->setCurrentIndex(columns[f.field]);
    }
    // Where the entry window's export puts each field.
    static ImportMapping exportedColumns()
    {
        using enum ImportField;
        return {{Surname, 0}, {GivenName, 1}, {FormerName, 2}, {Mail, 3}, {Mobile, 4}, {MobileMail, 5}, {Zip, 6},
                {Address1, 7}, {Address2, 8}, {Tel, 9}, {Fax, 10}, {Reading, 11}, {EntryYear, 12}, {CircleName, 13}};
    }
    QStringList fieldsOf(qint64 id)
    {
        QStringList values;
        const auto r = record(db(), id);
        for (int field = 0; field < Field::Count; ++field) {
            const QString column = QString::fromUtf8(fieldColumn(field));
            Value v = r[column];
            if (isMailField(field) && !isBlank(v))
                v = *db().scalar("SELECT アドレス FROM メール WHERE ID = ?", {v->toLongLong()});
            values << (isBlank(v) ? QString() : *v);
        }
        return values;
    }

    QTemporaryDir dir;
};

TEST_F(CsvWindowsTest, ExportThenImportKeepsAwkwardValuesAndNamesWhatCodePage932Lacks)
{
    const QStringList awkward{u"山,田"_s, u"\"太郎\""_s, u"旧\r\n姓"_s, u"a,b@example.jp"_s, u"090-1111"_s, u"m@docomo.ne.jp"_s,
                              u"100－0001"_s, u"東京都①～"_s, u"ｶﾀｶﾅ"_s, u"03"_s, u"04"_s, u"やまだ"_s, u"テニス"_s, u"1990"_s};
    qint64 id = 0;
    {
        EntryState s;
        for (int field = 0; field < Field::Count; ++field)
            s.boxes[boxOfField(Person::Primary, field)] = awkward[field];
        ASSERT_EQ(saveEntry(store.db(), s), SaveResult::Saved);
        id = recordIds(store.db()).front();
        store.addRecord({{"姓", u"絵文字😀"_s}, {"名", u"花"_s}, {"ふりがな", u"ん"_s}});
    }
    start();
    exportTo(openChooserFromEntry(), u"out"_s);
    ASSERT_EQ(dialogs.fileFilters.last(), u"ＣＳＶファイル シフトJIS(*.csv);;ＣＳＶファイル UTF-8(*.csv);;vCardファイル(*.vcf)"_s);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(u"アドレスデータを全てファイルにエクスポートしました。"_s));
    EXPECT_TRUE(dialogs.shown[0].contains(u"絵文字😀\u3000花"_s)) << "the record with a character code page 932 lacks";
    EXPECT_EQ(window(u"Form7"_s), nullptr);
    const QByteArray bytes = readFile(u"out.csv"_s);
    EXPECT_TRUE(bytes.endsWith(toCp932(u"絵文字〓,花,,,,,,,,,,ん,,,\r\n"_s))) << bytes.toStdString();

    deleteClosedWindows();
    click(window(u"Form3"_s), u"Command7"_s);
    QWidget* dialog = importFrom(window(u"Form7"_s), u"out.csv"_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(static_cast<ImportDialog*>(dialog)->path(), file(u"out.csv"_s));
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(15)"_s)->text(), u"全2件"_s);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(0)"_s)->count(), 15) << "the export's 15 pieces";
    map(dialog, exportedColumns());
    click(dialog, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.last(), u"インポート完了しました。"_s);
    EXPECT_EQ(window(u"Form8"_s), nullptr);
    EXPECT_EQ(window(u"Form7"_s), nullptr);

    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(fieldsOf(ids[2]), fieldsOf(id)) << "every value back as it was";
    EXPECT_EQ(record(db(), ids[3])[u"姓"_s], Value(u"絵文字〓"_s));
    EXPECT_EQ(db().query("SELECT ID FROM メール").size(), 2u) << "imported addresses reuse the mail rows";
    EXPECT_EQ(main().listed().count(), 4) << "the main list follows";
    std::vector<qint64> byReading;
    for (const Row& row : db().query("SELECT ID FROM 名簿 ORDER BY ふりがな COLLATE JA, ID"))
        byReading.push_back(text(row[0]).toLongLong());
    EXPECT_EQ(main().listed().ids(), byReading) << "imported records take their place in reading order";
}

TEST_F(CsvWindowsTest, GroupModeExportsTheGroupWithTheRemarksSwappedAndNoImport)
{
    const qint64 a = store.addRecord({{"姓", u"会員"_s}, {"ふりがな", u"あ"_s}, {"サークルネーム", u"写真"_s}, {"入学年度", u"2001"_s}});
    store.addRecord({{"姓", u"他"_s}, {"ふりがな", u"い"_s}, {"旧姓", u" "_s}});
    store.addGroup(u"OB会"_s);
    store.addMember(u"OB会"_s, a);
    start();
    click(&main(), u"Command5"_s);
    EXPECT_EQ(window(u"Form7"_s), nullptr) << "nothing chosen";

    const struct {
        QString group, name;
        QByteArray content;
    } cases[] = {
        {u"OB会"_s, u"g.CSV"_s, toCp932(u"会員,,,,,,,,,,,あ,写真,2001,\r\n"_s)},
        {u"全て"_s, u"all.csv.bak"_s, toCp932(u"会員,,,,,,,,,,,あ,写真,2001,\r\n他,,,,,,,,,,,い,,,\r\n"_s)},
    };
    for (const auto& c : cases) {
        chooseGroup(main(), c.group);
        click(&main(), u"Command5"_s);
        auto* chooser = window<ChooserWindow>(u"Form7"_s);
        ASSERT_TRUE(chooser);
        EXPECT_FALSE(chooser->findChild<QPushButton*>(u"Command1"_s)->isEnabled());
        EXPECT_EQ(chooser->mode(), ExportMode::Group);
        exportTo(chooser, c.name);
        deleteClosedWindows();
    }
    EXPECT_EQ(readFile(u"g.CSV.csv"_s), cases[0].content) << "\".csv\" appended after an upper-case extension";
    EXPECT_EQ(readFile(u"all.csv.bak"_s), cases[1].content) << "a name holding .csv is used as it is";
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(CsvWindowsTest, HeaderShortLinesAndLinesWithoutNames)
{
    writeFile(u"in.csv"_s, toCp932(u"氏,名,備考\r\n佐藤,一郎,A組\r\n鈴木\r\n,,B\r\n\r\n高橋,,C,余り\r\n"_s));
    start();
    QWidget* dialog = importFrom(openChooserFromEntry(), u"in.csv"_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QTableView*>(u"MSFlexGrid1"_s)->model()->columnCount(), 4) << "as wide as the widest line";
    auto* header = dialog->findChild<QCheckBox*>(u"Check1"_s);
    EXPECT_TRUE(header->isChecked()) << "a first line naming fields is taken as a header";
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(15)"_s)->text(), u"全5件"_s);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(13)"_s)->currentIndex(), 2) << "備考 mapped for the user";
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(21)"_s)->text(), u"文字コード：シフトJIS"_s);
    header->click();
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(15)"_s)->text(), u"全6件"_s);
    header->click();
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(13)"_s)->itemText(0), u"氏"_s);
    map(dialog, {{ImportField::Surname, 0}, {ImportField::GivenName, 1}, {ImportField::CircleName, 2}});
    ASSERT_TRUE(backupsOf(store.path()).isEmpty());
    click(dialog, u"Command1"_s);
    ASSERT_EQ(backupsOf(store.path()).size(), 1) << "a backup before the import";
    EXPECT_TRUE(Database(backupsOf(store.path()).first(), TestDatabase::key).query("SELECT ID FROM 名簿").empty())
        << "the roster as it was before";
    EXPECT_EQ(dialogs.shown.last(), u"インポート完了しました。\n姓／名が入力されていない 2 行は登録していません（4、5 行目）。"_s);

    QStringList stored;
    for (qint64 id : recordIds(db())) {
        const auto r = record(db(), id);
        stored << text(r[u"姓"_s]) + u'|' + text(r[u"名"_s]) + u'|' + text(r[u"サークルネーム"_s]) + u'|' + text(r[u"入学年度"_s]);
    }
    EXPECT_EQ(stored, (QStringList{u"佐藤|一郎|A組| "_s, u"鈴木| | | "_s, u"高橋| |C| "_s}));
}

TEST_F(CsvWindowsTest, FilesThatCannotBeReadAreRefusedAndNothingIsStored)
{
    writeFile(u"bad.csv"_s, toCp932(u"佐藤,一郎,\r\n鈴木,次郎,\r\n"_s) + QByteArray("\x82\xff,x\r\n"));
    writeFile(u"empty.csv"_s, QByteArray());
    store.addRecord({{"姓", u"既存"_s}});
    start();
    QWidget* chooser = openChooserFromEntry();
    const Rows before = snapshot(db());
    const struct {
        QString name, cause;
    } cases[] = {
        {u"bad.csv"_s, u"3 行目を シフトJIS（コードページ932）として読めません。"_s},
        {u"empty.csv"_s, u"ファイルが空です。"_s},
        {db().path(), u"名簿のファイルとその控えは、CSV として読み込めません。"_s},
        {db().path() + u"-wal"_s, u"名簿のファイルとその控えは、CSV として読み込めません。"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(importFrom(chooser, c.name), nullptr);
        EXPECT_TRUE(dialogs.shown.last().endsWith(c.cause)) << dialogs.shown.last().toStdString();
        EXPECT_EQ(window(u"Form7"_s), chooser) << "the chooser stays";
    }
    click(chooser, u"Command1"_s);  // the open dialog cancelled
    EXPECT_EQ(dialogs.shown.size(), qsizetype(std::size(cases)));
    EXPECT_EQ(snapshot(db()), before);
}

TEST_F(CsvWindowsTest, TheImportCountsPostalCodesThatAreUnknownOrDisagreeAndSavesTheList)
{
    PostalFixture dictionaries;
    qputenv("ROSTERA_POSTAL_DIR", QFile::encodeName(dictionaries.folder()));
    writeFile(u"in.csv"_s, toCp932(u"正,5300001,大阪府大阪市北区梅田1\r\n不明,9999999,大阪府\r\n違,5300001,東京都千代田区\r\n"_s));
    start();
    qunsetenv("ROSTERA_POSTAL_DIR");
    QWidget* dialog = importFrom(openChooserFromEntry(), u"in.csv"_s);
    map(dialog, {{ImportField::Surname, 0}, {ImportField::Zip, 1}, {ImportField::Address1, 2}});
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFileNext(file(u"findings"_s));
    click(dialog, u"Command1"_s);
    EXPECT_TRUE(dialogs.shown.last().startsWith(u"インポート完了しました。"_s));
    EXPECT_TRUE(dialogs.shown.last().contains(u"郵便番号が見つからないものが 1 件、住所と一致しないものが 1 件"_s))
        << dialogs.shown.last().toStdString();
    EXPECT_EQ(recordIds(db()).size(), 3u) << "every line is stored all the same";
    const QString saved = fromCp932(readFile(u"findings.csv"_s)).value_or(QString());
    EXPECT_EQ(saved, u"2,不明\u3000,9999999,大阪府,郵便番号が不明,\r\n3,違\u3000,5300001,東京都千代田区,住所と不一致,\r\n"_s);
}

} // namespace

namespace {

class CsvAddressingTest : public CsvWindowsTest {
protected:
    // Maps each addressing column to the file column given (-1: none), as a user does, one column at a time.
    static void mapAddressing(QWidget* dialog, const std::vector<int>& columns)
    {
        auto* field = dialog->findChild<QComboBox*>(u"Combo2"_s);
        auto* source = dialog->findChild<QComboBox*>(u"Combo3"_s);
        for (int i = 0; i < int(columns.size()); ++i) {
            field->setCurrentIndex(i);
            emit field->activated(i);
            source->setCurrentIndex(columns[size_t(i)] + 1);
            emit source->activated(columns[size_t(i)] + 1);
        }
    }
};

Addressing shopAddressing()
{
    return {u"御中"_s, u"鈴木"_s, CareOfKind::Company, u"山田商店"_s, u"営業部"_s, u"部長"_s,
            {{QString(), u"花子"_s, u"様"_s}, {u"佐藤"_s, u"一郎"_s, QString()}}};
}

// The addressing columns follow the fourteen only when an exported record has
// an addressing, and read back into the same addressing.
TEST_F(CsvAddressingTest, ExportedAddressingColumnsImportBackWhole)
{
    EntryState shop;
    shop.boxes[Field::Surname] = u"山田"_s;
    shop.boxes[Field::Reading] = u"やまだ"_s;
    shop.addressing = shopAddressing();
    ASSERT_EQ(saveEntry(store.db(), shop), SaveResult::Saved);
    const qint64 plain = store.addRecord({{"姓", u"会員"_s}, {"ふりがな", u"あ"_s}});
    store.addGroup(u"OB会"_s);
    store.addMember(u"OB会"_s, plain);
    start();

    chooseGroup(main(), u"OB会"_s);
    click(&main(), u"Command5"_s);
    exportTo(window(u"Form7"_s), u"group.csv"_s);
    EXPECT_EQ(readFile(u"group.csv"_s), toCp932(u"会員,,,,,,,,,,,あ,,,\r\n"_s)) << "none of the group has an addressing";
    deleteClosedWindows();

    exportTo(openChooserFromEntry(), u"all.csv"_s);
    const QString noAddressing = QString(addressingColumnCount, u',');
    EXPECT_EQ(fromCp932(readFile(u"all.csv"_s)).value_or(QString()),
              u"会員,,,,,,,,,,,あ,,,%1\r\n"
              u"山田,,,,,,,,,,,やまだ,,,御中,鈴木,気付,山田商店,営業部,部長,,花子,様,佐藤,一郎,,,,,,,,,,,\r\n"_s.arg(noAddressing));

    deleteClosedWindows();
    click(window(u"Form3"_s), u"Command7"_s);
    QWidget* dialog = importFrom(window(u"Form7"_s), u"all.csv"_s);
    ASSERT_TRUE(dialog);
    map(dialog, exportedColumns());
    std::vector<int> addressingOrder(addressingColumnCount);
    std::iota(addressingOrder.begin(), addressingOrder.end(), int(Field::Count));
    mapAddressing(dialog, addressingOrder);
    click(dialog, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.last(), u"インポート完了しました。"_s);

    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(loadAddressing(db(), ids[3]), shopAddressing());
    EXPECT_TRUE(loadAddressing(db(), ids[2]).isEmpty()) << "empty columns store no addressing";
}

// A mapping left out, or a file without the columns: the records are stored as before, without addressing.
TEST_F(CsvAddressingTest, WithoutMappedColumnsNothingOfTheAddressingIsStored)
{
    writeFile(u"in.csv"_s, toCp932(u"佐藤,一郎,様,連名\r\n鈴木\r\n"_s));
    start();
    QWidget* dialog = importFrom(openChooserFromEntry(), u"in.csv"_s);
    map(dialog, {{ImportField::Surname, 0}, {ImportField::GivenName, 1}});
    mapAddressing(dialog, {2, -1, -1, -1, -1, -1, -1, 3});
    mapAddressing(dialog, {-1});  // 敬称 left out again
    click(dialog, u"Command1"_s);
    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(loadAddressing(db(), ids[0]), (Addressing{{}, {}, {}, {}, {}, {}, {{QString(), u"連名"_s, QString()}}}));
    EXPECT_TRUE(loadAddressing(db(), ids[1]).isEmpty()) << "a line without the columns";
    EXPECT_EQ(record(db(), ids[1])[u"名"_s], Value(u" "_s));
}

// A card program's export with its address, reading and home and work columns
// split: the dialog shows the composed columns and the suggested addressing, one
// suggestion is changed as a user would, and the records are read back.
TEST_F(CsvAddressingTest, AJapaneseExportsSplitColumnsAreComposedAndStored)
{
    writeFile(u"nenga.csv"_s,
              u"\uFEFF姓,名,姓（ふりがな）,名（ふりがな）,郵便番号,都道府県,市区町村,番地,建物名,会社名,部署名,役職,"
              u"勤務先郵便番号,勤務先住所,携帯電話番号,メールアドレス,メールアドレス2\r\n"
              u"山田,太郎,やまだ,たろう,100-0005,東京都,千代田区,丸の内1-9-1,丸の内ビル3F,山田商事,営業部,部長,"
              u"100-0001,東京都千代田区千代田1,090-1234-5678,taro@example.jp,taro@docomo.ne.jp\r\n"
              u"佐藤,花子,さとう,はなこ,530-0001,大阪府,大阪市北区,梅田1-1,,,,,,,,hanako@example.jp,\r\n"_s.toUtf8());
    start();
    QWidget* dialog = importFrom(openChooserFromEntry(), u"nenga.csv"_s);
    ASSERT_TRUE(dialog) << dialogs.shown.join(u'\n').toStdString();
    EXPECT_TRUE(dialog->findChild<QCheckBox*>(u"Check1"_s)->isChecked());
    EXPECT_EQ(dialog->findChild<QTableView*>(u"MSFlexGrid1"_s)->model()->columnCount(), 19) << "the file's 17 and 2 composed";
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(2)"_s)->currentText(), u"姓（ふりがな）＋名（ふりがな）"_s);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(8)"_s)->currentText(), u"都道府県＋市区町村＋番地"_s);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(7)"_s)->currentText(), u"郵便番号"_s) << "the home address, not the work one";
    const auto* note = dialog->findChild<QLabel*>(u"Label1(22)"_s);
    ASSERT_TRUE(note) << "the composed columns explained";
    EXPECT_TRUE(note->text().contains(u"「＋」"_s));
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo2"_s)->currentText(), u"会社"_s) << "the first suggested addressing shown";
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo3"_s)->currentText(), u"会社名"_s);
    mapAddressing(dialog, {-1, -1, -1, 9, 10, -1});  // 役職 left out
    click(dialog, u"Command1"_s);
    EXPECT_EQ(dialogs.shown.last(), u"インポート完了しました。"_s);

    const auto ids = recordIds(db());
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(fieldsOf(ids[0]), (QStringList{u"山田"_s, u"太郎"_s, QString(), u"やまだ たろう"_s, QString(), QString(),
                                             u"taro@example.jp"_s, u"090-1234-5678"_s, u"taro@docomo.ne.jp"_s, u"100-0005"_s,
                                             u"東京都千代田区丸の内1-9-1"_s, u"丸の内ビル3F"_s, QString(), QString()}));
    EXPECT_EQ(loadAddressing(db(), ids[0]), (Addressing{{}, {}, {}, u"山田商事"_s, u"営業部"_s, {}, {}}));
    EXPECT_EQ(text(record(db(), ids[1])[u"住所１"_s]), u"大阪府大阪市北区梅田1-1"_s);
    EXPECT_TRUE(loadAddressing(db(), ids[1]).isEmpty());
}

} // namespace

namespace {

// A phone's vCard file through the import window: its columns named by the
// vCard fields and mapped for the user; the records stored; then the group
// exported back as vCard and as UTF-8 CSV, chosen by the file type.
TEST_F(CsvWindowsTest, VCardsComeInMappedAndGoOutByTheChosenType)
{
    writeFile(u"phone.vcf"_s, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:山田;太郎;;;\r\nX-PHONETIC-LAST-NAME:ヤマダ\r\n"
                              "X-PHONETIC-FIRST-NAME:タロウ\r\nADR;TYPE=HOME:;;丸の内1-9-1;千代田区;東京都;100-0005;\r\n"
                              "TEL;TYPE=CELL:090-1234-5678\r\nEMAIL:taro@docomo.ne.jp\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nN:佐藤;花子;;;\r\nEND:VCARD\r\n");
    start();
    QWidget* dialog = importFrom(openChooserFromEntry(), u"phone.vcf"_s);
    ASSERT_TRUE(dialog) << dialogs.shown.join(u'\n').toStdString();
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(21)"_s)->text(), u"文字コード：vCard"_s);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"Label1(15)"_s)->text(), u"全2件"_s) << "the header line of field names is not counted";
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(0)"_s)->currentText(), u"N 姓"_s);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"Combo1(8)"_s)->currentText(), u"ADR 住所"_s);
    click(dialog, u"Command1"_s);
    const std::vector<qint64> ids = recordIds(db());
    ASSERT_EQ(ids.size(), 2u);
    const auto yamada = record(db(), ids[0]);
    EXPECT_EQ(text(yamada[u"ふりがな"_s]), u"やまだ たろう"_s);
    EXPECT_EQ(text(yamada[u"住所１"_s]), u"東京都千代田区丸の内1-9-1"_s);
    EXPECT_EQ(text(yamada[u"携帯電話"_s]), u"090-1234-5678"_s);

    deleteClosedWindows();
    QWidget* chooser = openChooserFromEntry();
    ASSERT_TRUE(chooser);
    dialogs.chooseTypeNext(2);
    exportTo(chooser, u"out"_s);
    const QByteArray cards = readFile(u"out.vcf"_s);
    EXPECT_TRUE(cards.contains("VERSION:4.0\r\n")) << cards.toStdString();
    EXPECT_TRUE(cards.contains(u"N;SORT-AS=\"やまだ,たろう\":山田;太郎;;;\r\n"_s.toUtf8())) << cards.toStdString();
    deleteClosedWindows();
    dialogs.chooseTypeNext(1);
    exportTo(openChooserFromEntry(), u"utf8"_s);
    const QByteArray csv = readFile(u"utf8.csv"_s);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" + u"佐藤,花子,"_s.toUtf8())) << csv.toStdString();
}

} // namespace
