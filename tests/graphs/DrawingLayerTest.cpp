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
