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
// Reads the file into the overlay set by its extension (any case): "mvvl"
// the units, water and speed blocks (and the project block for its Source),
// "vl5" the legacy results blocks. A value of the file its reader cannot
// take becomes a reading error line, and the "File specification warning"
// is asked once, as when the file is opened. Returns why the file was not
// read ("" when it was), in File > Open's words: missing, not a regular
// file, too large (with its size), empty, written in UTF-16, not a whole
// project; or of any other extension.
std::string ReadOverlayProjectFile(const std::string& path);

// A compare file a command left out of the graph, and why.
struct LeftOutCompareFile {
  int16_t slot = 0;
  std::string path;
  std::string why;
};

// Loads slot `slot`'s compare file of `mode` (0 resistance, 1 propulsion)
// into data series `slot` of `multipleGraph`, with the slot's line and
// marker switches and a legend entry. An empty file name leaves the series
// as it is; a file that is not read gives it no points and is returned, to
// be named, when the slot is in use (CompareSlotInUse). The graph is not
// redrawn.
std::optional<LeftOutCompareFile> AddGraphOverlay(GraphState& state, clsMVCoordinateGraph& multipleGraph,
                                                  const clsMVUnits& projectUnits, int32_t mode, int16_t slot);

// One message naming the compare files a command left out, each with why;
// none when it left out none.
void ShowCompareFilesLeftOut(const std::vector<LeftOutCompareFile>& leftOut);

}  // namespace varnel
