// Font groups, PDF font names and the faces the layout resolves to.
#include <gtest/gtest.h>

#include "ViewerTestSupport.h"

namespace varnel::test {
namespace {

using FontTest = ViewerTest;

TEST_F(FontTest, FontGroupsBySizeIndex) {
  struct Case {
    int16_t font, size, bold, italic;
    std::string name;
    double points;
    std::string pdfName;
  };
  for (const Case& c :
       {Case{1, 5, 0, 0, "Arial", 10, "FNT4"}, Case{0, 0, 0, 0, "Times New Roman", 3, "FNT0"},
        Case{0, 9, -1, 0, "Times New Roman", 16, "FNT1"}, Case{1, 10, 0, -1, "Arial", 10, "FNT6"},
        Case{1, -1, 0, 0, "Arial", 10, "FNT4"}, Case{2, 7, -1, -1, "Courier New", 12, "FNT11"},
        Case{1, 5, 1, 0, "Arial", 10, "FNT4"},  // bold as 1 counts as plain
        Case{5, 5, 0, 0, "Arial", 10, "FNT20"}}) {
    const PLFontGroup g = CreateFontGroup(c.font, c.size, kFalse, c.bold, c.italic, 0x00FF00);
    EXPECT_EQ(g.Name, c.name) << c.font << "/" << c.size;
    EXPECT_EQ(g.Size, c.points) << c.font << "/" << c.size;
    EXPECT_EQ(g.PDFname, c.pdfName) << c.font << "/" << c.size;
    EXPECT_EQ(g.Bold, c.bold);
    EXPECT_EQ(g.Color, 0x00FF00);
  }
}

TEST_F(FontTest, FontGroupsByHeight) {
  struct Case {
    double height;
    int32_t unit;
    double points;
  };
  for (const Case& c :
       {Case{0.5, 5, 36}, Case{3, 6, 300 * 72 / 2540.0}, Case{200, 1, 10}, Case{1, 7, 720 / 25.4},
        Case{0.01, 8, 720 / 25.4}, Case{1, 4, 864}, Case{5, 2, 0}}) {
    const double height = c.height;
    const PLFontGroup g = CreateFontGroupByHeight(1, height, c.unit, kFalse, kFalse, kFalse, 0);
    EXPECT_NEAR(g.Size, c.points, 1e-9) << c.unit;
    EXPECT_EQ(height, c.height);
  }
}

TEST_F(FontTest, PdfBaseFonts) {
  EXPECT_EQ(GetPDFFontName(2, 0, kTrue, kTrue), "Times-BoldItalic");
  EXPECT_EQ(GetPDFFontName(2, 1, kFalse, kTrue), "Helvetica-Oblique");
  EXPECT_EQ(GetPDFFontName(2, 2, kTrue, kFalse), "Courier-Bold");
  EXPECT_EQ(GetPDFFontName(2, 3, kFalse, kFalse), "");
  EXPECT_EQ(GetPDFFontName(0, 2, kFalse, kFalse), "Courier New");
  EXPECT_EQ(GetPDFFontName(7, 1, kFalse, kFalse), "");
}

TEST_F(FontTest, FontIndexTooLargeForSixteenBitsGoesToTheHandler) {
  EXPECT_EQ(GetFontReferenceName(10000, 0, 0), "");
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "getting font reference name");
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
}

// The layout measures with the metric-compatible faces of the font packages.
TEST_F(FontTest, FacesResolveToTheLiberationFonts) {
  EXPECT_EQ(ResolvedFamily("Arial"), "Liberation Sans")
      << "install fonts-liberation2 (scripts/install-deps.sh)";
  EXPECT_EQ(ResolvedFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(ResolvedFamily("Courier New"), "Liberation Mono");
}

}  // namespace
}  // namespace varnel::test
