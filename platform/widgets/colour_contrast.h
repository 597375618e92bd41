#pragma once

#include <QColor>

namespace platform {

// The contrast ratio of two colours as the Web Content Accessibility Guidelines
// define it, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The colour nearest to ink, mixed toward black or white (whichever stands
// further from the background), that stands at least the given ratio from the
// background: ink itself when it does. Text needs 4.5, greyed text 3.
QColor Legible(const QColor& ink, const QColor& background, double ratio);

}  // namespace platform
