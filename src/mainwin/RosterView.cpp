#include "mainwin/RosterView.h"

#include "mainwin/RosterModel.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QTableView>

QTableView* makeRosterView(QWidget* window, const QString& name, const Place& place, RosterModel* model)
{
    auto* view = new QTableView(window);
    view->setObjectName(name);
    placeTwips(view, place.left, place.top, place.width, place.height);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);  // Tab leaves the list for the next control
    view->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < RosterRow::ColumnCount; ++column)
        view->setColumnWidth(column, twips(RosterModel::widthTwips(column)));
    view->setColumnHidden(RosterRow::Id, true);
    return view;
}
