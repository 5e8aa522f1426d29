#pragma once

#include <QString>

class Target;

// Whether the cursor goes on after the text (printText) or to the next line (printLine).
enum class LineEnd { Continue, NextLine };

// Prints the text at the cursor as printText or printLine would; a text whose
// ink would run past right (twips) is first condensed (narrower glyphs, down to
// 80 %), then set smaller (down to 70 % of the size, centred on its line); what
// still does not fit runs on past right. The cursor moves as for the text at
// the current size: the next line stays where it would be.
void printFitted(Target& target, const QString& text, double right, LineEnd end);
