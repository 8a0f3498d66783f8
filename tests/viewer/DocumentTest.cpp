// Document records, life cycle, pages and the image file check.
#include <gtest/gtest.h>

#include <fstream>

#include "ViewerTestSupport.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

using DocumentTest = ViewerTest;

TEST_F(DocumentTest, PaperSizesByOrientation) {
  struct Case {
    int16_t orientation, paper;
    double height, width;
    int16_t storedOrientation, storedPaper;
  };
  for (const Case& c : {Case{1, 1, 27940, 21590, 1, 1}, Case{2, 1, 21590, 27940, 2, 1},
                        Case{1, 5, 35560, 21590, 1, 5}, Case{2, 5, 21590, 35560, 2, 5},
                        Case{1, 9, 29700, 21000, 1, 9}, Case{2, 9, 21000, 29700, 2, 9},
                        Case{0, 0, 21590, 27940, 2, 1}}) {
    PLDocument d;
    CreateNewDocument(d, c.orientation, c.paper, idPLUnitsInch, 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(d.PageHeight, c.height) << c.orientation << "/" << c.paper;
    EXPECT_DOUBLE_EQ(d.PageWidth, c.width) << c.orientation << "/" << c.paper;
    EXPECT_EQ(d.PaperOrientationIndex, c.storedOrientation);
    EXPECT_EQ(d.PaperSizeIndex, c.storedPaper);
  }
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST_F(DocumentTest, MarginUnits) {
  struct Case {
    int16_t unit;
    double each;
    int16_t stored;
  };
  for (const Case& c : {Case{5, 2540, 5}, Case{1, 2540.0 / 1440, 1}, Case{6, 100, 6},
                        Case{7, 1000, 7}, Case{8, 2540, 5}}) {
    PLDocument d;
    CreateNewDocument(d, 1, 1, c.unit, 1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(d.MarginTop, c.each) << c.unit;
    EXPECT_DOUBLE_EQ(d.MarginBottom, c.each) << c.unit;
    EXPECT_EQ(d.UnitsIndex, c.stored);
  }
  ASSERT_EQ(services.messages.messages.size(), 1u);  // only the metre
  EXPECT_EQ(services.messages.messages[0].title, "Document Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "Illegal margin unit definition. Assuming margin units are in inches.");
}

TEST_F(DocumentTest, PageLayoutGroupTakesMarginsTopLeftRightBottom) {
  const PLPageLayoutGroup g = CreatePageLayoutGroup(2, 9, 6, 10, 20, 30, 40);
  EXPECT_EQ(g.UnitsIndex, 6);
  EXPECT_EQ(g.MarginTop, 10);
  EXPECT_EQ(g.MarginBottom, 40);
  EXPECT_EQ(g.MarginLeft, 20);
  EXPECT_EQ(g.MarginRight, 30);
  EXPECT_EQ(g.PaperSizeIndex, 9);
  EXPECT_EQ(g.PaperOrientationIndex, 2);
  EXPECT_EQ(g.MessagingIndex, 0);
  EXPECT_EQ(g.ResolveName, kFalse);
  EXPECT_THROW(CreatePageLayoutGroup(40000, 1, 1, 0, 0, 0, 0), VbError);
}

TEST_F(DocumentTest, ClearedDocumentStartsAgainAtPageZero) {
  CreatePage(doc, 2);
  CreatePage(doc, 2);
  AddTextToPage(doc, 0, 0, 0, "x", PLFontGroup{});  // a refused text fills the log
  SetEmailFields(doc, "a@b", "s", "m");
  ClearCurrentDocument(doc);
  EXPECT_EQ(doc.PageCount, 0);
  ASSERT_EQ(doc.Pages.size(), 1u);
  EXPECT_EQ(doc.Pages[0].ColumnCount, 0);
  EXPECT_EQ(doc.EmailRecipient, "");
  EXPECT_EQ(ViewerState().TextErrors.Count, 0);
  EXPECT_EQ(doc.Initialized, kTrue);  // clearing keeps the document created
  EXPECT_EQ(CreatePage(doc, 3), 0);
  EXPECT_EQ(doc.Pages.size(), 1u);
  EXPECT_EQ(doc.Pages[0].ColumnCount, 3);
}

TEST_F(DocumentTest, DocumentInformation) {
  SetDocumentInfo(doc, "T", "S", "A", "C");
  EXPECT_EQ(doc.Title, "T");
  EXPECT_EQ(doc.Creator, "C");
  EXPECT_EQ(doc.CreationDate, "20261214093005");  // the fixed test clock
  EXPECT_EQ(doc.Producer.rfind("Marivolta Pellora.", 0), 0u);
  EXPECT_EQ(doc.Producer.size(), std::string("Marivolta Pellora.00.0000").size());
}

TEST_F(DocumentTest, ColumnGridFillsThePrintableWidth) {
  EXPECT_EQ(CreatePage(doc, 3), 0);
  const PLPage& page = doc.Pages[0];
  EXPECT_DOUBLE_EQ(page.PrintableWidth, 16510);
  EXPECT_DOUBLE_EQ(page.PrintableHeight, 27940 - 2 * 2540);
  EXPECT_EQ(page.FitRowIndex, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(page.Columns[i].X, i * 16510.0 / 3 + 2540);
    EXPECT_DOUBLE_EQ(page.Columns[i].Width, 16510.0 / 3);
  }
  for (int i = 1; i < 4; ++i) CreatePage(doc, 1);
  EXPECT_EQ(CreatePage(doc, 1), 4);
}

TEST_F(DocumentTest, PageWithoutColumnsGoesToTheHandler) {
  services.errors.fallback = 0;  // leave
  EXPECT_EQ(CreatePage(doc, 0), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "creating page entity for Pellora");
  services.errors.fallback = kHandlerContinue;
  CreatePage(doc, 0);
  EXPECT_EQ(doc.PageCount, 2);  // the page exists, without columns
  EXPECT_TRUE(doc.Pages[1].Columns.empty());
}

TEST_F(DocumentTest, DocumentCheck) {
  PLDocument none;
  EXPECT_EQ(IsDocumentInitialized(none, kFalse), kFalse);
  EXPECT_TRUE(services.messages.messages.empty());
  IsDocumentInitialized(none, kTrue);
  IsDocumentInitialized(none, kTrue);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>(2,
                                     "A Pellora document has not been initialized. The "
                                     "report can not be displayed or exported."));
  EXPECT_EQ(IsDocumentInitialized(doc, kTrue), kTrue);
}

TEST_F(DocumentTest, ImageFileCheck) {
  const auto write = [&](const char* name, const std::string& bytes) {
    const std::string path = (dir.path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  struct Case {
    std::string path;
    int16_t result;
    std::string message;  // after the path
  };
  const std::string bmpMessage =
      " is not a valid BMP file and will be not be added to this report.";
  const std::string gifMessage =
      " is not a valid GIF file and will be not be added to this report.";
  const std::string otherMessage =
      " is not a supported image file and will be not be added to this report.";
  const std::vector<Case> cases{
      {write("good.BMP", "BMxxxx"), 1, ""},
      {write("bad.bmp", "XYxxxx"), -999, bmpMessage},
      {write("short.bmp", "B"), -999, bmpMessage},
      {(dir.path() / "missing.bmp").string(), -999, bmpMessage},
      {(dir.path() / "missing.JPG").string(), 1, ""},
      {(dir.path() / "missing.jpeg").string(), 1, ""},
      {write("good.gif", "GIF89a"), 1, ""},
      {write("bad.gif", "BMxx"), -999, gifMessage},
      {write("picture.png", "\x89PNG"), -999, otherMessage},
      {(dir.path() / "noextension").string(), -999, otherMessage},
  };
  for (const Case& c : cases) {
    services.messages.messages.clear();
    EXPECT_EQ(ValidateImageFile(c.path), c.result) << c.path;
    if (c.message.empty()) {
      EXPECT_TRUE(services.messages.messages.empty()) << c.path;
    } else {
      ASSERT_EQ(services.messages.messages.size(), 1u) << c.path;
      EXPECT_EQ(services.messages.messages[0].text, c.path + c.message);
    }
  }
}

TEST_F(DocumentTest, DrawingInMeasuringModeWithoutTextsChangesNothing) {
  CreatePage(doc, 2);
  AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 1, idPLUnitsCentimeter);
  DrawPage(doc, surfaces, 0, kTargetPreview, kTrue);
  EXPECT_EQ(doc.Pages[0].Rows[0].Height, 1000);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel::test
