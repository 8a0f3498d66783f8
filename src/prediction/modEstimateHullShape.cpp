// The estimates of hull-shape inputs: the half angle of entrance and the
// waterplane coefficient in the estimate window, and the centres of
// buoyancy and flotation and the maximum section coefficient as pop-up
// list entries.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVHull.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateRows.h"
#include "prediction/modMVHullEstimates.h"

namespace varnel {

namespace {

constexpr const char* kCoefFormat = "0.000";

// The shape data the half-entrance-angle regressions take.
struct EntranceData {
  double d = 0;   // displacement-length ratio, long tons per (L/100 ft)^3 of salt water
  double x = 0;   // centre of buoyancy aft of the forward end over L
  double lb = 0, bt = 0, cp = 0, cx = 0, btbx = 0, lcbRatio = 0;
};

double FungHsts(const EntranceData& e) {
  return 0.053566 * e.d + 117.489882 - 80.468772 / e.d + 0.791414 * e.bt - 12.27892 / e.bt -
         12.479831 * e.cp - 14.081197 / e.cp - 44.350682 * e.cx - 23.264155 / e.cx +
         2.926158 * e.btbx * e.btbx - 27.487596 * e.x;
}

double FungCrts(const EntranceData& e) {
  return 69.2808 / e.d + 120.0192 + 0.1131 * e.lb + 104.864 / e.lb - 28.5611 * e.cp -
         26.5287 / e.cp - 24.8166 * e.cx - 16.2033 / e.cx + 2.6398 * e.btbx - 49.657 * e.x;
}

// The inputs of the half-entrance-angle regressions: Fung's take L/VOL^(1/3),
// L/B, B/T, CP, CX and LCB/L; Holtrop's L/VOL^(1/3), L/B, CP, CW and LCB/L.
constexpr EstimateInputs kFungInputs = kInputSlenderness | kInputRatios | kInputCp | kInputCx | kInputLcbRatio;
constexpr EstimateInputs kHoltropEntranceInputs = kInputSlenderness | kInputCp | kInputCw | kInputLcbRatio;

// The prismatic coefficient of a design lane at Froude number FN (0.1 to 0.56).
double DesignLanePrismaticFroude(double fn) {
  fn = std::min(std::max(fn, 0.1), 0.56);
  if (fn <= 0.34) return 0.646 + 5.163 * fn - 33.8 * fn * fn + 52.931 * fn * fn * fn;
  return 0.756 - 2.149 * fn + 6.76 * fn * fn - 5.931 * fn * fn * fn;
}

// The prismatic coefficient of a design lane at slenderness M = L/VOL^(1/3) (9 at most).
double DesignLanePrismaticSlenderness(double m) {
  m = std::min(m, 9.0);
  return 10.15 - 3.739 * m + 0.4805 * m * m - 0.0203 * m * m * m;
}

// The length Froude number of the design speed, as the range checks form it;
// nothing without a design speed above 0 or a waterline length.
std::optional<double> DesignFroudeNumber(clsMVHull& hull, const clsMVSpeedPerformance& speedPerformance) {
  if (!speedPerformance.HasDesignSpeed() || !(hull.LengthWL() > 0)) return std::nullopt;
  const double metresPerSecond = speedPerformance.Speed(speedPerformance.DesignSpeedIndex(), 2);
  if (!(metresPerSecond > 0)) return std::nullopt;
  return metresPerSecond / std::sqrt(GravitySI() * hull.LengthWL(1));
}

}  // namespace

void EstimateHalfEntranceAngle(EstimateWindow& window, clsMVHull& hull) {
  EstimateRowWriter rows(window, hull, "setting estimates for half entrance angle");
  EntranceData e;
  rows.Inputs([&] {
    const double m = hull.CoefLwlVol();
    e.d = m != 0 ? 1000000.0 / (34.977 * m * m * m) : 0;
    e.lcbRatio = hull.CoefLCBLwlRatio();
    e.x = 1.0 - e.lcbRatio;
    e.lb = hull.CoefLwlBwlRatio();
    e.bt = hull.CoefBwlTvolRatio();
    e.cp = hull.CoefPrismatic();
    e.cx = hull.CoefAreaSectMax();
    e.btbx = hull.CoefBtBxRatio();
  });
  window.SetMethodCount(3);
  const auto degrees = [](double angle) { return EstimateTexts::Value(FormatNumber(angle, "0.00")); };
  rows.Row(0, {"Holtrop (1982)", 1151, 0, kHoltropEntranceInputs}, [&] {
    if (const auto reach = HoltropHalfEntranceOutOfReach(e.cp, hull.CoefWaterplane(),
                                                         e.lcbRatio, e.lb))
      return EstimateTexts::NoValue(OutsideMethodNote(*reach));
    return degrees(CalcHoltropHalfEntranceAngle(hull));
  });
  rows.Row(1, {"Fung (HSTS)", 1276, 1, kFungInputs}, [&] { return degrees(FungHsts(e)); });
  rows.Row(2, {"Fung (CRTS)", 1221, 2, kFungInputs}, [&] { return degrees(FungCrts(e)); });
}

void EstimateWaterplaneArea(EstimateWindow& window, clsMVHull& hull) {
  EstimateRowWriter rows(window, hull, "setting estimates for waterplane coefficient");
  double cp = 0, cb = 0;
  rows.Inputs([&] {
    HullUnits(hull);
    cp = hull.CoefPrismatic();
    cb = hull.CoefBlock();
  });
  window.SetMethodCount(5);
  const auto row = [&](int16_t index, EstimateMethod method, const std::function<double()>& coef) {
    rows.Row(index, method, [&] {
      const double cw = coef();
      return EstimateTexts::Value(FormatNumber(cw, kCoefFormat),
                                  FormatNumber(hull.GetWaterplaneAreaFromCw(cw), HullUnits(hull).AreaFormat()));
    });
  };
  // The area L B CW takes the beam too.
  constexpr EstimateInputs kFromCp = kInputCp | kInputBeam;
  row(0, {"Series 60", 1291, 20, kFromCp}, [&] { return 0.86 * cp + 0.18; });
  row(1, {"Webb small ship", 1306, 38, kFromCp}, [&] { return 0.81 * cp + 0.26; });
  row(2, {"Webb cargo ship", 1305, 39, kFromCp}, [&] { return 0.88 * cp + 0.17; });
  row(3, {"Webb twin-screw", 1307, 40, kFromCp}, [&] { return 0.75 * cp + 0.27; });
  row(4, {"Doust trawler", 1273, 41, kInputCb}, [&] { return 0.967059 * std::pow(cb, 0.52085); });
}

void EstimateLCBPosition(std::vector<PopupListItem>& entries, clsMVHull& hull) {
  EstimateEntryWriter list(entries, "setting estimates for LCB coefficient");
  double length = 0;
  std::string lengthFormat;
  list.Inputs([&] {
    length = hull.LengthWL();
    lengthFormat = HullUnits(hull).LengthFormat();
  });
  static constexpr struct {
    double offset;
    const char* label;
  } kPositions[] = {{-0.06, "6% aft of mid-LWL"}, {-0.04, "4% aft of mid-LWL"},
                    {-0.02, "2% aft of mid-LWL"}, {0.0, "Mid-LWL"},
                    {0.02, "2% fwd of mid-LWL"},  {0.04, "4% fwd of mid-LWL"},
                    {0.06, "6% fwd of mid-LWL"}};
  const bool coefs = ShowAsCoefs();
  for (const auto& position : kPositions) {
    list.Entry(position.label, [&]() -> std::optional<std::string> {
      // Either form is stored as a position along the length.
      if (!(length > 0)) return std::nullopt;
      const double ratio = 0.5 + position.offset;
      return coefs ? FormatNumber(ratio, kCoefFormat) : FormatNumber(ratio * length, lengthFormat);
    });
  }
}

void EstimateLCFPosition(std::vector<PopupListItem>& entries, clsMVHull& hull) {
  EstimateEntryWriter list(entries, "setting estimates for LCF coefficient");
  double length = 0, beamMax = 0, beamTransom = 0, cw = 0, lcbRatio = 0;
  std::string lengthFormat;
  list.Inputs([&] {
    length = hull.LengthWL();
    beamMax = hull.BeamWLMax();
    beamTransom = hull.BeamWLAtTr();
    cw = hull.CoefWaterplane();
    lcbRatio = hull.CoefLCBLwlRatio();
    lengthFormat = HullUnits(hull).LengthFormat();
  });
  const bool coefs = ShowAsCoefs();
  list.Entry("Average", [&]() -> std::optional<std::string> {
    if (!(length > 0 && beamMax > 0 && cw > 0 && lcbRatio > 0)) return std::nullopt;
    const double t = (0.25 / cw) * (beamTransom / beamMax);
    // Forward of the transom: the LCB's position, drawn aft by the transom's
    // share of the waterplane; without a transom it is the LCB itself.
    const double ratio = 1.0 - (1.0 - t) * (1.0 - lcbRatio) - (5.0 / 6.0) * t;
    return coefs ? FormatNumber(ratio, kCoefFormat) : FormatNumber(ratio * length, lengthFormat);
  });
}

void EstimateMaxSectionArea(std::vector<PopupListItem>& entries, clsMVHull& hull,
                            const clsMVSpeedPerformance& speedPerformance) {
  EstimateEntryWriter list(entries, "setting estimates for Max Section Area");
  double cb = 0, m = 0;
  std::optional<double> fn;
  std::string areaFormat;
  list.Inputs([&] {
    cb = hull.CoefBlock();
    m = hull.CoefLwlVol();
    fn = DesignFroudeNumber(hull, speedPerformance);
    areaFormat = HullUnits(hull).AreaFormat();
  });
  const bool coefs = ShowAsCoefs();
  // Every entry is formed from CB: without one, none has a value.
  const auto text = [&](bool formed, const std::function<double()>& coefficient) -> std::optional<std::string> {
    if (!(cb > 0) || !formed) return std::nullopt;
    const double cx = std::min(coefficient(), 0.999);
    return coefs ? FormatNumber(cx, kCoefFormat) : FormatNumber(hull.GetMaxSectionAreaFromCx(cx), areaFormat);
  };
  list.Entry("Typical large ship",
             [&] { return text(cb < 1, [&] { return 1.0 / (1.0 + std::pow(1.0 - cb, 3.5)); }); });
  list.Entry("Design lane [FN]",
             [&] { return text(fn.has_value(), [&] { return cb / DesignLanePrismaticFroude(*fn); }); });
  list.Entry("Design lane [CVOL]",
             [&] { return text(m > 0, [&] { return cb / DesignLanePrismaticSlenderness(m); }); });
}

}  // namespace varnel
