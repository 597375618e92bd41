// Prints how many distinct pixel values a rectangle of an X window holds and
// a hash of its pixels, so that a shell test can tell whether a part of the
// real window was drawn or changed without reading any text; with "ink", a
// line of the rectangle's pixels a row, "#" where a pixel is darker than the
// middle grey (text on a light field) and "." elsewhere; with "contrast", the
// contrast ratio of the rectangle's ink (the pixel that stands furthest from the
// background) with its background (the colour most of its pixels show).
// Usage: window_pixels WINDOW X Y WIDTH HEIGHT [ink|contrast]

// Qt's headers before Xlib's, whose macros (Bool, Status) would break them.
#include <QColor>

#include "platform/widgets/colour_contrast.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

// The test servers' 24-bit TrueColor visual: red, green and blue bytes from the high one down.
QColor ColourOf(unsigned long pixel) {
  return QColor(static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff));
}

double InkContrast(XImage* image, unsigned width, unsigned height) {
  std::map<unsigned long, int> counts;
  for (unsigned row = 0; row < height; ++row) {
    for (unsigned column = 0; column < width; ++column) {
      ++counts[XGetPixel(image, static_cast<int>(column), static_cast<int>(row))];
    }
  }
  unsigned long background = counts.begin()->first;
  for (const auto& [pixel, count] : counts) {
    if (count > counts[background]) background = pixel;
  }
  double strongest = 1.0;
  for (const auto& entry : counts) {
    strongest = std::max(strongest, platform::ContrastRatio(ColourOf(entry.first), ColourOf(background)));
  }
  return strongest;
}

}  // namespace

int main(int argc, char** argv) {
  const bool ink = argc == 7 && std::strcmp(argv[6], "ink") == 0;
  const bool contrast = argc == 7 && std::strcmp(argv[6], "contrast") == 0;
  if (argc != 6 && !ink && !contrast) {
    std::fprintf(stderr, "usage: window_pixels WINDOW X Y WIDTH HEIGHT [ink|contrast]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_pixels: no display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  const auto width = static_cast<unsigned>(std::atoi(argv[4]));
  const auto height = static_cast<unsigned>(std::atoi(argv[5]));
  XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "window_pixels: cannot read the window\n");
    XCloseDisplay(display);
    return 1;
  }
  if (contrast) {
    std::printf("%.2f\n", InkContrast(image, width, height));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
  }
  if (ink) {
    for (unsigned row = 0; row < height; ++row) {
      for (unsigned column = 0; column < width; ++column) {
        const unsigned long pixel = XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
        const unsigned long luma =
            (299 * ((pixel >> 16) & 0xff) + 587 * ((pixel >> 8) & 0xff) + 114 * (pixel & 0xff));
        std::putchar(luma < 128 * 1000 ? '#' : '.');
      }
      std::putchar('\n');
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
  }
  std::set<unsigned long> values;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned row = 0; row < height; ++row) {
    for (unsigned column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
      values.insert(pixel);
      hash = (hash ^ pixel) * 1099511628211ull;
    }
  }
  std::printf("%zu %016llx\n", values.size(), static_cast<unsigned long long>(hash));
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
