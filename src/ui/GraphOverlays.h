// Compare files on the custom graph: one overlay object set of its own
// receives a compare file's units, water and speed results (in the file's
// own units), and the two variables the custom graph plots become one data
// series of the mode's custom graph, converted into the open project's
// units. The set holds one file at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ProjectObjects.h"

namespace varnel {

class GraphState;
class clsMVCoordinateGraph;

// The overlay set (made on first use).
ProjectObjects& OverlayObjects();
// A fresh overlay set with one speed record.
void ResetOverlayObjects();
// What reading a compare file came to.
struct OverlayFileRead {
  bool read = false;
  // Not read: why, in File > Open's words. Read: what of it was lost ("" when
  // nothing), the positions of values missing between commas and the lines of
  // values its readers could not take.
  std::string why;
};

// Reads the file into the overlay set by its extension (any case), silently:
// "mvvl" the units, water and speed blocks (and the project block for its
// Source), "vl5" the legacy results blocks. A file is not read when it is
// missing, not a regular file, too large (with its size), empty, written in
// UTF-16, not a whole project, or of any other extension.
OverlayFileRead ReadOverlayProjectFile(const std::string& path);

// A compare file that a command left out of the graph, or drew with values
// lost, and why.
struct CompareFileFault {
  int16_t slot = 0;
  std::string path;
  bool leftOut = true;
  std::string why;
};

// Loads slot `slot`'s compare file of `mode` (0 resistance, 1 propulsion)
// into data series `slot` of `multipleGraph`, with the slot's line and
// marker switches and a legend entry. An empty file name leaves the series
// as it is; a file that is not read gives it no points. What is wrong with
// the file is returned, to be named, only when the slot is in use
// (CompareSlotInUse). The graph is not redrawn.
std::optional<CompareFileFault> AddGraphOverlay(GraphState& state, clsMVCoordinateGraph& multipleGraph,
                                                const clsMVUnits& projectUnits, int32_t mode, int16_t slot);

// One "Compare Files" message naming the compare files a command left out
// and those it drew with values lost, each with why; none when there are none.
void ShowCompareFileFaults(const std::vector<CompareFileFault>& faults);

}  // namespace varnel
