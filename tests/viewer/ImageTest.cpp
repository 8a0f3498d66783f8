// Pictures in cells and the background picture.
#include <gtest/gtest.h>

#include "ViewerTestSupport.h"
#include "viewer/DrawingSurface.h"
#include "viewer/PictureHolder.h"
#include "viewer/modImage.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

struct PlacedPicture {
  double x, y, w, h;
};

class ImageTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 2);
    AddRowToPage(doc, 0);
    SetRowHeight(doc, 0, 0, 6, idPLUnitsMillimeter);
    DrawingHooks().DrawMetafilePicture = [this](PLDocument&, PLViewSurfaces&, const PictureHolder&,
                                                double x, double y, double w, double h) {
      placed.push_back({x, y, w, h});
    };
  }
  std::string Bmp(int width, int height) {
    const std::string path = (dir.path() / ("p" + std::to_string(width) + ".bmp")).string();
    WritePicture(path, width, height);
    return path;
  }
  std::vector<PlacedPicture> placed;
};

TEST_F(ImageTest, APictureFitsTheNarrowerOfItsCellAndRow) {
  // Columns of 900 + 320 units give 900 of available width.
  doc.Pages[0].Columns[0].Width = 1220;
  const std::string path = Bmp(1000 / 15, 500 / 15 + 1);  // about 1000 x 500 twips
  AddImageToPage(doc, 0, 0, 0, path, idPLTextJustifyLeft, 1, 1.0, kTrue);
  PictureHolder probe;
  probe.Load(path);
  DrawImageEntitiesOnPage(doc, surfaces, 0, kTargetMetafile);
  const double perTwip = 2540.0 / 1440;
  const double widthRatio = 900 / (probe.WidthTwips() * perTwip);
  const double heightRatio = 600 / (probe.HeightTwips() * perTwip);
  ASSERT_LT(widthRatio, heightRatio);
  EXPECT_NEAR(doc.Pages[0].Images[0].ImageScale, widthRatio, 1e-12);
  EXPECT_NEAR(widthRatio, 0.510, 0.01);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_NEAR(placed[0].w, 900, 0.01);
  EXPECT_DOUBLE_EQ(placed[0].x, doc.Pages[0].Columns[0].X + 160);
  EXPECT_DOUBLE_EQ(placed[0].y, doc.Pages[0].Rows[0].Y + 160);
}

TEST_F(ImageTest, RightJustifiedOverTwoColumnsEndsInsideTheSecond) {
  AddImageToPage(doc, 0, 0, 0, Bmp(30, 20), idPLTextJustifyRight, 2);
  DrawImageEntitiesOnPage(doc, surfaces, 0, kTargetMetafile);
  ASSERT_EQ(placed.size(), 1u);
  const PLColumn& second = doc.Pages[0].Columns[1];
  EXPECT_NEAR(placed[0].x + placed[0].w, std::nearbyint(second.X + second.Width) - 160, 1e-3);
  EXPECT_NEAR(placed[0].w, 30 * 15 * 2540.0 / 1440, 1e-3);
}

TEST_F(ImageTest, BackgroundPlacement) {
  const std::string path = Bmp(40, 20);
  const double w = 40 * 15 * 2540.0 / 1440;
  struct Case {
    int16_t justify, align, ignore;
    double x, y;
  };
  const double h = 20 * 15 * 2540.0 / 1440;
  for (const Case& c : {Case{1, 1, 0, (21590 - w) / 2, (27940 - h) / 2},
                        Case{2, 2, 1, 21590 - w, 27940 - h}, Case{2, 0, 0, 21590 - w - 2540, 2540},
                        Case{0, 0, 1, 0, 0}, Case{7, 1, 0, 0, (27940 - h) / 2}}) {
    placed.clear();
    AddBackgroundImageToDocument(doc, path, c.justify, c.align, 1.0, kFalse, c.ignore);
    DrawBackgroundImage(doc, surfaces, 0, kTargetMetafile);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, c.x, 0.01) << c.justify << "/" << c.align;
    EXPECT_NEAR(placed[0].y, c.y, 0.01) << c.justify << "/" << c.align;
  }
  doc.Background.ImagePath.clear();
  placed.clear();
  DrawBackgroundImage(doc, surfaces, 0, kTargetMetafile);
  EXPECT_TRUE(placed.empty());
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST_F(ImageTest, OtherTargetsDrawNothingButStillFit) {
  AddImageToPage(doc, 0, 0, 0, Bmp(30, 20), 0, 1, 1.0, kTrue);
  DrawImageEntitiesOnPage(doc, surfaces, 0, kTargetCSV);
  EXPECT_TRUE(placed.empty());
  EXPECT_NE(doc.Pages[0].Images[0].ImageScale, 1.0);
}

TEST_F(ImageTest, AMissingPictureIsReportedAtEachDrawingAndTheOthersDrawn) {
  const std::string missing = (dir.path() / "later.jpg").string();
  AddImageToPage(doc, 0, 0, 0, missing);
  AddImageToPage(doc, 0, 0, 1, Bmp(30, 20));
  EXPECT_EQ(doc.Pages[0].ImageCount, 2);  // a JPEG path is taken as it is
  EXPECT_TRUE(services.messages.messages.empty());
  PreviewSurface preview;
  surfaces.picPage = &preview;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(preview.Begin(doc.PageWidth, doc.PageHeight, 1));
    DrawPage(doc, surfaces, 0, kTargetPreview, kFalse);
    preview.End();
  }
  const std::string message = "The specified image file does not exist. Please insure ( " +
                              missing + " ) is the correct path for the image file.";
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, message));
  // The other picture is on the page: its first pixel is the gradient's blue.
  const QImage& image = preview.Image();
  const PLColumn& column = doc.Pages[0].Columns[1];
  const int x = static_cast<int>(std::ceil((column.X + 160) * 96 / 2540)) + 1;
  const int y = static_cast<int>(std::ceil((doc.Pages[0].Rows[0].Y + 160) * 96 / 2540)) + 1;
  EXPECT_GT(qBlue(image.pixel(x, y)), 100);
  EXPECT_LT(qRed(image.pixel(x, y)), 60);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ImageTest, RejectedFilesAreNotStored) {
  const std::string bad = (dir.path() / "bad.gif").string();
  WritePicture((dir.path() / "bad.bmp"), 4, 4);
  std::filesystem::rename(dir.path() / "bad.bmp", bad);  // BMP bytes under a GIF name
  AddImageToPage(doc, 0, 0, 0, bad);
  AddBackgroundImageToDocument(doc, bad);
  EXPECT_EQ(doc.Pages[0].ImageCount, 0);
  EXPECT_EQ(doc.Background.ImagePath, "");
  AddImageToPage(doc, 5, 0, 0, Bmp(4, 4));
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location,
            "adding image entity to page at row: 0, column: 0, and path: " + Bmp(4, 4));
}

TEST_F(ImageTest, PicturesMeasureFifteenTwipsAPixelWhateverTheirResolution) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setDotsPerMeterX(300 / 0.0254);
  image.setDotsPerMeterY(300 / 0.0254);
  const std::string path = (dir.path() / "dense.jpg").string();
  ASSERT_TRUE(image.save(QString::fromStdString(path)));
  PictureHolder holder;
  holder.Load(path);
  EXPECT_EQ(holder.WidthTwips(), 600);
  EXPECT_EQ(holder.HeightTwips(), 450);
  const std::string gif = (dir.path() / "one.gif").string();
  WriteGif(gif, 7, 5, qRgb(200, 10, 10));
  holder.Load(gif);
  EXPECT_EQ(holder.WidthTwips(), 105);
  EXPECT_EQ(qRed(holder.Image().pixel(3, 3)), 200);
}

}  // namespace
}  // namespace varnel::test
