#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <iconv.h>

// A tiny pair of postal dictionaries in the real files' format and encoding
// (EUC-JIS-2004), in a folder of its own.
class PostalFixture {
public:
    PostalFixture()
    {
        write(u"SKK-JISYO.zipcode",
              u";; -*- coding: euc-jis-2004; -*-\n;; Time-stamp: <04 May 2022>\n;; okuri-nasi entries.\n"
              u"0010010 /北海道札幌市北区北十条西/\n"
              u"0030022 /北海道札幌市白石区南郷通/北海道札幌市白石区南郷通南/\n"
              u"1000013 /東京都千代田区霞が関/\n"
              u"5300001 /大阪府大阪市北区梅田/\n"
              u"0611373 /北海道石狩市厚田区大字厚田/\n"
              u"2600001 /千葉県千葉市中央区都町/\n"
              u"4000031 /山梨県甲府市丸の内/\n"
              u"6008411 /京都府京都市下京区水銀屋町/\n"
              u"9800805 /宮城県仙台市青葉区十番丁/\n"
              u"3212425 /栃木県日光市小百/\n"
              u"3212426 /栃木県日光市小百鳥屋下/\n");
        write(u"SKK-JISYO.office.zipcode",
              u";; okuri-nasi entries.\n0018501 /学校法人　創成学園 @ 北海道札幌市北区北二十九条西２丁目１番１号/\n"
              u"1628801 /防衛省 @ 東京都新宿区市谷本村町５\u2212１/\n");
    }
    QString folder() const { return dir.path(); }

private:
    void write(const char16_t* name, const char16_t* text)
    {
        QByteArray in = QString::fromUtf16(text).toUtf8();
        QByteArray out(in.size() * 2, Qt::Uninitialized);
        iconv_t cd = iconv_open("EUC-JISX0213", "UTF-8");
        char* src = in.data();
        size_t srcLeft = size_t(in.size());
        char* dst = out.data();
        size_t dstLeft = size_t(out.size());
        iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        iconv_close(cd);
        out.truncate(out.size() - qsizetype(dstLeft));
        QFile f(dir.filePath(QString::fromUtf16(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(out);
    }

    QTemporaryDir dir;
};
