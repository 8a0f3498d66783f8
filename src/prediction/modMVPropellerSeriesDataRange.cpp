// What the model tests of each propeller series cover: numeric ranges for
// the searches and curves, checks with ready-made texts for the entry
// table, and the two blade-geometry formulas that go with the series.
#include <cmath>
#include <optional>
#include <span>

#include "core/modMVAllData.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVPropellerSeries.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

struct SeriesRange {
  double areaRatioMin, areaRatioMax, pitchRatioMin, pitchRatioMax, JMin, JMax, JLimitFactor;
};

// Area ratios of -1 are chosen by blade count (see below).
constexpr SeriesRange kRanges[] = {
    {0.3, 1.05, 0.5, 1.4, 0.05, 1.5, 1.0},       // 0 B Series
    {0.5, 1.1, 0.6, 1.6, 0.05, 2.0, 1.0},        // 1 Gawn AEW
    {0.5, 1.1, 0.8, 1.8, 0.3, 1.9, 1.0},         // 2 Gawn KCA
    {-1, -1, 0.5, 1.4, 0.05, 1.5, 0.75},         // 3 Kaplan 19A
    {-1, -1, 0.6, 1.5, 0.05, 1.5, 0.75},         // 4 Kaplan 19A KC
    {1.0, 1.0, 0.5, 1.4, 0.05, 1.5, 0.75},       // 5 Kaplan 33
    {0.7, 0.7, 0.5, 1.4, 0.05, 1.5, 0.75},       // 6 Kaplan 37
    {-1, -1, 0.6, 1.5, 0.05, 1.5, 0.75},         // 7 Kaplan 37 KC
    {0.8, 0.8, 0.9, 1.6, 0.5, 1.6, 1.15},        // 8 SP Series
    {1.06, 1.06, 1.571, 2.827, 0.05, 3.0, 0.8},  // 9 Cycloidal
    {0.5, 0.75, 0.6, 1.4, 0.01, 0.02, 1.0},      // 10 Kaplan Cylinder
};

constexpr int32_t kSeriesCount = 11;

bool IsSeries(int32_t series) { return series >= 0 && series < kSeriesCount; }

// The label of the series settings' current series ("" for an index that
// names none, which no check tests).
std::string CurrentLabel(const clsMVPropellerSeries& series) {
  return IsSeries(series.Series()) ? series.SeriesLabel(series.Series()) : std::string();
}

// Result of a check: the label, with the message appended on failure.
int32_t Checked(const clsMVPropellerSeries& series, bool passes, const char* message,
                std::string& text) {
  text = CurrentLabel(series);
  if (passes) return 1;
  text += message;
  return 0;
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

void GetPropellerSeriesDataRange(double& JMin, double& JMax, double& pitchRatioMin,
                                 double& pitchRatioMax, double& areaRatioMin, double& areaRatioMax,
                                 double& JLimitFactor, int32_t series, int16_t bladeCount) {
  if (!IsSeries(series)) return;
  const SeriesRange& range = kRanges[series];
  JMin = range.JMin;
  JMax = range.JMax;
  pitchRatioMin = range.pitchRatioMin;
  pitchRatioMax = range.pitchRatioMax;
  JLimitFactor = range.JLimitFactor;
  if (range.areaRatioMin >= 0) {
    areaRatioMin = range.areaRatioMin;
    areaRatioMax = range.areaRatioMax;
  } else if (series == clsMVPropellerSeries::kKaplan19A) {
    areaRatioMin = bladeCount == 3 || bladeCount == 5 ? 0.65 : 0.55;
    areaRatioMax = bladeCount == 3 ? 0.65 : bladeCount == 5 ? 0.95 : 0.7;
  } else if (bladeCount == 3) {  // Kaplan 19A KC and 37 KC
    areaRatioMin = 0.5;
    areaRatioMax = 0.8;
  } else if (bladeCount == 4) {
    areaRatioMin = 0.55;
    areaRatioMax = 1.0;
  }
}

int32_t GetSeriesBladeCountLimitText(const clsMVPropellerSeries& series, int16_t& bladeCount,
                                     std::string& text) {
  struct Rule {
    int16_t low, high;  // accepted blade counts
    const char* message;
    int16_t substitute;
  };
  static const Rule kRules[kSeriesCount] = {
      {2, 7, " is limited to 2-7 blades.", 4},  // 0: then 2 blades fail on their own (below)
      {3, 5, " is limited to 3-5 blades.", 4},
      {3, 3, " is limited to 3 blades.", 3},
      {3, 5, " is limited to 3-5 blades.", 4},
      {3, 4, " is limited to 3-4 blades.", 4},
      {5, 5, " is limited to 5 blades.", 5},
      {4, 4, " is limited to 4 blades.", 4},
      {3, 4, " is limited to 3-4 blades.", 4},
      {4, 4, " is limited to 4 blades.", 4},
      {5, 5, " is limited to 5 blades.", 5},
      {4, 4, " is limited to 4 blades.", 4},
  };
  text = CurrentLabel(series);
  const int32_t index = series.Series();
  if (!IsSeries(index)) return 1;
  const Rule& rule = kRules[index];
  if (bladeCount < rule.low || bladeCount > rule.high) {
    text += rule.message;
    bladeCount = rule.substitute;
    return 0;
  }
  if (index == clsMVPropellerSeries::kBSeries && bladeCount == 2) {
    text += " equations are generally considered incorrect for 2 bladed propellers.";
    return 0;
  }
  return 1;
}

int32_t GetSeriesEARRangeText(const clsMVPropellerSeries& series, double areaRatio,
                              int16_t bladeCount, std::string& text) {
  struct Row {
    int16_t bladeCount;  // 0: any
    double low, high;
    const char* message;
  };
  static const Row kBSeries[] = {
      {2, 0.30, 0.60, " data set for 2 bladed propellers is 0.30-0.60 EAR."},
      {3, 0.35, 0.80, " data set for 3 bladed propellers is 0.35-0.80 EAR."},
      {4, 0.40, 1.00, " data set for 4 bladed propellers is 0.40-1.00 EAR."},
      {5, 0.45, 1.05, " data set for 5 bladed propellers is 0.45-1.05 EAR."},
      {6, 0.50, 0.95, " data set for 6 bladed propellers is 0.50-0.95 EAR."},
      {7, 0.55, 0.85, " data set for 7 bladed propellers is 0.55-0.85 EAR."},
  };
  static const Row kGawn[] = {{0, 0.50, 1.10, " data set is 0.50-1.10 EAR."}};
  static const Row kKaplan19A[] = {
      {3, 0.65, 0.65, " data set for 3 bladed propellers is 0.65 EAR."},
      {4, 0.55, 0.70, " data set for 4 bladed propellers is 0.55-0.70 EAR."},
      {5, 0.65, 0.95, " data set for 5 bladed propellers is 0.65-0.95 EAR."},
  };
  static const Row kKaplanKC[] = {
      {3, 0.50, 0.80, " data set for 3 bladed propellers is 0.50-0.80 EAR."},
      {4, 0.55, 1.00, " data set for 4 bladed propellers is 0.55-1.00 EAR."},
  };
  static const Row kKaplan33[] = {{0, 1.0, 1.0, " data set is 1.00 EAR."}};
  static const Row kKaplan37[] = {{0, 0.7, 0.7, " data set is 0.70 EAR."}};
  static const Row kSPSeries[] = {{0, 0.8, 0.8, " data set is 0.80 EAR."}};
  static const Row kCycloidal[] = {{0, 1.06, 1.06, " data set is 1.06 EAR."}};
  static const Row kCylinder[] = {
      {0, 0.55, 0.70, " data set for 4 bladed propellers is 0.55-0.70 EAR."}};

  std::span<const Row> rows;
  switch (series.Series()) {
    case 0: rows = kBSeries; break;
    case 1:
    case 2: rows = kGawn; break;
    case 3: rows = kKaplan19A; break;
    case 4:
    case 7: rows = kKaplanKC; break;
    case 5: rows = kKaplan33; break;
    case 6: rows = kKaplan37; break;
    case 8: rows = kSPSeries; break;
    case 9: rows = kCycloidal; break;
    case 10: rows = kCylinder; break;
    default: break;
  }
  for (const Row& row : rows) {
    if (row.bladeCount != 0 && row.bladeCount != bladeCount) continue;
    return Checked(series, Within(areaRatio, row.low, row.high), row.message, text);
  }
  return Checked(series, true, "", text);
}

namespace {

struct PitchRatioRange {
  double low, high;
  const char* message;
};

const PitchRatioRange* FindPitchRatioRange(int32_t series) {
  static constexpr PitchRatioRange kOpen{0.50, 1.40, " data set is 0.50-1.40 P/D rato."};
  static constexpr PitchRatioRange kGawnAEW{0.60, 1.60, " data set is 0.60-1.60 P/D rato."};
  static constexpr PitchRatioRange kGawnKCA{0.80, 1.80, " data set is 0.80-1.80 P/D rato."};
  static constexpr PitchRatioRange kKaplanKC{0.60, 1.50, " data set is 0.60-1.50 P/D rato."};
  static constexpr PitchRatioRange kSP{0.90, 1.60, " data set is 0.90-1.60 P/D rato."};
  static constexpr PitchRatioRange kCycloidal{1.57, 2.83, " data set is 1.57-2.83 P/D rato."};
  static constexpr PitchRatioRange kCylinder{0.60, 1.40, " data set is 0.60-1.40 P/D rato."};
  switch (series) {
    case 0:
    case 3:
    case 5:
    case 6: return &kOpen;
    case 1: return &kGawnAEW;
    case 2: return &kGawnKCA;
    case 4:
    case 7: return &kKaplanKC;
    case 8: return &kSP;
    case 9: return &kCycloidal;
    case 10: return &kCylinder;
    default: return nullptr;
  }
}

}  // namespace

bool PitchRatioWithin(double pitchRatio, double low, double high) {
  const std::optional<double> held = RoundToSignificantDigitsUntrapped(pitchRatio, kProjectSignificantDigits);
  return Within(held.value_or(pitchRatio), low, high);
}

bool GetSeriesPDRange(int32_t series, double& low, double& high) {
  const PitchRatioRange* range = FindPitchRatioRange(series);
  if (range == nullptr) return false;
  low = range->low;
  high = range->high;
  return true;
}

int32_t GetSeriesPDRangeText(const clsMVPropellerSeries& series, double pitchRatio,
                             std::string& text) {
  const PitchRatioRange* range = FindPitchRatioRange(series.Series());
  if (range == nullptr) return Checked(series, true, "", text);
  return Checked(series, PitchRatioWithin(pitchRatio, range->low, range->high), range->message, text);
}

int32_t GetSeriesImmersionRangeText(const clsMVPropellerSeries& series, double hubImmersion,
                                    double diameter, std::string& text) {
  switch (series.Series()) {
    case clsMVPropellerSeries::kSPSeries:
      if (!(diameter > 0)) return Checked(series, true, "", text);
      return Checked(series, Within(hubImmersion / diameter + 0.5, 0.47, 0.58),
                     " data set is 0.47-0.58 H/D blade immersion ratio.", text);
    case clsMVPropellerSeries::kCycloidal:
      return Checked(series, true, "", text);
    default:
      return Checked(series, hubImmersion >= 0.5 * diameter,
                     " data set is for full propeller immersion.", text);
  }
}

double CalcSeriesChord07R(int32_t series, double diameter, double areaRatio, int16_t bladeCount) {
  if (!(diameter > 0) || !(areaRatio > 0) || bladeCount <= 0) return 0;
  double factor = 2.16;
  if (series == 1 || series == 2) factor = 2.51;
  else if (series >= 3 && series <= 7) factor = 2.14;
  return factor * diameter * areaRatio / bladeCount;
}

double CalcProjectedAreaRatio(int16_t bladeCount, double areaRatio, double diameter, double pitch) {
  if (!(diameter > 0) || bladeCount <= 0) return 0;
  const double pitchRatio = pitch / diameter;
  const double radicand = 2.94 * areaRatio / bladeCount + 1.8906;
  if (!(radicand >= 0)) return 0;  // a negative area ratio names no blade
  return (1.067 - 0.229 * pitchRatio) * bladeCount * (std::sqrt(radicand) - 1.375);
}

}  // namespace varnel
