// The wetted-surface estimates: fifteen published regressions of the
// bare-hull wetted surface, each shown as an area and as CS = S / sqrt(VOL L).
#include <cmath>

#include "core/VbFormat.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVHull.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateRows.h"

namespace varnel {

namespace {

constexpr int32_t kMetric = 1;

// The main dimensions in metres, read once for all rows.
struct Dimensions {
  double L = 0, T = 0, B = 0, vol = 0, transomArea = 0, bulbArea = 0;
};

double Cube(double x) { return x * x * x; }

// The regressions, S in square metres, for a hull that has every input the
// row names.
double Denny(const Dimensions& d) { return 1.7 * d.L * d.T + d.vol / d.T; }

double Swift(const Dimensions& d) { return 1.667 * d.L * d.T + 1.047 * d.vol / d.T; }

double Marad(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  const double cb = hull.CoefBlock() / 0.962;
  const double lb = 0.962 * hull.CoefLwlBwlRatio();
  const double lp = 0.962 * d.L;
  const double cs = 3.15757 - 0.54846 * bt + 0.092 * bt * bt -
                    (0.4189 - 0.588 * bt + 0.0816 * bt * bt) * cb -
                    (0.008414 - 0.0023 * bt + 0.0004888 * bt * bt) * lb + 0.002666 * cb * lb;
  return cs * std::sqrt(lp * d.vol);
}

double BsraSeries(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  const double cb = hull.CoefBlock() / 0.9726;
  const double lb = 0.9726 * hull.CoefLwlBwlRatio();
  return std::pow(d.vol, 2.0 / 3.0) * (3.371 + 0.296 * lb + 0.437 * bt - 0.599 * cb);
}

double Series60(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  const double lp = 0.9835 * d.L;
  const double cb = hull.CoefBlock() / 0.9835;
  return std::pow(d.vol, 2.0 / 3.0) * (3.432 + 0.305 * lp / d.B + 0.443 * bt - 0.643 * cb);
}

double SspaCargo(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  const double cb = hull.CoefBlock() / 0.97;
  const double c = cb < 0.65 ? 0.515 : 0.55;
  return std::pow(d.vol, 2.0 / 3.0) * (3.85945 + c * hull.CoefLwlVol() - 1.05 * cb - 0.018 * bt);
}

double Oortmerssen(const Dimensions& d) {
  const double lp = 0.97 * d.L;
  return 3.223 * std::pow(d.vol, 2.0 / 3.0) + 0.5402 * lp * std::cbrt(d.vol);
}

double Holtrop(const Dimensions& d, clsMVHull& hull) {
  const double cx = hull.CoefAreaSectMax();
  const double cb = hull.CoefBlock();
  const double cw = hull.CoefWaterplane();
  const double bt = hull.CoefBwlTvolRatio();
  const double cstern = hull.CalcHoltropSternCoef();
  const double x = 0.453 + 0.4425 * cb - 0.2862 * cx - 0.003467 * bt + 0.3696 * cw;
  return d.L * (2.0 * d.T + d.B) * std::sqrt(cx) *
             (0.615989 * x + 0.111439 * Cube(cx) + 0.000571111 * cstern + 0.245357 * x / cx) +
         3.45538 * d.transomArea + d.bulbArea * (1.4660538 + 0.5839497 / cx) / cb;
}

double HamburgEwb(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  return std::sqrt(d.vol * d.L) * (2.46 + bt * (0.08 + 0.1 * d.B / d.L));
}

double Jin(const Dimensions& d, clsMVHull& hull) {
  const double cb = hull.CoefBlock();
  const double bt = hull.CoefBwlTvolRatio();
  const double cp = hull.CoefPrismatic();
  return std::sqrt(d.vol * d.L) *
         (6.6912 - 6.674188 * std::sqrt(bt) * std::sqrt(cp) + 2.8909 * bt * cp -
          0.1155977 * cb * std::pow(bt, 2.5) * std::pow(cp, 2.5) - 0.1590808 * cb);
}

double Mercier(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  return 2.262 * std::pow(d.vol, 2.0 / 3.0) * std::sqrt(hull.CoefLwlVol()) *
         (1.0 + 0.046 * bt + 0.00287 * bt * bt);
}

double DeGrootRB(const Dimensions& d) { return 2.75 * std::sqrt(d.vol * d.L); }

double NtuaSeries(const Dimensions& d, clsMVHull& hull) {
  const double bt = hull.CoefBwlTvolRatio();
  const double lambda = hull.CoefLwlVol();
  return std::pow(d.vol, 2.0 / 3.0) *
         (2.400678 + 0.68926 * lambda + 0.002326 * bt * lambda * lambda + 0.002326 * Cube(bt) -
          0.00012 * std::pow(bt, 5) - 0.01838 * lambda * lambda);
}

double Delft1(const Dimensions& d, clsMVHull& hull) {
  return std::sqrt(d.vol * d.L) * (1.97 + 0.171 * hull.CoefBwlTvolRatio());
}

double Delft23(const Dimensions& d, clsMVHull& hull) {
  return Delft1(d, hull) * std::cbrt(0.65 / hull.CoefAreaSectMax());
}

// Every row gives the area as CS = S / sqrt(VOL L) too.
constexpr EstimateInputs kCsInputs = kInputLength | kInputVolume;

}  // namespace

void EstimateWettedSurface(EstimateWindow& window, clsMVHull& hull) {
  EstimateRowWriter rows(window, hull, "setting estimates for wetted surface");
  Dimensions d;
  rows.Inputs([&] {
    HullUnits(hull);
    d.L = hull.LengthWL(kMetric);
    d.T = hull.DraftSubmergedMax(kMetric);
    d.B = hull.BeamWLMax(kMetric);
    d.vol = hull.DisplacementVolume(kMetric);
    d.transomArea = hull.AreaSectAtTr(kMetric);
    d.bulbArea = hull.BulbAreaSect(kMetric);
  });
  window.SetMethodCount(15);

  // Both forms of the area: in the current unit (rounded by the unit
  // system) with "0.0", and its CS coefficient with "0.000".
  const auto texts = [&hull](double squareMetres) {
    const double area = HullUnits(hull).ConvertUnitArea(squareMetres, -1, kMetric);
    return EstimateTexts::Value(FormatNumber(hull.GetCoefCSFromWettedSurface(area, -1), "0.000"),
                                FormatNumber(area, "0.0"));
  };
  const auto row = [&](int16_t index, EstimateMethod method, const std::function<double()>& area) {
    rows.Row(index, method, [&] { return texts(area()); });
  };
  constexpr EstimateInputs kShip = kCsInputs | kInputCb;  // the main dimensions and the displacement
  row(0, {"Denny", 1272, -1, kCsInputs | kInputDraft}, [&] { return Denny(d); });
  row(1, {"Swift", 1283, 22, kCsInputs | kInputDraft}, [&] { return Swift(d); });
  row(2, {"MARAD", 1281, 16, kShip}, [&] { return Marad(d, hull); });
  row(3, {"BSRA Series (Full)", 1263, 4, kShip}, [&] { return BsraSeries(d, hull); });
  row(4, {"Series 60", 1291, 20, kShip}, [&] { return Series60(d, hull); });
  row(5, {"SSPA cargo", 1299, 21, kShip}, [&] { return SspaCargo(d, hull); });
  row(6, {"Oortmersen", 1287, 19, kCsInputs}, [&] { return Oortmerssen(d); });
  row(7, {"Holtrop", 1151, 0, kShip | kInputCx | kInputCw}, [&] { return Holtrop(d, hull); });
  row(8, {"Hamburg EWB Series", 1212, 14, kCsInputs | kInputRatios}, [&] { return HamburgEwb(d, hull); });
  row(9, {"Jin 1980", 1279, 15, kShip | kInputCx}, [&] { return Jin(d, hull); });
  row(10, {"Mercier", 1282, 17, kCsInputs | kInputRatios}, [&] { return Mercier(d, hull); });
  row(11, {"DeGroot RB", 1266, 7, kCsInputs}, [&] { return DeGrootRB(d); });
  row(12, {"NTUA Series", 1286, 18, kCsInputs | kInputRatios}, [&] { return NtuaSeries(d, hull); });
  row(13, {"Delft 1", 1267, 9, kCsInputs | kInputRatios}, [&] { return Delft1(d, hull); });
  row(14, {"Delft 23", 1271, 13, kCsInputs | kInputCx}, [&] { return Delft23(d, hull); });
}

}  // namespace varnel
