#include "prediction/modRangeCheck.h"

#include <cmath>
#include <unordered_map>

#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

void RunRangeCheck(const RangeCheckDefinition& definition, CheckContext& c) {
  c.rows.clear();
  if (definition.limits) definition.limits(c);
  bool speedRow = definition.hasSpeedRow;
  for (const CheckRowDefinition& row : definition.rows) {
    if (row.applies && !row.applies(c)) continue;
    const std::string caption = row.quantity.caption(c);
    const double value = FiniteOrZero(row.quantity.value(c));
    const double lo = row.min.Of(c);
    const double hi = row.max.Of(c);
    if (speedRow) {
      c.speedStatus = AddParameterCheck(caption, value, row.format, lo, hi, row.factorMin, row.factorMax,
                                        c.rows, c.rowCount, c.speedInRange, row.zeroIsValue);
      speedRow = false;
    } else {
      AddParameterCheck(caption, value, row.format, lo, hi, row.factorMin, row.factorMax, c.rows,
                        c.rowCount, c.paramInRange, row.zeroIsValue);
      ++c.paramRows;
    }
  }
  if (definition.honoursEvaluateStatus && !c.evaluate) return;
  (definition.paramStatusRule ? definition.paramStatusRule : CountRule)(c);
  if (definition.notes) definition.notes(c);
}

const RangeCheckDefinition* FindRangeCheck(int32_t id) {
  static const std::unordered_map<int32_t, const RangeCheckDefinition*> byId = [] {
    std::unordered_map<int32_t, const RangeCheckDefinition*> map;
    for (const auto* group :
         {&HoltropRangeChecks(), &MerchantSeriesRangeChecks(), &FastHullRangeChecks(),
          &DelftSeriesRangeChecks(), &DisplacementHullRangeChecks(), &SemiDisplacementHullRangeChecks(),
          &PlaningHullRangeChecks(), &AppendageRangeChecks(), &SeasChannelRangeChecks(),
          &InteractionRangeChecks(), &UnlistedRangeChecks()})
      for (const RangeCheckDefinition& definition : *group) map.emplace(definition.id, &definition);
    return map;
  }();
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

// ---- Parameter-status rules ------------------------------------------------------

void CountRule(CheckContext& c) {
  if (c.paramInRange == c.paramRows) {
    c.paramStatus = CheckStatus::OK;
    return;
  }
  // CInt: halves to the even neighbour, as the default rounding mode does.
  const long half = std::lrint(0.5 * (c.paramRows + 1));
  c.paramStatus = c.paramInRange < half ? CheckStatus::Fail : CheckStatus::Uncertain;
}

void ParamsOK(CheckContext& c) { c.paramStatus = CheckStatus::OK; }

// ---- Quantities -----------------------------------------------------------------

namespace quantity {
namespace {
template <std::string (clsMVHull::*Symbol)() const>
std::string HullSymbol(const CheckContext& c) {
  return (c.hull().*Symbol)();
}
template <std::string (clsMVHull::*A)() const, std::string (clsMVHull::*B)() const>
std::string HullRatio(const CheckContext& c) {
  return Joined((c.hull().*A)(), (c.hull().*B)());
}
template <double (clsMVHull::*Value)() const>
double HullValue(CheckContext& c) {
  return (c.hull().*Value)();
}
std::string Text(std::string_view text) { return std::string(text); }
using H = clsMVHull;
}  // namespace

const CheckQuantity FNDesign{[](const CheckContext&) { return Text("FN [design]"); }, DesignFN};
const CheckQuantity FVDesign{[](const CheckContext&) { return Text("FV [design]"); }, DesignFV};
const CheckQuantity FNBDesign{[](const CheckContext&) { return Text("FNB [design]"); },
                              [](CheckContext& c) { return c.results().CoefFroudeChineBeam(c.designIndex()); }};
const CheckQuantity FNLPDesign{[](const CheckContext&) { return Text("FNLP [design]"); },
                               [](CheckContext& c) { return c.results().CoefFroudeChineLength(c.designIndex()); }};
const CheckQuantity FNHDesign{[](const CheckContext&) { return Text("FNH [design]"); },
                              [](CheckContext& c) {
                                const double v = c.results().Speed(c.designIndex(), 2);
                                const double h = c.environment().ShallowWaterDepth(1);
                                return v > 0 && h > 0 ? v / std::sqrt(GravitySI() * h) : 0.0;
                              }};

const CheckQuantity CP{HullSymbol<&H::CoefPrismaticSymbol>, HullValue<&H::CoefPrismatic>};
const CheckQuantity CB{HullSymbol<&H::CoefBlockSymbol>, HullValue<&H::CoefBlock>};
const CheckQuantity CX{HullSymbol<&H::CoefAreaSectMaxSymbol>, HullValue<&H::CoefAreaSectMax>};
const CheckQuantity CWP{HullSymbol<&H::CoefWaterplaneSymbol>, HullValue<&H::CoefWaterplane>};
const CheckQuantity CVP{HullSymbol<&H::CoefVerticalPrismaticSymbol>, HullValue<&H::CoefVerticalPrismatic>};
const CheckQuantity CVOL{HullSymbol<&H::CoefLwlVolSymbol>, HullValue<&H::CoefLwlVol>};
const CheckQuantity Lambda{HullSymbol<&H::CoefLambdaSymbol>, HullValue<&H::CoefLambda>};
const CheckQuantity IE{HullSymbol<&H::AngleHalfEntDegSymbol>,
                       [](CheckContext& c) { return c.hull().AngleHalfEntDeg(); }};
const CheckQuantity ATRAX{HullSymbol<&H::CoefAtAxRatioSymbol>, HullValue<&H::CoefAtAxRatio>};
const CheckQuantity LWLBWL{HullRatio<&H::LengthWLSymbol, &H::BeamWLMaxSymbol>, HullValue<&H::CoefLwlBwlRatio>};
const CheckQuantity BWLT{HullRatio<&H::BeamWLMaxSymbol, &H::DraftSubmergedMaxSymbol>,
                         HullValue<&H::CoefBwlTvolRatio>};
const CheckQuantity XCBLWL{HullRatio<&H::XBuoyancyFwdTrSymbol, &H::LengthWLSymbol>,
                           HullValue<&H::CoefLCBLwlRatio>};
const CheckQuantity ABTAX{HullRatio<&H::BulbAreaSectSymbol, &H::AreaSectMaxSymbol>,
                          HullValue<&H::CoefAbulbAxRatio>};
const CheckQuantity BTRBWL{HullRatio<&H::BeamWLAtTrSymbol, &H::BeamWLMaxSymbol>, HullValue<&H::CoefBtBxRatio>};
const CheckQuantity TTRT{HullRatio<&H::ImmersionDraftAtTrSymbol, &H::DraftSubmergedMaxSymbol>,
                         HullValue<&H::CoefTtTvolRatio>};

const CheckQuantity CVOLp{HullSymbol<&H::CoefLpVolSymbol>, HullValue<&H::CoefLpVol>};
const CheckQuantity VOLB{HullSymbol<&H::CoefVolBwlSymbol>, HullValue<&H::CoefVolBwl>};
const CheckQuantity VOLBp{HullSymbol<&H::CoefVolBpxSymbol>, HullValue<&H::CoefVolBpx>};
const CheckQuantity LPBPX{HullSymbol<&H::CoefLpBpxRatioSymbol>, HullValue<&H::CoefLpBpxRatio>};
const CheckQuantity LPBPXPlaning{HullRatio<&H::LengthProjPlaningBottomSymbol, &H::EffectiveChineBeamSymbol>,
                                 HullValue<&H::CoefLpBpxRatio>};
const CheckQuantity XCGBPX{HullRatio<&H::XGravityFwdTrSymbol, &H::EffectiveChineBeamSymbol>,
                           HullValue<&H::CoefLCGBpRatio>};
const CheckQuantity XCGLP{HullRatio<&H::XGravityFwdTrSymbol, &H::LengthProjPlaningBottomSymbol>,
                          HullValue<&H::CoefLCGLpRatio>};
const CheckQuantity APVOL{[](const CheckContext& c) {
                            return c.hull().AreaProjPlaningBottomSymbol() + ":" + c.hull().DisplacementVolumeSymbol();
                          },
                          HullValue<&H::CoefApVolRatio>};
const CheckQuantity LPAP{[](const CheckContext& c) {
                           return c.hull().LengthProjPlaningBottomSymbol() + ":" +
                                  c.hull().AreaProjPlaningBottomSymbol();
                         },
                         HullValue<&H::CoefLpApRatio>};
const CheckQuantity Deadrise{HullSymbol<&H::EffectiveAngleDeadriseSymbol>,
                             [](CheckContext& c) { return c.deadriseDeg; }};
}  // namespace quantity

// ---- Shared values ---------------------------------------------------------------

double DesignFN(CheckContext& c) { return c.results().CoefFroudeLength(c.designIndex()); }
double DesignFV(CheckContext& c) { return c.results().CoefFroudeVolume(c.designIndex()); }
bool HasBulb(CheckContext& c) { return c.hull().BulbAreaSect(-1) > 0; }

double CappedByCriticalFroude(CheckContext& c, double constant) {
  if (!c.resistanceMode()) return constant;
  return GetMinValue(constant, CalcCriticalFroudeNumber(c.hull()));
}

double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

std::string Joined(std::string_view a, std::string_view b) {
  std::string text(a);
  text += '/';
  text += b;
  return text;
}

// ---- Notes rules ----------------------------------------------------------------

void SetNote(CheckStatus& status, CheckStatus value, CheckContext& c, std::string_view text) {
  status = value;
  c.notes = std::string(text);
}

bool BulbRule(CheckContext& c, RuleForm form) {
  if (!HasBulb(c)) return false;
  if (form == RuleForm::Fail)
    SetNote(c.paramStatus, CheckStatus::Fail, c, kBulbFailText);
  else
    SetNote(c.paramStatus, CheckStatus::Uncertain, c, kBulbWarningText);
  return true;
}

bool SingleScrewRule(CheckContext& c) {
  if (c.propulsion().PropulsorCountPerHull() <= 1) return false;
  SetNote(c.paramStatus, CheckStatus::Uncertain, c, "Note: Based on single-screw hulls.");
  return true;
}

bool RoundBilgeRule(CheckContext& c, CheckStatus& status) {
  if (c.hull().ChineType() != clsMVHull::kSingleHard) return false;
  SetNote(status, CheckStatus::Uncertain, c, "Warning: Method developed from round bilge hulls.");
  return true;
}

bool HardChineRule(CheckContext& c, CheckStatus& status) {
  if (c.hull().ChineType() != clsMVHull::kRoundMultiple) return false;
  SetNote(status, CheckStatus::Uncertain, c, "Warning: Method developed from hard chine hulls.");
  return true;
}

void GradedTransomRule(CheckContext& c) {
  const double atax = c.hull().CoefAtAxRatio();
  if (Above(atax, 0.2))
    SetNote(c.notesStatus, CheckStatus::Fail, c, "Fail: " + std::string(kTransomSternText));
  else if (atax > 0)
    SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: " + std::string(kTransomSternText));
  else
    c.notesStatus = CheckStatus::OK;
}

bool TransomDataSetRule(CheckContext& c, bool below) {
  if (!below) return false;
  SetNote(c.notesStatus, CheckStatus::Fail, c, kTransomDataSetText);
  return true;
}

bool MissingDataRule(CheckContext& c, bool missing) {
  if (!missing) return false;
  SetNote(c.notesStatus, CheckStatus::Missing, c, kMissingDataText);
  return true;
}

bool PropellerOnlyRule(CheckContext& c) {
  if (!c.propulsionMode() || c.propulsion().PropulsorCalcType() != 3) return false;
  SetNote(c.notesStatus, CheckStatus::Fail, c, "Fail: Method is for propellers only.");
  return true;
}

bool SinglePropellerRule(CheckContext& c) {
  if (!c.propulsionMode() || c.propulsion().PropulsorCountPerHull() <= 1) return false;
  SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Method is for single-screw propellers.");
  return true;
}

bool MultiPropellerRule(CheckContext& c) {
  if (!c.propulsionMode() || c.propulsion().PropulsorCountPerHull() >= 2) return false;
  SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Method is for multi-screw propellers.");
  return true;
}

void NotesOK(CheckContext& c) { c.notesStatus = CheckStatus::OK; }

bool WaterDepthRule(CheckContext& c) {
  if (c.environment().ShallowWaterDepth(-1) > 0) return false;
  SetNote(c.notesStatus, CheckStatus::Missing, c, "Missing: Channel depth required.");
  return true;
}

}  // namespace varnel
