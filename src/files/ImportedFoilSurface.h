// The wetted surface a block/tag reader estimates for a foil (rudder, keel,
// strut) from its chords, span and thickness ratio as read.
#pragma once

#include <string_view>

#include "dataobjects/clsMVUnits.h"
#include "files/BlockTagImport.h"
#include "model/clsMVAppendage.h"

namespace varnel {

// The foil's thickness ratio in the appendage and its key in the file.
struct FoilThicknessRatio {
  double (clsMVAppendage::*get)() const;
  void (clsMVAppendage::*let)(double);
  std::string_view tag;
};

// The estimate, never through the error window. A thickness ratio that
// overflows the section girths (a ratio of 1e308) is a value the reader
// cannot take: it reads as 0, its key is named in the run's lines, and the
// estimate is made with the ratio 0. NaN when no estimate can be made from
// the chords and span themselves (for StoreFinite to refuse).
double EstimateFoilSurface(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                           double rootChord, double tipChord, double span,
                           const FoilThicknessRatio& ratio);

}  // namespace varnel
