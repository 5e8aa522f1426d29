#pragma once

#include "roster/CardSelection.h"

#include <QString>

// The print panel's line on what the New Year history left out, worded to
// show whole in the panel's narrow column: 除外：喪中 2 件、じまい 1 件、対象外 4 件
// (対象外: outside the recipients chosen). For a run that follows the history
// and left nobody out it says so; for a plain run of the group it is empty.
QString leftOutNote(const LeftOut& left, const CardSelection& selection);
