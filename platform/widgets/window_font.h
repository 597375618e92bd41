#pragma once

#include <QFont>

namespace platform {

// The sans of the windows' descriptions ("MS Sans Serif", not on Linux) at a
// height in pixels; Liberation Sans stands in at the same heights.
QFont WindowFont(int pixelSize, bool bold = false);

// The narrower face of the same family, at the font's height and weight, for
// text that must fit the fields the windows were drawn with.
QFont NarrowFont(const QFont& font);

}  // namespace platform
