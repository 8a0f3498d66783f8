// The estimates of the two coefficients of the ITTC-78 expansion: the
// correlation allowance and the form factor 1+k. Both are dimensionless, so
// every row has one form only.
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateRows.h"
#include "prediction/modMVHullEstimates.h"
#include "prediction/modMVHullEstimatesFormulas.h"

namespace varnel {

namespace {

constexpr int32_t kFeet = 0;
constexpr int32_t kMetric = 1;
constexpr const char* kAllowanceFormat = "0.000000";
constexpr const char* kFormFactorFormat = "0.000";

EstimateTexts OneForm(double value, const char* format) {
  return EstimateTexts::Value(FormatNumber(value, format));
}

// ---- Traditional correlation allowances, L in feet ----

double BasicAllowance(double lengthFt) {
  if (lengthFt <= 400) return 0.0004;
  if (lengthFt >= 900) return 0;
  return (7.2 - lengthFt / 125.0) / 10000.0;
}

double KellerAllowance(double lengthFt) { return 0.00071 - lengthFt / 1400000.0; }

double GuldhammerAllowance(double displacementTonnes) {
  const double x = Log10(displacementTonnes);
  return (0.5 * x - 0.1 * x * x) * 0.001;
}

double NavSeaAllowance(double lengthFt) {
  if (lengthFt < 190) return 0.0008;
  if (lengthFt > 960) return 0.0002;
  return 0.008289 / std::cbrt(lengthFt) - 0.00064;
}

// ---- Form factor ----

// The hull's data the form-factor rows computed here take.
struct FormData {
  double L = 0, vol = 0, cb = 0, cp = 0, cw = 0;
  double lb = 0, bl = 0, tb = 0, tl = 0, lcb = 0, cstern = 0;
};

// The inputs of the form factors: Holtrop's regression takes CP, B/L, T/L,
// L/VOL and the centre of buoyancy; MARIN's the waterplane too.
constexpr EstimateInputs kHoltropInputs = kInputCp | kInputRatios | kInputLcbRatio;
constexpr EstimateInputs kMarinInputs = kHoltropInputs | kInputCw;

// MARIN [Grigson] for a hull with its inputs; the note instead where the
// powers of (1 - CP) and (1 - CW) or the length of run have no value.
std::variant<double, std::string> MarinGrigson(const FormData& f) {
  if (f.cp >= 1) return OutsideMethodNote({"Cp", f.cp});
  if (f.cw > 1) return OutsideMethodNote({"Cw", f.cw});
  if (const auto reach = HoltropRunOutOfReach(f.cp, f.lcb, true)) return OutsideMethodNote(*reach);
  return 1.01 + 0.257059 * std::pow(f.bl, 1.34654) * std::pow(1.0 - f.cp, -1.98695) *
                    std::pow(1.0 - f.cw, 0.475205) * std::pow(f.cp, -2.91432) *
                    std::pow(f.tb, 0.405704) *
                    std::exp(0.0190287 * f.cstern - 0.0000224964 * f.cstern * f.cstern * f.cstern);
}

double Granville(const FormData& f) {
  const double r = f.cb / f.lb;
  return 1.0 + 18.7 * r * r;
}

// The hull-form estimator's form factor, or nothing when it fails. The
// hull's error stack is emptied first, so that the estimator decides on its
// own inputs, not on what an earlier row read and found missing.
std::optional<double> FormFactorOf(int32_t (*estimator)(double&, clsMVHull&), clsMVHull& hull) {
  hull.ClearErrorStack();
  double k = 1.0;
  if (estimator(k, hull) == 0) return std::nullopt;
  return k;
}

// A row of a hull-form estimator: its form factor or, when it fails on a
// hull whose inputs are there, the items of the hull it found out of range.
EstimateTexts FormFactorRow(int32_t (*estimator)(double&, clsMVHull&), clsMVHull& hull) {
  if (const std::optional<double> k = FormFactorOf(estimator, hull)) return OneForm(*k, kFormFactorFormat);
  // The estimator reported the hull's error lines (TAB, item, CR LF) as its calculation errors.
  std::string items, item;
  for (const char c : SaveCalcErrorState().collected + "\n") {
    if (c != '\r' && c != '\n') {
      if (c != '\t') item += c;
      continue;
    }
    if (!item.empty()) items += (items.empty() ? "" : ", ") + item;
    item.clear();
  }
  // Without items the row keeps the note of a method that could not be computed.
  return EstimateTexts::NoValue(items.empty() ? std::string()
                                              : "Not computed: outside the accepted range: " + items + ".");
}

EstimateTexts OneFormOrNote(const std::variant<double, std::string>& value, const char* format) {
  if (const double* v = std::get_if<double>(&value)) return OneForm(*v, format);
  return EstimateTexts::NoValue(std::get<std::string>(value));
}

}  // namespace

void EstimateCorrelationAllowance(EstimateWindow& window, clsMVITTC78Expansion& ittc78Expansion,
                                  clsMVResistance& resistance, clsMVHull& hull) {
  EstimateRowWriter rows(window, hull, "setting estimates for correlation allowance");
  const int32_t type = ittc78Expansion.HullHydrodynamicType();
  const bool holtropSet = type == clsMVITTC78Expansion::kITTC78CT &&
                          resistance.HullDragITTC78ExpansionEnabled() != 0 &&
                          ittc78Expansion.HullFormFactor() > 0;

  const auto row = [&](int16_t index, EstimateMethod method, const std::function<double()>& ca) {
    rows.Row(index, method, [&] { return OneForm(ca(), kAllowanceFormat); });
  };
  if (holtropSet) {
    window.SetMethodCount(1);
    row(0, {"Holtrop", 1151, 0, kInputCb}, [&] {
      return HoltropCorrelationAllowanceValue(
          hull.LengthWL(kMetric), hull.BeamWLMax(kMetric), hull.DraftSubmergedMax(kMetric),
          hull.CoefBlock(), hull.ZBulbAreaSectBelowWL(kMetric), hull.BulbAreaSect(kMetric));
    });
  } else if (type == clsMVITTC78Expansion::kITTC78CT) {
    window.SetMethodCount(4);
    row(0, {"Basic", 1261, -1, kInputLength}, [&] { return BasicAllowance(hull.LengthWL(kFeet)); });
    row(1, {"Keller", 1280, -1, kInputLength}, [&] { return KellerAllowance(hull.LengthWL(kFeet)); });
    row(2, {"Guldhammer", 1351, -1, kInputDisplacement},
        [&] { return GuldhammerAllowance(hull.Displacement(kMetric)); });
    row(3, {"NavSea", 1284, -1, kInputLength}, [&] { return NavSeaAllowance(hull.LengthWL(kFeet)); });
  } else if (type == clsMVITTC78Expansion::kPlaning) {
    window.SetMethodCount(2);
    row(0, {"Planing [minimum]", 1288, -1}, [] { return 0.0; });
    row(1, {"Planing [typical]", 1288, -1}, [] { return 0.00025; });
  }
}

void EstimateFormFactor(EstimateWindow& window, clsMVHull& hull, clsMVResistance& resistance,
                        clsMVHull& referenceHull, clsMVITTC78Expansion& referenceITTC78Expansion) {
  EstimateRowWriter rows(window, hull, "setting estimates for form factor");
  FormData f;
  int32_t technique = 0;
  rows.Inputs([&] {
    f.L = hull.LengthWL(kMetric);
    f.vol = hull.DisplacementVolume(kMetric);
    f.cb = hull.CoefBlock();
    f.cp = hull.CoefPrismatic();
    f.cw = hull.CoefWaterplane();
    f.lb = hull.CoefLwlBwlRatio();
    f.bl = InverseOrZero(f.lb);
    f.tb = InverseOrZero(hull.CoefBwlTvolRatio());
    f.tl = InverseOrZero(hull.CoefLwlTvolRatio());
    f.lcb = LcbPercentFromMidship(hull.CoefLCBLwlRatio());
    f.cstern = hull.CalcHoltropSternCoef();
    technique = resistance.HullDragTechnique();
  });
  window.SetMethodCount(6);

  // "Scaled to model": the reference ship's test form factor carried over in
  // the ratio of the Holtrop form factors of the two hulls.
  int16_t s = 0;
  double scaled = 0;
  if (technique == 1 || technique == 2) {
    rows.Step([&] {
      const double kref = referenceITTC78Expansion.HullFormFactor();
      if (!(kref > 1)) return;
      const double kr = FormFactorOf(CalcHoltropFormFactor, referenceHull).value_or(1.0);
      const double ko = FormFactorOf(CalcHoltropFormFactor, hull).value_or(1.0);
      if (!(kr > 1 && ko > 1)) return;
      scaled = 1.0 + (kref - 1.0) * (ko - 1.0) / (kr - 1.0);
      window.SetMethodCount(7);
      s = 1;
    });
  }
  if (s == 1) {
    rows.Row(0, {"Scaled to model", 1000, -1}, [&] { return OneForm(scaled, kFormFactorFormat); });
  }
  rows.Row(s + 0, {"Holtrop [ITTC57]", 1151, 0, kHoltropInputs}, [&] {
    if (const auto reach = HoltropRunOutOfReach(f.cp, f.lcb, true))
      return EstimateTexts::NoValue(OutsideMethodNote(*reach));
    // 1 - CP + A, raised to a negative power, is not above 0 from CP = 16/15 on.
    if (!(1.0 - f.cp + HoltropFullHullTerm(f.cp) > 0))
      return EstimateTexts::NoValue(OutsideMethodNote({"Cp", f.cp}));
    return FormFactorRow(CalcHoltropFormFactor, hull);
  });
  rows.Row(s + 1, {"MARIN [Grigson]", 1355, -1, kMarinInputs},
           [&] { return OneFormOrNote(MarinGrigson(f), kFormFactorFormat); });
  rows.Row(s + 2, {"Kostov", 1220, 3, kInputRatios | kInputLcbRatio},
           [&] { return FormFactorRow(CalcKostovFormFactor, hull); });
  rows.Row(s + 3, {"Hamburg EWB Series", 1212, 14, kInputCb | kInputCp},
           [&] { return FormFactorRow(CalcHamburgEWBFormFactor, hull); });
  rows.Row(s + 4, {"BSRA Series", 1263, -1, kInputCb},
           [&] { return FormFactorRow(CalcBSRASeriesFormFactor, hull); });
  rows.Row(s + 5, {"Granville", 1274, -1, kInputCb}, [&] { return OneForm(Granville(f), kFormFactorFormat); });
}

}  // namespace varnel
