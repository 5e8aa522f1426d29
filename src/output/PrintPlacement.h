#pragma once

#include "layouts/Millimetres.h"
#include "layouts/PostcardFace.h"
#include "roster/PrintProfiles.h"

#include <QPointF>
#include <QTransform>
#include <optional>

// Where a run's drawing lands on the paper: a point the layouts put at p twips
// from the paper's top-left corner prints at p × scale + the offset; font sizes
// and rectangles scale alike.
struct PrintPlacement {
    QPointF offsetMm;  // mm right and down
    double scale = 1;

    // From the layouts' twips to the paper's.
    QTransform toPaper() const
    {
        return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(offsetMm.x() * twipsPerMm, offsetMm.y() * twipsPerMm);
    }
};

inline PrintPlacement placementOf(const PrintProfile& profile)
{
    return {{profile.offset.right, profile.offset.down}, profile.scale / 100};
}

// The stock a print type prints on; none for the list's plain paper.
inline std::optional<ProfilePaper> stockOf(PrintType type)
{
    switch (type) {
    case PrintType::OfficialPostcard: return ProfilePaper::Postcard;
    case PrintType::NewYearCard: return ProfilePaper::NewYearCard;
    case PrintType::Labels: return ProfilePaper::Labels;
    case PrintType::List: break;
    }
    return std::nullopt;
}
