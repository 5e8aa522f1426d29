#pragma once

#include "roster/PrintProfiles.h"

// Runs print 標準 with this offset at 100 %, as the print settings would store it.
inline void setStandardOffset(Database& db, const OffsetMm& offset)
{
    saveProfile(db, {standardProfile, offset, 100, ProfilePaper::All, std::nullopt});
}
