/*
 * Looks up twilights in the kTwilights table and builds Horizon values from a comma-separated list
 * or from degrees. HorizonsNamed resolves each name through TwilightNamed, converts the entry with
 * HorizonOf and collects it with AddOnce. HorizonZenithRadians then gives the angle of a horizon
 * from either source.
 */
#include "almanac/place/zeniths.h"

#include <utility>

#include "almanac/text/number_text.h"
#include "platform/arithmetic/extended_arithmetic.h"

namespace tavrel {

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const Twilight* TwilightNamed(std::string_view name) {
  for (const Twilight& twilight : kTwilights) {
    if (twilight.Name == name) return &twilight;
  }
  return nullptr;
}

const Twilight* TwilightEndingAt(double zenithDegrees) {
  for (const Twilight& twilight : kTwilights) {
    // An exact comparison: a value one rounding step away from the table's gives null.
    if (twilight.ZenithDegrees == zenithDegrees) return &twilight;
  }
  return nullptr;
}

std::string TwilightNames(std::string_view between, std::string_view beforeLast) {
  std::string names;
  for (std::size_t k = 0; k < kTwilights.size(); ++k) {
    // With five names, k = 1 to 3 put `between` first and k = 4 puts `beforeLast`.
    if (k > 0) names += k + 1 == kTwilights.size() ? beforeLast : between;
    names += kTwilights[k].Name;
  }
  return names;
}

namespace {

Horizon HorizonOf(const Twilight& twilight) {
  return {std::string(twilight.Name), twilight.ZenithDegrees, false, std::string(twilight.ListTitle)};
}

// The first entry of a name keeps its place: "blue,all" leaves blue ahead of the sun.
void AddOnce(std::vector<Horizon>& horizons, Horizon horizon) {
  for (const Horizon& known : horizons) {
    if (known.Name == horizon.Name) return;
  }
  horizons.push_back(std::move(horizon));
}

}  // namespace

std::vector<Horizon> HorizonsNamed(std::string_view list) {
  std::vector<Horizon> horizons;
  while (true) {
    const std::size_t comma = list.find(',');
    // Without a comma the length is npos, and substr takes all that is left.
    const std::string_view name = list.substr(0, comma);
    if (name == kSunHorizon) {
      AddOnce(horizons, Horizon{});
    } else if (name == kAllHorizons) {
      AddOnce(horizons, Horizon{});
      for (const Twilight& twilight : kTwilights) AddOnce(horizons, HorizonOf(twilight));
    } else if (const Twilight* twilight = TwilightNamed(name)) {
      AddOnce(horizons, HorizonOf(*twilight));
    } else {
      // Drops what was gathered so far. An empty list ends here too, as does "civil,", whose rest
      // after the comma is an empty name.
      return {};
    }
    if (comma == std::string_view::npos) return horizons;
    list.remove_prefix(comma + 1);
  }
}

Horizon ZenithHorizon(double degrees) {
  return {"zenith", degrees, false, "Зенитное расстояние " + ShortestText(degrees) + "°"};
}

double HorizonZenithRadians(const Horizon& horizon) {
  return horizon.Sun ? static_cast<double>(engine::kHorizonZenith) : ZenithRadians(horizon.ZenithDegrees);
}

double ZenithRadians(double degrees) {
  return platform::Store(degrees * platform::Extended(platform::kDegree));
}

}  // namespace tavrel
