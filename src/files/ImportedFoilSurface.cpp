#include "files/ImportedFoilSurface.h"

#include <cmath>
#include <limits>

#include "core/VbError.h"
#include "files/AppendageGeometry.h"

namespace varnel {

double EstimateFoilSurface(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                           double rootChord, double tipChord, double span,
                           const FoilThicknessRatio& ratio) {
  const auto surface = [&](double thickness) {
    try {
      return FoilWettedSurface(units, rootChord, tipChord, span, thickness);
    } catch (const VbError&) {
      return std::numeric_limits<double>::quiet_NaN();
    }
  };
  const double thicknessRatio = (appendage.*ratio.get)();
  const double estimate = surface(thicknessRatio);
  if (std::isfinite(estimate) || thicknessRatio == 0) return estimate;
  const double withoutThickness = surface(0);
  // Chords or a span that overflow by themselves: the estimate's own line.
  if (!std::isfinite(withoutThickness)) return withoutThickness;
  in.NameOutOfRange(ratio.tag, thicknessRatio);
  (appendage.*ratio.let)(0);
  return withoutThickness;
}

}  // namespace varnel
