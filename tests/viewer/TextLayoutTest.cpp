// Rows, texts, measuring and wrapping.
#include <gtest/gtest.h>

#include "ViewerTestSupport.h"
#include "core/VbFormat.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class TextLayoutTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 3);
  }
  double Width(const std::string& text, PLFontGroup font) {
    return GetDisplayTextWidth(doc, surfaces, text, font, kTargetPDF, kTrue);
  }
  // Wraps into row 0 of page 0 and gives the lines.
  std::vector<std::string> Wrap(const std::string& text, int32_t available,
                                int32_t* count = nullptr) {
    if (doc.Pages[0].RowCount == 0) AddRowToPage(doc, 0);
    std::vector<std::string> lines;
    int32_t n = -1;
    double h = 0;
    PLFontGroup font = Arial();
    FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, text, font, available, 0, kFalse);
    if (count) *count = n;
    lines.resize(std::max(0, n));
    return lines;
  }
};

TEST_F(TextLayoutTest, RowsStackFromTheTopMargin) {
  EXPECT_EQ(AddRowToPage(doc, 0), 0);
  EXPECT_EQ(AddRowToPage(doc, 0), 1);
  EXPECT_EQ(AddRowToPage(doc, 0), 2);
  EXPECT_EQ(doc.Pages[0].Rows[2].Height, 0);
  SetRowHeight(doc, 0, 0, 5, idPLUnitsMillimeter);
  SetRowHeight(doc, 0, 2, 3, idPLUnitsMillimeter);
  EXPECT_EQ(doc.Pages[0].Rows[0].Y, 2540);
  EXPECT_EQ(doc.Pages[0].Rows[1].Y, 3040);
  EXPECT_EQ(doc.Pages[0].Rows[2].Y, 3040);
  EXPECT_EQ(AddRowToPage(doc, 1), 0);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{
                "Row cannot be added because page index exceeds document page count."});
}

TEST_F(TextLayoutTest, RowHeightsByUnit) {
  AddRowToPage(doc, 0);
  struct Case {
    double height;
    int16_t unit;
    double stored;
  };
  for (const Case& c :
       {Case{2.5, 7, 2500}, Case{1, 1, 2}, Case{1.5, 6, 150}, Case{1, 5, 2540}, Case{3, 8, 7620}}) {
    SetRowHeight(doc, 0, 0, c.height, c.unit);
    EXPECT_EQ(doc.Pages[0].Rows[0].Height, c.stored) << c.unit;
  }
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Add Row Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "Illegal row height unit definition. Assuming units are Inches.");
  EXPECT_THROW(SetRowHeight(doc, 0, 5, 1, 5), VbError);
  EXPECT_THROW(SetRowHeight(doc, 3, 0, 1, 5), VbError);
}

TEST_F(TextLayoutTest, TextsGrowTheirRowAndRefusedOnesAreLogged) {
  AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 1, "", Arial());
  ASSERT_EQ(doc.Pages[0].TextCount, 1);
  EXPECT_EQ(doc.Pages[0].Texts[0].Text, " ");
  EXPECT_NEAR(doc.Pages[0].Rows[0].Height, 472.78, 0.005);

  AddTextToPage(doc, 0, 0, 2, "first", PLFontGroup{});
  AddTextToPage(doc, 0, 3, 1, "second", PLFontGroup{});
  EXPECT_EQ(doc.Pages[0].TextCount, 1);
  EXPECT_EQ(ViewerState().TextErrors.Count, 2);
  EXPECT_EQ(ViewerState().TextErrors.Text,
            " -Text Error 1 - Uninitialized font at [0, 2][\"first\"]\r\n"
            " -Text Error 2 - Uninitialized font at [3, 1][\"second\"]\r\n");
}

TEST_F(TextLayoutTest, TextArrayStopsAtTheLastColumn) {
  AddRowToPage(doc, 0);
  AddTextArrayToPage(doc, 0, 0, {"a", "b", "c", "d", "e"}, Arial());
  EXPECT_EQ(doc.Pages[0].TextCount, 3);
  EXPECT_EQ(doc.Pages[0].Texts[2].ColumnIndex, 2);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location,
            "adding text array entities to page at row 0 and at index 3");
}

TEST_F(TextLayoutTest, LinesArePlacedInTheirCells) {
  AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 10, idPLUnitsMillimeter);  // 1000
  const PLPage& page = doc.Pages[0];
  AddTextToPage(doc, 0, 0, 0, "Centred", Arial(), 1, kFalse, idPLTextJustifyCenter,
                idPLTextAlignmentMiddle);
  AddTextToPage(doc, 0, 0, 1, "Left", Arial(), 1, kFalse, idPLTextJustifyLeft,
                idPLTextAlignmentTop);
  AddTextToPage(doc, 0, 0, 1, "Right", Arial(), 2, kFalse, idPLTextJustifyRight,
                idPLTextAlignmentBottom);
  AddTextToPage(doc, 0, 0, 0, "Odd", Arial(), 1, kFalse, 7, 9);  // keeps the last line's x, y
  const std::vector<PlacedLine> lines = PlaceTexts(0);
  ASSERT_EQ(lines.size(), 4u);
  const double y = page.Rows[0].Y;
  const double h = 10 * 2540.0 / 72 + 100;
  EXPECT_NEAR(lines[0].Y, y + 500 - h / 2 - 25, 1e-9);
  EXPECT_NEAR(lines[0].Y, y + 248.61, 0.005);
  const double w =
      GetDisplayTextWidth(doc, surfaces, "Centred", doc.Pages[0].Texts[0].Font, kTargetDXF, kTrue);
  EXPECT_NEAR(lines[0].X, page.Columns[0].X + page.Columns[0].Width / 2 - w / 2, 1e-9);
  EXPECT_DOUBLE_EQ(lines[1].X, page.Columns[1].X + 50);
  EXPECT_DOUBLE_EQ(lines[1].Y, y);
  const double wr =
      GetDisplayTextWidth(doc, surfaces, "Right", doc.Pages[0].Texts[2].Font, kTargetDXF, kTrue);
  EXPECT_NEAR(lines[2].X + wr, page.Columns[2].X + page.Columns[2].Width - 50, 1e-9);
  EXPECT_NEAR(lines[2].Y, y + 1000 - h - 50, 1e-9);
  EXPECT_EQ(lines[3].X, lines[2].X);
  EXPECT_EQ(lines[3].Y, lines[2].Y);
}

TEST_F(TextLayoutTest, WrapRules) {
  const double ab = Width("Alpha Beta", Arial());
  const double abc = Width("Alpha Beta Gamma", Arial());
  int32_t n = 0;
  EXPECT_EQ(Wrap("Alpha Beta Gamma", static_cast<int32_t>(ab) + 1, &n),
            (std::vector<std::string>{"Alpha Beta", "Gamma"}));
  EXPECT_EQ(n, 2);
  // A candidate exactly as wide as the space starts a new line: a size at
  // which "ii ii" measures a whole number.
  PLFontGroup sized = Arial();
  double whole = 0;
  for (int hundredths = 500; hundredths < 6000 && whole == 0; ++hundredths) {
    sized.Size = hundredths / 100.0;
    const double w = Width("ii ii", sized);
    if (w == std::floor(w)) whole = w;
  }
  ASSERT_GT(whole, 0) << "no size measures a whole width";
  std::vector<std::string> lines;
  double h = 0;
  FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, "ii ii", sized,
                 static_cast<int32_t>(whole), 0, kFalse);
  EXPECT_EQ(n, 2);
  FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, "ii ii", sized,
                 static_cast<int32_t>(whole) + 1, 0, kFalse);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Wrap("Alpha Beta Gamma", static_cast<int32_t>(abc) + 1),
            (std::vector<std::string>{"Alpha Beta Gamma"}));
  EXPECT_EQ(Wrap("Extraordinary", 100), (std::vector<std::string>{"Extraordinary"}));
  EXPECT_EQ(Wrap("a Extraordinary", 1000), (std::vector<std::string>{"a", "Extraordinary"}));
  EXPECT_EQ(Wrap("a\n\nb", 5000), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Wrap("a  b", 5000), (std::vector<std::string>{"a  b"}));
  EXPECT_EQ(Wrap("  a b  \r\n c ", 5000), (std::vector<std::string>{"a b  \r", "c"}));
  EXPECT_EQ(Wrap(" ", 5000, &n), (std::vector<std::string>{""}));
  EXPECT_EQ(n, 1);
  Wrap("", 5000, &n);
  EXPECT_EQ(n, 0);
}

TEST_F(TextLayoutTest, WrappedRowsGrowByLineHeight) {
  AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 10, idPLUnitsMillimeter);
  std::vector<std::string> lines;
  int32_t n = 0;
  double h = 0;
  PLFontGroup font = Arial();
  FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, "a\nb\nc", font, 5000, 0, kFalse);
  EXPECT_EQ(h, 403);
  EXPECT_EQ(doc.Pages[0].Rows[0].Height, 1000);
  FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, "a\nb\nc", font, 5000, 0, kTrue);
  EXPECT_EQ(doc.Pages[0].Rows[0].Height, 1259);
  FormatTextWrap(doc, surfaces, 0, kTargetPDF, lines, n, h, "", font, 5000, 0, kTrue);
  EXPECT_EQ(doc.Pages[0].Rows[0].Height, 1259);  // never smaller
}

TEST_F(TextLayoutTest, RowHeightFromFont) {
  AddRowToPage(doc, 0);
  AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 1, 5, idPLUnitsMillimeter);
  SetRowHeightFromFontHeight(doc, 0, 0, Arial());
  SetRowHeightFromFontHeight(doc, 0, 1, Arial());
  EXPECT_NEAR(doc.Pages[0].Rows[0].Height, 472.78, 0.005);
  EXPECT_EQ(doc.Pages[0].Rows[1].Height, 500);
}

TEST_F(TextLayoutTest, FittingARowToTheRestOfThePage) {
  for (int i = 0; i < 3; ++i) AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 1, idPLUnitsCentimeter);
  SetRowHeight(doc, 0, 2, 1, idPLUnitsCentimeter);
  FitRowToAvailableSpace(doc, 0, -1);
  EXPECT_EQ(doc.Pages[0].FitRowIndex, -1);
  FitRowToAvailableSpace(doc, 0, 1);
  EXPECT_EQ(doc.Pages[0].FitRowIndex, 1);
  EXPECT_EQ(doc.Pages[0].Rows[1].Height, 20860);
  EXPECT_EQ(doc.Pages[0].Rows[2].Y, 2540 + 1000 + 20860);
  SetRowHeight(doc, 0, 0, 30, idPLUnitsCentimeter);  // the others fill the page already
  FitRowToAvailableSpace(doc, 0, 1);
  EXPECT_EQ(doc.Pages[0].Rows[1].Height, 0);
}

TEST_F(TextLayoutTest, WordSpacingOfTheWidestLine) {
  const auto line = [](std::vector<std::string> widths, double lineWidth) {
    PLWrapLine l;
    l.WordWidths = widths;
    l.Words.assign(widths.size(), "w");
    l.LineWidth = lineWidth;
    l.BlankWidth = 60;
    return l;
  };
  std::vector<PLWrapLine> lines{line({"100"}, 300), line({"100", "200", "300"}, 720),
                                line({"100", "200", "300"}, 720)};
  EXPECT_EQ(FormatTextSpacingForPreview(lines, 700), 50);
  EXPECT_EQ(lines[1].WordSpacing, 50);
  EXPECT_EQ(lines[2].WordSpacing, 0);  // equal widths: the first is the widest
  EXPECT_EQ(FormatTextSpacingForPreview(lines, 800), 60);
  std::vector<PLWrapLine> single{line({"400"}, 400)};
  EXPECT_EQ(FormatTextSpacingForPreview(single, 100), 60);
}

TEST_F(TextLayoutTest, MeasuresInPiecesAndAtTheirCaps) {
  PLFontGroup font = Arial();
  std::string text;
  for (int i = 0; i < 1200; ++i) text += static_cast<char>('a' + i % 26);
  const double pieces = GetHimetricTextWidthFromPrinter(text.substr(0, 500), font) +
                        GetHimetricTextWidthFromPrinter(text.substr(500, 500), font) +
                        GetHimetricTextWidthFromPrinter(text.substr(1000), font);
  EXPECT_DOUBLE_EQ(GetHimetricTextWidthFromPrinter(text, font), pieces);

  PLFontGroup huge = font;
  huge.Size = 3000;
  PLFontGroup cap = font;
  cap.Size = 2400;
  EXPECT_NEAR(GetHimetricTextWidthFromPrinter("Wide", huge),
              GetHimetricTextWidthFromPrinter("Wide", cap) * 1.25, 1e-6);

  PLFontGroup big = font;
  big.Size = 300;
  PLFontGroup twelve = font;
  twelve.Size = 12;
  PictureHolder& holder = HolderOf(surfaces);
  EXPECT_NEAR(GetHimetricTextWidthFromPictureBox(holder, "Wide", big),
              GetHimetricTextWidthFromPictureBox(holder, "Wide", twelve) * 25, 1e-3);

  const double cm = GetUserScaleTextWidthFromPrinter("Metres", font, idPLUnitsCentimeter);
  EXPECT_NEAR(GetUserScaleTextWidthFromPrinter("Metres", font, idPLUnitsMeter), cm / 100, 1e-9);
  EXPECT_NEAR(GetUserScaleTextWidthFromPrinter("Metres", font, idPLUnitsMillimeter), cm * 10, 1e-4);
  EXPECT_NEAR(GetUserScaleTextWidthFromPrinter("Metres", font, idPLUnitsFoot) * 12,
              GetUserScaleTextWidthFromPrinter("Metres", font, idPLUnitsInch), 1e-6);
  EXPECT_NEAR(GetHimetricTextWidthFromPrinter("Metres", font), cm * 1000, 0.01);
}

TEST_F(TextLayoutTest, WordWidthsReadBackUnderACommaLocale) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  PLFontGroup font = Arial();
  std::vector<PLWrapLine> wrapLines;
  FormatTextWrapProperties(doc, surfaces, {"Alpha Beta"}, font, wrapLines);
  SetCurrentLocale(NumberLocale::Invariant());
  ASSERT_EQ(wrapLines.size(), 1u);
  ASSERT_EQ(wrapLines[0].WordWidths.size(), 2u);
  EXPECT_NE(wrapLines[0].WordWidths[0].find(','), std::string::npos);
  SetCurrentLocale(comma);
  const double spacing = FormatTextSpacingForPreview(wrapLines, 100000);
  SetCurrentLocale(NumberLocale::Invariant());
  EXPECT_DOUBLE_EQ(spacing, wrapLines[0].BlankWidth);
  const double alpha = GetDisplayTextWidth(doc, surfaces, "Alpha", font, kTargetPreview, kFalse);
  const double beta = GetDisplayTextWidth(doc, surfaces, "Beta", font, kTargetPreview, kFalse);
  EXPECT_NEAR(wrapLines[0].WordSpacing, 100000 - alpha - beta, 1e-6);
}

TEST_F(TextLayoutTest, AReturnKeptAtALineEndIsNotMeasured) {
  PLFontGroup font = Arial();
  EXPECT_EQ(Width("Line\r", font), Width("Line", font));
}

}  // namespace
}  // namespace varnel::test
