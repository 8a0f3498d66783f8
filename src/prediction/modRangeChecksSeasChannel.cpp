// Range checks of the methods for added resistance in waves (Small Naval
// Series, Hoggard, Fridsma, Workboat) and for shallow water and channels
// (Landweber, Schlichting, Sturtzel-Graff). The channel checks judge the
// speed by the depth Froude number, which they form themselves.
#include <cmath>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

double WaveHeight(CheckContext& c, int32_t unit) { return c.environment().SeasSignificantWaveHeight(unit); }
std::string WaveHeightOver(const CheckContext& c, std::string_view symbol) {
  return Joined(c.set.environment->SeasSignificantWaveHeightSymbol(), symbol);
}

// HS/LWL in metres; 0 when either is not given.
const CheckQuantity kWaveHeightOverLength{
    [](const CheckContext& c) { return WaveHeightOver(c, c.hull().LengthWLSymbol()); },
    [](CheckContext& c) {
      if (WaveHeight(c, -1) <= 0 || c.hull().LengthWL(-1) <= 0) return 0.0;
      return WaveHeight(c, 1) / c.hull().LengthWL(1);
    }};

// HS over the effective chine beam at the centre of gravity, in feet.
const CheckQuantity kWaveHeightOverChineBeam{
    [](const CheckContext& c) { return WaveHeightOver(c, c.hull().EffectiveChineBeamSymbol()); },
    [](CheckContext& c) {
      const double bpx = c.hull().CalcEffectiveChineBeam(c.hull().XGravityFwdTr(0), 0);
      return bpx > 0 ? WaveHeight(c, 0) / bpx : 0.0;
    }};

const CheckQuantity kWaveHeightOverBeam{
    [](const CheckContext& c) { return WaveHeightOver(c, c.hull().BeamWLMaxSymbol()); },
    [](CheckContext& c) {
      const double beam = c.hull().BeamWLMax(0);
      return beam > 0 ? WaveHeight(c, 0) / beam : 0.0;
    }};

const CheckQuantity kDeadriseAtGravity{
    [](const CheckContext& c) { return c.hull().EffectiveAngleDeadriseSymbol(); },
    [](CheckContext& c) { return c.hull().CalcEffectiveAngleDeadriseDeg(c.hull().XGravityFwdTr(0), 0); }};

const CheckQuantity kLwlBwlRatio{[](const CheckContext& c) { return c.hull().CoefLwlBwlRatioSymbol(); },
                                 [](CheckContext& c) { return c.hull().CoefLwlBwlRatio(); }};
const CheckQuantity kBwlTRatio{[](const CheckContext& c) { return c.hull().CoefBwlTvolRatioSymbol(); },
                               [](CheckContext& c) { return c.hull().CoefBwlTvolRatio(); }};

// √AX over the hydraulic radius of the channel section the hull leaves free.
const CheckQuantity kSectionOverHydraulicRadius{
    [](const CheckContext&) { return std::string("AX/RH"); },
    [](CheckContext& c) {
      const double ax = c.hull().AreaSectMax(1);
      double channelArea = 0, channelGirth = 0;
      try {
        channelArea = c.environment().CalcChannelAreaSect(1);
        channelGirth = c.environment().CalcChannelGirth(1);
      } catch (const VbError& error) {
        // A channel too large to compute is no number: the row shows 0.
        if (error.Number() != kErrOverflow) throw;
        return 0.0;
      }
      const double hullGirth = c.environment().ShallowWaterChannelHullGirth(1);
      if (!(channelArea > ax && channelGirth > hullGirth) || ax < 0) return 0.0;
      const double hydraulicRadius = (channelArea - ax) / (channelGirth + hullGirth);
      return std::sqrt(ax) / hydraulicRadius;
    }};

const CheckQuantity kSectionOverDepth{[](const CheckContext&) { return std::string("AX/H"); },
                                      [](CheckContext& c) {
                                        const double ax = c.hull().AreaSectMax(1);
                                        const double h = c.environment().ShallowWaterDepth(1);
                                        return h > 0 && ax > 0 ? std::sqrt(ax) / h : 0.0;
                                      }};

bool PlaningType(const CheckContext& c) { return c.set.ittc78Expansion->HullHydrodynamicType() == 2; }
bool OtherType(const CheckContext& c) { return !PlaningType(c); }

bool WaveHeightRule(CheckContext& c) {
  if (WaveHeight(c, -1) > 0) return false;
  SetNote(c.notesStatus, CheckStatus::Fail, c, "Fail: Significant wave height required.");
  return true;
}

void SmallNavalNotes(CheckContext& c) {
  if (!WaveHeightRule(c) && c.hull().CoefAtAxRatio() <= 0)
    SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Method data set has immersed transom area.");
}

void GeneralUseNotes(CheckContext& c) {
  WaveHeightRule(c);
  if (c.notes.empty()) c.notes = "Note: For general use.";
}

void WorkboatNotes(CheckContext& c) { WaveHeightRule(c); }

void ChannelNotes(CheckContext& c) {
  if (!WaterDepthRule(c)) NotesOK(c);
}

void SturtzelGraffNotes(CheckContext& c) {
  if (WaterDepthRule(c)) return;
  if (c.hull().AreaSectAtTr(-1) <= 0)
    SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Method based on transom stern vessels.");
  else
    NotesOK(c);
}

}  // namespace

const std::vector<RangeCheckDefinition>& SeasChannelRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 53,
       .routine = "CheckParamsSmallNavalSeries",
       .rows = {{q::FNDesign, "0.00", {0.24}, {0.36}, 0.95, 1.05},
                {q::CP, "0.00", {0.55}, {0.64}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {4.0}, {7.0}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.8}, {3.6}, 0.95, 1.05},
                {q::CX, "0.00", {0.8}, {0.93}, 0.95, 1.05},
                {q::CWP, "0.00", {0.7}, {0.8}, 0.95, 1.05},
                {q::ATRAX, "0.000", {0.028}, {0.063}, 0.95, 1.05, true},
                {kWaveHeightOverLength, "0.000", {0.029}, {0.067}, 0.95, 1.05}},
       .notes = SmallNavalNotes},
      {.id = 55,
       .routine = "CheckParamsHoggard",
       .rows = {{q::FVDesign, "0.00", {0.6}, {4.4}, 0.95, 1.05},
                {q::VOLBp, "0.00", {0.174}, {1.27}, 0.95, 1.05, false, PlaningType},
                {q::LPBPX, "0.00", {2.7}, {6.4}, 0.95, 1.05, false, PlaningType},
                {kDeadriseAtGravity, "0.0", {10.0}, {24.0}, 0.95, 1.05, false, PlaningType},
                {kWaveHeightOverChineBeam, "0.00", {0.12}, {0.8}, 0.95, 1.05, false, PlaningType},
                {q::VOLB, "0.00", {0.174}, {1.27}, 0.95, 1.05, false, OtherType},
                {kLwlBwlRatio, "0.00", {2.7}, {6.4}, 0.95, 1.05, false, OtherType},
                {q::ATRAX, "0.00", {0.4}, {1.0}, 0.95, 1.05, true, OtherType},
                {kWaveHeightOverBeam, "0.00", {0.12}, {0.8}, 0.95, 1.05, false, OtherType}},
       .notes = GeneralUseNotes},
      {.id = 56,
       .routine = "CheckParamsFridsmaSeries",
       .rows = {{q::FNLPDesign, "0.00", {0.6}, {1.8}, 0.95, 1.05},
                {q::CVOLp, "0.00", {4.85}, {6.59}, 0.95, 1.05},
                {q::LPBPXPlaning, "0.00", {3.0}, {5.0}, 0.95, 1.05},
                {kDeadriseAtGravity, "0.0", {10.0}, {30.0}, 0.95, 1.05},
                {kWaveHeightOverChineBeam, "0.00", {0.2}, {0.7}, 0.95, 1.05}},
       .notes = GeneralUseNotes},
      {.id = 57,
       .routine = "CheckParamsWorkboat",
       .rows = {{q::FNDesign, "0.00", {0.08}, {0.3}, 0.95, 1.1},
                {q::CVOL, "0.00", {3.7}, {4.8}, 0.95, 1.05},
                {kLwlBwlRatio, "0.00", {3.3}, {4.6}, 0.95, 1.05},
                {kBwlTRatio, "0.00", {2.4}, {3.2}, 0.95, 1.05},
                {q::CVP, "0.000", {0.63}, {0.73}, 0.95, 1.05},
                {q::ATRAX, "0.000", {0.11}, {0.26}, 0.95, 1.05, true},
                {kWaveHeightOverLength, "0.000", {0.023}, {0.11}, 0.95, 1.05}},
       .notes = WorkboatNotes},
      {.id = 58,
       .routine = "CheckParamsLandweber",
       .rows = {{q::FNHDesign, "0.000", {0.1}, {1.2}, 1.0, 1.0},
                {kSectionOverHydraulicRadius, "0.000", {0}, {1.6}, 1.0, 1.0}},
       .notes = ChannelNotes},
      {.id = 59,
       .routine = "CheckParamsSchlichting",
       .rows = {{q::FNHDesign, "0.000", {0.1}, {1.2}, 1.0, 1.0},
                {kSectionOverDepth, "0.000", {0}, {1.1}, 1.0, 1.0}},
       .notes = ChannelNotes},
      {.id = 60,
       .routine = "CheckParamsSturtzelGraff",
       .rows = {{q::FNHDesign, "0.000", {0.1}, {1.2}, 1.0, 1.0},
                {q::CVOL, "0.00", {5.6}, {8.3}, 0.95, 1.05},
                {q::CB, "0.00", {0.3}, {0.5}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {5.0}, {7.6}, 0.95, 1.05},
                {q::BWLT, "0.00", {3.0}, {4.5}, 0.95, 1.05}},
       .notes = SturtzelGraffNotes},
  };
  return definitions;
}

}  // namespace varnel
