#pragma once

// Twips in a millimetre: 1440 to the inch, 25.4 mm to the inch.
constexpr double twipsPerMm = 1440 / 25.4;

// The label sheet geometry's millimetre: 57.143 twips, 0.8 % longer than a true
// one, as label sheets have always been laid out; kept so that labels print
// where they always have.
constexpr double labelTwipsPerMm = 57.143;

// What a printer leaves unprinted at the paper's edges.
constexpr double printerMargin = 3 * twipsPerMm;
