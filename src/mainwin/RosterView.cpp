/*
 * Sets the roster grid's column widths from the model's twip table, hides the ID column, and shows
 * a model read failure as a database error message.
 */
#include "mainwin/RosterView.h"

#include "mainwin/RosterModel.h"
#include "ui/Boundary.h"
#include "ui/Controls.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QTableView>

using namespace Qt::StringLiterals;

QTableView* makeRosterView(QWidget* window, const QString& name, const Place& place, RosterModel* model)
{
    QTableView* view = makeGridView(window, name, place, model);
    for (int column = 0; column < RosterRow::ColumnCount; ++column)
        view->setColumnWidth(column, twips(RosterModel::widthTwips(column)));
    view->setColumnHidden(RosterRow::Id, true);
    return view;
}

void reportReadFailures(RosterModel* model, const Boundary& guard)
{
    // The guard is captured by reference and must outlive this connection.
    QObject::connect(model, &RosterModel::readFailed, model, [&guard](const QString& message) {
        guard.report(DbError(message), u"名簿一覧を表示できませんでした。"_s);
    });
}
