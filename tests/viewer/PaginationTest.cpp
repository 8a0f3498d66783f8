// Moving what overflows a page onto new pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ViewerTestSupport.h"
#include "viewer/DrawSpaceFrame.h"
#include "viewer/DrawingSurface.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modImage.h"
#include "viewer/PageSplitter.h"
#include "viewer/modPaginate.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class PaginationTest : public ViewerTest {
 protected:
  // Page 0 with `rows` rows of `height` millimetres (Letter, one-inch
  // margins: the printable area ends at 25400).
  void Rows(int rows, double heightMm) {
    CreatePage(doc, 2);
    for (int r = 0; r < rows; ++r) {
      AddRowToPage(doc, 0);
      SetRowHeight(doc, 0, r, heightMm, idPLUnitsMillimeter);
    }
  }
  void Text(int row) { AddTextToPage(doc, 0, row, 0, "row " + std::to_string(row), Arial()); }
  void Box(int first, int last) {
    PLBoxEntity box;
    box.StartRowIndex = first;
    box.EndRowIndex = last;
    box.EndColumnIndex = 1;
    box.BorderTop = box.BorderBottom = box.BorderLeft = box.BorderRight = kTrue;
    doc.Pages[0].Boxes.push_back(box);
    doc.Pages[0].BoxCount = static_cast<int32_t>(doc.Pages[0].Boxes.size());
  }
  std::string Picture(int width, int height) {
    const std::string path =
        (dir.path() / ("p" + std::to_string(width) + "x" + std::to_string(height) + ".bmp"))
            .string();
    WritePicture(path, width, height);
    return path;
  }
  void Paginate() { PaginateOverflowingEntities(doc, surfaces); }
};

TEST_F(PaginationTest, RowsBelowTheSplitMoveToANewPage) {
  Rows(13, 22);  // rows 0 to 9 fit, row 10 ends at 26740
  Text(3);
  Text(10);
  Text(12);
  doc.Pages[0].FitRowIndex = 11;
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  const PLPage& first = doc.Pages[0];
  const PLPage& second = doc.Pages[1];
  // Row 10 reaches past the printable area: it goes, with its text, to the
  // new page, which opens with an empty copy of row 9.
  EXPECT_EQ(first.RowCount, 10);
  ASSERT_EQ(first.TextCount, 1);
  EXPECT_EQ(first.Texts[0].RowIndex, 3);
  EXPECT_EQ(first.FitRowIndex, -1);
  EXPECT_EQ(second.RowCount, 4);
  ASSERT_EQ(second.TextCount, 2);
  EXPECT_EQ(second.Texts[0].RowIndex, 1);
  EXPECT_EQ(second.Texts[0].Text, "row 10");
  EXPECT_EQ(second.Texts[1].RowIndex, 3);
  EXPECT_EQ(second.Texts[1].Text, "row 12");
  EXPECT_EQ(second.Rows[0].Y, 2540);
  EXPECT_EQ(second.Rows[1].Y, 2540 + 2200);
  EXPECT_EQ(second.FitRowIndex, 2);
  EXPECT_EQ(second.ColumnCount, 2);
}

TEST_F(PaginationTest, BoxesAcrossTheSplitAreCut) {
  Rows(13, 22);
  Box(8, 12);
  Box(11, 12);
  Box(2, 4);
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  const PLPage& first = doc.Pages[0];
  const PLPage& second = doc.Pages[1];
  ASSERT_EQ(first.BoxCount, 2);
  EXPECT_EQ(first.Boxes[0].StartRowIndex, 8);
  EXPECT_EQ(first.Boxes[0].EndRowIndex, 9);
  EXPECT_EQ(first.Boxes[0].BorderBottom, kFalse);
  EXPECT_EQ(first.Boxes[0].BorderTop, kTrue);
  EXPECT_EQ(first.Boxes[1].EndRowIndex, 4);
  ASSERT_EQ(second.BoxCount, 2);
  EXPECT_EQ(second.Boxes[0].StartRowIndex, 0);
  EXPECT_EQ(second.Boxes[0].EndRowIndex, 3);
  EXPECT_EQ(second.Boxes[0].BorderTop, kFalse);
  EXPECT_EQ(second.Boxes[0].BorderBottom, kTrue);
  EXPECT_EQ(second.Boxes[0].BorderLeft, kTrue);
  EXPECT_EQ(second.Boxes[1].StartRowIndex, 2);  // rows 11 to 12 moved whole
  EXPECT_EQ(second.Boxes[1].EndRowIndex, 3);
  EXPECT_EQ(second.Boxes[1].BorderTop, kTrue);
}

TEST_F(PaginationTest, EmptyRowsAfterTheSplitAreDropped) {
  Rows(13, 22);
  Text(2);
  Paginate();
  EXPECT_EQ(doc.PageCount, 1);
  EXPECT_EQ(doc.Pages[0].RowCount, 10);
}

TEST_F(PaginationTest, DrawSpacesBelowTheSplitMove) {
  Rows(13, 22);
  PLDrawSpace above;
  above.StartRowIndex = 2;
  above.EndRowIndex = 9;
  PLDrawSpace below;
  below.StartRowIndex = 11;
  below.EndRowIndex = 12;
  doc.Pages[0].DrawSpaces = {above, below};
  doc.Pages[0].DrawSpaceCount = 2;
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  ASSERT_EQ(doc.Pages[0].DrawSpaceCount, 1);
  EXPECT_EQ(doc.Pages[0].DrawSpaces[0].StartRowIndex, 2);
  ASSERT_EQ(doc.Pages[1].DrawSpaceCount, 1);
  EXPECT_EQ(doc.Pages[1].DrawSpaces[0].StartRowIndex, 2);
  EXPECT_EQ(doc.Pages[1].DrawSpaces[0].EndRowIndex, 3);
}

TEST_F(PaginationTest, ADrawSpaceAcrossTheSplitMovesWholeAndIsDrawn) {
  Rows(13, 22);  // row 10 is the first to overflow
  Text(3);
  const int32_t d =
      AddDrawSpaceToPage(doc, 0, 8, 0, 11, 1, plidFit, 1, 0, idPLUnitsInch, 0, 0, kFalse);
  AddLineToDrawSpace(doc, 0, d, {0, 0}, {4, 4}, 3, plidsolid, 0x0000FF);
  PreviewSurface preview;
  surfaces.picPage = &preview;
  PaginateDocument(doc, surfaces);
  ASSERT_EQ(doc.PageCount, 2);
  EXPECT_EQ(doc.Pages[0].RowCount, 8);
  EXPECT_EQ(doc.Pages[0].DrawSpaceCount, 0);
  ASSERT_EQ(doc.Pages[1].DrawSpaceCount, 1);
  const PLDrawSpace& moved = doc.Pages[1].DrawSpaces[0];
  EXPECT_EQ(moved.StartRowIndex, 1);
  EXPECT_EQ(moved.EndRowIndex, 4);

  doc.CurrentPage = 1;
  std::string path;
  int32_t first = -1, last = -1;
  RenderDocument(doc, surfaces, kTargetPreview, path, kFalse, first, last, kTrue);
  EXPECT_TRUE(services.errors.errors.empty());
  const QImage image = preview.Image();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(image.save(QString::fromStdString(BuildTreeFile("split_drawspace_page2.png"))));
  // The red diagonal runs through the middle of the drawing's block.
  const PLPoint2D mid = PagePoint(PrepareDrawSpace(doc, 1, 0, kTargetPreview), 2, 2);
  const QColor c = image.pixelColor(int(mid.X * 96 / 2540), int(mid.y * 96 / 2540));
  EXPECT_GT(c.red(), 200);
  EXPECT_LT(c.green(), 120);
}

TEST_F(PaginationTest, ADrawSpaceThatCannotMoveKeepsOnlyThePagesRows) {
  Rows(13, 22);
  Text(12);
  AddDrawSpaceToPage(doc, 0, 1, 0, 12, 1, plidFit, 1, 0, idPLUnitsInch, 0, 0, kFalse);
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  ASSERT_EQ(doc.Pages[0].DrawSpaceCount, 1);
  EXPECT_EQ(doc.Pages[0].DrawSpaces[0].StartRowIndex, 1);
  EXPECT_EQ(doc.Pages[0].DrawSpaces[0].EndRowIndex, 9);
  EXPECT_EQ(doc.Pages[0].RowCount, 10);
  EXPECT_EQ(doc.Pages[1].DrawSpaceCount, 0);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PaginationTest, ATallPictureMovesTheSplitAboveItsRow) {
  Rows(10, 28);                                    // row 8 is the first to overflow
  AddImageToPage(doc, 0, 5, 0, Picture(50, 400));  // 10583 high from row 5
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  EXPECT_EQ(doc.Pages[0].RowCount, 5);
  EXPECT_EQ(doc.Pages[0].ImageCount, 0);
  ASSERT_EQ(doc.Pages[1].ImageCount, 1);
  EXPECT_EQ(doc.Pages[1].Images[0].RowIndex, 1);
  EXPECT_EQ(doc.Pages[1].Rows[0].Height, 2800);  // a copy of row 4
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PaginationTest, APictureInTheLastRowGetsAPageAndThePassEnds) {
  Rows(3, 10);
  AddImageToPage(doc, 0, 2, 0, Picture(20, 20));
  Paginate();
  ASSERT_EQ(doc.PageCount, 2);
  EXPECT_EQ(doc.Pages[0].RowCount, 2);
  ASSERT_EQ(doc.Pages[1].ImageCount, 1);
  EXPECT_EQ(doc.Pages[1].Images[0].RowIndex, 1);
  EXPECT_EQ(doc.Pages[1].RowCount, 2);
}

TEST_F(PaginationTest, PagesThatFitOrHaveNoRowsStay) {
  Rows(3, 10);
  Text(2);
  CreatePage(doc, 1);
  Paginate();
  EXPECT_EQ(doc.PageCount, 2);
  EXPECT_EQ(doc.Pages[0].RowCount, 3);
  EXPECT_EQ(doc.Pages[0].TextCount, 1);
}

TEST_F(PaginationTest, AFirstRowTallerThanThePageStays) {
  Rows(2, 300);
  Text(1);
  Paginate();
  EXPECT_EQ(doc.PageCount, 1);
}

TEST_F(PaginationTest, ALongPageIsSplitUntilEveryPageFits) {
  Rows(40, 22);
  for (int r = 0; r < 40; ++r) Text(r);
  Paginate();
  // 10 rows fit a page; each new page opens with an empty copy of the row
  // above its break, so it takes 9 more texts.
  EXPECT_EQ(doc.PageCount, 5);
  int32_t texts = 0;
  for (const PLPage& page : doc.Pages) {
    texts += page.TextCount;
    EXPECT_LE(page.Rows[page.RowCount - 1].Y + page.Rows[page.RowCount - 1].Height, 25400);
  }
  EXPECT_EQ(texts, 40);
}

TEST_F(PaginationTest, SplittingALongPageLooksAtEachRowAndEntityAFewTimes) {
  constexpr int32_t kRows = 6000;
  Rows(kRows, 5);
  PLPage& page = doc.Pages[0];
  for (int32_t r = 0; r < kRows; ++r) Text(r);
  for (int32_t r = 0; r + 12 < kRows; r += 20) Box(r, r + 12);
  for (int32_t r = 2; r + 3 < kRows; r += 50) {
    PLDrawSpace space;
    space.StartRowIndex = r;
    space.EndRowIndex = r + 3;
    page.DrawSpaces.push_back(space);
  }
  page.DrawSpaceCount = static_cast<int32_t>(page.DrawSpaces.size());
  const uint64_t records = kRows + page.Texts.size() + page.Boxes.size() + page.DrawSpaces.size();
  const uint64_t before = PaginationRecordsHandled();
  Paginate();
  EXPECT_GT(doc.PageCount, 100);
  // Copying what is left at every split would handle tens of millions.
  EXPECT_LE(PaginationRecordsHandled() - before, 10 * records);
  int32_t texts = 0;
  for (const PLPage& split : doc.Pages) texts += split.TextCount;
  EXPECT_EQ(texts, kRows);
}

TEST_F(PaginationTest, AMissingPictureGoesToTheHandler) {
  Rows(3, 10);
  AddImageToPage(doc, 0, 1, 0, (dir.path() / "gone.jpg").string());
  Paginate();
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "paginating overflowing entities");
  EXPECT_EQ(services.errors.errors[0].number, kErrFileNotFound);
}

// A small generator of its own: the recorded breaks must not depend on the
// standard library's distributions.
class Lcg {
 public:
  explicit Lcg(uint64_t seed) : state_(seed * 2654435761u + 1) {}
  int32_t Below(int32_t n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>((state_ >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_;
};

class RecordedBreaksTest : public PaginationTest {
 protected:
  // A page of `rows` rows of mixed heights (some empty, a few taller than a
  // page, which ends the splitting of its page, unless `tallRows` is false)
  // with texts, framed blocks, drawings, pictures and a fitted row scattered
  // over it; `missingPictureRow` above -1 adds a picture whose file does not
  // exist.
  void MixedPage(uint64_t seed, int32_t rows, bool tallRows = true,
                 int32_t missingPictureRow = -1) {
    Lcg random(seed);
    const int32_t p = CreatePage(doc, 4);
    PLPage& page = doc.Pages[p];
    for (int32_t r = 0; r < rows; ++r) {
      AddRowToPage(doc, p);
      const int32_t kind = random.Below(40);
      const bool tall = kind == 1 && tallRows;
      const double mm = kind == 0 ? 0 : tall ? 120 + random.Below(200) : 3 + random.Below(38);
      SetRowHeight(doc, p, r, mm, idPLUnitsMillimeter);
      if (random.Below(2) == 0)
        AddTextToPage(doc, p, r, random.Below(4), "t" + std::to_string(r), Arial());
    }
    for (int32_t b = random.Below(rows / 4 + 1); b > 0; --b) {
      PLBoxEntity box;
      box.StartRowIndex = random.Below(rows);
      box.EndRowIndex = std::min(rows - 1, box.StartRowIndex + random.Below(40));
      box.EndColumnIndex = 3;
      box.BorderTop = random.Below(2) ? kTrue : kFalse;
      box.BorderBottom = random.Below(2) ? kTrue : kFalse;
      box.BorderLeft = box.BorderRight = kTrue;
      page.Boxes.push_back(box);
    }
    for (int32_t d = random.Below(rows / 8 + 1); d > 0; --d) {
      PLDrawSpace space;
      space.StartRowIndex = random.Below(rows);
      space.EndRowIndex = std::min(rows - 1, space.StartRowIndex + random.Below(16));
      page.DrawSpaces.push_back(space);
    }
    const int32_t heights[] = {20, 100, 400};
    for (int32_t i = random.Below(rows / 10 + 1); i > 0; --i) {
      PLImageEntity image;
      image.RowIndex = random.Below(rows);
      image.ColumnsToSpan = 1;
      image.ImageScale = 1;
      image.FitScale = random.Below(3) == 0 ? kTrue : kFalse;
      image.ImagePath = Picture(30, heights[random.Below(3)]);
      page.Images.push_back(image);
    }
    if (missingPictureRow >= 0) {
      PLImageEntity missing;
      missing.RowIndex = missingPictureRow;
      missing.ColumnsToSpan = 1;
      missing.ImageScale = 1;
      missing.ImagePath = (dir.path() / "gone.bmp").string();
      page.Images.push_back(missing);
    }
    page.FitRowIndex = random.Below(3) == 0 ? random.Below(rows) : -1;
    page.BoxCount = static_cast<int32_t>(page.Boxes.size());
    page.DrawSpaceCount = static_cast<int32_t>(page.DrawSpaces.size());
    page.ImageCount = static_cast<int32_t>(page.Images.size());
  }

  // Every page as one line: its rows' positions, its entities in their
  // order with their rows, and the fitted row.
  std::string Breaks() const {
    std::ostringstream out;
    char number[64];
    const auto exact = [&](double value) {
      std::snprintf(number, sizeof number, "%.17g", value);
      return std::string(number);
    };
    out << "pages " << doc.PageCount << "\n";
    for (int32_t p = 0; p < doc.PageCount; ++p) {
      const PLPage& page = doc.Pages[p];
      double sumY = 0;
      for (const PLRow& row : page.Rows) sumY += row.Y;
      out << "rows " << page.RowCount;
      if (!page.Rows.empty())
        out << " y " << exact(page.Rows.front().Y) << " " << exact(page.Rows.back().Y) << " "
            << exact(sumY);
      out << " fit " << page.FitRowIndex << " |t";
      for (const PLTextEntity& text : page.Texts) out << " " << text.Text << "@" << text.RowIndex;
      out << " |b";
      for (const PLBoxEntity& box : page.Boxes)
        out << " " << box.StartRowIndex << "-" << box.EndRowIndex << (box.BorderTop ? "T" : "")
            << (box.BorderBottom ? "B" : "");
      out << " |i";
      for (const PLImageEntity& image : page.Images) out << " " << image.RowIndex;
      out << " |d";
      for (const PLDrawSpace& space : page.DrawSpaces)
        out << " " << space.StartRowIndex << "-" << space.EndRowIndex;
      out << " | " << page.TextCount << " " << page.BoxCount << " " << page.ImageCount << " "
          << page.DrawSpaceCount << "\n";
    }
    return out.str();
  }
};

// Documents of every entity kind, a long one among them, split into the
// pages recorded in the fixture: the same breaks, positions and entities.
TEST_F(RecordedBreaksTest, DocumentsSplitIntoTheRecordedPages) {
  std::string all;
  const auto record = [&](const std::string& name) {
    all += "== " + name + "\n" + Breaks();
    ViewerTest::TearDown();
    services.errors.errors.clear();
    doc = PLDocument{};
    ViewerTest::SetUp();
  };
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    MixedPage(seed, 20 + static_cast<int32_t>(seed) * 13, seed % 2 == 0);
    Paginate();
    record("mixed " + std::to_string(seed));
  }
  // About a hundred pages on one page, then a second page and an empty one.
  MixedPage(101, 3000, false);
  MixedPage(102, 200, false);
  CreatePage(doc, 2);
  Paginate();
  record("long");
  // A picture that cannot be read stops the pass where it is met.
  MixedPage(201, 300, false, 250);
  Paginate();
  EXPECT_FALSE(services.errors.errors.empty());
  record("missing picture, leave");
  // Going on after the error leaves that page as it is and splits the next.
  MixedPage(202, 300, false, 280);
  MixedPage(203, 150, false);
  services.errors.answers = {5};
  Paginate();
  EXPECT_FALSE(services.errors.errors.empty());
  record("missing picture, go on");

  std::ifstream fixture(std::string(VARNEL_TEST_DATA_DIR) + "/viewer/pagination_breaks.txt");
  ASSERT_TRUE(fixture) << "no fixture";
  std::ostringstream expected;
  expected << fixture.rdbuf();
  std::ofstream(BuildTreeFile("pagination_breaks.txt")) << all;  // to compare on a failure
  EXPECT_TRUE(expected.str() == all) << "differs from the fixture: see pagination_breaks.txt "
                                        "in the build tree";
}

}  // namespace
}  // namespace varnel::test
