#include "ReportTestSupport.h"
#include "core/ShownText.h"

namespace varnel::test {
namespace {

using ReportFrameTest = ReportTest;

TEST_F(ReportFrameTest, StartsAnEmptyDocumentWithTheLayoutAndSixteenFontGroups) {
  EXPECT_EQ(control.clearCount, 1);
  EXPECT_EQ(control.layout.UnitsIndex, idPLUnitsInch);
  EXPECT_EQ(control.layout.PaperSizeIndex, idPLPapersizeLetter);
  EXPECT_EQ(control.layout.PaperOrientationIndex, idPLOrientationPortrait);
  EXPECT_DOUBLE_EQ(control.layout.MarginLeft, 0.6);
  EXPECT_DOUBLE_EQ(control.layout.MarginBottom, 0.6);
  ASSERT_EQ(control.fontGroups.size(), 16u);
  struct Expected {
    double size;
    bool bold, italic;
    int32_t color;
  };
  const Expected table[] = {{14, 1, 0, 0}, {12, 0, 0, 0}, {12, 1, 0, 0}, {10, 0, 0, 0},
                            {10, 1, 0, 0}, {9, 0, 0, 0},  {9, 1, 0, 0},  {9, 0, 1, 0},
                            {7, 0, 0, 0},  {7, 1, 0, 0},  {5, 0, 0, 0},  {8, 0, 0, 0},
                            {8, 1, 0, 0},  {8, 1, 1, 0},  {8, 0, 1, 0xE0E0E0},
                            {8, 1, 1, 0xE0E0E0}};
  for (size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const PLFontGroup& group = control.fontGroups[i];
    EXPECT_EQ(group.Name, "Arial");
    EXPECT_EQ(group.Size, table[i].size);
    EXPECT_EQ(group.Bold != 0, table[i].bold);
    EXPECT_EQ(group.Italic != 0, table[i].italic);
    EXPECT_EQ(group.Underline, 0);
    EXPECT_EQ(group.Color, table[i].color);
  }
  EXPECT_EQ(state.fonts.font8BoldItalicGrey, control.fontGroups[15]);
  EXPECT_EQ(state.fonts.font14Bold, control.fontGroups[0]);
}

TEST_F(ReportFrameTest, ASecondReportStartsAgainAtPageZero) {
  CreateReportPage(state, 10);
  CreateReportPage(state, 10);
  EXPECT_EQ(state.pageIndex, 1);
  InitializeReportDocument(state, control, objects, "Resistance");
  CreateReportPage(state, 10);
  EXPECT_EQ(state.pageIndex, 0);
  EXPECT_EQ(control.pages.size(), 1u);
  EXPECT_EQ(state.title, "Resistance");
}

TEST_F(ReportFrameTest, AddReportRowSetsTheHeightInTwipsAndReturnsTheIndex) {
  NewPage();
  for (int i = 0; i < 3; ++i) control.PL_AddRowToPage(state.pageIndex);
  EXPECT_EQ(AddReportRow(state, 100), 3);
  EXPECT_EQ(page().rowHeights[3], 100);
  state.control->PL_AddTextToPage(state.pageIndex, 3, 0, "x", state.fonts.font5);
  EXPECT_EQ(page().rowHeights[3], 100);  // a small font never shrinks the row
}

TEST_F(ReportFrameTest, ParameterRowSpansAndHidesAsAsked) {
  NewPage();
  struct Case {
    int32_t labelColumn, bracketColumn;
    bool showBracket;
    std::string bracket;
    bool showValue;
    std::string value;
    int32_t span;
    std::string bracketCell, valueCell;
  };
  const Case cases[] = {
      {0, 2, true, "ITTC", true, "1.5", 2, "[ITTC]", "1.5"},
      {5, 5, true, "x", true, "v", 1, "[x]", "v"},
      {5, 4, true, "x", true, "v", 1, "[x]", "v"},
      {0, 2, false, "ITTC", false, "1.5", 2, " ", " "},
      {0, 2, true, "", true, "", 2, " ", " "},
  };
  for (const Case& c : cases) {
    const int32_t row = control.PL_AddRowToPage(state.pageIndex);
    AddReportParameterRow(state, row, c.labelColumn, "  Label:", c.bracketColumn, c.showBracket,
                          c.bracket, c.labelColumn + 3, c.showValue, c.value);
    const auto texts = page().TextsInRow(row);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "  Label:");
    EXPECT_EQ(texts[0].span, c.span);
    EXPECT_EQ(texts[0].font, state.fonts.font8);
    EXPECT_EQ(texts[1].text, c.bracketCell);
    EXPECT_EQ(texts[1].justify, idPLTextJustifyRight);
    EXPECT_EQ(texts[1].font, state.fonts.font8Bold);
    EXPECT_EQ(texts[2].text, c.valueCell);
    EXPECT_EQ(texts[2].column, c.labelColumn + 3);
    EXPECT_EQ(texts[2].alignment, idPLTextAlignmentMiddle);
  }
}

TEST_F(ReportFrameTest, PreviewOpensAtTheTopAtPageWidthAtMostFullSize) {
  ShowReportPreview(state);
  EXPECT_EQ(control.startupAlignment, idPLTextAlignmentTop);
  EXPECT_EQ(control.startupZoom, kReportZoomPageWidth);
  EXPECT_EQ(control.startupMaximumZoom, kReportZoom100);
  EXPECT_EQ(control.previewUpdates, 1);
}

TEST_F(ReportFrameTest, HeaderHoldsFiveRowsAndNineTexts) {
  objects.project->LetProjectID("PX-12");
  objects.project->LetDescription("");
  objects.project->LetFileName("C:\\ships\\hull/fast.mvvl");
  NewPage();
  AddReportHeader(state);
  ASSERT_EQ(RowCount(), 5);
  EXPECT_EQ(page().rowHeights[0], 0);
  EXPECT_EQ(page().rowHeights[4], 100);
  ASSERT_EQ(page().texts.size(), 9u);
  struct Cell {
    int32_t row, column, span;
    std::string text;
    const PLFontGroup* font;
  };
  const Cell cells[] = {
      {1, 0, 4, "Propulsion", &state.fonts.font12Bold},
      {1, 5, 1, "Project ID", &state.fonts.font8},
      {1, 6, 4, "PX-12", &state.fonts.font8Bold},
      {2, 0, 4, "5 Mar 2024 02:07 PM", &state.fonts.font8Bold},
      {2, 5, 1, "Description", &state.fonts.font8},
      {2, 6, 4, " ", &state.fonts.font8Bold},
      {3, 0, 4, "VarnelDesk", &state.fonts.font8Bold},
      {3, 5, 1, "File name", &state.fonts.font8},
      {3, 6, 4, "fast.mvvl", &state.fonts.font8Bold},
  };
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.text);
    const RecordedText* text = page().TextAt(cell.row, cell.column);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, cell.text);
    EXPECT_EQ(text->span, cell.span);
    EXPECT_EQ(text->font, *cell.font);
    EXPECT_FALSE(text->wrap);
    EXPECT_EQ(text->justify, idPLTextJustifyLeft);
    EXPECT_EQ(text->alignment, idPLTextAlignmentBottom);
  }
}

TEST_F(ReportFrameTest, FileNameWithoutSeparatorIsShownWhole) {
  objects.project->LetFileName("untitled.mvvl");
  NewPage();
  AddReportHeader(state);
  EXPECT_EQ(page().TextAt(3, 6)->text, "untitled.mvvl");
}

TEST_F(ReportFrameTest, ALongDescriptionHandsTheLayoutOneLineOfIt) {
  std::string description = "Trial condition ";
  description.resize(50'000'000, 'x');
  objects.project->LetDescription(description);
  NewPage();
  AddReportHeader(state);
  // On a Letter page with margins of 0.6 in (columns of 52.56 pt, each
  // character of the recording control 4 points wide) the value, in its
  // four columns from column 6, takes two lines of at most 207.4 pt (the
  // columns less the insets): 51 characters, the second ending with "...".
  const RecordedText* text = page().TextAt(2, 6);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->wrap);
  EXPECT_EQ(text->span, 4);
  const size_t feed = text->text.find('\n');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(text->text.substr(0, feed), "Trial condition");
  const std::string second = text->text.substr(feed + 1);
  EXPECT_EQ(second.find('\n'), std::string::npos);
  EXPECT_EQ(second, std::string(48, 'x') + "...");
}

TEST_F(ReportFrameTest, FooterCarriesTheReportIdAndTheVersionAtTheRightEdge) {
  for (int32_t columns : {10, 8}) {
    SCOPED_TRACE(columns);
    CreateReportPage(state, columns);
    AddReportFooter(state);
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(page().rowHeights[0], 50);
    const RecordedText* id = page().TextAt(1, 0);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->text, "Report ID20240305-1407");
    EXPECT_EQ(id->span, 3);
    EXPECT_EQ(id->font, state.fonts.font5);
    const RecordedText* version = page().TextAt(1, columns - 3);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "VarnelDesk 3.01.0007");
    EXPECT_EQ(version->justify, idPLTextJustifyRight);
    EXPECT_EQ(version->span, 3);
  }
}

TEST_F(ReportFrameTest, VersionTextPadsMinorAndRevision) {
  SetProgramVersion({12, 4, 35});
  EXPECT_EQ(FormatReportVersionText(), "VarnelDesk 12.04.0035");
  EXPECT_EQ(FormatReportVersionText("b"), "VarnelDesk 12.04.0035.b");
}

TEST_F(ReportFrameTest, ARowOnAMissingPageIsRowZeroWithTheControlsMessage) {
  EXPECT_EQ(AddReportRow(state, 100), 0);
  EXPECT_EQ(control.messages.size(), 1u);
}

}  // namespace
}  // namespace varnel::test
