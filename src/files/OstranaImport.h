// The blocks of the sister program's project file (".mvf") and the working
// values they pass on. The driver is in OstranaImport.cpp.
#pragma once

#include "files/BlockTagImport.h"
#include "model/ProjectObjects.h"

namespace varnel {

struct OstranaWorkingValues {
  int16_t xReference = 0;  // 0 forward perpendicular, 1 aft perpendicular
  int16_t waterType = 0;   // 0 salt, 1 fresh, 2 brackish
  double xLengthWL = 0;
  double trim = 0;
  double designSpeed = 0;
};

void ReadOstranaProjectBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w);
void ReadOstranaUnitsBlock(BlockTagImport& in, ProjectObjects& set, const OstranaWorkingValues& w);
void ReadOstranaVesselBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w);
void ReadOstranaAppendageBlock(BlockTagImport& in, ProjectObjects& set);
// [Wind]; the seas and shallow-water items are cleared whether or not the
// block is there.
void ReadOstranaWindBlock(BlockTagImport& in, ProjectObjects& set);
// [Propulsion], also under the misspelt name "Proplusion".
void ReadOstranaPropulsionBlock(BlockTagImport& in, ProjectObjects& set, OstranaWorkingValues& w);
void ReadOstranaResultsBlock(BlockTagImport& in, ProjectObjects& set, const OstranaWorkingValues& w);

}  // namespace varnel
