// Draw spaces: placement, the appends and their world extents, the arc
// through three points, the refused texts, the text width query, and the
// fit and scale that map world to page.
#include <gtest/gtest.h>

#include <cmath>

#include "ViewerTestSupport.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

constexpr double kPi = 3.14159265358979;

class DrawSpaceTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 4);
    for (int r = 0; r < 4; ++r) {
      AddRowToPage(doc, 0);
      SetRowHeight(doc, 0, r, 1, idPLUnitsInch);
    }
  }
  // A draw space in the unit over the whole grid.
  int32_t Space(int16_t unit = idPLUnitsInch, int16_t fitOrScale = plidFit) {
    return AddDrawSpaceToPage(doc, 0, 0, 0, 3, 3, fitOrScale, 1.0, 0.0, unit, 0, 0, kFalse);
  }
  PLDrawSpace& S(int32_t i = 0) { return doc.Pages[0].DrawSpaces[i]; }
};

TEST_F(DrawSpaceTest, PlacementStoresTheBlockAndReturnsTheIndex) {
  EXPECT_EQ(Space(), 0);
  EXPECT_EQ(Space(), 1);
  EXPECT_EQ(
      AddDrawSpaceToPage(doc, 0, 1, 1, 2, 2, plidScale, 0.5, 0.1, idPLUnitsMillimeter, 3, 4, kTrue),
      2);
  const PLDrawSpace& s = S(2);
  EXPECT_DOUBLE_EQ(s.Width, doc.Pages[0].Columns[1].Width * 2);
  EXPECT_DOUBLE_EQ(s.Height, 2 * 2540);
  EXPECT_EQ(s.Scale, 0.5);
  EXPECT_EQ(s.ScaleX, 0.5);
  EXPECT_EQ(s.OriginX, 3);
  EXPECT_EQ(s.OriginY, 4);
  EXPECT_EQ(S(0).OriginX, 0);  // origin not given: nothing stored
}

TEST_F(DrawSpaceTest, ExtentsStartAtTheFirstEntityAndOnlyGrow) {
  Space();
  AddLineToDrawSpace(doc, 0, 0, {50, 60}, {52, 61}, 0, 0, 0);
  double minX, minY, maxX, maxY;
  GetWorldDrawSpaceExtents(doc, 0, 0, minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 50);  // not widened to the origin
  EXPECT_EQ(minY, 60);
  EXPECT_EQ(maxX, 52);
  EXPECT_EQ(maxY, 61);
  AddPolylineToDrawSpace(doc, 0, 0, {{40, 60.5}, {70, 60.5}}, 2, -2, 0, 0);
  AddBezierToDrawSpace(doc, 0, 0, {{51, 60}, {51, 90}, {51.5, 60}}, 3, 0, 0.3, 0, 0);
  GetWorldDrawSpaceExtents(doc, 0, 0, minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 40);
  EXPECT_EQ(maxX, 70);
  EXPECT_EQ(maxY, 90);  // the control point, not the curve
  EXPECT_EQ(S().Lines[0].Thickness, 1);
  EXPECT_EQ(S().Polylines[0].Thickness, 1);
  EXPECT_EQ(S().Beziers[0].Thickness, 0.3);
  // A circle: centre (2, 3) through (5, 7).
  Space();
  AddCircleToDrawSpace(doc, 0, 1, {2, 3}, {5, 7}, 1, 0, 0);
  EXPECT_DOUBLE_EQ(S(1).Circles[0].Radius, 5);
  GetWorldDrawSpaceExtents(doc, 0, 1, minX, minY, maxX, maxY);
  EXPECT_EQ(std::vector<double>({minX, maxX, minY, maxY}), std::vector<double>({-3, 7, -2, 8}));
  // Beyond the last draw space: nothing happens.
  AddLineToDrawSpace(doc, 0, 9, {0, 0}, {1, 1}, 1, 0, 0);
  AddCircleToDrawSpace(doc, 0, 9, {0, 0}, {1, 1}, 1, 0, 0);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(DrawSpaceTest, ArcsThroughThreePoints) {
  Space();
  struct Case {
    PLPoint2D p0, p1, p2;
    double start, mid, end;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, {-1, 0}, 0, kPi / 2, kPi},
      {{0, -1}, {1, 0}, {0, 1}, kPi / 2, 0, 3 * kPi / 2},
  };
  for (const Case& c : cases) {
    Add3PointArcToDrawSpace(doc, 0, 0, c.p0, c.p1, c.p2, 1, 0, 0);
    const PLDrawSpaceArc& arc = S().Arcs.back();
    EXPECT_NEAR(arc.CenterX, 0, 1e-12);
    EXPECT_NEAR(arc.CenterY, 0, 1e-12);
    EXPECT_NEAR(arc.Radius, 1, 1e-12);
    EXPECT_NEAR(arc.StartAngle, c.start, 1e-12);
    EXPECT_NEAR(arc.MidAngle, c.mid, 1e-12);
    EXPECT_NEAR(arc.EndAngle, c.end, 1e-12);
    EXPECT_EQ(arc.P0X, c.p0.X);  // the points keep their places
    EXPECT_EQ(arc.P2Y, c.p2.y);
  }
  Add3PointArcToDrawSpace(doc, 0, 0, {0, 0}, {1, 1}, {2, 2}, 1, 0, 0);
  EXPECT_EQ(S().ArcCount, 2);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Invalid arc. Divide by 0 error."});
}

TEST_F(DrawSpaceTest, TextsWithoutFontAreLoggedPerLog) {
  Space();
  PLFontGroup none;
  AddTextToDrawSpace(doc, 0, 0, 1, 2, "a", none, 0, 0, 0, 0);
  AddTextToDrawSpace(doc, 0, 0, 3, 4.5, "b", none, 0, 0, 0, 0);
  AddTextLeaderToDrawSpace(doc, 0, 0, {5, 6}, "c", none, {7, 8}, 0, 0, 0, 0, 0);
  EXPECT_EQ(S().TextCount, 0);
  EXPECT_EQ(S().TextLeaderCount, 0);
  EXPECT_EQ(S().WorldMaxX, 0);
  EXPECT_EQ(ViewerState().DrawSpaceTextErrors.Text,
            " -DrawText Error 1 - Uninitialized font at [1, 2][\"a\"]\r\n"
            " -DrawText Error 2 - Uninitialized font at [3, 4.5][\"b\"]\r\n");
  EXPECT_EQ(ViewerState().TextLeaderErrors.Text,
            " -DrawTextLeader Error 1 - Uninitialized font at [5, 6][\"c\"]\r\n");
}

TEST_F(DrawSpaceTest, TextBoxesInWorldUnits) {
  Space(idPLUnitsMillimeter);
  PLFontGroup font = Arial(idPLFontSize10);
  const double h = 10 * 2540.0 / 72 / 100;
  const double w = GetUserScaleTextWidthFromPrinter("Wide", font, idPLUnitsMillimeter);
  AddTextToDrawSpace(doc, 0, 0, 10, 20, "Wide", font, 0, idPLTextJustifyCenter,
                     idPLTextAlignmentBottom, 1.0);
  EXPECT_NEAR(S().WorldMinX, 10 - (w + h) / 2, 1e-9);
  EXPECT_NEAR(S().WorldMaxX, 10 + (w + h) / 2, 1e-9);
  EXPECT_NEAR(S().WorldMinY, 20, 1e-9);
  EXPECT_NEAR(S().WorldMaxY, 20 + h, 1e-9);
  // A leader point above the text widens the top.
  AddTextLeaderToDrawSpace(doc, 0, 0, {10, 20}, "Wide", font, {11, 40}, 0, 0, 0, 0, 0);
  EXPECT_EQ(S().WorldMaxY, 40);
  // A unit without a factor: the text is stored, its box cannot be made.
  AddDrawSpaceToPage(doc, 0, 0, 0, 1, 1, plidFit, 1, 0, 3, 0, 0, kFalse);
  AddTextToDrawSpace(doc, 0, 1, 0, 0, "x", font, 0, 0, 0, 0);
  EXPECT_EQ(S(1).TextCount, 1);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "adding world text to drawspace");
  EXPECT_EQ(services.errors.errors[0].number, kErrDivisionByZero);
  EXPECT_TRUE(std::isfinite(S(1).WorldMaxX));
}

TEST_F(DrawSpaceTest, TextWidthQueryInTheDrawSpaceUnit) {
  PLFontGroup font = Arial();
  const double measured = GetDisplayTextWidth(doc, surfaces, "Text", font, kTargetPreview, 0);
  const double pad = 2 * 10 * 2540.0 / 72;
  Space(idPLUnitsMillimeter);
  Space(idPLUnitsTwip);
  EXPECT_NEAR(GetTextWidthFromDrawSpace(doc, 0, 0, surfaces, "Text", font, 2),
              (measured + pad) / 100, 1e-9);
  EXPECT_NEAR(GetTextWidthFromDrawSpace(doc, 0, 1, surfaces, "Text", font, 2), measured + pad,
              1e-9);
}

TEST_F(DrawSpaceTest, APolylinePastSixteenBitsIsStoredAndReported) {
  Space();
  std::vector<PLPoint2D> points(40000, PLPoint2D{1, 1});
  AddPolylineToDrawSpace(doc, 0, 0, points, 40000, 1, 0, 0);
  EXPECT_EQ(S().PolylineCount, 1);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
  EXPECT_EQ(services.errors.errors[0].location, "adding world polyline to drawspace");
}

TEST_F(DrawSpaceTest, FitAndScale) {
  struct Case {
    double width, height, margin, maxX, maxY;
    double scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {10000, 5000, 0.1, 100, 50, 80, 800, -400},
      {10000, 5000, 0, 200, 200, 25, 2500, 0},
      {10000, 5000, 0, 0, 0, 1, 0, 0},     // no entities
      {5000, 3000, 0, 0, 10, 1, 0, 1495},  // a vertical line: centred vertically
  };
  for (const Case& c : cases) {
    Space();
    PLDrawSpace& s = S(doc.Pages[0].DrawSpaceCount - 1);
    s.Width = c.width;
    s.Height = c.height;
    s.WorldMaxX = c.maxX;
    s.WorldMaxY = c.maxY;
    FitDrawSpace(doc, 0, doc.Pages[0].DrawSpaceCount - 1, c.margin);
    EXPECT_DOUBLE_EQ(s.ScaleX, c.scale) << c.width << " " << c.maxX;
    EXPECT_DOUBLE_EQ(s.ScaleY, c.scale);
    EXPECT_DOUBLE_EQ(s.OffsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(s.OffsetY, c.offsetY);
  }
  // Scale in the unit's factor; twips are told and taken as inches.
  const std::pair<int16_t, double> scales[] = {
      {idPLUnitsMillimeter, 100}, {idPLUnitsInch, 1270}, {idPLUnitsTwip, 2540}};
  for (auto [unit, expected] : scales) {
    const int32_t i = Space(unit);
    ScaleDrawSpace(doc, 0, i, unit == idPLUnitsInch ? 0.5 : 1.0);
    EXPECT_DOUBLE_EQ(S(i).ScaleX, expected);
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "Drawspace units is index invalid. Assuming units are in inches."});
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(DrawSpaceTest, AFitOfNothingIntoNothingIsReportedNotStored) {
  Space();
  S().Width = 0;
  FitDrawSpace(doc, 0, 0, 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "fitting draw space entity to page");
  EXPECT_EQ(services.errors.errors[0].number, kErrDivisionByZero);
  EXPECT_TRUE(std::isfinite(S().ScaleX));
  EXPECT_TRUE(std::isfinite(S().OffsetX));
}

}  // namespace
}  // namespace varnel::test
