// The CSV and RTF writers' own texts: layout, markers, separators, the
// clipboard, escapes, fonts, spans, borders, paper and pictures, bad targets.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modCSV.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modImage.h"
#include "viewer/modRTF.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

class CsvRtfWriterTest : public ViewerTest {
 protected:
  std::string Read(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
  }
  std::string Path(const char* name) { return (dir.path() / name).string(); }
};

TEST_F(CsvRtfWriterTest, CsvLayoutMarkersAndClipboard) {
  CreatePage(doc, 2);
  AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 1, "x", Arial());
  CreatePage(doc, 1);
  AddRowToPage(doc, 1);
  ExportCSV(doc, Path("t.csv"), kFalse);
  EXPECT_EQ(Read(Path("t.csv")),
            "\"\",\"x\",\"\",\r\n\"\",\"\",\"\",\r\n"
            "\"* * * * * * *\",\"* * * * * * *\",\"* * * * * * *\",\r\n"
            "\"* * * * * * *\",\"* * * * * * *\",\"* * * * * * *\",\r\n"
            "\"* * * * * * *\",\"* * * * * * *\",\"* * * * * * *\",\r\n"
            "\"\",\"\",\r\n\"\",\"\",\r\n\r\n\r\n");
  ExportCSV(doc, "", kTrue);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "\"\"\t\"x\"\t\"\"\t\r\n\"\"\t\"\"\t\"\"\t\r\n\"\"\t\"\"\t\r\n\"\"\t\"\"\t\r\n");
  PLDocument empty;
  QGuiApplication::clipboard()->setText("before");
  ExportCSV(empty, Path("none.csv"), kFalse);
  ExportCSV(empty, "", kTrue);
  EXPECT_FALSE(std::filesystem::exists(Path("none.csv")));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");
}

TEST_F(CsvRtfWriterTest, BadTargetsAreToldOnceAndKeepTheFile) {
  CreatePage(doc, 1);
  AddRowToPage(doc, 0);
  WriteFileAtomically(Path("plain"), "keep");
  for (const std::string& target :
       {Path("missing/a.out"), (dir.path() / "plain" / "a.out").string()}) {
    services.messages.messages.clear();
    ExportCSV(doc, target, kFalse);
    ExportDocumentToRTF(doc, surfaces, target, kFalse);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"File access error.", "File access error."}));
  }
  EXPECT_EQ(Read(Path("plain")), "keep");
}

TEST_F(CsvRtfWriterTest, RtfStrings) {
  PLDocument none;
  none.PaperSizeIndex = idPLPapersizeA4;
  none.PaperOrientationIndex = idPLOrientationLandscape;
  ExportDocumentToRTF(none, surfaces, Path("none.rtf"), kFalse);
  EXPECT_EQ(
      Read(Path("none.rtf")),
      "{\\rtf1\\ansi\\ansicpg1252\\uc1\r\n{\\fonttbl}\r\n\\landscape\\paperw17280\\paperh12240"
      "\\margl0\\margr0\\margt0\\margb0}\r\n");

  CreatePage(doc, 4);
  AddRowToPage(doc, 0);
  AddRowToPage(doc, 0);
  PLFontGroup plain = Arial();
  PLFontGroup italic = CreateFontGroup(idPLFontArial, idPLFontSize10, kFalse, kFalse, kTrue, 0);
  AddTextToPage(doc, 0, 0, 0, "a\\b{c}\"d", plain, 3);
  AddTextToPage(doc, 0, 0, 1, "one", italic);
  AddTextToPage(doc, 0, 0, 2, "two", plain);
  PLBoxEntity box;
  box.EndRowIndex = 1;
  box.EndColumnIndex = 3;
  box.BorderTop = box.BorderLeft = box.BorderRight = box.BorderBottom = kTrue;
  box.Thickness = 1;
  doc.Pages[0].Boxes.push_back(box);
  doc.Pages[0].BoxCount = 1;
  doc.Pages[0].Rows[1].Height = 0;
  ExportDocumentToRTF(doc, surfaces, Path("t.rtf"), kFalse);
  const std::string rtf = Read(Path("t.rtf"));
  for (const char* expected :
       {"{\\f0\\fnil\\fcharset0 Arial;}\r\n{\\f1\\fnil\\fcharset0 Arial;}\r\n",
        "\\paperw12600\\paperh16272",
        "{a\\\\b\\{c\\}\\'22d one two}",  // the covered cells' texts in their order
        "\\trrh13\\trleft100",
        "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clvertalc\\clNoWrap",
        "\\ql\\intbl \\f0\\fs14{}\\cell",  // the empty cell
        "\\trpaddb12\\trpaddt10\\trpaddl50\\trpaddr50"})
    EXPECT_NE(rtf.find(expected), std::string::npos) << expected << "\n" << rtf;
  // The three-column span ends at the third column's right edge.
  const double column = RoundEven(doc.Pages[0].PrintableWidth) * 1440 / 2540 / 4;
  EXPECT_NE(rtf.find("\\cellx" + std::to_string(static_cast<long long>(std::round(3 * column)))),
            std::string::npos);

  ExportDocumentToRTF(doc, surfaces, "", kTrue);
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->data("text/rtf").toStdString() + "\r\n", rtf);
  EXPECT_EQ(mime->data("application/rtf").toStdString() + "\r\n", rtf);
}

TEST_F(CsvRtfWriterTest, RtfPictures) {
  CreatePage(doc, 4);
  for (int r = 0; r < 3; ++r) AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 1, idPLUnitsInch);
  const std::string bmp = Path("pic.bmp");
  WritePicture(bmp, 30, 20);
  AddImageToPage(doc, 0, 1, 0, bmp, 0, 2);
  // A draw space 100 mm wide: two columns of 50 mm.
  doc.Pages[0].Columns[1].X = doc.Pages[0].Columns[0].X + 5000;
  doc.Pages[0].Columns[0].Width = doc.Pages[0].Columns[1].Width = 5000;
  AddDrawSpaceToPage(doc, 0, 0, 0, 0, 1, plidFit, 1, 0, idPLUnitsMillimeter, 0, 0, kFalse);
  // A draw space over two rows: its picture's cell is merged with the one below.
  AddDrawSpaceToPage(doc, 0, 1, 2, 2, 3, plidFit, 1, 0, idPLUnitsMillimeter, 0, 0, kFalse);
  ExportDocumentToRTF(doc, surfaces, Path("p.rtf"), kFalse);
  const std::string rtf = Read(Path("p.rtf"));
  EXPECT_NE(rtf.find("\\picwgoal5669\\pichgoal1440\\picw10000\\pich2540\\wmetafile8"),
            std::string::npos)
      << rtf.substr(0, 3000);
  EXPECT_NE(rtf.find("\\picw794\\pich529\\wmetafile8"), std::string::npos);  // 30 x 20 pixels
  size_t groups = 0;
  for (size_t at = rtf.find("\\wmetafile8"); at != std::string::npos;
       at = rtf.find("\\wmetafile8", at + 1)) {
    const size_t end = rtf.find("\r\n\r\n}", at);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(rtf.substr(end - 2, 2), "00");
    ++groups;
  }
  EXPECT_EQ(groups, 3u);
  const size_t second = rtf.find("\\row", rtf.find("\\row") + 1);
  const size_t first = rtf.find("\\clvmgf");
  const size_t continued = rtf.find("\\clvmrg");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(continued, std::string::npos);
  EXPECT_LT(first, second);  // in row 1
  EXPECT_GT(continued, second);  // in row 2
  EXPECT_EQ(rtf.find("\\clvmgf", first + 1), std::string::npos);
  EXPECT_EQ(rtf.find("\\clvmrg", continued + 1), std::string::npos);
}

// A text that may not wrap runs over the empty cells on its side, as the
// other writers draw it; where none is free its row grows instead of
// cutting it. A text of several lines keeps its lines.
TEST_F(CsvRtfWriterTest, RtfTextsThatMayNotWrapTakeTheCellsTheyNeed) {
  CreatePage(doc, 8);  // columns of 20.6 mm
  for (int r = 0; r < 4; ++r) AddRowToPage(doc, 0);
  const std::string wide = "Configuration of the vessel";  // about 45 mm in 10 points
  AddTextToPage(doc, 0, 0, 0, wide, Arial());
  AddTextToPage(doc, 0, 1, 7, wide, Arial(), 1, kFalse, idPLTextJustifyRight);
  AddTextToPage(doc, 0, 2, 0, wide, Arial());
  AddTextToPage(doc, 0, 2, 1, "taken", Arial());
  AddTextToPage(doc, 0, 3, 0, "two\r\nlines", Arial());
  AddTextToPage(doc, 0, 3, 3, wide, Arial(), 1, kTrue);  // may wrap: stays
  ExportDocumentToRTF(doc, surfaces, Path("fit.rtf"), kFalse);
  const std::string rtf = Read(Path("fit.rtf"));
  std::vector<std::string> rows;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
    rows.push_back(rtf.substr(at, rtf.find("\\row", at) - at));
  ASSERT_EQ(rows.size(), 4u);
  const auto cells = [](const std::string& row) {
    size_t n = 0;
    for (size_t at = row.find("\\cellx"); at != std::string::npos; at = row.find("\\cellx", at + 1)) ++n;
    return n;
  };
  // Left: the text's cell spans the next ones; right: it starts further left.
  EXPECT_EQ(cells(rows[0]), 6u) << rows[0];
  EXPECT_EQ(cells(rows[1]), 6u) << rows[1];
  const std::string before = rows[1].substr(0, rows[1].find("Configuration"));
  size_t cellsBefore = 0;
  for (size_t at = before.find("\\cell\r\n"); at != std::string::npos;
       at = before.find("\\cell\r\n", at + 1))
    ++cellsBefore;
  EXPECT_EQ(cellsBefore, 5u);  // the last cell, now three columns wide
  EXPECT_NE(rows[1].find("\\qr"), std::string::npos);
  for (int r : {0, 1, 3}) EXPECT_NE(rows[r].find("\\trrh-"), std::string::npos) << r;
  // Its neighbour is taken: the row's height is a least height.
  EXPECT_EQ(cells(rows[2]), 8u);
  EXPECT_EQ(rows[2].find("\\trrh-"), std::string::npos) << rows[2];
  EXPECT_EQ(cells(rows[3]), 8u);
  // A text of two lines keeps them.
  EXPECT_NE(rows[3].find("{two\\line lines}"), std::string::npos) << rows[3];
}

}  // namespace
}  // namespace varnel::test
