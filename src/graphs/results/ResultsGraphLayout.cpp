// The layout of every results graph: plot margins, the slot series, the
// special lines, axes, titles, curves and legend; and its JPEG file.
#include <functional>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "graphs/image/clsMVImageDIB.h"
#include "graphs/results/modGraphs.h"

namespace varnel {

namespace {

// Twips kept around the plot area of a picture of normal size.
constexpr float kLeftMargin = 1250, kRightMargin = 500, kTopMargin = 375, kBottomMargin = 1000;

struct PlotFractions {
  double left, top, right, bottom;  // right and bottom: the plot's far edges
};

PlotFractions PlotMarginsOf(const GraphSurface& picture) {
  const auto width = static_cast<float>(picture.ScaleWidth());
  const auto height = static_cast<float>(picture.ScaleHeight());
  PlotFractions f{};
  if (kLeftMargin + kRightMargin >= width) {
    f.left = 0.15;
    f.right = 0.95;
  } else {
    f.left = kLeftMargin / width;
    f.right = (width - kRightMargin) / width;
  }
  if (kTopMargin + kBottomMargin >= height) {
    f.top = 0.05;
    f.bottom = 0.9;
  } else {
    f.top = kTopMargin / height;
    f.bottom = (height - kBottomMargin) / height;
  }
  return f;
}

}  // namespace

void DetectGraphAxisBounds(ResultsGraphContext& context, int16_t yCode, double& xMin,
                           double& xMax, double& yMin, double& yMax) {
  xMin = xMax = yMin = yMax = 0;
  context.graph.DetectAxisBounds(xMin, xMax, yMin, yMax);
  if (context.mode != 0) return;
  if (yCode == 11 || (yCode >= 14 && yCode <= 21)) {
    yMin = 0;
  } else if (yCode == 12 || yCode == 13) {
    yMin = 0;
    yMax = 2;
  }
}

void SaveGraphPictureAsJPEG(ResultsGraphContext& context, GraphSurface& picture,
                            const std::string& path) {
  clsMVImageDIB bitmap;
  if (!context.pictureReader || !context.pictureReader->CopyAs24BitBitmap(picture, bitmap))
    RaiseError(kErrInvalidProcedureCall, "SaveGraphPictureAsJPEG");
  bitmap.SaveImageToJPEGFile(path, 100, 2, 2, 1, 1, 1, 1, "");
}

void CreateResultsGraph(ResultsGraphContext& context, int16_t /*xCode*/, int16_t yCode,
                        GraphSurface& picture, int16_t markerCount, int16_t lineCount,
                        const std::string& xAxisTitle, const std::vector<double>& markerX,
                        const std::vector<double>& lineX, const std::string& yAxisTitle,
                        const std::vector<double>& markerY, const std::vector<double>& lineY,
                        double xMin, double xMax, double yMin, double yMax,
                        const std::string& jpegPath, double /*lineColor*/, bool noDraw,
                        bool quiet) {
  if (markerCount < 1) return;
  clsMVCoordinateGraph& graph = context.graph;
  CustomGraphSlotSettings& slots = context.state.ActiveGraphSlots;
  std::string yTitle = yAxisTitle;
  PlotFractions margins{};
  ErrorTrap trap("creating graph");
  const std::function<void()> steps[] = {
      [&] { picture.Clear(); },
      [&] { margins = PlotMarginsOf(picture); },
      [&] {
        int32_t drawingMode = 1;
        graph.CreateGraph(&picture, drawingMode);
      },
      [&] { graph.SetPercentWindow(0, 0, 1, 1); },
      [&] {
        graph.SetWin2PlotRatio(margins.left, margins.top, 1 - margins.right, 1 - margins.bottom);
      },
      [&] {
        if (slots.CompareFilesOn == 0) slots.SlotOn = {1, 0, 0, 0, 0};
      },
      [&] { SetPlotLines(context, lineX, lineY, markerX, markerY, lineCount, markerCount); },
      [&] {
        if (context.state.OverlaysLoaded) SetMultiplePlotLines(context, xAxisTitle, yTitle, quiet);
      },
      // The caller's bounds are replaced by what the graph holds.
      [&] { DetectGraphAxisBounds(context, yCode, xMin, xMax, yMin, yMax); },
      [&] { graph.AutoAxes(lineCount, 1, xMin, xMax, yMin, yMax, false); },
      [&] {
        graph.TitleGraph(xAxisTitle, 2, context.fontName, context.fontSize + 1, 0, false);
        graph.TitleGraph(yTitle, 0, context.fontName, context.fontSize + 1, 0, false);
      },
      [&] {
        if (noDraw) return;
        // From the last series to the first, so the open project lies on top.
        for (int16_t i = int16_t(graph.DataSeriesCount() - 1); i >= 0; --i) {
          graph.PlotLine(i);
          graph.PlotMarker(i);
        }
      },
      [&] {
        const size_t m = context.mode == 1 ? 1 : 0;
        if (context.state.MultipleGraphSelection[m].Preset == 9) return;
        double span = 0;
        graph.PlotLegend(span, 0, 0, 0, 0);
      },
      [&] {
        if (!jpegPath.empty()) SaveGraphPictureAsJPEG(context, picture, jpegPath);
      },
  };
  for (const auto& step : steps)
    if (!trap.Run(step)) return;
}

}  // namespace varnel
