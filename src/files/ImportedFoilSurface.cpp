#include "files/ImportedFoilSurface.h"

#include <cmath>
#include <limits>

#include "core/VbError.h"
#include "files/AppendageGeometry.h"

namespace varnel {
namespace {

double Surface(const clsMVUnits& units, double rootChord, double tipChord, double span,
               double thicknessRatio) {
  try {
    return FoilWettedSurface(units, rootChord, tipChord, span, thicknessRatio);
  } catch (const VbError&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// Whether the surface overflows with the ratio but not with a ratio of 0:
// then the ratio, not the chords or the span, is what no surface holds.
bool RatioOverflowsSurface(const clsMVUnits& units, double rootChord, double tipChord, double span,
                           double thicknessRatio) {
  return thicknessRatio != 0 && !std::isfinite(Surface(units, rootChord, tipChord, span, thicknessRatio)) &&
         std::isfinite(Surface(units, rootChord, tipChord, span, 0));
}

}  // namespace

void ReadFoilThicknessRatio(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                            double rootChord, double tipChord, double span,
                            const FoilThicknessRatio& ratio) {
  const double read = in.Number(ratio.tag);
  if (rootChord <= 0 && tipChord <= 0) rootChord = tipChord = 1;
  if (RatioOverflowsSurface(units, rootChord, tipChord, span, read)) {
    in.NameOutOfRange(ratio.tag, read);
    (appendage.*ratio.let)(0);
    return;
  }
  (appendage.*ratio.let)(read);
}

double EstimateFoilSurface(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                           double rootChord, double tipChord, double span,
                           const FoilThicknessRatio& ratio) {
  const double thicknessRatio = (appendage.*ratio.get)();
  if (!RatioOverflowsSurface(units, rootChord, tipChord, span, thicknessRatio)) {
    return Surface(units, rootChord, tipChord, span, thicknessRatio);
  }
  in.NameOutOfRange(ratio.tag, thicknessRatio);
  (appendage.*ratio.let)(0);
  return Surface(units, rootChord, tipChord, span, 0);
}

}  // namespace varnel
