// The chart engine on the QImage surface, offscreen: the worked graph saved
// as a PNG in the build tree (screenshots/) and read back, markers in both
// modes, the interface font.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>

#include "graphs/clsMVCoordinateGraph.h"
#include "graphs/image/qt/QImageDeviceContext.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "platform/ProcessLauncher.h"
#include "support/BuildTreeFile.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::filesystem::path ScreenshotPath(const std::string& name) {
  const std::filesystem::path folder = test::BuildTreeFile("screenshots");
  std::filesystem::create_directories(folder);
  return folder / name;
}

// The worked graph with a dashed series, a filled area and three legend entries.
void DrawWorkedGraph(clsMVCoordinateGraph& graph, QImageGraphSurface& surface) {
  int32_t mode = 1;
  graph.CreateGraph(&surface, mode);
  graph.SetPercentWindow(0, 0, 1, 1);
  graph.SetWin2PlotRatio(0.15, 0.05, 0.05, 0.1);
  const std::vector<double> x = {0, 6, 12.3}, y = {0, 100, 250};
  graph.SetDataSeriesConfiguration(0, 1, 1, 1, 0, 0, 1);
  graph.SetLineStyle(0, 1, 1, 2, 0x0000FF);  // red, dashed
  graph.SetMarkerStyle(0, 0, 0, 1, 0x0000FF, 0, 0, "", -1, -1);
  graph.SetLineData(0, x, y, 3);
  graph.SetMarkerData(0, x, y, 3);
  graph.SetLegendData(0, "Total resistance", "", -1, 0);
  graph.SetDataSeriesConfiguration(1, 1, 0, 0, 1, 0, 1);
  graph.SetLineStyle(1, 1, 0, 2, 0x8B0000);  // dark blue area, alpha 100
  graph.SetAreaData(1, {2, 10}, {150, 150}, 2);
  graph.SetLegendData(1, "Margin", "", -1, 0);
  graph.SetDataSeriesConfiguration(2, 1, 1, 1, 0, 0, 1);
  graph.SetLineStyle(2, 0, 0, 2, 0x148030);
  graph.SetLineData(2, {0, 4, 8, 12}, {20, 60, 70, 120}, 4);
  graph.SetMarkerData(2, {0, 4, 8, 12}, {20, 60, 70, 120}, 4);
  graph.SetLegendData(2, "Trial", "", -1, 0);
  graph.SetGraphConfiguration(1, 1);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  graph.DetectAxisBounds(xMin, xMax, yMin, yMax);
  graph.AutoAxes(0, 1, xMin, xMax, yMin, yMax, false);
  graph.TitleGraph("Speed [kn]", 2, "", 10, 0, false);
  graph.TitleGraph("Resistance [kN]", 0, "", 10, 0, false);
  for (int16_t s = 2; s >= 0; --s) {
    graph.PlotArea(s);
    graph.PlotLine(s);
    graph.PlotMarker(s);
  }
  double span = 0;
  graph.PlotLegend(span);
  graph.Refresh();
}

TEST(QImageGraphSurface, SizeInPixelsAndTwips) {
  QImageGraphSurface surface(8000, 5000);
  EXPECT_EQ(surface.Image().width(), 533);
  EXPECT_EQ(surface.ScaleWidth(), 7995);
  EXPECT_EQ(surface.Image().dotsPerMeterX(), 3780);  // 96 DPI
  surface.FontName = "Arial";
  const QString family = surface.ResolvedFontFamily();
  EXPECT_TRUE(family == "Liberation Sans" || family == "Arial" || family == "Arimo")
      << family.toStdString();
  // 9 points at 96 DPI: about 12 pixels of em, whatever the screen.
  surface.FontSize = 9;
  EXPECT_NEAR(surface.TextHeight("Ag"), 15 * 14, 15 * 3);
}

TEST(QImageGraphSurface, GradientHatchAndRotatedFills) {
  QImageGraphSurface surface(1500, 1500);  // 100 × 100 px
  clsMVGraphicsLineGDIpAA layer;
  const int32_t graphics = layer.CreateHGraphicsFromHDC(&surface);
  int32_t red = int32_t(0xFFFF0000u);
  const int32_t gradient =
      layer.CreateGradientBrushRect(0, 0, 100, 50, red, int32_t(0xFF0000FFu), 0, 4);
  layer.DrawRectangle(graphics, 0, 0, 100, 50, 0, 0, gradient);
  const QImage& image = surface.Image();
  EXPECT_GT(image.pixelColor(2, 25).red(), 240);
  EXPECT_GT(image.pixelColor(97, 25).blue(), 240);
  const int32_t hatch = layer.CreateHatchBrush(4, int32_t(0xFF000000u), int32_t(0xFF00FF00u));
  layer.DrawRectangle(graphics, 0, 50, 50, 50, 0, 0, hatch);
  int black = 0, green = 0;
  for (int y = 52; y < 98; ++y)
    for (int x = 2; x < 48; ++x) {
      const QColor c = image.pixelColor(x, y);
      black += c.green() < 60;
      green += c.green() > 200 && c.red() < 60;
    }
  EXPECT_GT(black, 100);
  EXPECT_GT(green, 1000);
  // A square turned a quarter about the origin and moved back into view.
  layer.RotateHGraphics(graphics, 90, 100, 50);
  layer.DrawRectangle(graphics, 0, 0, 20, 20, 0, int32_t(0xFF000000u));
  layer.ResetWorldTransform(graphics);
  EXPECT_EQ(image.pixelColor(90, 60).rgb() & 0xFFFFFF, 0u);
  image.save(QString::fromStdString(ScreenshotPath("graphs_brushes.png").string()));
}

TEST(QImageGraphSurface, WorkedGraphOffscreen) {
  test::ScopedTestServices services;
  QImageGraphSurface surface(9000, 6000);
  clsMVCoordinateGraph graph;
  DrawWorkedGraph(graph, surface);
  EXPECT_TRUE(services.errors.errors.empty());
  const auto path = ScreenshotPath("graphs_worked_graph.png");
  ASSERT_TRUE(surface.Picture().save(QString::fromStdString(path.string())));
  const QImage image(QString::fromStdString(path.string()));
  ASSERT_EQ(image.width(), 600);
  ASSERT_EQ(image.height(), 400);

  // The dashed red series inside the plot rectangle (90..570, 20..360 px).
  int red = 0;
  for (int y = 20; y < 360; ++y)
    for (int x = 90; x < 570; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++red;
    }
  EXPECT_GT(red, 100);
  // The black Y axis at x 1350 twips.
  EXPECT_EQ(image.pixelColor(90, 150).rgb() & 0xFFFFFF, 0u);
  // The area's tint: alpha 100 of (0, 0, 139) over white at world (9, 25).
  const QColor tint = image.pixelColor(398, 326);
  EXPECT_NEAR(tint.red(), 155, 6);
  EXPECT_NEAR(tint.green(), 155, 6);
  EXPECT_NEAR(tint.blue(), 210, 6);
  // The legend box: white with a black frame at the top left of the plot.
  EXPECT_EQ(image.pixelColor(110, 37).rgb() & 0xFFFFFF, 0u);

  // Saved as the graph saver saves it, the JPEG decodes in the reference
  // decoder (libjpeg-turbo-progs) at the picture's size.
  const auto jpeg = ScreenshotPath("graphs_worked_graph.jpg");
  const auto decoded = ScreenshotPath("graphs_worked_graph_decoded.ppm");
  SavePictureAsJPEGFile(surface.Picture(), jpeg.string());
  const LaunchOutcome outcome =
      RunProgram({"djpeg", "-pnm", "-outfile", decoded.string(), jpeg.string()}, 30000);
  ASSERT_NE(outcome, LaunchOutcome::NotStarted) << "djpeg is missing: install libjpeg-turbo-progs";
  ASSERT_EQ(outcome, LaunchOutcome::Succeeded);
  const QImage back(QString::fromStdString(decoded.string()));
  ASSERT_EQ(back.size(), QSize(600, 400));
  EXPECT_NEAR(back.pixelColor(398, 326).blue(), 210, 8);
}

// Columns and rows with a non-white pixel.
QRect DrawnExtent(const QImage& image) {
  QRect extent;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) extent |= QRect(x, y, 1, 1);
  return extent;
}

// The distance between the darkness-weighted centres of the left and right
// outlines along the extent's middle row.
double OutlineSpan(const QImage& image, const QRect& extent) {
  const int y = extent.center().y();
  const int middle = extent.center().x();
  double sums[2] = {0, 0}, weights[2] = {0, 0};
  for (int x = extent.left(); x <= extent.right(); ++x) {
    const double darkness = 255 - qGray(image.pixel(x, y));
    sums[x > middle] += darkness * x;
    weights[x > middle] += darkness;
  }
  return sums[1] / weights[1] - sums[0] / weights[0];
}

TEST(QImageGraphSurface, SquareMarkerIsEightPixelsInBothModes) {
  test::ScopedTestServices services;
  for (int32_t mode : {0, 1}) {
    int previousWidth = 0;
    for (int16_t size : {1, 3}) {
      QImageGraphSurface surface(3000, 3000);
      clsMVCoordinateGraph graph;
      int32_t drawingMode = mode;
      graph.CreateGraph(&surface, drawingMode);
      graph.SetPercentWindow(0, 0, 1, 1);
      graph.AutoAxes(0, 1, 0, 10, 0, 10, false);
      surface.Image().fill(Qt::white);
      graph.SetDataSeriesConfiguration(0, 1, 0, 1, 0, 0, 0);
      graph.SetMarkerStyle(0, 0, 0, size, 0x000000, 0, 0, "", -1, -1);
      graph.SetMarkerData(0, {5, 5}, {5, 5}, 2);
      graph.PlotMarker(0);
      const QRect extent = DrawnExtent(surface.Image());
      surface.Image().save(QString::fromStdString(
          ScreenshotPath("graphs_marker_mode" + std::to_string(mode) + "_size" +
                         std::to_string(size) + ".png")
              .string()));
      if (size == 1) {
        // 120 twips from the left outline's centre to the right one's: 8 pixels.
        EXPECT_NEAR(OutlineSpan(surface.Image(), extent), 8, 1) << mode;
      } else {
        EXPECT_GT(extent.width(), previousWidth) << mode;  // only the outline thickens
        EXPECT_LE(extent.width(), 12) << mode;
      }
      previousWidth = extent.width();
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
