#pragma once

#include <QString>

class Target;

enum class PrintType { OfficialPostcard, NewYearCard, Labels, List };

inline bool isPostcard(PrintType type)
{
    return type == PrintType::OfficialPostcard || type == PrintType::NewYearCard;
}

// The marks a postcard carries before printing, for the preview: the stamp
// frame, the addressee's seven postal code boxes, and the sender's seven (800
// twips higher on a New Year card).
void drawCardMarks(Target& target, PrintType type);

// Which row of postal code boxes a code goes in.
enum class PostalBoxes { Addressee, Sender };

// A postal code digit by digit in its row of boxes on the card of the type:
// the addressee's at 14 pt, the sender's at 11 pt.
void drawCardDigits(Target& target, PrintType type, PostalBoxes boxes, const QString& code);
