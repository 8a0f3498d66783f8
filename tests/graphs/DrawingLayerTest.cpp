// The anti-aliased drawing layer: colours, pens and brushes as registered
// resources, fills and outlines.
#include <gtest/gtest.h>

#include "graphs/RecordingSurface.h"
#include "graphs/clsMVGraphicsLineGDIpAA.h"

namespace varnel {
namespace {

using Layer = clsMVGraphicsLineGDIpAA;

TEST(DrawingLayer, ColourConversions) {
  EXPECT_EQ(uint32_t(Layer::RGBtoARGB(0xFF, 255)), 0xFFFF0000u);
  EXPECT_EQ(uint32_t(Layer::RGBtoARGB(0xFFFFFF, 255)), 0xFFFFFFFFu);
  EXPECT_EQ(uint32_t(Layer::RGBtoARGB(0x8B0000, 0)), 0x0000008Bu);
  EXPECT_LT(Layer::RGBtoARGB(0x8B0000, 128), 0);  // the top bit set, no overflow
  uint8_t alpha = 0;
  EXPECT_EQ(Layer::ARGBtoRGB(int32_t(0x80112233u), alpha), 0x332211);
  EXPECT_EQ(alpha, 128);
  SetSystemColorTable({0x010203, 0x040506});
  EXPECT_EQ(Layer::SystemColorToRGB(1), 0x040506);
  EXPECT_EQ(Layer::SystemColorToRGB(7), 0);
}

TEST(DrawingLayer, ResourcesAndShapes) {
  RecordingSurface surface(3000, 3000);
  Layer layer;
  ASSERT_NE(layer.Token(), 0);
  layer.AttachTokenClass();
  const int32_t graphics = layer.CreateHGraphicsFromHDC(&surface);
  ASSERT_NE(graphics, 0);
  EXPECT_EQ(layer.CreatePen(int32_t(0xFF000000u), 0), 0);  // no width
  const int32_t pen = layer.CreatePen(int32_t(0xFF000000u), 1.5f);
  const int32_t brush = layer.CreateSolidBrush(int32_t(0x80FF0000u));
  EXPECT_EQ(layer.Resources().size(), 2u);
  EXPECT_EQ(layer.Resources()[0].second, "p" + std::to_string(pen));
  EXPECT_EQ(layer.GetSolidBrushColorARGB(brush), int32_t(0x80FF0000u));
  EXPECT_TRUE(layer.SetPenEndCaps(pen, 2, 3));
  int32_t argb, dash, dashCap, endCap, startCap;
  float width;
  ASSERT_TRUE(layer.GetPenProps(pen, argb, width, dash, dashCap, endCap, startCap));
  EXPECT_EQ(startCap, 3);
  EXPECT_EQ(endCap, 0);

  const std::vector<PointF> triangle = {{0, 0}, {10, 0}, {0, 10}};
  // Outline only; then a fill of a temporary brush and the outline.
  EXPECT_TRUE(layer.DrawPolygon(graphics, triangle, 1, pen, 0, 0));
  EXPECT_TRUE(layer.DrawPolygon(graphics, triangle, 1, pen, int32_t(0x40FF0000u), 0));
  EXPECT_EQ(surface.CallsStartingWith("AA").size(), 3u);
  EXPECT_EQ(surface.CallsStartingWith("AA FillPolygon")[0].substr(0, 26), "AA FillPolygon c=40FF0000 ");
  EXPECT_EQ(layer.Resources().size(), 2u);  // the temporary brush is not kept
  EXPECT_FALSE(layer.DrawPolygon(graphics, triangle, 1, 0, 0, 0));  // nothing drawn
  EXPECT_TRUE(layer.DrawRectangle(graphics, 1, 2, 3, 4, 0, 0, brush));

  layer.Clear();
  EXPECT_TRUE(layer.Resources().empty());
  EXPECT_FALSE(layer.DrawLine(graphics, pen, 0, 0, 1, 1));  // the pen is gone
  EXPECT_TRUE(layer.DestroyHGraphics(graphics));
}

TEST(DrawingLayer, GradientAndHatchBrushesAndTransforms) {
  RecordingSurface surface(3000, 3000);
  Layer layer;
  layer.AttachTokenClass();
  const int32_t graphics = layer.CreateHGraphicsFromHDC(&surface);
  int32_t first = int32_t(0xFF0000FFu);
  struct Case {
    int32_t mode;
    const char* line;
  };
  for (const Case& c : std::vector<Case>{{0, "10,20 110,20"}, {1, "10,20 10,70"},
                                         {2, "10,20 110,70"}, {3, "110,20 10,70"}}) {
    const int32_t brush = layer.CreateGradientBrushRect(10, 20, 100, 50, first,
                                                        int32_t(0xFFFF0000u), c.mode, 4);
    EXPECT_EQ(layer.GetBrushType(brush), 4);
    surface.calls.clear();
    layer.DrawRectangle(graphics, 10, 20, 100, 50, 0, 0, brush);
    EXPECT_EQ(surface.calls.at(0),
              std::string("AA FillRectangle gradient=FF0000FF-FFFF0000 ") + c.line +
                  " wrap=4 10,20 100x50");
    layer.DestroyBrush(brush);
  }
  // At 90 degrees the gradient runs down through the centre.
  const int32_t angled = layer.CreateGradientBrushRectAngled(0, 0, 100, 50, first, 0, 90, false, 0);
  surface.calls.clear();
  layer.DrawRectangle(graphics, 0, 0, 100, 50, 0, 0, angled);
  EXPECT_NE(surface.calls.at(0).find(" 50,0 50,50 "), std::string::npos) << surface.calls.at(0);
  int32_t a = 0, b = 0, wrap = -1;
  EXPECT_TRUE(layer.SetGradientColors(angled, 1, 2));
  EXPECT_TRUE(layer.SetGradientWrapMode(angled, 3));
  EXPECT_TRUE(layer.GetGradientLineBrushColors(angled, a, b));
  EXPECT_TRUE(layer.GetGradientLineBrushWrapMode(angled, wrap));
  EXPECT_EQ((std::vector<int32_t>{a, b, wrap}), (std::vector<int32_t>{1, 2, 3}));

  const int32_t hatch = layer.CreateHatchBrush(5, int32_t(0xFF000000u), int32_t(0xFFFFFFFFu));
  EXPECT_EQ(layer.GetBrushType(hatch), 1);
  EXPECT_EQ(layer.GetHatchStyle(hatch), 5);
  EXPECT_TRUE(layer.GetHatchBrushColors(hatch, a, b));
  EXPECT_EQ(uint32_t(a), 0xFF000000u);
  EXPECT_FALSE(layer.GetHatchBrushColors(angled, a, b));  // not a hatch
  EXPECT_EQ(layer.GetSolidBrushColorARGB(hatch), 0);

  surface.calls.clear();
  EXPECT_TRUE(layer.RotateHGraphics(graphics, 30, 5, 6));
  EXPECT_TRUE(layer.ResetWorldTransform(graphics));
  EXPECT_EQ(surface.calls, (std::vector<std::string>{"AA Rotate 30 5,6", "AA ResetTransform"}));
  EXPECT_EQ(layer.Resources().size(), 2u);
}

TEST(DrawingLayer, WithoutTokenNothingIsMade) {
  SetDrawingLayerAvailable(false);
  Layer layer;
  SetDrawingLayerAvailable(true);
  RecordingSurface surface(3000, 3000);
  EXPECT_EQ(layer.Token(), 0);
  EXPECT_EQ(layer.CreatePen(-1, 1), 0);
  EXPECT_EQ(layer.CreateSolidBrush(-1), 0);
  EXPECT_EQ(layer.CreateHGraphicsFromHDC(&surface), 0);
}

}  // namespace
}  // namespace varnel
