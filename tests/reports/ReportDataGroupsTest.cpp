#include "ReportTestSupport.h"
#include "reports/modReportsData.h"

namespace varnel::test {
namespace {

using ReportDataGroupsTest = ReportTest;

int CountTexts(const RecordedPage& page, int32_t fromRow, int32_t toRow) {
  int count = 0;
  for (const RecordedText& text : page.texts) count += text.row >= fromRow && text.row <= toRow;
  return count;
}

int CountBoxes(const RecordedPage& page, int32_t fromRow, int32_t toRow) {
  int count = 0;
  for (const RecordedBox& box : page.boxes) count += box.startRow >= fromRow && box.endRow <= toRow;
  return count;
}

TEST_F(ReportDataGroupsTest, HeaderHullEnvironmentAndFooterPage) {
  objects.hull->LetHullConfigType(clsMVHull::kCatamaran);
  objects.hull->LetBowShapeFactor(-0.6);
  objects.hull->LetSternShapeFactor(-1.6);
  objects.environment->LetShallowWaterType(1);
  CreateReportPage(state, 10);
  AddReportHeader(state);
  BuildReportGroupHullData(state);
  const int32_t environmentRow = RowCount();
  BuildReportGroupEnvironmentData(state);
  const int32_t footerRow = RowCount();
  AddReportFooter(state);
  const RecordedPage& p = page();

  // Header: rows 0 to 4.
  EXPECT_EQ(CountTexts(p, 0, 4), 9);
  // Hull: title row 5, 23 body rows.
  const int32_t first = 6;
  EXPECT_EQ(environmentRow, 5 + 1 + 23);
  EXPECT_EQ(p.TextAt(5, 0)->text, "Hull data");
  EXPECT_EQ(p.TextAt(5, 0)->font, state.fonts.font9Bold);
  EXPECT_EQ(CountTexts(p, 5, environmentRow - 1), 95);
  EXPECT_EQ(CountBoxes(p, 5, environmentRow - 1), 5);
  EXPECT_EQ(p.TextAt(first + 8, 0)->text, "  Demi-hull spacing:");
  EXPECT_EQ(p.TextAt(first + 9, 0)->text, "ITTC-78 (CT)");
  EXPECT_NE(p.FindText("[BTK flow]"), nullptr);
  EXPECT_NE(p.FindText("[EX flat]"), nullptr);
  EXPECT_EQ(p.TextAt(first + 9 + 12, 2)->text, "[BTK flow]");
  EXPECT_EQ(p.TextAt(first + 9 + 13, 2)->text, "[EX flat]");
  EXPECT_EQ(p.TextAt(first + 14, 5)->text, "    Propeller diameter");
  EXPECT_EQ(p.TextAt(first + 15, 5)->text, "    Shaft angle to WL:");

  // Environment: 14 rows, 40 texts, 7 boxes.
  EXPECT_EQ(footerRow - environmentRow, 14);
  EXPECT_EQ(CountTexts(p, environmentRow, footerRow - 1), 40);
  EXPECT_EQ(CountBoxes(p, environmentRow, footerRow - 1), 7);
  EXPECT_EQ(p.TextAt(environmentRow + 6, 8)->text, "Restricted channel");
  EXPECT_EQ(p.TextAt(environmentRow + 3, 3)->text.substr(p.TextAt(environmentRow + 3, 3)->text.size() - 4), " deg");

  // Footer.
  EXPECT_EQ(p.TextAt(footerRow + 1, 0)->text, "Report ID20240305-1407");
  EXPECT_EQ(p.TextAt(footerRow + 1, 7)->text, "VarnelDesk 3.01.0007");
  EXPECT_EQ(p.TextAt(footerRow + 1, 7)->justify, idPLTextJustifyRight);
}

TEST_F(ReportDataGroupsTest, HullSectionBoxesFrameAndDivider) {
  CreateReportPage(state, 10);
  BuildReportGroupHullData(state);  // a monohull: 22 body rows
  const RecordedPage& p = page();
  ASSERT_EQ(RowCount(), 23);
  EXPECT_EQ(CountTexts(p, 0, 22), 92);
  EXPECT_EQ(p.TextAt(1 + 8, 0)->text, "ITTC-78 (CT)");
  ASSERT_EQ(p.boxes.size(), 5u);
  const RecordedBox& general = p.boxes[0];
  EXPECT_FALSE(general.top || general.left || general.right || general.bottom);
  EXPECT_EQ(general.fillColor, kReportGrey);
  EXPECT_TRUE(p.boxes[1].top);  // "ITTC-78 (CT)"
  EXPECT_EQ(p.boxes[1].startRow, 9);
  EXPECT_TRUE(p.boxes[2].top);  // "Planing"
  EXPECT_EQ(p.boxes[2].startColumn, 5);
  EXPECT_EQ(p.boxes[2].endColumn, 9);
  const RecordedBox& frame = p.boxes[3];
  EXPECT_EQ(frame.startRow, 1);
  EXPECT_EQ(frame.endRow, 22);
  EXPECT_EQ(frame.thickness, 2);
  EXPECT_TRUE(frame.top && frame.left && frame.right && frame.bottom);
  EXPECT_EQ(frame.fillColor, -1);
  const RecordedBox& divider = p.boxes[4];
  EXPECT_EQ(divider.startColumn, 5);
  EXPECT_EQ(divider.endColumn, 5);
  EXPECT_TRUE(divider.left);
  EXPECT_FALSE(divider.top || divider.right || divider.bottom);
}

TEST_F(ReportDataGroupsTest, FlowThresholds) {
  const struct {
    double value;
    const char* bow;
    const char* stern;
  } cases[] = {{-1.6, "[BTK flow]", "[EX flat]"}, {-1.5, "[BTK flow]", "[BTK flow]"},
               {-0.6, "[BTK flow]", "[BTK flow]"}, {-0.5, "[AVG flow]", "[AVG flow]"},
               {0.4, "[AVG flow]", "[AVG flow]"}, {0.5, "[WL flow]", "[WL flow]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(BowFlowLabel(c.value), c.bow);
    EXPECT_EQ(SternFlowLabel(c.value), c.stern);
  }
}

TEST_F(ReportDataGroupsTest, FontPairsFollowTheHydrodynamicDataSet) {
  const PLFontGroup& normalCaption = state.fonts.font8;
  const PLFontGroup& greyCaption = state.fonts.font8ItalicGrey;
  const struct {
    int32_t dataSet;
    const PLFontGroup* ittcValue;
    const PLFontGroup* planingCaption;
  } cases[] = {{0, &state.fonts.font8Bold, &normalCaption},
               {1, &state.fonts.font8Bold, &greyCaption},
               {2, &state.fonts.font8BoldItalicGrey, &normalCaption},
               {7, &state.fonts.font8Bold, &normalCaption}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataSet);
    objects.hull->LetHullHydrodynamicDataSet(c.dataSet);
    CreateReportPage(state, 10);
    BuildReportGroupHullData(state);
    const RecordedPage& p = page();
    EXPECT_EQ(p.TextAt(1 + 8 + 1, 3)->font, *c.ittcValue);       // LCB value
    EXPECT_EQ(p.TextAt(1 + 14, 5)->font, *c.planingCaption);     // propeller diameter
    EXPECT_EQ(p.TextAt(1 + 8, 0)->font, state.fonts.font8Bold);  // section titles stay
    EXPECT_EQ(p.TextAt(1, 5)->font, state.fonts.font8Bold);
    EXPECT_EQ(p.TextAt(1 + 2, 3)->font, state.fonts.font8Bold);  // "General" stays
  }
}

TEST_F(ReportDataGroupsTest, EnvironmentShowsEverySectionForAnyData) {
  for (int32_t type : {0, 1}) {
    objects.environment->LetShallowWaterType(type);
    CreateReportPage(state, 10);
    BuildReportGroupEnvironmentData(state);
    const RecordedPage& p = page();
    EXPECT_EQ(RowCount(), 14);
    EXPECT_EQ(p.texts.size(), 40u);
    ASSERT_EQ(p.boxes.size(), 7u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(p.boxes[static_cast<size_t>(i)].top);
    EXPECT_EQ(p.boxes[5].startRow, 1);
    EXPECT_EQ(p.boxes[5].endRow, 13);
    EXPECT_EQ(p.TextAt(6, 8)->text, type == 0 ? "Shallow water" : "Restricted channel");
    EXPECT_EQ(p.TextAt(3, 8)->text.substr(p.TextAt(3, 8)->text.size() - 4), " sec");
    EXPECT_EQ(p.TextAt(2, 0)->span, 2);
    EXPECT_EQ(p.TextAt(2, 3)->span, 1);
  }
}

// A caption with no bracket text beside it that is wider than its two
// columns wraps in them (its row grows) rather than run into the value; one
// that fits stays on one line. Each character of the recording control is 4
// points wide in the 8-point caption font.
TEST_F(ReportDataGroupsTest, EnvironmentCaptionTooLongForItsColumnsWraps) {
  const struct {
    const char* name;
    double sideMargin;  // inches, Letter portrait
    bool longWraps;
  } cases[] = {
      // 7.5 in between the margins: two columns 108 pt, room for both captions.
      {"wide", 0.5, false},
      // 4 in: two columns 57.6 pt, room for the 52 pt of "  Wind speed:" only.
      {"narrow", 2.25, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control.layout.MarginLeft = c.sideMargin;
    control.layout.MarginRight = c.sideMargin;
    CreateReportPage(state, 10);
    BuildReportGroupEnvironmentData(state);
    const RecordedPage& p = page();
    const RecordedText* shortCaption = p.TextAt(2, 0);
    const RecordedText* longCaption = p.TextAt(10, 0);
    ASSERT_NE(shortCaption, nullptr);
    ASSERT_NE(longCaption, nullptr);
    ASSERT_EQ(shortCaption->text, "  Wind speed:");
    ASSERT_EQ(longCaption->text, "  Superstructure shape:");  // 92 pt
    EXPECT_EQ(longCaption->wrap, c.longWraps);
    EXPECT_EQ(longCaption->span, 2);
    EXPECT_FALSE(shortCaption->wrap);
  }
}

}  // namespace
}  // namespace varnel::test
