/*
 * Makes the manual's PNG pictures in one folder and keeps each one's name and title in made, in
 * the order made. grab and printedPage add an entry only once the PNG has been written. finish
 * refuses to write pictures.tsv unless every name asked for is in made. Every failure throws
 * PictureError carrying the name or path.
 */
#include "pictures/PictureBook.h"

#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QSaveFile>
#include <QWidget>

using namespace Qt::StringLiterals;

PictureBook::PictureBook(const QString& path) : folder(path)
{
    // mkpath(".") creates the folder and its parents, and succeeds if the folder already exists.
    if (!folder.mkpath(u"."_s))
        throw PictureError{u"フォルダを作れません: "_s + path};
}

void PictureBook::grab(QWidget* window, const QString& name)
{
    if (!window || !window->isVisible())
        throw PictureError{name + u": 画面が開いていません"_s};
    const QPixmap picture = window->grab();
    // A null grab or a failed save throws before the name is recorded, so finish reports it as
    // missing.
    if (picture.isNull() || !picture.save(pathOf(name), "PNG"))
        throw PictureError{name + u": 書き出せません: "_s + pathOf(name)};
    made.append({name, window->windowTitle()});
}

void PictureBook::printedPage(const QString& pdf, int page, int dpi, const QString& name)
{
    QProcess render;
    const QString pageText = QString::number(page);
    // -f and -l name the same page, so only that page is rendered. -singlefile writes NAME.png
    // without a page suffix, the path pathOf checks.
    render.start(QStringLiteral(PDFTOPPM_PATH), {u"-png"_s, u"-r"_s, QString::number(dpi), u"-f"_s, pageText, u"-l"_s, pageText,
                                                 u"-singlefile"_s, pdf, folder.filePath(name)});
    const bool finished = render.waitForFinished(60000);
    // A zero exit alone is not taken as success; the PNG must also exist.
    if (!finished || render.exitStatus() != QProcess::NormalExit || render.exitCode() != 0 || !QFileInfo::exists(pathOf(name)))
        throw PictureError{name + u": pdftoppm が "_s + pdf + u" を描けません: "_s +
                           QString::fromLocal8Bit(render.readAllStandardError()) + render.errorString()};
    made.append({name, u"PDF"_s});
}

bool PictureBook::has(const QString& name) const
{
    // A linear search by name. A name made twice appears twice in made and in pictures.tsv.
    return std::any_of(made.begin(), made.end(), [&](const auto& m) { return m.first == name; });
}

void PictureBook::finish(const QStringList& asked) const
{
    QStringList missing;
    for (const QString& name : asked) {
        if (!has(name))
            missing << name;
    }
    if (!missing.isEmpty())
        throw PictureError{u"この絵を作る手順がありません: "_s + missing.join(u", "_s)};
    QString table;
    for (const auto& [name, title] : made)
        table += name + u'\t' + title + u'\n';
    QSaveFile file(folder.filePath(u"pictures.tsv"_s));
    // QSaveFile replaces pictures.tsv only on commit, so a failed write leaves any earlier table
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(table.toUtf8()) < 0 || !file.commit())
        throw PictureError{file.fileName() + u": "_s + file.errorString()};
}
