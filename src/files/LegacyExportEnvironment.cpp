// [Wind], [Seas] and [Channel] of the legacy project file. Windage heights
// are measured from the baseline at the draft; the longitudinal centres the
// program does not keep are written as 0.
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kWindLocationWords{"OnHull", "FreeStream"};  // gradient correction off, on
// By superstructure shape: box, tanker, container, cruise, cargo, combatant,
// motor yacht, ferry.
const LegacyWords kCategoryWords{"Cargo", "Tanker", "Cargo", "Passenger",
                                 "Cargo", "Cargo",  "Cargo", "Passenger"};

}  // namespace

std::span<const LegacyTag> LegacyWindTags() {
  static const LegacyTag kTags[] = {
      Float("WindSpeed", [](S& s) { return s.environment.WindSpeed(); }),
      Float("WindDirect", [](S& s) { return s.environment.WindAngleOffBowDeg(); }),
      Word("WindLoc", kWindLocationWords, [](S& s) { return s.environment.WindGradientCorr(); }),
      Float("HulTraArea", [](S& s) { return s.environment.WindHullTransverseArea(); }),
      Float("VCEHulArea", [](S& s) {
        return s.hull.DraftSubmergedMax() + s.environment.WindHullZAreaAboveWL();
      }),
      Float("SupTraArea", [](S& s) { return s.environment.WindSuperstructureTransverseArea(); }),
      Float("VCESupArea", [](S& s) {
        return s.hull.DraftSubmergedMax() + s.environment.WindSuperstructureZAreaAboveWL();
      }),
      Float("TotLonArea", [](S& s) { return s.environment.WindHullProfileArea(); }),
      Word("Category", kCategoryWords,
           [](S& s) { return s.environment.WindSuperstructureShape(); }),
      Constant("LCEHulArea", 0),
      Constant("LCESupArea", 0),
      Constant("VCELonArea", 0),
      Constant("LCELonArea", 0),
  };
  return kTags;
}

std::span<const LegacyTag> LegacySeasTags() {
  static const LegacyTag kTags[] = {
      Float("SigWaveHt", [](S& s) { return s.environment.SeasSignificantWaveHeight(); }),
      Float("ModWavePer", [](S& s) { return s.environment.SeasModalWavePeriodSec(); }),
  };
  return kTags;
}

std::span<const LegacyTag> LegacyChannelTags() {
  static const LegacyTag kTags[] = {
      Float("ChanDepth", [](S& s) { return s.environment.ShallowWaterDepth(); }),
      Float("ChanWidth", [](S& s) { return s.environment.ShallowWaterChannelWidth(); }),
      Float("ChanSlope", [](S& s) { return s.environment.ShallowWaterChannelSideSlopeAngleDeg(); }),
      Float("HullGirth", [](S& s) { return s.environment.ShallowWaterChannelHullGirth(); }),
  };
  return kTags;
}

}  // namespace varnel
