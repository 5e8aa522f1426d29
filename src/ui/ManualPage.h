#pragma once

#include <QString>
#include <optional>

class QWidget;

// The pages of the manual that windows open at F1.
enum class ManualPage { GettingStarted, Entry, Groups, ImportExport, Printing, NewYear, PostalData, Password };

// The page's file in the manual's folder: "entry.html".
QString manualFileName(ManualPage page);

// Declares the window's page, once where the window is built. Windows and
// message boxes opened as its children without a page of their own share it.
void setManualPage(QWidget* window, ManualPage page);

// The page of the widget or of the nearest of its parents that declares one.
std::optional<ManualPage> manualPageOf(const QWidget* widget);
