// Which methods of the method catalogues this program computes. The
// predictions refuse every other method of a catalogue ("... is not
// available"), and the Method Expert shows those as not available and ranks
// them after every computed one: both ask here.
#pragma once

#include <cstdint>

namespace varnel {

enum class MethodCatalogue { BareHull, Appendage, Wind, Seas, Channel, Interaction };

// The hull-propulsor interaction method the propulsion prediction computes
// (PropulsionInteractionMethod).
inline constexpr int32_t kInteractionHoltrop = 6;

// Whether the prediction computes the method at `position` of the catalogue.
bool MethodComputed(MethodCatalogue catalogue, int32_t position);

}  // namespace varnel
