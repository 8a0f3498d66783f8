// [Appendages] of the legacy project file: wetted surfaces as totals per
// appendage kind (one appendage's surface times the kind's multiplier), one
// form factor per kind, and zeros or constants for what the program does not
// model (wings, a drag multiplier).
#include "files/LegacyExportValues.h"
#include "files/LegacyTagTable.h"
#include "prediction/modMVResistanceAppendage.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

const LegacyWords kStrutWords{"No", "No", "Yes"};  // struts per shaft
const LegacyWords kRudderLocationWords{"Yes", "No"};

double ShaftMultiplier(S& s) { return LegacyShaftMultiplier(s.propulsion.PropulsorCountPerHull()); }

double RudderMultiplier(S& s) {
  return LegacyRudderMultiplier(s.appendage.RudderCount(), s.appendage.RudderType(),
                                s.propulsion.PropulsorCountPerHull());
}

bool HasBulb(S& s) {
  return s.appendage.KeelBulbDiameter() > 0 && s.appendage.KeelBulbLength() > 0;
}

}  // namespace

std::span<const LegacyTag> LegacyAppendagesTags() {
  static const LegacyTag kTags[] = {
      Float("LCEApp", [](S& s) { return s.appendage.XAppendageFwdTr(); }),
      Float("VCEApp", [](S& s) {
        return LegacyHeightAboveBase(s.hull.DraftSubmergedMax(), s.appendage.ZAppendageBelowWL());
      }),
      Constant("ApDragMult", 1),
      // Shafting and bossings.
      Float("ShaBosLen", [](S& s) { return s.appendage.ShaftLength(); }),
      Float("ShaBosDiam", [](S& s) { return s.appendage.ShaftDiameter(); }),
      Float("ShaftSurf",
            [](S& s) { return ShaftMultiplier(s) * s.appendage.ShaftWettedSurface(); }),
      Float("ShaftCoef", [](S& s) { return GetShaftFormFactor(s.propulsion.AngleShaftDeg()); }),
      Float("StrBosSurf", [](S& s) {
        return ShaftMultiplier(s) * s.appendage.ShaftStrutBossingWettedSurface();
      }),
      Float("StrBosCoef", [](S&) { return GetStrutBossingFormFactor(); }),
      Float("HulBosSurf", [](S& s) {
        return ShaftMultiplier(s) * s.appendage.ShaftHullBossingWettedSurface();
      }),
      Float("HulBosCoef", [](S&) { return GetHullBossingFormFactor(); }),
      // Struts.
      Word("VStrut", kStrutWords, [](S& s) { return int32_t{s.appendage.StrutCount()}; }),
      Float("StrutChord", [](S& s) {
        return (s.appendage.StrutRootChord() + s.appendage.StrutTipChord()) * 0.5;
      }),
      Float("StrTCRatio", [](S& s) { return s.appendage.StrutTCRatio(); }),
      Float("StrutProf", [](S& s) { return s.appendage.StrutProjectedArea(); }),
      Float("ShaBraSurf",
            [](S& s) { return ShaftMultiplier(s) * s.appendage.StrutWettedSurface(); }),
      Float("ShaBraCoef", [](S&) { return GetShaftBracketFormFactor(); }),
      Float("PalmThick", [](S& s) { return s.appendage.StrutPalmDepth(); }),
      Float("PalmWidth", [](S& s) { return s.appendage.StrutPalmWidth(); }),
      // Rudders: the count as stored, the surface times the rudder multiplier.
      Integer("NumRudders", [](S& s) { return s.appendage.RudderCount(); }),
      Word("RudInDisk", kRudderLocationWords, [](S& s) { return s.ittc78.RudderLocation(); }),
      Float("RudderCoef", [](S& s) {
        const int32_t type = s.appendage.RudderType();
        return GetRudderFormFactor(type);
      }),
      Float("RudRootChord", [](S& s) { return s.appendage.RudderRootChord(); }),
      Float("RudTipChord", [](S& s) { return s.appendage.RudderTipChord(); }),
      Float("RudChord", [](S& s) {
        return (s.appendage.RudderRootChord() + s.appendage.RudderTipChord()) * 0.5;
      }),
      Float("RudderSpan", [](S& s) { return s.appendage.RudderSpan(); }),
      Float("RudTCRatio", [](S& s) { return s.appendage.RudderTCRatio(); }),
      Float("RudLESweep", [](S& s) { return s.appendage.RudderLESweepAngleDeg(); }),
      Float("RudderProf", [](S& s) { return s.appendage.RudderProjectedArea(); }),
      Float("RudderSurf",
            [](S& s) { return RudderMultiplier(s) * s.appendage.RudderWettedSurface(); }),
      // Skeg or keel, with its bulb.
      Float("SkegLen", [](S& s) { return s.appendage.SkegMeanLength(); }),
      Float("SkegProf", [](S& s) { return s.appendage.SkegKeelProjectedArea(); }),
      Float("SkegSurf", [](S& s) {
        return LegacyKindMultiplier(s.appendage.SkegKeelCount()) *
               s.appendage.SkegKeelWettedSurface();
      }),
      Float("SkegCoef", [](S& s) {
        const int32_t type = s.appendage.SkegKeelType();
        return GetSkegFormFactor(type);
      }),
      Float("KlRootChord", [](S& s) { return s.appendage.KeelRootChord(); }),
      Float("KlTipChord", [](S& s) { return s.appendage.KeelTipChord(); }),
      Float("KeelSpan", [](S& s) { return s.appendage.KeelSpan(); }),
      Float("KeelTCRatio", [](S& s) { return s.appendage.KeelTCRatio(); }),
      Float("KeelLESweep", [](S& s) { return s.appendage.KeelLESweepAngleDeg(); }),
      Float("BulbLength", [](S& s) { return s.appendage.KeelBulbLength(); }),
      Float("BulbDiam", [](S& s) { return s.appendage.KeelBulbDiameter(); }),
      Text("Bulb", [](S& s) { return std::string(HasBulb(s) ? "On" : "Off"); }),
      // Wings: not modelled.
      FixedText("Wings", "Off"),
      Float("KlCanoeDiam", [](S& s) { return LegacyCanoeDiameter(s.hull); }),
      Constant("WngRootChord", 0),
      Constant("WngTipChord", 0),
      Constant("WingSpan", 0),
      Constant("WingTCRatio", 0),
      // Stabilizer fins, bilge keels, bow thrusters, sonar domes, the rest.
      Float("FinStaSurf", [](S& s) {
        return LegacyKindMultiplier(s.appendage.StabilizerCount()) *
               s.appendage.StabilizerWettedSurface();
      }),
      Float("FinStaCoef", [](S&) { return GetStabilizerFinFormFactor(); }),
      Float("BilgekSurf", [](S& s) {
        return LegacyKindMultiplier(s.appendage.BilgeKeelCount()) *
               s.appendage.BilgeKeelWettedSurface();
      }),
      Float("BilgekCoef", [](S&) { return GetBilgeKeelFormFactor(); }),
      Float("BowThrDiam", [](S& s) { return s.appendage.TunnelThrusterDiameter(); }),
      Float("BowThrCoef", [](S& s) {
        return LegacyKindMultiplier(s.appendage.TunnelThrusterCount()) * kLegacyBowThrusterCoef;
      }),
      Float("DomeSurf", [](S& s) {
        return LegacyKindMultiplier(s.appendage.SonarDomeCount()) *
               s.appendage.SonarDomeWettedSurface();
      }),
      Float("DomeCoef", [](S&) { return GetSonarDomeFormFactor(); }),
      Float("ExtAppArea", [](S& s) {
        return LegacyKindMultiplier(s.appendage.MiscAppendageCount()) *
               s.appendage.MiscAppendageDragArea();
      }),
      Float("ExtAppCoef", [](S& s) { return s.appendage.MiscAppendageDragCoef(); }),
  };
  return kTags;
}

}  // namespace varnel
