// Texts drawn on the preview at two zooms and on a PDF-format printer land
// where their cells place them.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "ViewerTestSupport.h"
#include "viewer/DrawingSurface.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

// The first dark column and row of an image, or -1.
QPoint InkOrigin(const QImage& image) {
  int left = -1;
  int top = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        if (left < 0 || x < left) left = x;
      }
    }
  }
  return {left, top};
}

class SurfaceTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 2);
    AddRowToPage(doc, 0);
    // A capital at the top left of the second column.
    AddTextToPage(doc, 0, 0, 1, "HH", Arial(idPLFontSize16), 1, kFalse, idPLTextJustifyLeft,
                  idPLTextAlignmentTop);
    textX = doc.Pages[0].Columns[1].X + 50;
    textY = doc.Pages[0].Rows[0].Y;
  }
  QImage Preview(double zoom) {
    PreviewSurface preview;
    surfaces.picPage = &preview;
    doc.Zoom = zoom;
    EXPECT_TRUE(preview.Begin(doc.PageWidth, doc.PageHeight, zoom));
    DrawPage(doc, surfaces, 0, kTargetPreview, kFalse);
    preview.End();
    surfaces.picPage = nullptr;
    return preview.Image();
  }
  double textX = 0;
  double textY = 0;
};

TEST_F(SurfaceTest, PreviewAtTwoZooms) {
  const QImage one = Preview(1);
  EXPECT_EQ(one.size(), QSize(816, 1056));
  const std::string artefact = BuildTreeFile("viewer_preview_zoom1.png");
  ASSERT_TRUE(one.save(QString::fromStdString(artefact)));
  EXPECT_EQ(QImage(QString::fromStdString(artefact)).size(), QSize(816, 1056));

  const QPoint ink1 = InkOrigin(one);
  const double x1 = textX * 96 / 2540;
  const double y1 = textY * 96 / 2540;
  EXPECT_GE(ink1.x(), x1 - 0.5);
  EXPECT_LE(ink1.x(), x1 + 3);
  EXPECT_GE(ink1.y(), y1);
  EXPECT_LE(ink1.y(), y1 + 8);  // the capital's top sits below the line's top

  const QImage two = Preview(2);
  EXPECT_EQ(two.size(), QSize(1632, 2112));
  const QPoint ink2 = InkOrigin(two);
  EXPECT_NEAR(ink2.x(), 2 * ink1.x(), 2.5);
  EXPECT_NEAR(ink2.y(), 2 * ink1.y(), 2.5);
  EXPECT_EQ(doc.Pages[0].Texts[0].Font.Size, 16);  // the zoom never reaches the record
}

// The surface draws each page on an image of its own while a viewer still
// shows the last one, and on a blank one every time.
TEST_F(SurfaceTest, APreviewNeverDrawsOnTheImageAViewerShows) {
  PreviewSurface preview;
  surfaces.picPage = &preview;
  doc.Zoom = 1;
  QImage shown;
  for (int turn = 0; turn < 4; ++turn) {
    const QImage before = shown.copy();
    ASSERT_TRUE(preview.Begin(doc.PageWidth, doc.PageHeight, 1));
    // Each turn draws the capitals further down and right.
    preview.DrawText(turn * 1000, turn * 1000, "HH", Arial(idPLFontSize16));
    preview.End();
    EXPECT_EQ(shown, before) << turn;  // the image shown is untouched
    // The new image holds this turn's capitals only: none of an earlier turn.
    EXPECT_EQ(preview.Image().pixel(0, 0), qRgb(255, 255, 255));
    const QPoint ink = InkOrigin(preview.Image());
    EXPECT_GE(ink.x(), turn * 1000 * 96 / 2540 - 1) << turn;
    EXPECT_GE(ink.y(), turn * 1000 * 96 / 2540) << turn;
    shown = preview.Image();
  }
  surfaces.picPage = nullptr;
}

TEST_F(SurfaceTest, AWrappedParagraphOnThePreviewStaysInItsCell) {
  AddRowToPage(doc, 0);
  const std::string text =
      "A wrapped paragraph, drawn word by word on the preview with the spacing of its widest "
      "line, centred in the first column of the page.";
  AddTextToPage(doc, 0, 1, 0, text, Arial(idPLFontSize12), 1, kTrue, idPLTextJustifyCenter,
                idPLTextAlignmentTop);
  PLFontGroup underlined = CreateFontGroup(0, idPLFontSize14, kTrue, kTrue, kFalse, 0);
  AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 2, 1, "Underlined serif", underlined, 1, kFalse, idPLTextJustifyRight);
  DrawPage(doc, surfaces, 0, kTargetPreview, kTrue);  // grow the rows to their texts
  const QImage page = Preview(1);
  ASSERT_TRUE(page.save(QString::fromStdString(BuildTreeFile("viewer_preview_report.png"))));
  const PLColumn& first = doc.Pages[0].Columns[0];
  const PLRow& row = doc.Pages[0].Rows[1];
  const QRect cell(static_cast<int>(first.X * 96 / 2540), static_cast<int>(row.Y * 96 / 2540),
                   static_cast<int>(first.Width * 96 / 2540) + 1,
                   static_cast<int>(row.Height * 96 / 2540) + 1);
  const QPoint ink = InkOrigin(page.copy(cell));
  EXPECT_GE(ink.x(), 1);  // ink inside the cell, away from its left edge
  EXPECT_GE(ink.y(), 0);
  // Nothing of the paragraph beyond the column's right edge, in its rows.
  const QImage beyond = page.copy(cell.right() + 1, cell.top(), 20, cell.height());
  EXPECT_EQ(InkOrigin(beyond), QPoint(-1, -1));
  EXPECT_GT(row.Height, 3 * 403);  // three lines or more
}

TEST_F(SurfaceTest, PrinterDrawsOnePointLower) {
  const std::string pdf = (dir.path() / "printed.pdf").string();
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    PrinterSurface surface(printer);
    ASSERT_TRUE(surface.Begin());
    EXPECT_DOUBLE_EQ(surface.PixelsPerUnit(), 600 / 2540.0);
    ViewerState().PrinterDrawing = &surface;
    doc.Zoom = 1;
    DrawPage(doc, surfaces, 0, kTargetPrinter, kFalse);
    ViewerState().PrinterDrawing = nullptr;
    surface.End();
  }
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
      << "install poppler-utils (scripts/install-deps.sh)";
  const std::string prefix = (dir.path() / "printed").string();
  QProcess::execute("pdftoppm", {"-r", "300", "-png", "-singlefile", QString::fromStdString(pdf),
                                 QString::fromStdString(prefix)});
  const QImage printed(QString::fromStdString(prefix + ".png"));
  ASSERT_EQ(printed.size(), QSize(2550, 3300));
  const QPoint inkPrinted = InkOrigin(printed);
  const QPoint inkPreview = InkOrigin(Preview(300.0 / 96));  // the same resolution
  EXPECT_NEAR(inkPrinted.x(), inkPreview.x(), 2);
  EXPECT_NEAR(inkPrinted.y() - inkPreview.y(), 35.277 * 300 / 2540, 2);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(SurfaceTest, APreviewWithoutItsImageRedrawsWithoutReporting) {
  PreviewSurface preview;
  EXPECT_FALSE(preview.Begin(doc.PageWidth, doc.PageHeight, 100));  // far above the pixel cap
  surfaces.picPage = &preview;
  int redraws = 0;
  DrawingHooks().RedrawWithoutPersistentImage = [&] { ++redraws; };
  DrawPage(doc, surfaces, 0, kTargetPreview, kFalse);
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_THROW(preview.DrawText(0, 0, "x", Arial()), VbError);
}

}  // namespace
}  // namespace varnel::test
