// What the results-graph routines read, handed to them by the caller: the
// object set whose results are drawn, the graph state of the run, the graph
// object in use, the current mode, the interface font, the heading source of
// the mode's results table and the picture writer of the surfaces in use.
// Nothing is read from the open project's globals, so the screen graph, a
// saved picture and a report page are drawn by the same code.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/GraphInterfaceFont.h"
#include "graphs/GraphState.h"
#include "graphs/GraphSurface.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "model/ProjectObjects.h"

namespace varnel {

class DataGrid;
class clsMVImageDIB;

// The column headings of a mode window's results table, by graph variable
// code (the column index). A heading may hold a CR LF pair.
class ResultsHeadingSource {
 public:
  virtual ~ResultsHeadingSource() = default;
  virtual std::string Heading(int32_t column) const = 0;
  virtual bool ColumnHidden(int32_t column) const = 0;
};

// The headings of a results table held in a DataGrid (the mode windows' and
// the tests'). A column the grid does not have gives "" and is not hidden.
class GridHeadingSource final : public ResultsHeadingSource {
 public:
  explicit GridHeadingSource(DataGrid& grid) : grid_(grid) {}
  std::string Heading(int32_t column) const override;
  bool ColumnHidden(int32_t column) const override;

 private:
  DataGrid& grid_;
};

// Reads what a surface shows as a 24-bit bitmap, for the graph files. The Qt
// side gives the one for its surfaces; false when it cannot read the surface.
class GraphPictureReader {
 public:
  virtual ~GraphPictureReader() = default;
  virtual bool CopyAs24BitBitmap(GraphSurface& surface, clsMVImageDIB& bitmap) = 0;
};

struct ResultsGraphContext {
  ProjectObjects& objects;  // the set whose results, propulsor and engine are drawn
  GraphState& state;
  clsMVCoordinateGraph& graph;  // the graph object in use
  int32_t mode = 0;             // 0 resistance, 1 propulsion
  const ResultsHeadingSource* headings = nullptr;  // the mode's results table
  GraphPictureReader* pictureReader = nullptr;     // needed only to write JPEG files
  std::string fontName = GraphInterfaceFontName();
  double fontSize = GraphInterfaceFontSize();
};

}  // namespace varnel
