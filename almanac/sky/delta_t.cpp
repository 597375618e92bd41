#include "almanac/sky/delta_t.h"

#include <erfa.h>
#include <erfam.h>

namespace tavrel::sky {
namespace {

constexpr double kTtMinusTaiSeconds = 32.184;
constexpr double kJulianYearDays = 365.25;

// a[0] + a[1] t + a[2] t^2 + ... by Horner's rule.
template <int N>
double Polynomial(const double (&a)[N], double t) {
  double sum = 0;
  for (int k = N - 1; k >= 0; --k) sum = sum * t + a[k];
  return sum;
}

double LongTermParabola(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u;
}

double DecimalYear(double utDays) { return 2000 + utDays / kJulianYearDays; }

// The first year of ERFA's table of leap seconds.
constexpr int kFirstYearOfTheTable = 1960;

// The first year after the table's last one it vouches for, and TT - UTC there by the table.
struct TableEnd {
  double Year;
  double TtMinusUt;
};

TableEnd FindTableEnd() {
  int year = kFirstYearOfTheTable;
  double taiMinusUtc = 0;
  while (eraDat(year + 1, 1, 1, 0, &taiMinusUtc) == 0) ++year;
  eraDat(year, 12, 31, 0, &taiMinusUtc);
  return {static_cast<double>(year + 1), taiMinusUtc + kTtMinusTaiSeconds};
}

const TableEnd& LastOfTheTable() {
  static const TableEnd end = FindTableEnd();
  return end;
}

}  // namespace

double DeltaTModel(double y) {
  if (y < -500) return LongTermParabola(y);
  if (y < 500) {
    constexpr double a[] = {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521};
    return Polynomial(a, y / 100);
  }
  if (y < 1600) {
    constexpr double a[] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073};
    return Polynomial(a, (y - 1000) / 100);
  }
  if (y < 1700) {
    constexpr double a[] = {120, -0.9808, -0.01532, 1.0 / 7129};
    return Polynomial(a, y - 1600);
  }
  if (y < 1800) {
    constexpr double a[] = {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000};
    return Polynomial(a, y - 1700);
  }
  if (y < 1860) {
    constexpr double a[] = {13.72,       -0.332447,    0.0068612,     0.0041116,
                            -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875};
    return Polynomial(a, y - 1800);
  }
  if (y < 1900) {
    constexpr double a[] = {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174};
    return Polynomial(a, y - 1860);
  }
  if (y < 1920) {
    constexpr double a[] = {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197};
    return Polynomial(a, y - 1900);
  }
  if (y < 1941) {
    constexpr double a[] = {21.20, 0.84493, -0.076100, 0.0020936};
    return Polynomial(a, y - 1920);
  }
  if (y < 1961) {
    constexpr double a[] = {29.07, 0.407, -1.0 / 233, 1.0 / 2547};
    return Polynomial(a, y - 1950);
  }
  if (y < 1986) {
    constexpr double a[] = {45.45, 1.067, -1.0 / 260, -1.0 / 718};
    return Polynomial(a, y - 1975);
  }
  if (y < 2005) {
    constexpr double a[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
    return Polynomial(a, y - 2000);
  }
  if (y < 2050) {
    constexpr double a[] = {62.92, 0.32217, 0.005589};
    return Polynomial(a, y - 2000);
  }
  if (y < 2150) return LongTermParabola(y) - 0.5628 * (2150 - y);
  return LongTermParabola(y);
}

double TtMinusUtSeconds(double utDays) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  double taiMinusUtc = 0;
  // eraDat answers 0 only within its table's years; 1 before 1960 and after the years it vouches for.
  if (eraJd2cal(ERFA_DJ00, utDays, &year, &month, &day, &fraction) != 0)
    return DeltaTModel(DecimalYear(utDays));
  if (eraDat(year, month, day, fraction, &taiMinusUtc) == 0) return taiMinusUtc + kTtMinusTaiSeconds;
  if (year < kFirstYearOfTheTable) return DeltaTModel(DecimalYear(utDays));
  // After the table, its last value carried on by the model's growth since, so that Delta T does not jump.
  const TableEnd& end = LastOfTheTable();
  return end.TtMinusUt + DeltaTModel(DecimalYear(utDays)) - DeltaTModel(end.Year);
}

}  // namespace tavrel::sky
