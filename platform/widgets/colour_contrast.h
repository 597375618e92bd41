#pragma once

#include <QColor>
#include <QPalette>

namespace platform {

// The contrast ratios every text and every mark or frame is drawn with: 4.5 and
// 3 as the guidelines ask, text with room for the lighter stems of small
// smoothed glyphs.
inline constexpr double kTextContrast = 5.0;
inline constexpr double kMarkContrast = 3.0;

// The contrast ratio of two colours as the Web Content Accessibility Guidelines
// define it, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The colour nearest to ink, mixed toward black or white (whichever stands
// further from the background), that stands at least the given ratio from the
// background: ink itself when it does. Text needs 4.5, marks and frames 3.
QColor Legible(const QColor& ink, const QColor& background, double ratio);

// The palette with every text at least 4.5:1 from the background it is drawn
// on, in the active and the inactive window: text on fields, on the window and
// on buttons, and the highlight deepened or lightened under selected text.
QPalette LegiblePalette(QPalette palette);

}  // namespace platform
