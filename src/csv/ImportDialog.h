#pragma once

#include "csv/CsvImport.h"
#include "postal/PostalCheck.h"
#include "ui/Boundary.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class Database;
class PostalIndex;
class PreviewModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

// "インポート設定": the file's lines in a preview (the columns composed of split
// fields last, tinted), ヘッダ有り, the file column feeding each import field
// and each addressing column, and the import that stores every line as
// a new record.
class ImportDialog : public QWidget {
    Q_OBJECT
public:
    // clearEntry empties the entry window before the import; changed is told after it.
    // The content's header, when it has one, is ticked and its columns mapped for
    // the user; the addressing shown first is the first one mapped.
    ImportDialog(Database& db, Dialogs& dialogs, PostalIndex& postal, const QString& path,
                 const CsvFileContent& content, std::function<void()> clearEntry, AfterChange changed);

    // ヘッダ有り's Click: the first line shown as a header and left out of the count.
    void applyHeaderSetting();
    // Ｏ　Ｋ: stores the lines, tells the result and closes.
    void import();

    // The file the lines were read from.
    QString path() const { return sourcePath; }

signals:
    // The import is done or abandoned: the chooser closes too.
    void finished();

private:
    void buildControls();
    void buildMapping(const ImportMapping& suggested);
    void buildAddressingMapping(const QStringList& columns);
    void explainComposed(int count);
    // The file column chosen for the field; -1: none.
    int fileColumn(ImportField field) const;
    int firstLine() const;
    // The imported lines whose postal code is unknown or disagrees with the address.
    struct PostalFindings {
        std::vector<PostalFinding> lines;
        int unknown = 0, disagreeing = 0;
    };
    void judgePostal(int line, PostalFindings& into) const;
    void offerPostalFindings(const PostalFindings& findings, QString done);

    Database& db;
    Boundary guard;
    PostalIndex& postal;
    const QString sourcePath;
    std::vector<QStringList> lines;
    std::function<void()> clearEntry;
    AfterChange changed;
    PreviewModel* preview;
    QLabel* countLabel = nullptr;
    QCheckBox* headerBox = nullptr;
    QTableView* previewGrid = nullptr;
    std::array<QComboBox*, importFieldCount> fieldBoxes{};  // Combo1(field), by ImportField
    QComboBox* addressingField = nullptr;   // the addressing column shown
    QComboBox* addressingSource = nullptr;  // its file column, after （なし）
    AddressingMapping addressingMapping;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progress = nullptr;
};
