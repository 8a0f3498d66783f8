// The form coefficients and dimension ratios of the hull. Each reads the
// inputs that must be positive in current units (so their getters record
// what is missing); when one is not, the coefficient is 0 and nothing is
// divided. Otherwise the formula runs on the inputs in feet, square feet and
// cubic feet, and a value outside the accepted range is recorded, not refused.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/VbFormat.h"
#include "model/clsMVHull.h"

namespace varnel {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::string_view kCoefFormat = "0.000";

// Every value has been read before this is called, so each getter has
// recorded its own item.
bool AllPositive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0; });
}

}  // namespace

// The accepted ranges: (0, 1.1], (0, inf), [0, 1.1] and (0, 1].
const clsMVHull::Accepted clsMVHull::kUpTo1_1{0, true, 1.1};
const clsMVHull::Accepted clsMVHull::kAbove0{0, true, kInf};
const clsMVHull::Accepted clsMVHull::k0To1_1{0, false, 1.1};
const clsMVHull::Accepted clsMVHull::kUpTo1{0, true, 1.0};

double clsMVHull::CoefBlock() const {
  double v = 0;
  if (AllPositive({Displacement(), LengthWL(), DraftSubmergedMax(), BeamWLMax()})) {
    v = DisplacementVolume(0) / (LengthWL(0) * DraftSubmergedMax(0) * BeamWLMax(0));
  }
  return RecordOutside(v, kUpTo1_1, "CB coefficient");
}

double clsMVHull::CoefPrismatic() const {
  double v = 0;
  if (AllPositive({Displacement(), LengthWL(), AreaSectMax()})) {
    v = DisplacementVolume(0) / (LengthWL(0) * AreaSectMax(0));
  }
  return RecordOutside(v, kUpTo1_1, "CP coefficient");
}

double clsMVHull::CoefVerticalPrismatic() const {
  double v = 0;
  if (AllPositive({Displacement(), DraftSubmergedMax(), AreaWaterplane()})) {
    v = DisplacementVolume(0) / (DraftSubmergedMax(0) * AreaWaterplane(0));
  }
  return RecordOutside(v, kUpTo1_1, "CVP coefficient");
}

double clsMVHull::CoefAreaSectMax() const {
  double v = 0;
  if (AllPositive({AreaSectMax(), DraftSubmergedMax(), BeamWLMax()})) {
    v = AreaSectMax(0) / (DraftSubmergedMax(0) * BeamWLMax(0));
  }
  return RecordOutside(v, kUpTo1_1, CoefAreaSectMaxSymbol());
}

double clsMVHull::CoefLwlBwlRatio() const {
  double v = 0;
  if (AllPositive({LengthWL(), BeamWLMax()})) v = LengthWL(0) / BeamWLMax(0);
  return RecordOutside(v, kAbove0, CoefLwlBwlRatioSymbol());
}

double clsMVHull::CoefBwlTvolRatio() const {
  double v = 0;
  if (AllPositive({BeamWLMax(), DraftSubmergedMax()})) v = BeamWLMax(0) / DraftSubmergedMax(0);
  return RecordOutside(v, kAbove0, CoefBwlTvolRatioSymbol());
}

double clsMVHull::CoefLwlTvolRatio() const {
  double v = 0;
  if (AllPositive({LengthWL(), DraftSubmergedMax()})) v = LengthWL(0) / DraftSubmergedMax(0);
  return RecordOutside(v, kAbove0, "LWL/T ratio");
}

double clsMVHull::CoefSLwlRatio() const {
  double v = 0;
  if (AllPositive({LengthWL(), DemihullSpacing()})) v = DemihullSpacing(0) / LengthWL(0);
  return RecordOutside(v, kAbove0, "S/LWL ratio");
}

double clsMVHull::CoefLambda() const {
  const double cp = CoefPrismatic();
  const double lb = CoefLwlBwlRatio();
  double v = 0;
  if (AllPositive({cp, lb})) v = 1.446 * cp - 0.03 * lb;
  return RecordOutside(v, kAbove0, "Lambda coefficient");
}

double clsMVHull::CoefWaterplane() const {
  double v = 0;
  if (AllPositive({AreaWaterplane(), LengthWL(), BeamWLMax()})) {
    v = AreaWaterplane(0) / (LengthWL(0) * BeamWLMax(0));
  }
  return RecordOutside(v, kUpTo1_1, CoefWaterplaneSymbol());
}

// The three coefficients below divide by the displaced volume, so they test
// the volume itself: water of no density gives 0, not an infinity.
double clsMVHull::CoefWettedSurfaceFroudeCWS() const {
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({volume, WettedSurface()})) v = WettedSurface(0) / std::pow(volume, 2.0 / 3.0);
  return RecordOutside(v, kAbove0, CoefWettedSurfaceFroudeCWSSymbol());
}

double clsMVHull::CoefWettedSurfaceCS() const {
  const double length = LengthWL();
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({length, volume, WettedSurface()})) {
    v = WettedSurface(0) / std::sqrt(LengthWL(0) * volume);
  }
  return RecordOutside(v, kAbove0, CoefWettedSurfaceCSSymbol());
}

double clsMVHull::CoefApVolRatio() const {
  const double area = AreaProjPlaningBottom();
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({area, volume})) v = AreaProjPlaningBottom(0) / std::pow(volume, 2.0 / 3.0);
  return RecordOutside(v, kAbove0, "Ap:Vol ratio");
}

double clsMVHull::CoefAtAxRatio() const {
  double v = 0;
  if (AllPositive({AreaSectAtTr(), AreaSectMax()})) v = AreaSectAtTr(0) / AreaSectMax(0);
  return RecordOutside(v, k0To1_1, CoefAtAxRatioSymbol());
}

double clsMVHull::CoefAbtAxRatio() const {
  double v = 0;
  if (AllPositive({BulbAreaSect(), AreaSectMax()})) v = BulbAreaSect(0) / AreaSectMax(0);
  return v;
}

double clsMVHull::CoefBtBxRatio() const {
  double v = 0;
  if (AllPositive({BeamWLAtTr(), BeamWLMax()})) v = BeamWLAtTr(0) / BeamWLMax(0);
  return RecordOutside(v, k0To1_1, "BT/BWL ratio");
}

double clsMVHull::CoefTtTvolRatio() const {
  double v = 0;
  if (AllPositive({ImmersionDraftAtTr(), DraftSubmergedMax()})) {
    v = ImmersionDraftAtTr(0) / DraftSubmergedMax(0);
  }
  return RecordOutside(v, k0To1_1, "TTR/T ratio");
}

double clsMVHull::CoefLwlVol() const {
  const double length = LengthWL();
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({length, volume})) v = LengthWL(0) / std::pow(volume, 1.0 / 3.0);
  return RecordOutside(v, kAbove0, "CVOL coefficient");
}

double clsMVHull::CoefVolBwl() const {
  const double beam = BeamWLMax();
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({beam, volume})) v = volume / std::pow(BeamWLMax(0), 3.0);
  return RecordOutside(v, kAbove0, "VOLB coefficient");
}

double clsMVHull::CoefLpVol() const {
  const double length = LengthProjPlaningBottom();
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (AllPositive({length, volume})) v = LengthProjPlaningBottom(0) / std::pow(volume, 1.0 / 3.0);
  return RecordOutside(v, kAbove0, "CVOLp coefficient");
}

double clsMVHull::CoefLCBLwlRatio() const {
  double v = 0;
  if (AllPositive({LengthWL(), XBuoyancyFwdTr()})) v = XBuoyancyFwdTr(0) / LengthWL(0);
  return RecordOutside(v, kUpTo1, "XCB/LWL ratio");
}

double clsMVHull::CoefLCFLwlRatio() const {
  double v = 0;
  if (AllPositive({LengthWL(), XAreaWaterplaneFwdTr()})) v = XAreaWaterplaneFwdTr(0) / LengthWL(0);
  return RecordOutside(v, kUpTo1, "XCF/LWL ratio");
}

double clsMVHull::CoefLCGLpRatio() const {
  double v = 0;
  if (AllPositive({XGravityFwdTr(), LengthProjPlaningBottom()})) {
    v = XGravityFwdTr(0) / LengthProjPlaningBottom(0);
  }
  return RecordOutside(v, kAbove0, "XCG/Lp ratio");
}

double clsMVHull::CoefLpApRatio() const {
  double v = 0;
  if (AllPositive({LengthProjPlaningBottom(), AreaProjPlaningBottom()})) {
    v = std::pow(LengthProjPlaningBottom(0), 2.0) / AreaProjPlaningBottom(0);
  }
  return RecordOutside(v, kAbove0, "Lp:Ap ratio");
}

double clsMVHull::CoefAbulbAxRatio() const {
  double v = 0;
  if (AllPositive({BulbAreaSect(), AreaSectMax()})) v = BulbAreaSect(0) / AreaSectMax(0);
  return RecordOutside(v, k0To1_1, "ABT/AX ratio");
}

std::string clsMVHull::CoefBlockFormatted() const { return FormatNumber(CoefBlock(), kCoefFormat); }
std::string clsMVHull::CoefAreaSectMaxFormatted() const {
  return FormatNumber(CoefAreaSectMax(), kCoefFormat);
}
std::string clsMVHull::CoefLwlBwlRatioFormatted() const {
  return FormatNumber(CoefLwlBwlRatio(), kCoefFormat);
}
std::string clsMVHull::CoefBwlTvolRatioFormatted() const {
  return FormatNumber(CoefBwlTvolRatio(), kCoefFormat);
}
std::string clsMVHull::CoefSLwlRatioFormatted() const {
  return FormatNumber(CoefSLwlRatio(), kCoefFormat);
}
std::string clsMVHull::CoefWaterplaneFormatted() const {
  return FormatNumber(CoefWaterplane(), kCoefFormat);
}
std::string clsMVHull::CoefWettedSurfaceFroudeCWSFormatted() const {
  return FormatNumber(CoefWettedSurfaceFroudeCWS(), kCoefFormat);
}
std::string clsMVHull::CoefWettedSurfaceCSFormatted() const {
  return FormatNumber(CoefWettedSurfaceCS(), kCoefFormat);
}
std::string clsMVHull::CoefAtAxRatioFormatted() const {
  return FormatNumber(CoefAtAxRatio(), kCoefFormat);
}
std::string clsMVHull::CoefAbtAxRatioFormatted() const {
  return FormatNumber(CoefAbtAxRatio(), kCoefFormat);
}
std::string clsMVHull::CoefBtBxRatioFormatted() const {
  return FormatNumber(CoefBtBxRatio(), kCoefFormat);
}
std::string clsMVHull::CoefTtTvolRatioFormatted() const {
  return FormatNumber(CoefTtTvolRatio(), kCoefFormat);
}
std::string clsMVHull::CoefLwlVolFormatted() const {
  return FormatNumber(CoefLwlVol(), kCoefFormat);
}
std::string clsMVHull::CoefVolBwlFormatted() const {
  return FormatNumber(CoefVolBwl(), kCoefFormat);
}
std::string clsMVHull::CoefVolBpxFormatted() const {
  return FormatNumber(CoefVolBpx(), kCoefFormat);
}
std::string clsMVHull::CoefLCBLwlRatioFormatted() const {
  return FormatNumber(CoefLCBLwlRatio(), kCoefFormat);
}
std::string clsMVHull::CoefLCFLwlRatioFormatted() const {
  return FormatNumber(CoefLCFLwlRatio(), kCoefFormat);
}
std::string clsMVHull::CoefLCGLpRatioFormatted() const {
  return FormatNumber(CoefLCGLpRatio(), kCoefFormat);
}

}  // namespace varnel
