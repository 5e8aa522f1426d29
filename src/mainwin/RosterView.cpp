#include "mainwin/RosterView.h"

#include "mainwin/RosterModel.h"
#include "ui/Controls.h"
#include "ui/TextTable.h"
#include "ui/Twips.h"

#include <QTableView>

QTableView* makeRosterView(QWidget* window, const QString& name, const Place& place, RosterModel* model)
{
    QTableView* view = makeGridView(window, name, place, model);
    for (int column = 0; column < RosterRow::ColumnCount; ++column)
        view->setColumnWidth(column, twips(RosterModel::widthTwips(column)));
    view->setColumnHidden(RosterRow::Id, true);
    return view;
}
