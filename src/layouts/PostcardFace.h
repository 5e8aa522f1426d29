#pragma once

class Target;

enum class PrintType { OfficialPostcard, NewYearCard, Labels, List };

inline bool isPostcard(PrintType type)
{
    return type == PrintType::OfficialPostcard || type == PrintType::NewYearCard;
}

// draw: the marks a postcard carries before printing, for the preview: the
// stamp frame, the addressee's seven postal code boxes, and the sender's seven
// (800 twips higher on a New Year card). Every coordinate times the scale.
void draw(Target& target, double scale, PrintType type);
