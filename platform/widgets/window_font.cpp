/*
 * Builds the windows' fonts; the narrow one is a copy with only the family renamed, so height and
 * weight carry over.
 */
#include "platform/widgets/window_font.h"

namespace platform {

QFont WindowFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont NarrowFont(const QFont& font) {
  QFont narrow = font;
  narrow.setFamily(font.family() + QStringLiteral(" Narrow"));
  return narrow;
}

}  // namespace platform
