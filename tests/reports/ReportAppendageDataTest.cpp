#include "ReportTestSupport.h"
#include "reports/modReportsData.h"

namespace varnel::test {
namespace {

using ReportAppendageDataTest = ReportTest;

TEST_F(ReportAppendageDataTest, SkegOrKeelShapesTheRightColumn) {
  const struct {
    int32_t type;
    size_t texts;
    std::vector<std::pair<int32_t, std::string>> sections;  // offset from the first body row
    std::string typeText;
  } cases[] = {
      {0, 142, {{0, "Skeg/Keel"}, {10, "Stabilizer"}, {20, "Bilge keel"}, {26, "Tunnel thruster"},
                {29, "Sonar dome"}, {32, "Miscellaneous"}}, "Skeg"},
      {1, 146, {{0, "Skeg/Keel"}, {12, "Stabilizer"}, {34, "Miscellaneous"}}, "Keel"},
      {5, 132, {{0, "Skeg/Keel"}, {5, "Stabilizer"}, {27, "Miscellaneous"}}, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    objects.appendage->LetSkegKeelType(c.type);
    CreateReportPage(state, 10);
    BuildReportGroupAppendageData(state);
    const RecordedPage& p = page();
    EXPECT_EQ(RowCount(), 42);
    EXPECT_EQ(p.texts.size(), c.texts);
    ASSERT_EQ(p.boxes.size(), 13u);
    EXPECT_EQ(p.TextAt(0, 0)->text, "Appendage data");
    for (const auto& [offset, title] : c.sections) EXPECT_EQ(p.TextAt(1 + offset, 5)->text, title);
    EXPECT_EQ(p.TextAt(1 + 2, 8)->text, c.typeText);
    EXPECT_EQ(p.rowHeights[41], 100);
    const RecordedBox& frame = p.boxes[11];
    EXPECT_EQ(frame.startRow, 1);
    EXPECT_EQ(frame.endRow, 40);
    EXPECT_FALSE(p.boxes[0].top);  // "General"
    for (size_t i = 1; i < 11; ++i) EXPECT_TRUE(p.boxes[i].top);
  }
}

TEST_F(ReportAppendageDataTest, ZeroProjectShowsEveryRowWithCountsZero) {
  CreateReportPage(state, 10);
  BuildReportGroupAppendageData(state);
  const RecordedPage& p = page();
  // The left half fills every body row.
  for (int32_t row = 1; row <= 40; ++row) EXPECT_NE(p.TextAt(row, 0), nullptr) << row;
  for (int32_t offset : {7, 20, 30}) EXPECT_EQ(p.TextAt(1 + offset, 3)->text, "0");
  for (int32_t offset : {1, 11, 21, 27, 30, 33}) EXPECT_EQ(p.TextAt(1 + offset, 8)->text, "0");
  EXPECT_EQ(p.TextAt(1 + 31, 0)->text, "  Rudder location:");
  EXPECT_EQ(p.TextAt(1 + 2, 3)->text.substr(p.TextAt(1 + 2, 3)->text.size() - 2), " %");
}

TEST_F(ReportAppendageDataTest, PlateRudderShowsTheThicknessWithoutUnit) {
  objects.appendage->LetRudderPlateThickness(0.25);
  objects.appendage->LetRudderTCRatio(0.12);
  for (int32_t type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    objects.appendage->LetRudderType(type);
    CreateReportPage(state, 10);
    BuildReportGroupAppendageData(state);
    const RecordedPage& p = page();
    const bool plate = type == 1;
    EXPECT_EQ(p.TextAt(1 + 36, 0)->text, plate ? "  Plate thickness:" : "  T/C ratio:");
    EXPECT_EQ(p.TextAt(1 + 36, 3)->text, plate ? objects.appendage->RudderPlateThicknessFormatted()
                                               : "0.120");
  }
}

}  // namespace
}  // namespace varnel::test
