// The bitmap: its rows, colour tables, copies and pixel maps.
#include <gtest/gtest.h>

#include "graphs/image/ImageFixtures.h"
#include "graphs/image/clsMVImageDIB.h"

namespace varnel {
namespace {

// A picture's bitmap of any depth: pixels of a function, an optional colour table.
class FakePicture final : public DeviceContext {
 public:
  FakePicture(int32_t width, int32_t height, int16_t bits, std::vector<RgbQuad> table = {})
      : width_(width), height_(height), bits_(bits), table_(std::move(table)) {}
  int32_t PixelWidth() const override { return width_; }
  int32_t PixelHeight() const override { return height_; }
  int16_t BitsPerPixel() const override { return bits_; }
  std::vector<RgbQuad> ColorTable() const override { return table_; }
  void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const override {
    for (int32_t i = 0; i < count; ++i, bgr += 3) {
      bgr[0] = uint8_t(10 * (x + i));
      bgr[1] = uint8_t(20 * y);
      bgr[2] = 200;
    }
  }
  void DrawBitmap(const clsMVImageDIB&, int32_t, int32_t, uint32_t) override {}

 private:
  int32_t width_, height_;
  int16_t bits_;
  std::vector<RgbQuad> table_;
};

TEST(Bitmap, BytesPerScanLine) {
  struct Case {
    int16_t bits;
    int32_t width, expected;
  };
  for (const Case& c : std::vector<Case>{{24, 5, 16}, {8, 5, 8}, {1, 32, 4}, {1, 33, 8},
                                         {4, 9, 8}, {24, 1, 4}, {4, 8, 4}}) {
    clsMVImageDIB image;
    ASSERT_TRUE(image.Create(c.width, 2, c.bits));
    EXPECT_EQ(image.BytesPerScanLine(), c.expected) << c.bits << " " << c.width;
    EXPECT_EQ(image.Header().sizeImage, c.expected * 2);
  }
}

TEST(Bitmap, CreateRefusesAndRamps) {
  clsMVImageDIB image;
  for (int16_t bits : {0, 2, 16, 32}) EXPECT_FALSE(image.Create(4, 4, bits)) << bits;
  EXPECT_FALSE(image.Create(0, 4, 24));
  EXPECT_EQ(image.hdc(), nullptr);
  EXPECT_EQ(image.Width(), 0);
  ASSERT_TRUE(image.Create(4, 4, 4));
  EXPECT_EQ(image.Colors()[1].red, 17);
  EXPECT_EQ(image.Colors()[15].blue, 255);
  ASSERT_TRUE(image.Create(4, 4, 1));
  EXPECT_EQ(image.Colors()[1].green, 255);
}

TEST(Bitmap, RowsAreBottomUpInBlueGreenRed) {
  clsMVImageDIB image;
  image.Create(2, 2, 24);
  image.SetRawPixel(1, 0, 0x112233);  // top row, second pixel
  const uint8_t* bottomUp = image.DIBitsPtr() + image.BytesPerScanLine();  // the top row
  EXPECT_EQ(bottomUp[3], 0x33);
  EXPECT_EQ(bottomUp[5], 0x11);
}

TEST(Bitmap, CopyStdPictureDepths) {
  clsMVImageDIB image;
  int16_t bits = 0;
  EXPECT_TRUE(image.CopyStdPicture(FakePicture(3, 2, 16), bits));
  EXPECT_EQ(bits, 24);
  EXPECT_EQ(image.BitCount(), 24);
  EXPECT_EQ(image.RawPixel(2, 1), 0xC81414u);
  bits = 0;
  EXPECT_FALSE(image.CopyStdPicture(FakePicture(3, 2, 32), bits));
  EXPECT_EQ(image.hdc(), nullptr);
  // A palette picture keeps its table.
  const std::vector<RgbQuad> table = {{0, 0, 200}, {10, 0, 200}, {20, 0, 200}, {1, 2, 3}};
  bits = 0;
  EXPECT_TRUE(image.CopyStdPicture(FakePicture(3, 1, 8, table), bits));
  EXPECT_EQ(bits, 8);
  EXPECT_EQ(image.Colors()[3], (RgbQuad{1, 2, 3}));
  EXPECT_EQ((std::vector<uint32_t>{image.RawPixel(0, 0), image.RawPixel(1, 0), image.RawPixel(2, 0)}),
            (std::vector<uint32_t>{0, 1, 2}));
}

TEST(Bitmap, CopyHDCPicksTheDepthFromTheColourTable) {
  clsMVImageDIB image;
  struct Case {
    size_t entries;
    int16_t bits;
  };
  for (const Case& c : std::vector<Case>{{0, 24}, {2, 1}, {3, 4}, {16, 4}, {17, 8}, {256, 8}}) {
    FakePicture source(4, 4, c.entries ? 8 : 24, std::vector<RgbQuad>(c.entries));
    ASSERT_TRUE(image.CopyHDC(&source, 4, 4));
    EXPECT_EQ(image.BitCount(), c.bits) << c.entries;
  }
  EXPECT_TRUE(image.CopyHDC(nullptr, 4, 4, 24));
}

TEST(Bitmap, GreyscaleKeepsAGreyImageAndMatchesColours) {
  clsMVImageDIB grey;
  grey.Create(4, 3, 8);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) grey.SetRawPixel(x, y, uint32_t(x * 60 + y * 7));
  const auto copy = grey.Greyscale();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(copy->RawPixel(x, y), grey.RawPixel(x, y));

  clsMVImageDIB colour;
  colour.Create(1, 1, 24);
  colour.SetRawPixel(0, 0, 0x0A1400);  // red 10, green 20, blue 0: nearest grey 10
  EXPECT_EQ(colour.Greyscale()->RawPixel(0, 0), 10u);
}

TEST(Bitmap, ResampleAveragesAreasAndKeepsASameSizeCopy) {
  clsMVImageDIB image;
  test::MakeGradientImage(image, 6, 4);
  const auto same = image.Resample(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(same->RawPixel(x, y), image.RawPixel(x, y));

  clsMVImageDIB block;
  block.Create(4, 2, 24);
  const uint32_t colours[] = {0x000000, 0x0000FF, 0x00FF00, 0xFFFFFF};
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 2; ++y) block.SetRawPixel(x, y, colours[x]);
  const auto half = block.Resample(2, 1);
  EXPECT_EQ(half->RawPixel(0, 0), 0x000080u);  // (0 + 255) / 2 rounded up
  EXPECT_EQ(half->RawPixel(1, 0), 0x80FF80u);
  const auto third = block.Resample(3, 2);  // each output covers 4/3 inputs
  EXPECT_EQ(third->RawPixel(0, 0), 0x000040u);  // 255 × (1/3) / (4/3)
}

TEST(Bitmap, HalvingBothSidesAveragesEachTwoByTwoSquare) {
  // Exact halves take a shorter path; it must round as the general one: the
  // mean of four pixels, halves up.
  clsMVImageDIB image;
  image.Create(6, 4, 24);
  uint32_t seed = 7;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      seed = seed * 1103515245u + 12345u;
      image.SetRawPixel(x, y, (seed >> 8) & 0xFFFFFF);
    }
  image.SetRawPixel(0, 0, 0x000001);  // the first square's blue sums to 2: rounds up to 1
  image.SetRawPixel(1, 0, 0x000001);
  image.SetRawPixel(0, 1, 0);
  image.SetRawPixel(1, 1, 0);
  const auto half = image.Resample(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      uint32_t expected = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += (image.RawPixel(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
        expected |= ((sum + 2) / 4) << shift;
      }
      EXPECT_EQ(half->RawPixel(x, y), expected) << x << ", " << y;
    }
  EXPECT_EQ(half->RawPixel(0, 0) & 0xFF, 1u);
}

// A 3 × 2 picture whose pixels name their place: 0x10 × column + row.
clsMVImageDIB& NamedPixels(clsMVImageDIB& image, int16_t bits) {
  image.Create(3, 2, bits);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.SetRawPixel(x, y, uint32_t(0x10 * x + y));
  return image;
}

std::vector<std::vector<uint32_t>> Pixels(const clsMVImageDIB& image) {
  std::vector<std::vector<uint32_t>> rows(size_t(image.Height()));
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) rows[size_t(y)].push_back(image.RawPixel(x, y));
  return rows;
}

TEST(Bitmap, MirrorAndRotatePixelMaps) {
  using Rows = std::vector<std::vector<uint32_t>>;
  for (int16_t bits : {8, 24}) {
    clsMVImageDIB image;
    NamedPixels(image, bits);
    EXPECT_EQ(Pixels(image), (Rows{{0x00, 0x10, 0x20}, {0x01, 0x11, 0x21}}));
    EXPECT_EQ(Pixels(*image.Mirror(true)), (Rows{{0x01, 0x11, 0x21}, {0x00, 0x10, 0x20}}));
    EXPECT_EQ(Pixels(*image.Mirror(false)), (Rows{{0x20, 0x10, 0x00}, {0x21, 0x11, 0x01}}));
    EXPECT_EQ(Pixels(*image.Rotate(90)), (Rows{{0x20, 0x21}, {0x10, 0x11}, {0x00, 0x01}}));
    EXPECT_EQ(Pixels(*image.Rotate(180)), (Rows{{0x21, 0x11, 0x01}, {0x20, 0x10, 0x00}}));
    EXPECT_EQ(Pixels(*image.Rotate(270)), (Rows{{0x01, 0x00}, {0x11, 0x10}, {0x21, 0x20}}));
    EXPECT_EQ(Pixels(*image.Rotate(-90)), Pixels(*image.Rotate(270)));
    EXPECT_EQ(Pixels(*image.Rotate(450)), Pixels(*image.Rotate(90)));
    EXPECT_EQ(image.Rotate(0), nullptr);
    EXPECT_EQ(image.Rotate(45), nullptr);
    EXPECT_EQ(image.Rotate(90)->BitCount(), bits);
  }
}

TEST(Bitmap, PaintWithRasterOperations) {
  clsMVImageDIB source, target;
  source.Create(2, 1, 24);
  source.SetRawPixel(0, 0, 0xF0F0F0);
  source.SetRawPixel(1, 0, 0x0F0F0F);
  struct Case {
    uint32_t rop;
    uint32_t first, second;
  };
  for (const Case& c : std::vector<Case>{{kSrcCopy, 0xF0F0F0, 0x0F0F0F},
                                         {kSrcAnd, 0x303030, 0x030303},
                                         {kSrcPaint, 0xF3F3F3, 0x3F3F3F},
                                         {kSrcInvert, 0xC3C3C3, 0x3C3C3C},
                                         {kNotSrcCopy, 0x0F0F0F, 0xF0F0F0},
                                         {kBlackness, 0, 0},
                                         {kWhiteness, 0xFFFFFF, 0xFFFFFF}}) {
    target.Create(3, 1, 24);
    for (int x = 0; x < 3; ++x) target.SetRawPixel(x, 0, 0x333333);
    source.PaintHDC(target.hdc(), 1, 0, c.rop);
    EXPECT_EQ(target.RawPixel(0, 0), 0x333333u);
    EXPECT_EQ(target.RawPixel(1, 0), c.first) << std::hex << c.rop;
    EXPECT_EQ(target.RawPixel(2, 0), c.second) << std::hex << c.rop;
  }
}

}  // namespace
}  // namespace varnel
