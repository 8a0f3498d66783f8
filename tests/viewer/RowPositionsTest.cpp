// Placing a page's rows as it is built: only the rows below a change move,
// and they land where placing the whole page puts them.
#include <gtest/gtest.h>

#include "ViewerTestSupport.h"
#include "viewer/RowPositions.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class RowPositionsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 4);
  }
  // The rows' positions, then the same page placed whole: equal to the bit.
  void ExpectPlacedAsAWhole() {
    PLDocument whole = doc;
    SetRowPositionsFromHeights(whole, 0);
    const std::vector<PLRow>& rows = doc.Pages[0].Rows;
    ASSERT_EQ(rows.size(), whole.Pages[0].Rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
      ASSERT_EQ(rows[r].Y, whole.Pages[0].Rows[r].Y) << "row " << r;
  }
  // A block as the report groups lay it out: a title row and body rows
  // first, then the texts, whose fonts grow rows above the last one.
  void Block(int32_t bodyRows) {
    const int32_t title = AddRowToPage(doc, 0);
    for (int32_t r = 0; r < bodyRows; ++r) AddRowToPage(doc, 0);
    AddTextToPage(doc, 0, title, 0, "Title", Arial(idPLFontSize14));
    for (int32_t r = 1; r <= bodyRows; ++r) {
      AddTextToPage(doc, 0, title + r, 0, "label", Arial(idPLFontSize8));
      AddTextToPage(doc, 0, title + r, 1, "value", Arial(r % 3 ? idPLFontSize9 : idPLFontSize12));
    }
    SetRowHeight(doc, 0, title + 2, 0.3, idPLUnitsInch);
  }
};

TEST_F(RowPositionsTest, ChangesAnywhereLandWherePlacingTheWholePagePuts) {
  for (int b = 0; b < 5; ++b) Block(7);
  ExpectPlacedAsAWhole();
  SetRowHeight(doc, 0, 3, 2, idPLUnitsCentimeter);  // a row high up grows
  ExpectPlacedAsAWhole();
  SetRowHeightFromFontHeight(doc, 0, 10, Arial(idPLFontSize16));
  AddRowToPage(doc, 0);
  ExpectPlacedAsAWhole();
  // A wrapped text growing its row, as the preview measures the page.
  AddTextToPage(doc, 0, 20, 0, "a long caption that needs a few lines in one narrow column",
                Arial(), 1, kTrue);
  DrawPage(doc, surfaces, 0, kTargetPreview, kTrue);
  ExpectPlacedAsAWhole();
  // A new top margin places every row from it.
  doc.MarginTop = 1800;
  AddRowToPage(doc, 0);
  EXPECT_EQ(doc.Pages[0].Rows[0].Y, 1800);
  ExpectPlacedAsAWhole();
}

TEST_F(RowPositionsTest, BuildingALongPagePlacesEachRowAFewTimes) {
  const uint64_t before = RowPositionsComputed();
  constexpr int32_t kBlocks = 400;
  for (int b = 0; b < kBlocks; ++b) Block(9);
  const int32_t rows = doc.Pages[0].RowCount;
  ASSERT_EQ(rows, kBlocks * 10);
  // Placing the whole page at every change would compute millions.
  EXPECT_LE(RowPositionsComputed() - before, 30u * rows);
  ExpectPlacedAsAWhole();
}

}  // namespace
}  // namespace varnel::test
