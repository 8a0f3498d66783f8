// What a free run met at some speeds that its results alone do not say.
// The free run only collects it; the propulsion prediction tells the user
// once, after Calculate.
#pragma once

#include <cstdint>
#include <vector>

#include "prediction/modMVPropellerSeries.h"

namespace varnel {

// A speed row and the pitch ratio its propeller ran at.
struct PitchRatioAtRow {
  int16_t row = 0;
  double pitchRatio = 0;
};

// A "Defined load" speed at which the engine does not run on the points of
// its defined-load curve, and why.
struct DefinedLoadNotHeld {
  int16_t row = 0;
  double pitchRatio = 0;
  bool pitchOnLimit = false;
  bool beyondCurvePoints = false;
  bool notConverged = false;
};

struct FreeRunNotes {
  // The series' own pitch range, as the propulsor table checks it; both 0
  // when the series has none.
  double seriesPitchRatioLow = 0, seriesPitchRatioHigh = 0;
  std::vector<DefinedLoadNotHeld> definedLoadNotHeld;
  // "Defined load": a pitch not held on a limit of the sizing that lies
  // outside the series' range.
  std::vector<PitchRatioAtRow> definedLoadPitchOutsideRange;
  // "Variable RPM": the most efficient pitch lies on an end of the series'
  // range, where it is held.
  std::vector<PitchRatioAtRow> bestPitchOnRangeEnd;
  // "Fixed RPM": the RPM gave way to a pitch held on a limit of the sizing;
  // or it was held with a pitch outside the series' range.
  std::vector<PitchRatioAtRow> fixedRPMNotHeld;
  std::vector<PitchRatioAtRow> fixedRPMPitchOutsideRange;
  // KT-KQ data: speeds whose J lies outside the data's first to last J.
  double dataFirstJ = 0, dataLastJ = 0;
  std::vector<int16_t> beyondUserData;

  bool OutsideSeriesRange(double pitchRatio) const {
    return seriesPitchRatioLow < seriesPitchRatioHigh &&
           !PitchRatioWithin(pitchRatio, seriesPitchRatioLow, seriesPitchRatioHigh);
  }
};

}  // namespace varnel
