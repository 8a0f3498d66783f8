// Drawing draw spaces and boxes: the dash pattern walk, pens, the fit
// mapping, each kind of entity on the PDF and DXF targets, the figures of
// dimensions, bad input reaching the dispatcher's handler, and the preview.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ViewerTestSupport.h"
#include "viewer/DrawSpaceAnnotations.h"
#include "viewer/DrawSpaceFrame.h"
#include "viewer/DrawingSurface.h"
#include "viewer/modBoxes.h"
#include "viewer/modDXF.h"
#include "viewer/modDashedLines.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modDrawSpaceDrawers.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

std::vector<std::pair<PLPoint2D, PLPoint2D>> Pieces(const std::vector<PLPoint2D>& points,
                                                    int16_t style, double unit = kDashUnitPage) {
  std::vector<std::pair<PLPoint2D, PLPoint2D>> pieces;
  WalkDashPattern(points, static_cast<int32_t>(points.size()), unit, style,
                  [&](const PLPoint2D& a, const PLPoint2D& b) {
                    pieces.push_back({a, b});
                  });
  return pieces;
}

TEST(DashPatternTest, PiecesOfTheThreeStyles) {
  auto dash = Pieces({{0, 0}, {2000, 0}}, 1);
  ASSERT_EQ(dash.size(), 2u);
  EXPECT_DOUBLE_EQ(dash[0].first.X, 150);
  EXPECT_DOUBLE_EQ(dash[0].second.X, 1050);
  EXPECT_DOUBLE_EQ(dash[1].first.X, 1200);
  EXPECT_DOUBLE_EQ(dash[1].second.X, 2000);
  EXPECT_TRUE(Pieces({{0, 0}, {100, 0}}, 2).empty());
  EXPECT_TRUE(Pieces({{0, 0}}, 1).empty());
  // Dash-dot round a corner: the dash runs on past it.
  auto dashDot = Pieces({{0, 0}, {1000, 0}, {1000, 1000}}, 3);
  ASSERT_EQ(dashDot.size(), 4u);
  EXPECT_DOUBLE_EQ(dashDot[0].first.X, 150);
  EXPECT_DOUBLE_EQ(dashDot[0].second.X, 1000);
  EXPECT_DOUBLE_EQ(dashDot[1].first.y, 0);
  EXPECT_DOUBLE_EQ(dashDot[1].second.y, 50);
  EXPECT_DOUBLE_EQ(dashDot[2].first.y, 200);
  EXPECT_DOUBLE_EQ(dashDot[2].second.y, 500);
  EXPECT_DOUBLE_EQ(dashDot[3].first.y, 650);
  EXPECT_DOUBLE_EQ(dashDot[3].second.y, 1000);
  // PDF: a dash of 6 x 150/35 points after a gap of 150/35.
  auto pdf = Pieces({{0, 0}, {100, 0}}, 1, kDashUnitPdf);
  ASSERT_FALSE(pdf.empty());
  EXPECT_NEAR(pdf[0].first.X, 150.0 / 35, 1e-9);
  EXPECT_NEAR(pdf[0].second.X - pdf[0].first.X, 6 * 150.0 / 35, 1e-9);
}

TEST(PenTest, WidthsPerTarget) {
  struct Case {
    double thickness, zoom, pixels;
  };
  for (const Case& c : {Case{0.4, 1, 1}, Case{2.5, 1, 2}, Case{3.5, 1, 4}, Case{1, 2, 2}})
    EXPECT_EQ(PreviewPenPixels(c.thickness, c.zoom), c.pixels) << c.thickness << " " << c.zoom;
  EXPECT_EQ(PrinterPenPixels(1), 6);
  EXPECT_EQ(BoxPreviewPen(0, 1), 1);
  EXPECT_EQ(BoxPreviewPen(2, 1.5), 3);
  EXPECT_EQ(BoxPreviewPen(2, 0.25), 1);
  EXPECT_EQ(BoxPrinterPen(0), 6);
  EXPECT_EQ(BoxPdfWidth(0), 0.75);
}

class DrawSpaceDrawingTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 4);
    for (int r = 0; r < 4; ++r) {
      AddRowToPage(doc, 0);
      SetRowHeight(doc, 0, r, 1, idPLUnitsInch);
    }
    Pdf().ContentStreams.assign(1, "");
    Pdf().MediaHeight = 792;
    DxfState().UnitScale = 1;
    DxfState().Entities.clear();
    DxfState().Blocks.clear();
  }
  PdfWriterState& Pdf() { return ViewerState().Pdf; }
  int32_t Space(int16_t unit = idPLUnitsInch, int16_t fitOrScale = plidFit) {
    return AddDrawSpaceToPage(doc, 0, 0, 0, 3, 3, fitOrScale, 1.0, 0.0, unit, 0, 0, kFalse);
  }
  PLDrawSpace& S(int32_t i = 0) { return doc.Pages[0].DrawSpaces[i]; }
  void AddBezier(const std::vector<PLPoint2D>& points, int32_t startOffset) {
    AddBezierToDrawSpace(doc, 0, 0, points, static_cast<int32_t>(points.size()), startOffset, 1, 0,
                         0);
  }
  std::string Draw(int16_t target) {
    DrawDrawSpaceEntitiesOnPage(doc, surfaces, 0, target);
    if (target == kTargetPDF) return Pdf().ContentStreams[0];
    std::string all;
    for (const std::string& line : DxfState().Entities) all += line + "\n";
    return all;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(DrawSpaceDrawingTest, FitMapsATenUnitLineToTenPageUnits) {
  // A block of 200 x 100 page units.
  doc.Pages[0].Columns[0].Width = 200;
  doc.Pages[0].Rows[0].Height = 100;
  AddDrawSpaceToPage(doc, 0, 0, 0, 0, 0, plidFit, 1, 0, idPLUnitsMillimeter, 0, 0, kFalse);
  AddLineToDrawSpace(doc, 0, 0, {0, 0}, {10, 0}, 1, 0, 255);
  const DrawSpaceFrame frame = PrepareDrawSpace(doc, 0, 0, kTargetPreview);
  const PLPoint2D a = PagePoint(frame, 0, 0);
  const PLPoint2D b = PagePoint(frame, 10, 0);
  EXPECT_DOUBLE_EQ(b.X - a.X, 10);
  EXPECT_DOUBLE_EQ(a.X - doc.Pages[0].Columns[0].X, 95);  // centred across
  EXPECT_DOUBLE_EQ(a.y, doc.Pages[0].Rows[0].Y + 100);    // on the bottom edge
  const std::string pdf = Draw(kTargetPDF);
  EXPECT_NE(pdf.find("1.00 0.00 0.00 RG"), std::string::npos);
  EXPECT_NE(pdf.find("0.750 w"), std::string::npos);
}

TEST_F(DrawSpaceDrawingTest, LineStylesPerTarget) {
  Space();
  AddLineToDrawSpace(doc, 0, 0, {0, 0}, {4, 0}, 1, plidDash, 0);
  AddLineToDrawSpace(doc, 0, 0, {0, 1}, {4, 1}, 1, 7, 0);
  const std::string pdf = Draw(kTargetPDF);
  EXPECT_NE(pdf.find("1.000 w"), std::string::npos);  // dashed: whole points
  EXPECT_GT(Count(pdf, " m\r\n"), 10u);
  const std::string dxf = Draw(kTargetDXF);
  EXPECT_EQ(Count(dxf, "LINE\n"), 2u);  // style 7 only in DXF
}

TEST_F(DrawSpaceDrawingTest, PolylinesAndBeziers) {
  Space();
  AddPolylineToDrawSpace(doc, 0, 0, {{0, 0}, {10, 0}, {10, 10}}, 3, 3, 0, 0);
  AddPolylineToDrawSpace(doc, 0, 0, {{1, 1}}, 1, 1, 0, 0);
  std::string pdf = Draw(kTargetPDF);
  EXPECT_EQ(Count(pdf, " S\r\n") + Count(pdf, "\r\nS\r\n"), Count(pdf, "S\r\n"));
  EXPECT_EQ(Count(pdf, " m\r\n"), 2u);  // one path each, the lone point a move and a stroke
  EXPECT_EQ(Count(pdf, " l\r\n"), 2u);
  const std::string dxf = Draw(kTargetDXF);
  EXPECT_EQ(Count(dxf, "POLYLINE\n"), 2u);
  EXPECT_EQ(Count(dxf, "VERTEX\n"), 4u);

  // Beziers: collinear points straight; A A B C drawn once; style 4 nothing.
  SetUp();
  Space();
  AddBezierToDrawSpace(doc, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 4, 0, 1, 0, 0);
  pdf = Draw(kTargetPDF);
  const size_t straightSegments = Count(pdf, " l\r\n");
  EXPECT_GT(straightSegments, 1u);
  EXPECT_EQ(Count(pdf, " m\r\n"), straightSegments);  // one path per segment
  AddBezierToDrawSpace(doc, 0, 0, {{0, 0}, {1, 2}, {2, 0}}, 3, 0, 1, 4, 0);
  Pdf().ContentStreams[0].clear();
  EXPECT_EQ(Count(Draw(kTargetPDF), " l\r\n"), straightSegments);
  EXPECT_EQ(Count(Draw(kTargetDXF), "POLYLINE\n"), 2u);  // both curves kept in DXF
}

TEST_F(DrawSpaceDrawingTest, ArcsAndCirclesInDxf) {
  Space(idPLUnitsInch, plidScale);
  Add3PointArcToDrawSpace(doc, 0, 0, {0, 0}, {1, 1}, {2, 0}, 1, 0, 0);
  Add3PointArcToDrawSpace(doc, 0, 0, {0, 0}, {1, -1}, {2, 0}, 1, 0, 0);
  Add3PointArcToDrawSpace(doc, 0, 0, {2, 0}, {1, -1}, {0, 0}, 1, 0, 0);
  AddCircleToDrawSpace(doc, 0, 0, {5, 5}, {8, 9}, 1, 0, 0);
  const std::vector<std::string>& e = (Draw(kTargetDXF), DxfState().Entities);
  std::vector<std::string> starts, ends, radii;
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    if (e[i] == " 50") starts.push_back(e[i + 1]);
    if (e[i] == " 51") ends.push_back(e[i + 1]);
    if (e[i] == " 40") radii.push_back(e[i + 1]);
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"0.0", "180.0", "180.0"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"180.0", "0.0", "0.0"}));
  ASSERT_EQ(radii.size(), 4u);
  EXPECT_EQ(radii[0], "12700.0");  // circles come first: radius 5 in at scale 1
}

TEST_F(DrawSpaceDrawingTest, LinearAndAngularFigures) {
  Space(idPLUnitsInch, plidScale);
  PLFontGroup font = Arial();
  AddDimensionToDrawSpace(doc, 0, 0, {0, 0}, {3, 4}, {3, 0}, font, 0, 0, 0, 0, 0, "0.00");
  AddDimensionToDrawSpace(doc, 0, 0, {1, 1}, {1, 1}, {2, 1}, font, 0, 0, 1, 0, 0, "0.00");
  AddDimAngularToDrawSpace(doc, 0, 0, {0, 0}, {1, 0}, {0, 1}, {2, 0}, font, 0, 0, 0, 0, 0, "0.00");
  AddDimAngularToDrawSpace(doc, 0, 0, {0, 0}, {0, 1}, {1, 0}, {2, 0}, font, 0, 0, 0, 0, 0, "0.00");
  const DrawSpaceFrame frame = PrepareDrawSpace(doc, 0, 0, kTargetPreview);
  EXPECT_EQ(BuildLinearDimension(doc, surfaces, frame, S().Dimensions[0]).Text, "5.00");
  const LinearDimensionFigure coincident =
      BuildLinearDimension(doc, surfaces, frame, S().Dimensions[1]);
  EXPECT_EQ(coincident.Text, "0.00");
  EXPECT_EQ(coincident.Symbol1.size(), 11u);  // circle
  const AngularDimensionFigure a = BuildAngularDimension(doc, surfaces, frame, S().DimAngulars[0]);
  EXPECT_EQ(a.Text, "90.00\xC2\xB0");
  EXPECT_EQ(a.Arc1.size(), 44u);
  EXPECT_EQ(a.Arc2.size(), 44u);
  const AngularDimensionFigure swapped =
      BuildAngularDimension(doc, surfaces, frame, S().DimAngulars[1]);
  EXPECT_NEAR(swapped.Arc1.front().X, a.Arc1.front().X, 1e-12);
  EXPECT_NEAR(swapped.Arc2.back().y, a.Arc2.back().y, 1e-12);
  // PDF leaves the stored font as it was and holds both texts.
  const double size = S().DimAngulars[0].Font.Size;
  const std::string pdf = Draw(kTargetPDF);
  EXPECT_EQ(S().DimAngulars[0].Font.Size, size);
  EXPECT_NE(pdf.find("(5.00) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("(90.00\xC2\xB0) Tj"), std::string::npos);
  const std::string dxf = Draw(kTargetDXF);
  EXPECT_EQ(Count(dxf, "DIMENSION\n"), 4u);
}

TEST_F(DrawSpaceDrawingTest, BadInputReachesTheHandlerOnceAndTheRestIsDrawn) {
  struct Case {
    const char* name;
    std::function<void()> add;
    int32_t error;  // 0: drawn as decided, no error
  };
  const std::vector<Case> cases{
      {"coincident Bezier",
       [this] {
         AddBezier({{1, 1}, {1, 1}, {1, 1}}, 0);
       },
       0},
      {"offset -1",
       [this] {
         AddBezier({{0, 0}, {1, 1}, {2, 0}}, -1);
       },
       0},
      {"offset at count",
       [this] {
         AddBezier({{0, 0}, {1, 1}, {2, 0}}, 3);
       },
       0},
      {"dimension in unit 3",
       [this] {
         S().UnitsIndex = 3;
         AddDimensionToDrawSpace(doc, 0, 0, {0, 0}, {1, 0}, {0, 1}, Arial(), 0, 0, 0, 0, 0, "0.00");
       },
       kErrDivisionByZero},
      {"symbol 7",
       [this] {
         AddDimAngularToDrawSpace(doc, 0, 0, {0, 0}, {1, 0}, {0, 1}, {2, 0}, Arial(), 0, 0, 7, 0, 0,
                                  "0.00");
       },
       kErrSubscriptOutOfRange},
      {"justification 5", [this] { AddTextToDrawSpace(doc, 0, 0, 1, 1, "x", Arial(), 0, 5, 0, 0); },
       0},
  };
  for (const Case& c : cases) {
    SetUp();
    services.errors.errors.clear();
    services.errors.fallback = kHandlerContinue;
    Space();
    AddLineToDrawSpace(doc, 0, 0, {0, 0}, {4, 0}, 1, 0, 0);
    c.add();
    AddCircleToDrawSpace(doc, 0, 0, {2, 2}, {3, 2}, 1, 0, 0);
    const std::string pdf = Draw(kTargetPDF);
    EXPECT_EQ(services.errors.errors.size(), c.error == 0 ? 0u : 1u) << c.name;
    if (c.error != 0 && !services.errors.errors.empty()) {
      EXPECT_EQ(services.errors.errors[0].number, c.error) << c.name;
    }
    EXPECT_GT(Count(pdf, " l\r\n"), 10u) << c.name;  // the line and the circle
  }
}

// Point loops count in 16 bits: 32768 points (last index 32767) are the most.
// The PDF path's own count is 16-bit, so a solid one overflows there; DXF
// writes every vertex, and one point more overflows the DXF loop too.
TEST_F(DrawSpaceDrawingTest, APolylineAtSixteenBitsDrawsInDxfAndOverflowsSolidInPdf) {
  Space();
  std::vector<PLPoint2D> points(32769);
  for (size_t i = 0; i < points.size(); ++i) points[i] = {double(i % 7), double(i % 5)};
  services.errors.fallback = kHandlerContinue;
  AddPolylineToDrawSpace(doc, 0, 0, points, 32768, 1, 0, 0);
  EXPECT_TRUE(services.errors.errors.empty());  // the adder takes 32768 points
  Draw(kTargetPDF);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
  services.errors.errors.clear();
  S().Polylines[0].LineStyle = plidDash;  // dashed it draws
  Draw(kTargetPDF);
  EXPECT_TRUE(services.errors.errors.empty());
  S().Polylines[0].LineStyle = plidsolid;
  const std::string dxf = Draw(kTargetDXF);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_EQ(Count(dxf, "VERTEX\n"), 32768u);
  EXPECT_EQ(Count(dxf, "SEQEND\n"), 1u);

  S().Polylines[0].Points = points;
  S().Polylines[0].PointCount = 32769;
  DxfState().Entities.clear();
  Draw(kTargetDXF);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
}

TEST_F(DrawSpaceDrawingTest, BoxesInPdfAndDxf) {
  AddBoxToPage(doc, 0, 0, 0, 0, 3, 0, kTrue, kFalse, kFalse, kTrue, 0, -1);
  AddBoxToPage(doc, 0, 0, 0, 1, 1, 2, kTrue, kTrue, kTrue, kTrue, 0, 255);
  DrawBoxEntitiesOnPage(doc, surfaces, 0, kTargetPDF);
  const std::string& pdf = Pdf().ContentStreams[0];
  EXPECT_NE(pdf.find("0.750 w"), std::string::npos);
  EXPECT_NE(pdf.find("re"), std::string::npos);
  DrawBoxEntitiesOnPage(doc, surfaces, 0, kTargetDXF);
  const auto& e = DxfState().Entities;
  EXPECT_EQ(std::count(e.begin(), e.end(), "LINE"), 6);
  // yT = (PageHeight + MarginTop - top) k - t / 2 with the top at the margin.
  const auto at = std::find(e.begin(), e.end(), " 20");
  ASSERT_NE(at, e.end());
  EXPECT_EQ(*(at + 1), "27940.0");
}

TEST_F(DrawSpaceDrawingTest, PreviewAtZoomOneAndTwo) {
  Space();
  AddLineToDrawSpace(doc, 0, 0, {0, 0}, {4, 4}, 2, 0, 255);
  AddCircleToDrawSpace(doc, 0, 0, {2, 2}, {3, 2}, 1, plidDash, 0);
  AddTextToDrawSpace(doc, 0, 0, 2, 2, "Label", Arial(), 0, 1, 1, 0);
  AddBoxToPage(doc, 0, 0, 0, 3, 3, 1, kTrue, kTrue, kTrue, kTrue, 0, -1);
  PreviewSurface page;
  surfaces.picPage = &page;
  for (double zoom : {1.0, 2.0}) {
    doc.Zoom = zoom;
    doc.PageCount = 1;
    std::string path;
    int32_t first = -1, last = -1;
    RenderDocument(doc, surfaces, kTargetPreview, path, kFalse, first, last, kFalse);
    const QImage image = page.Image();
    ASSERT_FALSE(image.isNull());
    const std::string file =
        BuildTreeFile("drawspace_preview_zoom" + std::to_string(int(zoom)) + ".png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    const QImage back(QString::fromStdString(file));
    EXPECT_EQ(back.width(), std::ceil(doc.PageWidth * 96 / 2540 * zoom));
    // The red diagonal inks the middle of the drawing.
    const PLPoint2D mid = PagePoint(PrepareDrawSpace(doc, 0, 0, kTargetPreview), 1, 1);
    const QColor c = back.pixelColor(int(mid.X * 96 / 2540 * zoom), int(mid.y * 96 / 2540 * zoom));
    EXPECT_GT(c.red(), 200) << zoom;
    EXPECT_LT(c.green(), 120) << zoom;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(DrawSpaceDrawingTest, WithoutTheBackingImageThePageIsDrawnDirectly) {
  Space();
  AddLineToDrawSpace(doc, 0, 0, {0, 0}, {4, 4}, 2, 0, 255);
  AddCircleToDrawSpace(doc, 0, 0, {2, 2}, {3, 2}, 3, 0, 0xFF0000);
  PreviewSurface page;
  QImage visible(400, 400, QImage::Format_RGB32);
  visible.fill(Qt::white);
  page.SetDirectTarget(&visible);
  surfaces.picPage = &page;
  doc.PageCount = 1;
  doc.Zoom = 100;  // the page is far too large for an image
  std::string path;
  int32_t first = -1, last = -1;
  RenderDocument(doc, surfaces, kTargetPreview, path, kFalse, first, last, kFalse);
  EXPECT_FALSE(PreviewPersistentImage());
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(page.Image().isNull());
  // At zoom 4.99 the image is used again; at 5 the state stays.
  doc.Zoom = 5;
  RenderDocument(doc, surfaces, kTargetPreview, path, kFalse, first, last, kFalse);
  EXPECT_FALSE(PreviewPersistentImage());
  doc.Zoom = 4.99;
  RenderDocument(doc, surfaces, kTargetPreview, path, kFalse, first, last, kFalse);
  EXPECT_TRUE(PreviewPersistentImage());
}

}  // namespace
}  // namespace varnel::test
