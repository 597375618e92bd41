// soft_float_x87_check [COUNT [SEED]]: the software extended format against
// this CPU's x87 unit, COUNT random operands (or pairs) for each operation.
// Arithmetic, fmod, the square root, the conversions and the comparisons must agree
// bit for bit (every NaN counts as one value: nothing but its being NaN can be
// seen); the transcendental instructions and the library's functions, which
// are not always correctly rounded, must lie within one unit in the last place
// of the model (two for tanl, as the library documents), and the share that
// agrees exactly is shown. Exits 1 on any disagreement. Builds only where
// there is an x87 unit.

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/arithmetic/soft_float/soft_extended.h"
#include "platform/arithmetic/soft_float/soft_transcendental.h"
#include "platform/arithmetic/x87_instructions.h"

namespace {

using platform::SoftExtended;
using platform::X87Bits;

X87Bits BitsOf(long double x) {
  X87Bits bits;
  std::memcpy(&bits.Significand, &x, sizeof bits.Significand);
  std::memcpy(&bits.SignAndExponent, reinterpret_cast<const char*>(&x) + sizeof bits.Significand,
              sizeof bits.SignAndExponent);
  return bits;
}

long double FromBits(X87Bits bits) {
  long double x = 0;
  std::memcpy(&x, &bits.Significand, sizeof bits.Significand);
  std::memcpy(reinterpret_cast<char*>(&x) + sizeof bits.Significand, &bits.SignAndExponent,
              sizeof bits.SignAndExponent);
  return x;
}

bool IsNaNBits(X87Bits bits) {
  return (bits.SignAndExponent & 0x7FFF) == 0x7FFF && (bits.Significand << 1) != 0;
}

bool SameBits(X87Bits a, X87Bits b) { return a == b || (IsNaNBits(a) && IsNaNBits(b)); }

std::string Hex(X87Bits bits) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, bits.SignAndExponent, bits.Significand);
  return text;
}

// Conversion toward zero; the unit's integer indefinite out of range.
std::int64_t NativeTruncate(long double x) {
  std::int64_t result;
  asm("fisttpll %0" : "=m"(result) : "t"(x) : "st");
  return result;
}

// Operands from every region of the format, each sign, the special values,
// and values made to sit on a rounding boundary.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  long double Next() {
    const bool negative = Bit();
    X87Bits bits;
    switch (Below(12)) {
      case 0:
      case 1:
      case 2:  // ordinary
        bits = {static_cast<std::uint16_t>(16383 - 40 + Below(81)), Significand()};
        break;
      case 3:  // huge: products and sums leave the range
        bits = {static_cast<std::uint16_t>(32766 - Below(80)), Significand()};
        break;
      case 4:  // tiny: products go subnormal or to zero
        bits = {static_cast<std::uint16_t>(1 + Below(80)), Significand()};
        break;
      case 5:  // subnormal
        bits = {0, Significand() >> (1 + Below(63))};
        break;
      case 6: {  // a double, as the stored quantities are, near the double's own range limits at times
        const int exponent = Bit() ? static_cast<int>(Below(80)) - 40 : static_cast<int>(Below(2200)) - 1100;
        const long double value = std::ldexp(static_cast<double>(random_() >> 11) * 0x1p-53, exponent);
        bits = BitsOf(value);
        break;
      }
      case 7: {  // an integer, sometimes near the 64-bit limits
        const int width = static_cast<int>(Below(65));
        const std::uint64_t magnitude = width == 0 ? 0 : random_() >> (64 - width);
        bits = BitsOf(static_cast<long double>(magnitude));
        break;
      }
      case 8: {  // a rounding boundary for double, for an integer or for the significand
        std::uint64_t significand = Significand();
        const int kind = static_cast<int>(Below(3));
        if (kind == 0)
          significand = (significand & ~std::uint64_t{0x7FF}) | (Bit() ? 0x400 : 0x3FF + 2 * Bit());
        bits = {static_cast<std::uint16_t>(16383 + Below(64)), significand};
        if (kind == 1) bits = BitsOf(std::trunc(FromBits(bits)) + 0.5L);
        if (kind == 2) bits.Significand |= 1;
        break;
      }
      case 9:
        bits = Special();
        break;
      default:  // anywhere at all
        bits = {static_cast<std::uint16_t>(1 + Below(32766)), Significand()};
        break;
    }
    if (negative) bits.SignAndExponent |= 0x8000;
    return FromBits(bits);
  }

  // A second operand, sometimes close to the first, to make a sum cancel.
  long double Partner(long double first) {
    if (Below(5) == 0) {
      const long double nudge =
          std::ldexp(static_cast<long double>(static_cast<std::int64_t>(random_() % 2001) - 1000),
                     -static_cast<int>(Below(70)));
      return -first * (1 + nudge);
    }
    return Next();
  }

  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  bool Bit() { return (random_() & 1) != 0; }
  std::uint64_t Significand() { return random_() | (std::uint64_t{1} << 63); }
  std::mt19937_64& Engine() { return random_; }

 private:
  X87Bits Special() {
    const X87Bits specials[] = {
        {0, 0},                                  // zero
        {0x7FFF, std::uint64_t{1} << 63},        // infinity
        {0x7FFF, 0xC000000000000000},            // NaN
        {0x7FFE, ~std::uint64_t{0}},             // the largest finite
        {1, std::uint64_t{1} << 63},             // the smallest normal
        {0, 1},                                  // the smallest subnormal
        {0, ~std::uint64_t{0} >> 1},             // the largest subnormal
        {16383, std::uint64_t{1} << 63},         // one
        {16383 + 63, std::uint64_t{1} << 63},    // 2^63
        {16383 + 1023, ~std::uint64_t{0}},       // just above the largest double
        {16383 - 1075, std::uint64_t{1} << 63},  // half the smallest subnormal double
        {16383 - 1074, 0xC000000000000000},      // one and a half smallest subnormal doubles
        {16383 + 1023, 0xFFFFFFFFFFFFFC00},      // the double's overflow boundary
        {16383 + 62, 0xFFFFFFFFFFFFFFFF},        // just below 2^63
    };
    return specials[Below(std::size(specials))];
  }

  std::mt19937_64 random_;
};

struct Tally {
  explicit Tally(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::int64_t Count = 0;
  std::int64_t Exact = 0;
  std::int64_t WithinUlps = 0;  // of the allowed distance
  int AllowedUlps = 1;
  std::vector<std::string> Examples;

  void Note(bool same, const std::string& what) {
    ++Count;
    if (same) {
      ++Exact;
    } else if (Examples.size() < 5) {
      Examples.push_back(what);
    }
  }
};

// The position of a finite value among all values of its sign, so that
// neighbours differ by one.
unsigned __int128 Ordinal(X87Bits bits) {
  const int biased = bits.SignAndExponent & 0x7FFF;
  if (biased == 0) return bits.Significand;
  return (static_cast<unsigned __int128>(biased) << 63) + (bits.Significand - (std::uint64_t{1} << 63));
}

// Distance in units in the last place; 3 stands for anything larger.
int UlpDistance(X87Bits a, X87Bits b) {
  if (SameBits(a, b)) return 0;
  if (IsNaNBits(a) || IsNaNBits(b) || (a.SignAndExponent >> 15) != (b.SignAndExponent >> 15)) {
    const bool bothZero = ((a.SignAndExponent & 0x7FFF) | a.Significand) == 0 &&
                          ((b.SignAndExponent & 0x7FFF) | b.Significand) == 0;
    return bothZero ? 1 : 3;
  }
  const auto x = Ordinal(a);
  const auto y = Ordinal(b);
  const auto distance = x > y ? x - y : y - x;
  return distance > 2 ? 3 : static_cast<int>(distance);
}

void NoteBits(Tally& tally, X87Bits native, X87Bits model, const std::string& operands) {
  tally.Note(SameBits(native, model), operands + ": x87 " + Hex(native) + ", model " + Hex(model));
}

void NoteWithinUlp(Tally& tally, X87Bits native, X87Bits model, const std::string& operands) {
  const int distance = UlpDistance(native, model);
  if (distance <= tally.AllowedUlps) ++tally.WithinUlps;
  ++tally.Count;
  if (distance == 0) {
    ++tally.Exact;
  } else if (distance > tally.AllowedUlps && tally.Examples.size() < 5) {
    tally.Examples.push_back(operands + ": x87 " + Hex(native) + ", model " + Hex(model));
  }
}

std::string Show(long double x) { return Hex(BitsOf(x)); }

using Binary = std::function<long double(long double, long double)>;
using SoftBinary = std::function<SoftExtended(SoftExtended, SoftExtended)>;

Tally CheckBinary(const char* name, const Binary& native, const SoftBinary& model, std::int64_t count,
                  Operands& operands) {
  Tally tally{name};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = operands.Next();
    const long double b = operands.Partner(a);
    NoteBits(tally, BitsOf(native(a, b)), model(a, b).Bits(), Show(a) + " " + Show(b));
  }
  return tally;
}

Tally CheckComparisons(std::int64_t count, Operands& operands) {
  Tally tally{"comparisons"};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = operands.Next();
    const long double b = operands.Below(4) == 0 ? a : operands.Partner(a);
    const SoftExtended x = a;
    const SoftExtended y = b;
    const bool same = (a < b) == (x < y) && (a <= b) == (x <= y) && (a > b) == (x > y) &&
                      (a >= b) == (x >= y) && (a == b) == (x == y) && (a != b) == (x != y);
    tally.Note(same, Show(a) + " " + Show(b));
  }
  return tally;
}

Tally CheckConversions(std::int64_t count, Operands& operands) {
  Tally tally{"conversions"};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = operands.Next();
    const SoftExtended x = a;
    // Extended to double and back, to and from 64-bit and 32-bit integers.
    const double nativeDouble = static_cast<double>(a);
    const double modelDouble = static_cast<double>(x);
    const bool sameDouble = std::memcmp(&nativeDouble, &modelDouble, sizeof nativeDouble) == 0 ||
                            (std::isnan(nativeDouble) && std::isnan(modelDouble));
    const bool sameFromDouble = SameBits(BitsOf(nativeDouble), SoftExtended(nativeDouble).Bits());
    const bool sameTruncation = NativeTruncate(a) == static_cast<std::int64_t>(x);
    const auto integer = static_cast<std::int64_t>(operands.Engine()());
    const auto small = static_cast<std::int32_t>(integer);
    const bool sameFromInteger =
        SameBits(BitsOf(static_cast<long double>(integer)), SoftExtended(integer).Bits()) &&
        SameBits(BitsOf(static_cast<long double>(small)), SoftExtended(small).Bits());
    const bool sameBits = SameBits(BitsOf(a), x.Bits());
    tally.Note(sameDouble && sameFromDouble && sameTruncation && sameFromInteger && sameBits,
               Show(a) + " (integer " + std::to_string(integer) + ")");
  }
  return tally;
}

// The faults of the arithmetic's rules, the same rules applied to each kind of
// number: storing a NaN or what becomes an infinity, dividing by zero, the
// square root below zero or of NaN, truncating outside 64 bits.
template <class Real>
std::string StoreOutcome(Real value) {
  const auto stored = static_cast<double>(value);
  if (std::isnan(stored)) return "invalid";
  if (std::isinf(stored)) return "overflow";
  std::uint64_t bits;
  std::memcpy(&bits, &stored, sizeof bits);
  return std::to_string(bits);
}

template <class Real>
std::string FaultOutcomes(Real a, Real b) {
  const Real limit = 0x1p63L;
  std::string outcome = StoreOutcome(a);
  outcome += b == 0 ? " zero-divide" : " " + StoreOutcome(a / b);
  outcome += a < 0 || !(a == a) ? " invalid" : " ok";
  outcome += !(a > -limit - 1 && a < limit) ? " invalid" : " " + std::to_string(static_cast<std::int64_t>(a));
  return outcome;
}

Tally CheckFaults(std::int64_t count, Operands& operands) {
  Tally tally{"faults"};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = operands.Next();
    const long double b = operands.Partner(a);
    const std::string native = FaultOutcomes<long double>(a, b);
    const std::string model = FaultOutcomes<SoftExtended>(a, b);
    tally.Note(native == model, Show(a) + " " + Show(b) + ": x87 " + native + ", model " + model);
  }
  return tally;
}

// Arguments for the transcendental functions: where the programs use them,
// near the quadrant boundaries of the x87 reduction, far out, and tiny.
long double TrigArgument(Operands& operands) {
  std::uniform_real_distribution<double> unit(-1, 1);
  const double u = unit(operands.Engine());
  const long double fill = static_cast<long double>(operands.Engine()() >> 11) * 0x1p-53L;
  switch (operands.Below(6)) {
    case 0:
      return u * 0.78L * (1 + fill * 0x1p-52L);
    case 1:
      return u * 40 * (1 + fill * 0x1p-52L);
    case 2:
      return u * 1e6L * (1 + fill * 0x1p-52L);
    case 3:
      return std::ldexp(u, static_cast<int>(operands.Below(63))) * (1 + fill * 0x1p-52L);
    case 4: {  // near a multiple of the half pi
      const auto k = static_cast<long double>(operands.Below(2000)) - 1000;
      return k * 1.5707963267948966192L + std::ldexp(u, -static_cast<int>(operands.Below(60)));
    }
    default:
      return std::ldexp(u, -static_cast<int>(operands.Below(16400)));
  }
}

using Unary = std::function<long double(long double)>;
using SoftUnary = std::function<SoftExtended(SoftExtended)>;

Tally CheckTranscendental(const char* name, const Unary& native, const SoftUnary& model, std::int64_t count,
                          Operands& operands, const std::function<long double(Operands&)>& argument,
                          int allowedUlps = 1) {
  Tally tally{name};
  tally.AllowedUlps = allowedUlps;
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = argument(operands);
    NoteWithinUlp(tally, BitsOf(native(a)), model(a).Bits(), Show(a));
  }
  return tally;
}

struct SinCosTallies {
  Tally Sin;
  Tally Cos;
};

SinCosTallies CheckSinCos(std::int64_t count, Operands& operands,
                          const std::function<long double(Operands&)>& argument) {
  SinCosTallies tallies{Tally("fsincos sin"), Tally("fsincos cos")};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double a = argument(operands);
    const auto native = platform::X87SinCos(a);
    const auto model = platform::X87SinCos(SoftExtended(a));
    NoteWithinUlp(tallies.Sin, BitsOf(native.Sin), model.Sin.Bits(), Show(a));
    NoteWithinUlp(tallies.Cos, BitsOf(native.Cos), model.Cos.Bits(), Show(a));
  }
  return tallies;
}

long double ArcTanArgument(Operands& operands) {
  return operands.Below(3) == 0 ? operands.Next() : TrigArgument(operands);
}

Tally CheckArcTan2(std::int64_t count, Operands& operands) {
  Tally tally{"atan2 (fpatan)"};
  for (std::int64_t i = 0; i < count; ++i) {
    const long double y = ArcTanArgument(operands);
    const long double x = operands.Below(4) == 0 ? operands.Next() : TrigArgument(operands);
    NoteWithinUlp(tally, BitsOf(platform::X87ArcTan(y, x)),
                  platform::X87ArcTan(SoftExtended(y), SoftExtended(x)).Bits(), Show(y) + " " + Show(x));
  }
  return tally;
}

bool Report(const Tally& tally, bool bitForBit) {
  const std::int64_t failures = bitForBit ? tally.Count - tally.Exact : tally.Count - tally.WithinUlps;
  if (bitForBit) {
    std::printf("%-16s %10" PRId64 " operands, %" PRId64 " differ\n", tally.Name.c_str(), tally.Count,
                failures);
  } else {
    std::printf("%-16s %10" PRId64 " operands, %" PRId64 " beyond %d ulp, %.4f%% exact\n", tally.Name.c_str(),
                tally.Count, failures, tally.AllowedUlps,
                100.0 * static_cast<double>(tally.Exact) / static_cast<double>(tally.Count));
  }
  for (const auto& example : tally.Examples) std::printf("    %s\n", example.c_str());
  return failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t count = argc > 1 ? std::stoll(argv[1]) : 100000;
  const std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
  Operands operands(seed);
  bool agree = true;

  using platform::SoftExtended;
  agree &= Report(CheckBinary(
                      "add", [](long double a, long double b) { return a + b; },
                      [](SoftExtended a, SoftExtended b) { return a + b; }, count, operands),
                  true);
  agree &= Report(CheckBinary(
                      "subtract", [](long double a, long double b) { return a - b; },
                      [](SoftExtended a, SoftExtended b) { return a - b; }, count, operands),
                  true);
  agree &= Report(CheckBinary(
                      "multiply", [](long double a, long double b) { return a * b; },
                      [](SoftExtended a, SoftExtended b) { return a * b; }, count, operands),
                  true);
  agree &= Report(CheckBinary(
                      "divide", [](long double a, long double b) { return a / b; },
                      [](SoftExtended a, SoftExtended b) { return a / b; }, count, operands),
                  true);
  agree &= Report(CheckBinary(
                      "fmod", [](long double a, long double b) { return std::fmod(a, b); },
                      [](SoftExtended a, SoftExtended b) { return platform::FMod(a, b); }, count, operands),
                  true);
  agree &= Report(CheckBinary(
                      "square root", [](long double a, long double) { return platform::X87Sqrt(a); },
                      [](SoftExtended a, SoftExtended) { return platform::X87Sqrt(a); }, count, operands),
                  true);
  agree &= Report(CheckConversions(count, operands), true);
  agree &= Report(CheckComparisons(count, operands), true);
  agree &= Report(CheckFaults(count, operands), true);

  const auto inX87Range = [](Operands& o) {
    long double x;
    do x = TrigArgument(o);
    while (!(std::fabs(x) < 0x1p63L));
    return x;
  };
  agree &= Report(CheckTranscendental(
                      "sin (fsin)", [](long double x) { return platform::X87Sin(x); },
                      [](SoftExtended x) { return platform::X87Sin(x); }, count, operands, inX87Range),
                  false);
  agree &= Report(CheckTranscendental(
                      "cos (fcos)", [](long double x) { return platform::X87Cos(x); },
                      [](SoftExtended x) { return platform::X87Cos(x); }, count, operands, inX87Range),
                  false);
  const auto [sinOfPair, cosOfPair] = CheckSinCos(count, operands, inX87Range);
  agree &= Report(sinOfPair, false);
  agree &= Report(cosOfPair, false);
  agree &=
      Report(CheckTranscendental(
                 "atan (fpatan)", [](long double x) { return platform::X87ArcTan(x, 1.0L); },
                 [](SoftExtended x) { return platform::X87ArcTan(x, 1); }, count, operands, ArcTanArgument),
             false);
  agree &= Report(CheckArcTan2(count, operands), false);
  const auto anywhere = [](Operands& o) { return o.Below(2) == 0 ? o.Next() : TrigArgument(o); };
  agree &= Report(CheckTranscendental(
                      "sinl", [](long double x) { return std::sin(x); },
                      [](SoftExtended x) { return platform::LibrarySin(x); }, count / 10, operands, anywhere),
                  false);
  agree &= Report(CheckTranscendental(
                      "cosl", [](long double x) { return std::cos(x); },
                      [](SoftExtended x) { return platform::LibraryCos(x); }, count / 10, operands, anywhere),
                  false);
  agree &=
      Report(CheckTranscendental(
                 "tanl", [](long double x) { return std::tan(x); },
                 [](SoftExtended x) { return platform::LibraryTan(x); }, count / 10, operands, anywhere, 2),
             false);
  std::printf("%s\n", agree ? "the model agrees with the x87 unit" : "the model DISAGREES with the x87 unit");
  return agree ? 0 : 1;
}
