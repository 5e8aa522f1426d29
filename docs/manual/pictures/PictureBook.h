#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QWidget;

// Why a picture was not made.
struct PictureError {
    QString message;
};

// The manual's pictures, each NAME.png in one folder: a window grabbed as it is
// shown, or a page of a PDF the program printed, rendered by pdftoppm. finish()
// writes pictures.tsv: each picture's name and the title of the window it
// shows ("PDF" for a printed page), so a test can tell each shows what it says.
class PictureBook {
public:
    explicit PictureBook(const QString& folder);

    void grab(QWidget* window, const QString& name);
    // Page `page` (1-based) of the PDF at `dpi` dots per inch.
    void printedPage(const QString& pdf, int page, int dpi, const QString& name);
    // Writes pictures.tsv; every name asked for must have been made.
    void finish(const QStringList& asked) const;

private:
    bool has(const QString& name) const;
    QString pathOf(const QString& name) const { return folder.filePath(name + QStringLiteral(".png")); }

    QDir folder;
    QList<std::pair<QString, QString>> made;  // name, title
};
