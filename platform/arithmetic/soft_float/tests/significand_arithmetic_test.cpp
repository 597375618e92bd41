/*
 * Holds five operations of the extended format to bit-for-bit agreement with MPFR. A table gives
 * each operation three forms: the operator, the MPFR reference and the integer routine, which may
 * decline a case. Compare runs them on one pair of operands and notes in an Agreement how often
 * the integers answered and whether a result differed. One test feeds it chosen edge cases in both
 * orders and with both signs; the other feeds it random pairs from a fixed seed, shaped to bring
 * up ties, cancellations and subnormals. The random test also sets a minimum share for the
 * integers where 128-bit integers exist.
 */
#include "platform/arithmetic/soft_float/significand_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "platform/arithmetic/soft_float/soft_extended.h"
#include "platform/arithmetic/soft_float/tests/soft_bits.h"

// The integer arithmetic must never change a result: each operation, as the
// operators do it, agrees bit for bit with MPFR alone.

namespace {

using platform::SoftExtended;
using platform::X87Bits;

struct Operation {
  const char* name;
  SoftExtended (*model)(SoftExtended, SoftExtended);
  SoftExtended (*byMpfr)(SoftExtended, SoftExtended);
  // Returns true when it has answered through the last argument; after false, Compare leaves that
  // argument unread.
  bool (*integers)(SoftExtended, SoftExtended, SoftExtended&);
};

// The square root ignores its second operand, which is there to fit the common signatures. The
// random test keeps its counts by position in this table.
const Operation kOperations[] = {
    {"add", [](SoftExtended a, SoftExtended b) { return a + b; }, platform::SumByMpfr,
     platform::SignificandArithmetic::Sum},
    {"subtract", [](SoftExtended a, SoftExtended b) { return a - b; }, platform::DifferenceByMpfr,
     [](SoftExtended a, SoftExtended b, SoftExtended& difference) {
       // a - b is a + (-b), so the routine for sums serves both operations.
       return platform::SignificandArithmetic::Sum(a, -b, difference);
     }},
    {"multiply", [](SoftExtended a, SoftExtended b) { return a * b; }, platform::ProductByMpfr,
     platform::SignificandArithmetic::Product},
    {"divide", [](SoftExtended a, SoftExtended b) { return a / b; }, platform::QuotientByMpfr,
     platform::SignificandArithmetic::Quotient},
    {"square root", [](SoftExtended a, SoftExtended) { return platform::X87Sqrt(a); },
     [](SoftExtended a, SoftExtended) { return platform::X87SqrtByMpfr(a); },
     [](SoftExtended a, SoftExtended, SoftExtended& root) {
       return platform::SignificandArithmetic::SquareRoot(a, root);
     }},
};

std::string Hex(SoftExtended x) {
  const X87Bits bits = x.Bits();
  // Four digits, a colon and sixteen digits make 21 characters and the terminator: one prints as
  // 3fff:8000000000000000.
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, bits.SignAndExponent, bits.Significand);
  return text;
}

// How many results the integers gave, and whether any differed from MPFR.
struct Agreement {
  int integers = 0;
  bool differs = false;
};

// The operator's result, and the integers' own where they give one, against MPFR's.
void Compare(const Operation& operation, SoftExtended a, SoftExtended b, Agreement& agreement) {
  const SoftExtended exact = operation.byMpfr(a, b);
  const auto expect = [&](const char* whose, SoftExtended result) {
    // Bits are compared, not values: == would take -0 for +0 and would find a NaN different from
    // itself.
    if (result.Bits() == exact.Bits()) return;
    ADD_FAILURE() << operation.name << " " << Hex(a) << " " << Hex(b) << ", " << whose << ": " << Hex(result)
                  << ", MPFR " << Hex(exact);
    // ADD_FAILURE lets the test go on, so this flag is what a caller looks at to stop.
    agreement.differs = true;
  };
  expect("operator", operation.model(a, b));
  SoftExtended result;
  // Declining is no failure, since the operator's result has been checked already; it only leaves
  // the count as it is.
  if (operation.integers(a, b, result)) {
    ++agreement.integers;
    expect("integers", result);
  }
}

// The integer bit, set in the significand of each normal value; alone it stands for 1.0.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

TEST(SignificandArithmetic, AgreesWithMpfrOnTheEdges) {
  struct Row {
    const char* name;
    SoftExtended a;
    SoftExtended b;
  };
  const SoftExtended one = 1;
  const SoftExtended belowOne = FromBits(0x3ffe, kOnes);     // 1 - 2^-64
  const SoftExtended aboveOne = FromBits(0x3fff, kTop | 1);  // 1 + 2^-63
  const SoftExtended smallestNormal = FromBits(1, kTop);
  const SoftExtended largest = FromBits(0x7ffe, kOnes);
  // One last place above the rounded root of two, which ends in 6484.
  const SoftExtended aboveSqrtTwo = FromBits(0x3fff, 0xb504f333f9de6485);
  // The last place of 1 is 2^-63, so 1 + 2^-64 is a tie between 1 and its upper neighbour. The tie
  // of a product squares 1 + 2^-32, which gives 1 + 2^-31 + 2^-64, again half a last place over.
  // In the rows that are ties but for a bit shifted out, dropping that lowest bit would turn a
  // clear case into a false tie.
  const Row rows[] = {
      {"a tie to the even 1", one, SoftExtended(0x1p-64)},
      {"a tie up from an odd last digit", aboveOne, SoftExtended(0x1p-64)},
      {"a tie of a product", FromBits(0x3fff, kTop | std::uint64_t{1} << 31),
       FromBits(0x3fff, kTop | std::uint64_t{1} << 31)},
      {"a product's tie up from an odd last digit", aboveOne, SoftExtended(1.5)},
      {"a carry to the next power of two", FromBits(0x3fff, kOnes), SoftExtended(0x1p-63)},
      {"a product carried to the next power of two", FromBits(0x3fff, kOnes), aboveOne},
      {"a quotient just below a power of two", belowOne, aboveOne},
      {"the largest significands", FromBits(0x3fff, kOnes), FromBits(0x3fff, kOnes - 1)},
      {"a third", one, 3},
      {"the square root of two's neighbours", aboveSqrtTwo, aboveSqrtTwo * aboveSqrtTwo},
      {"a cancellation to the last place", one, belowOne},
      {"a cancellation of neighbours", aboveOne, one},
      {"a cancellation to nothing", aboveOne, aboveOne},
      {"far apart, the sticky bit alone", one, SoftExtended(0x1p-200)},
      {"a tie but for a bit shifted out, sum", one, FromBits(0x3fff - 64, kTop | 1)},
      {"a tie but for a bit shifted out, difference", one, FromBits(0x3fff - 65, kTop | 1)},
      {"far apart, just below a tie", FromBits(0x3fff, kTop | 2), FromBits(0x3fbe, kOnes)},
      {"the largest normal values", largest, largest},
      {"the largest value and one", largest, one},
      {"the largest value and a last place more", largest, aboveOne},
      {"the largest value and half its last place", largest, FromBits(0x7fbe, kTop)},
      {"the smallest normal values", smallestNormal, smallestNormal},
      {"the smallest normal value and one", smallestNormal, one},
      {"just above the subnormals", smallestNormal, aboveOne},
      {"just into the subnormals", smallestNormal, belowOne},
      {"at the subnormal boundary from above", FromBits(1, kTop | 1), belowOne},
      {"a cancellation into the subnormals", FromBits(1, kTop | 1), smallestNormal},
      {"a subnormal operand", FromBits(0, 0x123456789abcdef), FromBits(0x3fff, kTop | 12345)},
      {"the smallest subnormal", FromBits(0, 1), FromBits(0x7ffe, kTop)},
      {"overflow by a quotient", largest, FromBits(0x3ffe, kTop)},
      {"underflow by a quotient", smallestNormal, FromBits(0x4000, kTop)},
      {"signed zeros", SoftExtended(0.0), SoftExtended(-0.0)},
      {"zero and one", SoftExtended(0.0), one},
      {"an infinity", SoftExtended::Infinity(false), one},
      {"infinities", SoftExtended::Infinity(false), SoftExtended::Infinity(true)},
      {"not a number", SoftExtended::NaN(), one},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const auto& operation : kOperations) {
      Agreement agreement;
      // Difference and quotient depend on the order, and the square root sees only the first
      // operand, so the swap is what brings it to b. With the signs, each row makes eight
      // comparisons per operation.
      for (const auto& [a, b] : {std::pair{row.a, row.b}, std::pair{row.b, row.a}}) {
        for (const SoftExtended first : {a, -a}) {
          for (const SoftExtended second : {b, -b}) Compare(operation, first, second, agreement);
        }
      }
      EXPECT_FALSE(agreement.differs);
    }
  }
}

// Random significands, some with a run of zeros or ones after the leading bit
// and some with trailing zeros (so that exact results and ties come up), with exponents across the format,
// close to each other (sums), equal with neighbouring significands (cancellations), or subnormal.
class Operands {
 public:
  // Below(64) stays under 64, as a shift by the full width would be undefined. A shift of 10 gives
  // at least nine zeros after the leading bit in the first case, nine ones in the second and ten
  // trailing zeros in the third. The leading bit survives even a shift of 63.
  std::uint64_t Significand() {
    switch (Below(3)) {
      case 0:
        return kTop | random_() >> Below(64);
      case 1:
        return kTop | ~(random_() >> Below(64));
      default:
        return (kTop | random_()) & (kOnes << Below(64));
    }
  }
  SoftExtended Normal(int biased) {
    const std::uint64_t significand = Significand();
    // Next can ask for an exponent outside the normal range, such as 20 - 70 = -50, which becomes
    // 1. Biased 0 would mean a subnormal and 0x7fff an infinity or NaN.
    const int clamped = std::clamp(biased, 1, 0x7ffe);
    return FromBits(static_cast<std::uint16_t>(clamped | (Below(2) << 15)), significand);
  }
  // Half of the draws lie within 200 of 16383, the biased exponent of 1; the others cover the
  // whole normal range, 1 to 0x7ffe.
  int Exponent() { return Below(2) != 0 ? 16383 - 200 + Below(401) : 1 + Below(0x7ffe); }

  std::pair<SoftExtended, SoftExtended> Next() {
    const int exponent = Exponent();
    const SoftExtended a = Normal(exponent);
    switch (Below(4)) {
      case 0:
        return {a, Normal(Exponent())};
      case 1:
        // Exponents at most 70 apart, on both sides of the 64-digit width: the operands of a sum
        // overlap, just touch or just miss each other.
        return {a, Normal(exponent - 70 + Below(141))};
      case 2: {
        const X87Bits bits = a.Bits();
        // The significand moves by -2 to 2 last places. Setting the top bit again keeps the value
        // normal at the ends: kTop - 1 becomes kOnes, and kOnes + 1 wraps to 0 and becomes kTop.
        return {a,
                FromBits(bits.SignAndExponent ^ (Below(2) << 15), (bits.Significand + Below(5) - 2) | kTop)};
      }
      default:
        // A biased exponent of zero, with the shift spreading the sizes. Only b comes from here,
        // so the square root gets its subnormals from the edge cases instead.
        return {a, FromBits(static_cast<std::uint16_t>(Below(2) << 15), random_() >> Below(64))};
    }
  }

 private:
  // The bound must be positive. The remainder is taken unsigned, so the result lies in 0 to bound
  // - 1.
  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }

  // The fixed seed starts each run from the same sequence, so a failure can be met again.
  std::mt19937_64 random_{20261222};
};

TEST(SignificandArithmetic, AgreesWithMpfrOnRandomOperands) {
  constexpr int kPairs = 400000;
  Operands operands;
  Agreement agreements[std::size(kOperations)];
  for (int i = 0; i < kPairs; ++i) {
    const auto [a, b] = operands.Next();
    for (std::size_t op = 0; op < std::size(kOperations); ++op) {
      Compare(kOperations[op], a, b, agreements[op]);
      // Stops at the first pair that differs; going on could print a failure for each of the
      // remaining pairs.
      ASSERT_FALSE(agreements[op].differs);
    }
  }
#if defined(__SIZEOF_INT128__)  // without them MPFR does it all
  // Most of them are the integers' work, or the test would say little.
  for (std::size_t op = 0; op < std::size(kOperations); ++op) {
    // More than 133333 of the 400000 pairs, counted for each operation by itself, so a routine
    // that declines too often can't hide behind the others.
    EXPECT_GT(agreements[op].integers, kPairs / 3) << kOperations[op].name;
  }
#endif
}

}  // namespace
