// The thickness ratio a block/tag reader reads for a foil (rudder, keel,
// strut) and the wetted surface it estimates for the foil from its chords,
// span and that ratio.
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

// Reads the ratio's key into the appendage, judged with the chords and span
// read so far (a foil without a chord yet at a chord of one length unit, as
// the user may give it one later). A ratio with which the foil's wetted
// surface overflows while a ratio of 0 does not (a ratio of 1e308) is a
// value the reader cannot take: it reads as 0 and its key is named in the
// run's lines, so no range warning is shown for it. Any other ratio is
// stored as read, a ratio outside the usual range with its warning.
void ReadFoilThicknessRatio(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                            double rootChord, double tipChord, double span,
                            const FoilThicknessRatio& ratio);

// The estimate, never through the error window. A thickness ratio that
// still overflows the section girths with the foil as it stands then reads
// as 0, is named, and the estimate is made with the ratio 0. NaN when no
// estimate can be made from the chords and span themselves (for
// StoreFinite to refuse).
double EstimateFoilSurface(BlockTagImport& in, const clsMVUnits& units, clsMVAppendage& appendage,
                           double rootChord, double tipChord, double span,
                           const FoilThicknessRatio& ratio);

}  // namespace varnel
