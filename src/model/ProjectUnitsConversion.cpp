#include "model/ProjectUnitsConversion.h"

#include <memory>
#include <tuple>
#include <utility>

namespace varnel {

namespace {

// A copy of an object of the set, sharing its links, and the step that puts
// a copy's values back into the object, whose own links stay. The hull
// copies and takes values through its own members.
template <class T>
std::shared_ptr<T> CopyOf(const T& object) {
  return std::make_shared<T>(object);
}
std::shared_ptr<clsMVHull> CopyOf(const clsMVHull& hull) { return hull.CopyClass(); }

// What a converted copy settles in its new units: a standard water takes its
// standard values there rather than the converted ones (1026.0 kg/m3, not
// the 1026.02 that 1.9908 slug/ft3 converts to).
template <class T>
void SettleConverted(T&) {}
void SettleConverted(clsMVWaterProperties& water) { water.ApplyWaterDefinition(); }

template <class T>
void PutBack(T& object, T&& copy) {
  object = std::move(copy);
}
void PutBack(clsMVHull& hull, clsMVHull&& copy) { hull.CopyValuesFrom(copy); }

// An object of the set and its converted copy (none for an object the set
// does not hold, or once a conversion failed).
template <class T>
struct ConvertedCopy {
  T* object;
  std::shared_ptr<T> copy;

  void PutInPlace() {
    if (copy) PutBack(*object, std::move(*copy));
  }
};

// The converted copy of `object`; none once `refusal` holds (also when this
// conversion sets it).
template <class T>
ConvertedCopy<T> ConvertCopy(const std::shared_ptr<T>& object, std::string_view name,
                             const clsMVUnits& units, const clsMVUnits& previousUnits,
                             std::optional<UnitsNotConverted>& refusal) {
  ConvertedCopy<T> converted{object.get(), nullptr};
  if (!object || refusal) return converted;
  try {
    converted.copy = CopyOf(*object);
    converted.copy->ConvertAllData(units, previousUnits);
    SettleConverted(*converted.copy);
  } catch (const UnitConversionError& error) {
    refusal.emplace(UnitsNotConverted{name, error, error});
  } catch (...) {
    refusal.emplace(UnitsNotConverted{name, CurrentExceptionAsVbError(), std::nullopt});
  }
  if (refusal) converted.copy.reset();
  return converted;
}

}  // namespace

std::optional<UnitsNotConverted> ConvertProjectToUnits(ProjectObjects& set,
                                                       const clsMVUnits& previousUnits) {
  std::optional<UnitsNotConverted> refusal;
  const auto convert = [&](const auto& object, std::string_view name) {
    return ConvertCopy(object, name, *set.units, previousUnits, refusal);
  };
  // (A braced list is evaluated in order.)
  auto copies = std::tuple{convert(set.waterProperties, "water properties"),
                           convert(set.hull, "hull"),
                           convert(set.appendage, "appendages"),
                           convert(set.environment, "environment"),
                           convert(set.propeller, "propeller"),
                           convert(set.resistance, "resistance settings"),
                           convert(set.propulsion, "propulsion settings"),
                           convert(set.propellerSeries, "propeller series"),
                           convert(set.propellerSizing, "propeller sizing"),
                           convert(set.speedPerformance, "results"),
                           convert(set.engine, "engine"),
                           convert(set.waterjet, "waterjet"),
                           convert(set.ittc78Expansion, "ITTC-78 expansion")};
  if (refusal) {
    *set.units = previousUnits;
    return refusal;
  }
  std::apply([](auto&... converted) { (converted.PutInPlace(), ...); }, copies);
  return std::nullopt;
}

std::optional<UnitsNotConverted> ConvertEngineToUnits(const std::shared_ptr<clsMVEngine>& engine,
                                                      const clsMVUnits& previousUnits) {
  std::optional<UnitsNotConverted> refusal = ConvertEngineBetweenUnits(engine, *engine->Units(), previousUnits);
  if (refusal) *engine->Units() = previousUnits;
  return refusal;
}

std::optional<UnitsNotConverted> ConvertEngineBetweenUnits(const std::shared_ptr<clsMVEngine>& engine,
                                                           const clsMVUnits& units,
                                                           const clsMVUnits& previousUnits) {
  std::optional<UnitsNotConverted> refusal;
  ConvertedCopy<clsMVEngine> converted = ConvertCopy(engine, "engine", units, previousUnits, refusal);
  if (!refusal) converted.PutInPlace();
  return refusal;
}

}  // namespace varnel
