// The hull dimensions a typed coefficient or ratio needs before it can
// become the dimension it stands for. The converters give 0 when one of
// them is missing; an entry table asks first, so that such an entry is
// refused with the inputs named instead of storing that 0.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace varnel {

class clsMVHull;

enum class HullInput {
  LengthWL,
  BeamWLMax,
  DraftSubmergedMax,
  Displacement,
  AreaSectMax,
  LengthProjPlaningBottom,
  WaterDensity,
};

// The captions ("Length on WL", "Max beam on WL", ...) of the inputs that
// are 0 or less in the hull (the density in its water), in the order given.
std::vector<std::string> MissingHullInputs(const clsMVHull& hull, std::initializer_list<HullInput> inputs);

// A field name as a caption within a text: "  Length on WL:" is "Length on WL".
std::string CaptionOfFieldName(const std::string& fieldName);

// "Length on WL is 0: the typed LWL/BWL of 5 gives no Max beam on WL."
// `missing` as MissingHullInputs gives it (not empty).
std::string MissingHullInputsMessage(const std::vector<std::string>& missing, const std::string& symbol,
                                     const std::string& typed, const std::string& target);

// "The typed CVOL of 0 gives no Displacement: the coefficient must be above 0."
// A coefficient the converters would turn into 0 instead of the dimension
// it names: one below 0, or (`divides`) one of 0 too. A symbol with "/" is
// called a ratio.
std::string CoefficientOutOfRangeMessage(const std::string& symbol, const std::string& typed,
                                         const std::string& target, bool divides);

}  // namespace varnel
