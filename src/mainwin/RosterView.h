#pragma once

#include <QString>

class QTableView;
class QWidget;
class Boundary;
class RosterModel;
struct Place;

// A roster list as the main window shows it: the fourteen columns with their
// titles and widths, the ID column hidden, one row chosen at a time, read only.
QTableView* makeRosterView(QWidget* window, const QString& name, const Place& place, RosterModel* model);

// A page of the list that could not be read is reported in a message box over the window.
void reportReadFailures(RosterModel* model, const Boundary& guard);
