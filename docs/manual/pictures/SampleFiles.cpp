/*
 * Writes the sample import files through write, which saves each one with QSaveFile, throws
 * PictureError if the open, write or commit fails, and returns the written path.
 */
#include "pictures/SampleFiles.h"

#include "pictures/PictureBook.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw PictureError{file.fileName() + u": "_s + file.errorString()};
    return file.fileName();
}

} // namespace

QString writeSampleCsv(const QDir& folder)
{
    const QString text =
        u"姓,名,セイ,メイ,郵便番号,住所,建物名,電話番号,メールアドレス\r\n"
        u"山本,拓也,ヤマモト,タクヤ,170-0013,東京都豊島区東池袋一丁目2-3,,03-3981-1234,takuya.y@example.jp\r\n"
        u"井上,美咲,イノウエ,ミサキ,272-0021,千葉県市川市八幡二丁目5-8,コーポ八幡102,047-333-4567,misaki.i@example.jp\r\n"
        u"木村,大樹,キムラ,ダイキ,330-0846,埼玉県さいたま市大宮区大門町三丁目1-1,,048-641-2345,\r\n"_s;
    // The three UTF-8 bytes of a byte order mark go before the text.
    return write(folder, u"会員名簿.csv"_s, "\xEF\xBB\xBF" + text.toUtf8());
}

QString writeJapanPostFile(const QDir& folder, int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        const QString line = u"13101,\"100  \",\"%1\",\"トウキョウト\",\"チヨダク\",\"ミホンチョウ\",\"東京都\",\"千代田区\","
                             u"\"見本町%2丁目\",0,0,1,0,0,0\r\n"_s;
        // Codes run 1000000 + i and towns 見本町 i % 9 + 1 丁目, so lines = 3 gives 1000000..1000002 in
        // towns 1 to 3.
        bytes += line.arg(1000000 + i).arg(i % 9 + 1).toUtf8();
    }
    return write(folder, u"utf_ken_all.csv"_s, bytes);
}
