/*
 * Measures how far two colours stand apart and, where that is too little, moves one of them in
 * small steps toward black or white. LegiblePalette passes pairs of palette colours to Legible,
 * which tests each mix with ContrastRatio. The functions work on values and share no state.
 */
#include "platform/widgets/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kMixSteps = 64;

// Relative luminance of an sRGB colour (WCAG 2.x).
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Legible(const QColor& ink, const QColor& background, double ratio) {
  const QColor end = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                         ? QColor(Qt::black)
                         : QColor(Qt::white);
  // Step 0 is ink unchanged and step 64 is the end colour, so the first mix that passes is the
  // least change.
  for (int step = 0; step <= kMixSteps; ++step) {
    const QColor mixed = Mixed(ink, end, static_cast<double>(step) / kMixSteps);
    if (ContrastRatio(mixed, background) >= ratio) return mixed;
  }
  // Reached when even the end colour falls short: at a background luminance of 0.18 black and
  // white both give about 4.6, less than kTextContrast.
  return end;
}

QPalette LegiblePalette(QPalette palette) {
  // Text on a background, and the background to change where the text is the palette's fixed ink.
  struct Pair {
    QPalette::ColorRole Text;
    QPalette::ColorRole Background;
    bool ChangesBackground;
  };
  constexpr Pair kPairs[] = {{QPalette::Text, QPalette::Base, false},
                             {QPalette::WindowText, QPalette::Window, false},
                             {QPalette::ButtonText, QPalette::Button, false},
                             {QPalette::HighlightedText, QPalette::Highlight, true}};
  // Colours of the disabled group stay as they came.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const Pair& pair : kPairs) {
      const QColor text = palette.color(group, pair.Text);
      const QColor background = palette.color(group, pair.Background);
      if (pair.ChangesBackground) {
        palette.setColor(group, pair.Background, Legible(background, text, kTextContrast));
      } else {
        palette.setColor(group, pair.Text, Legible(text, background, kTextContrast));
      }
    }
  }
  return palette;
}

}  // namespace platform
