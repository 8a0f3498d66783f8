#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/clsMVPropellerSeries.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

using Range = std::array<double, 7>;  // J min, J max, P/D min, P/D max, AE min, AE max, factor

Range DataRange(int32_t series, int16_t bladeCount, double preset = -7) {
  Range r;
  r.fill(preset);
  GetPropellerSeriesDataRange(r[0], r[1], r[2], r[3], r[4], r[5], r[6], series, bladeCount);
  return r;
}

TEST(SeriesDataRange, RowsByIndexAndBladeCount) {
  struct Case {
    int32_t series;
    int16_t bladeCount;
    Range expected;
  };
  const Case cases[] = {
      {0, 4, {0.05, 1.5, 0.5, 1.4, 0.3, 1.05, 1.0}},
      {2, 3, {0.3, 1.9, 0.8, 1.8, 0.5, 1.1, 1.0}},
      {3, 3, {0.05, 1.5, 0.5, 1.4, 0.65, 0.65, 0.75}},
      {3, 5, {0.05, 1.5, 0.5, 1.4, 0.65, 0.95, 0.75}},
      {3, 4, {0.05, 1.5, 0.5, 1.4, 0.55, 0.7, 0.75}},
      {4, 3, {0.05, 1.5, 0.6, 1.5, 0.5, 0.8, 0.75}},
      {7, 4, {0.05, 1.5, 0.6, 1.5, 0.55, 1.0, 0.75}},
      {4, 5, {0.05, 1.5, 0.6, 1.5, -7, -7, 0.75}},  // area ratios as the caller set them
      {8, 4, {0.5, 1.6, 0.9, 1.6, 0.8, 0.8, 1.15}},
      {9, 5, {0.05, 3.0, 1.571, 2.827, 1.06, 1.06, 0.8}},
      {10, 4, {0.01, 0.02, 0.6, 1.4, 0.5, 0.75, 1.0}},
      {11, 4, {-7, -7, -7, -7, -7, -7, -7}},
      {-1, 4, {-7, -7, -7, -7, -7, -7, -7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataRange(c.series, c.bladeCount), c.expected)
        << "series " << c.series << ", Z " << c.bladeCount;
  }
}

TEST(SeriesDataRange, ChecksAppendTheirMessageToTheLabel) {
  clsMVPropellerSeries series;
  struct Case {
    int32_t series;
    int16_t bladeCount;
    int32_t result;
    const char* text;
    int16_t bladeCountAfter;
  };
  const Case bladeCases[] = {
      {0, 8, 0, "B Series is limited to 2-7 blades.", 4},
      {0, 2, 0,
       "B Series equations are generally considered incorrect for 2 bladed propellers.", 2},
      {0, 4, 1, "B Series", 4},
      {2, 4, 0, "Gawn KCA is limited to 3 blades.", 3},
      {3, 6, 0, "Kaplan 19A is limited to 3-5 blades.", 4},
      {7, 5, 0, "Kaplan 37 KC is limited to 3-4 blades.", 4},
      {9, 4, 0, "Cycloidal is limited to 5 blades.", 5},
      {10, 4, 1, "Kaplan Cylinder", 4},
  };
  for (const Case& c : bladeCases) {
    series.LetSeries(c.series);
    int16_t z = c.bladeCount;
    std::string text = "old";
    EXPECT_EQ(GetSeriesBladeCountLimitText(series, z, text), c.result) << c.text;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(z, c.bladeCountAfter) << c.text;
  }

  struct AreaCase {
    int32_t series;
    int16_t bladeCount;
    double areaRatio;
    const char* text;  // "" when accepted
  };
  const AreaCase areaCases[] = {
      {0, 4, 0.40, ""},
      {0, 4, 1.00, ""},
      {0, 4, 0.39, " data set for 4 bladed propellers is 0.40-1.00 EAR."},
      {0, 8, 0.10, ""},
      {0, 7, 0.9, " data set for 7 bladed propellers is 0.55-0.85 EAR."},
      {1, 6, 1.2, " data set is 0.50-1.10 EAR."},
      {3, 3, 0.65, ""},
      {3, 3, 0.66, " data set for 3 bladed propellers is 0.65 EAR."},
      {4, 3, 0.45, " data set for 3 bladed propellers is 0.50-0.80 EAR."},
      {4, 5, 0.10, ""},
      {6, 4, 0.71, " data set is 0.70 EAR."},
      {9, 5, 1.06, ""},
      {10, 5, 0.5, " data set for 4 bladed propellers is 0.55-0.70 EAR."},
  };
  for (const AreaCase& c : areaCases) {
    series.LetSeries(c.series);
    std::string text;
    const int32_t result = GetSeriesEARRangeText(series, c.areaRatio, c.bladeCount, text);
    EXPECT_EQ(result, *c.text == '\0' ? 1 : 0) << c.series << " " << c.areaRatio;
    EXPECT_EQ(text, series.SeriesLabel(c.series) + c.text);
  }

  struct PitchCase {
    int32_t series;
    double pitchRatio;
    const char* text;
  };
  const PitchCase pitchCases[] = {
      {9, 1.57, ""},
      {9, 1.56, " data set is 1.57-2.83 P/D rato."},
      {0, 1.4, ""},
      {0, 1.41, " data set is 0.50-1.40 P/D rato."},
      {2, 0.7, " data set is 0.80-1.80 P/D rato."},
      {8, 1.0, ""},
  };
  for (const PitchCase& c : pitchCases) {
    series.LetSeries(c.series);
    std::string text;
    const int32_t result = GetSeriesPDRangeText(series, c.pitchRatio, text);
    EXPECT_EQ(result, *c.text == '\0' ? 1 : 0) << c.series << " " << c.pitchRatio;
    EXPECT_EQ(text, series.SeriesLabel(c.series) + c.text);
  }

  struct ImmersionCase {
    int32_t series;
    double hubImmersion, diameter;
    const char* text;
  };
  const ImmersionCase immersionCases[] = {
      {8, 0.5, 10, ""},
      {8, 1.0, 10, " data set is 0.47-0.58 H/D blade immersion ratio."},
      {8, 1.0, 0, ""},
      {0, 5, 10, ""},
      {0, 4.9, 10, " data set is for full propeller immersion."},
      {9, -3, 10, ""},
  };
  for (const ImmersionCase& c : immersionCases) {
    series.LetSeries(c.series);
    std::string text;
    const int32_t result = GetSeriesImmersionRangeText(series, c.hubImmersion, c.diameter, text);
    EXPECT_EQ(result, *c.text == '\0' ? 1 : 0) << c.series << " " << c.hubImmersion;
    EXPECT_EQ(text, series.SeriesLabel(c.series) + c.text);
  }

  // An index that names no series is not tested.
  series.LetSeries(11);
  int16_t z = 9;
  std::string text = "old";
  EXPECT_EQ(GetSeriesBladeCountLimitText(series, z, text), 1);
  EXPECT_EQ(text, "");
  EXPECT_EQ(z, 9);
}

TEST(SeriesBladeGeometry, ChordAndProjectedArea) {
  EXPECT_NEAR(CalcSeriesChord07R(0, 10, 0.55, 4), 2.97, 1e-12);
  EXPECT_NEAR(CalcSeriesChord07R(1, 10, 0.55, 4), 3.45125, 1e-12);
  EXPECT_NEAR(CalcSeriesChord07R(3, 10, 0.55, 4), 2.9425, 1e-12);
  EXPECT_NEAR(CalcSeriesChord07R(12, 10, 0.55, 4), 2.97, 1e-12);
  EXPECT_EQ(CalcSeriesChord07R(0, 10, 0.55, 0), 0);
  EXPECT_EQ(CalcSeriesChord07R(0, 0, 0.55, 4), 0);
  EXPECT_NEAR(CalcProjectedAreaRatio(4, 0.55, 10, 10), 0.468865131569, 1e-11);
  EXPECT_EQ(CalcProjectedAreaRatio(4, 0.55, 0, 10), 0);
  EXPECT_EQ(CalcProjectedAreaRatio(0, 0.55, 10, 10), 0);
  EXPECT_EQ(CalcProjectedAreaRatio(4, -5, 10, 10), 0);
}

}  // namespace
}  // namespace varnel
