#include "platform/arithmetic/soft_float/soft_transcendental.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using platform::SoftExtended;
using platform::X87Bits;

// The x87 unit's own results (an AMD EPYC's), where they are the correctly
// rounded ones: the instructions reduce by the unit's pi, so near pi fsin
// gives -2^-64 where the library's sine gives the true value.
TEST(SoftTranscendental, GiveTheX87AndLibraryResults) {
  struct Row {
    const char* name;
    SoftExtended result;
    X87Bits bits;
  };
  const SoftExtended nearPi = 3.14159265358979323851L;
  const Row rows[] = {
      {"fsin 1", platform::X87Sin(1), {0x3ffe, 0xd76aa47848677021}},
      {"fcos 1", platform::X87Cos(1), {0x3ffe, 0x8a51407da8345c92}},
      {"fsin near pi", platform::X87Sin(nearPi), {0xbfbf, 0x8000000000000000}},
      {"fsin 10^6", platform::X87Sin(1e6), {0xbffd, 0xb332592b46c28c7f}},
      {"fsin 2^62", platform::X87Sin(0x1p62), {0xbffe, 0xb506a9dd559cf157}},
      {"fsincos near pi, sine", platform::X87SinCos(nearPi).Sin, {0xbfbf, 0x8000000000000000}},
      {"fpatan 1 1", platform::X87ArcTan(1, 1), {0x3ffe, 0xc90fdaa22168c235}},
      {"fpatan 1 -1", platform::X87ArcTan(1, -1), {0x4000, 0x96cbe3f9990e91a8}},
      {"fpatan +0 -0", platform::X87ArcTan(0.0, -0.0), {0x4000, 0xc90fdaa22168c235}},
      {"sinl near pi", platform::LibrarySin(nearPi), {0xbfbe, 0xece675d1fc8f8cbb}},
      {"sinl 10^22", platform::LibrarySin(1e22), {0xbffe, 0xda29d5bb5f9cb87d}},
      {"cosl 10^6", platform::LibraryCos(1e6), {0x3ffe, 0xefcefcc836996357}},
      {"tanl 1", platform::LibraryTan(1), {0x3fff, 0xc75922e5f71d2dc5}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.result.Bits(), row.bits);
  }
}

TEST(SoftTranscendental, UnreducedArgumentsAreLeftOrGiveNaN) {
  const SoftExtended huge = 0x1p63;
  EXPECT_EQ(platform::X87Sin(huge), huge);
  EXPECT_EQ(platform::X87Cos(-huge), -huge);
  EXPECT_TRUE(IsNaN(platform::X87Sin(SoftExtended::Infinity(false))));
  EXPECT_TRUE(IsNaN(platform::X87SinCos(SoftExtended::NaN()).Cos));
  EXPECT_TRUE(IsNaN(platform::LibraryTan(SoftExtended::Infinity(true))));
}

// The fast first approximation must never change a result: wherever it is
// used, it agrees with MPFR alone.
TEST(SoftTranscendental, FastPathAgreesWithMpfrAlone) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const double scale = std::ldexp(1.0, static_cast<int>(random() % 40) - 20);
    const SoftExtended x = SoftExtended(unit(random) * scale) * (1 + SoftExtended(unit(random)) * 0x1p-52);
    const auto fast = platform::X87SinCos(x);
    const auto exact = platform::X87SinCosByMpfr(x);
    ASSERT_EQ(fast.Sin.Bits(), exact.Sin.Bits()) << static_cast<double>(x);
    ASSERT_EQ(fast.Cos.Bits(), exact.Cos.Bits()) << static_cast<double>(x);
    ASSERT_EQ(platform::X87Sin(x).Bits(), exact.Sin.Bits()) << static_cast<double>(x);
    ASSERT_EQ(platform::X87Cos(x).Bits(), exact.Cos.Bits()) << static_cast<double>(x);
  }
}

// Arguments at and beside the halves between the fast path's table points
// j / 256, where the nearest point is chosen, and a few others.
TEST(SoftTranscendental, FastPathAgreesWithMpfrAloneBetweenTablePoints) {
  const SoftExtended arguments[] = {
      0x1p-9L - 0x1p-62L,
      0x1p-9L - 0x1p-63L,
      0x1p-9L,
      0x1p-9L + 0x1p-62L,
      -(0x1p-9L - 0x1p-62L),
      0x3p-9L - 0x1p-61L,
      0x3p-9L,
      0x3p-9L + 0x1p-61L,
      0x1p-10L,
      0x1.9p-2L - 0x1p-56L,
  };
  for (const SoftExtended x : arguments) {
    SCOPED_TRACE(static_cast<double>(x));
    const auto exact = platform::X87SinCosByMpfr(x);
    EXPECT_EQ(platform::X87SinCos(x).Sin.Bits(), exact.Sin.Bits());
    EXPECT_EQ(platform::X87SinCos(x).Cos.Bits(), exact.Cos.Bits());
    EXPECT_EQ(platform::X87Sin(x).Bits(), exact.Sin.Bits());
    EXPECT_EQ(platform::X87Cos(x).Bits(), exact.Cos.Bits());
  }
}

}  // namespace
