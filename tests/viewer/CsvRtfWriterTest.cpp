// The CSV and RTF writers' own texts: layout, markers, separators, the
// clipboard, escapes, fonts, spans, borders, paper and pictures, bad targets.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>
#include <utility>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modBoxes.h"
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
    ReadWholeFile(path, bytes, SIZE_MAX);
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
    // Each names the file and the cause, as every save of the program does.
    const std::string told =
        "The report could not be written to:\r\n" + target + "\r\n\r\nThe folder does not exist. Nothing was written.";
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{told, told}));
  }
  EXPECT_EQ(Read(Path("plain")), "keep");
}

// The paper at 1440 twips to the inch, as every reader measures it; the
// sides swap in landscape. A size the writer does not know is Letter.
TEST_F(CsvRtfWriterTest, RtfPaperIsThePapersSizeInTwips) {
  constexpr double kTwipsPerInch = 1440;
  const struct {
    int16_t paper;
    double widthInches, heightInches;
  } papers[] = {{idPLPapersizeLetter, 8.5, 11},
                {idPLPapersizeA4, 210 / 25.4, 297 / 25.4},
                {idPLPapersizeLegal, 8.5, 14},
                {3, 8.5, 11}};
  for (const auto& paper : papers) {
    for (const int16_t orientation : {idPLOrientationPortrait, idPLOrientationLandscape}) {
      SCOPED_TRACE(std::to_string(paper.paper) + " " + std::to_string(orientation));
      PLDocument none;
      none.PaperSizeIndex = paper.paper;
      none.PaperOrientationIndex = orientation;
      ExportDocumentToRTF(none, surfaces, Path("paper.rtf"), kFalse);
      long long width = std::llround(paper.widthInches * kTwipsPerInch);
      long long height = std::llround(paper.heightInches * kTwipsPerInch);
      if (orientation == idPLOrientationLandscape) std::swap(width, height);
      const std::string size = "\\paperw" + std::to_string(width) + "\\paperh" + std::to_string(height);
      EXPECT_NE(Read(Path("paper.rtf")).find(size), std::string::npos) << size;
    }
  }
}

TEST_F(CsvRtfWriterTest, RtfStrings) {
  PLDocument none;
  none.PaperSizeIndex = idPLPapersizeA4;
  none.PaperOrientationIndex = idPLOrientationLandscape;
  ExportDocumentToRTF(none, surfaces, Path("none.rtf"), kFalse);
  EXPECT_EQ(
      Read(Path("none.rtf")),
      "{\\rtf1\\ansi\\ansicpg1252\\uc1\r\n{\\fonttbl}\r\n\\landscape\\paperw16838\\paperh11906"
      "\\margl0\\margr0\\margt0\\margb0\\pard\\plain\\fs2\\sl-2\\slmult0\\par}\r\n");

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
        "\\paperw12240\\paperh15840",
        "{a\\\\b\\{c\\}\\'22d one two}",  // the covered cells' texts in their order
        "\\trrh13\\trleft50",
        "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clvertalc\\clNoWrap",
        "\\ql\\intbl \\f0\\fs14{}\\cell",  // the empty cell
        "\\trpaddb12\\trpaddt10\\trpaddl50\\trpaddr50"})
    EXPECT_NE(rtf.find(expected), std::string::npos) << expected << "\n" << rtf;
  // The three-column span ends at the third column's right edge, set right
  // by the cell margin a reader sets it left (\trpaddl50), as the row's
  // left position is.
  const double column = RoundEven(doc.Pages[0].PrintableWidth) * 1440 / 2540 / 4;
  EXPECT_NE(rtf.find("\\cellx" + std::to_string(static_cast<long long>(std::round(3 * column + 50)))),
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

// The rows of an RTF document, each from "\\trowd" to its "\\row".
std::vector<std::string> RtfRows(const std::string& rtf) {
  std::vector<std::string> rows;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
    rows.push_back(rtf.substr(at, rtf.find("\\row", at) - at));
  return rows;
}

// The numbers after each "\\cellx" of a row, and its "\\trrh" height.
std::vector<long> CellEdges(const std::string& row) {
  std::vector<long> edges;
  for (size_t at = row.find("\\cellx"); at != std::string::npos; at = row.find("\\cellx", at + 1))
    edges.push_back(std::stol(row.substr(at + 6)));
  return edges;
}
long RowHeight(const std::string& row) { return std::stol(row.substr(row.find("\\trrh") + 5)); }

// A text that may not wrap runs over the empty cells on its side, as the
// other writers draw it, into a cell with a border on its far side too;
// where none is free its cell is widened with the room the cells beside it
// spare, the table keeping its width; where they cannot spare enough its
// row grows instead of cutting it. A text of several lines keeps its lines.
TEST_F(CsvRtfWriterTest, RtfTextsThatMayNotWrapTakeTheCellsTheyNeed) {
  CreatePage(doc, 8);  // columns of 20.6 mm
  for (int r = 0; r < 6; ++r) AddRowToPage(doc, 0);
  const std::string wide = "Configuration of the vessel";  // about 45 mm in 10 points
  AddTextToPage(doc, 0, 0, 0, wide, Arial());
  AddTextToPage(doc, 0, 1, 7, wide, Arial(), 1, kFalse, idPLTextJustifyRight);
  AddTextToPage(doc, 0, 2, 0, wide, Arial());
  AddTextToPage(doc, 0, 2, 1, "taken", Arial());
  AddTextToPage(doc, 0, 3, 0, "two\r\nlines", Arial());
  AddTextToPage(doc, 0, 3, 3, wide, Arial(), 1, kTrue);  // may wrap: stays
  // Boxes closing the first two columns on the right.
  AddTextToPage(doc, 0, 4, 0, "Holtrop (Component)", Arial());  // about 33 mm
  AddBoxToPage(doc, 0, 4, 0, 5, 1, 1, kFalse, kFalse, kTrue, kFalse, 0, -1);
  AddTextToPage(doc, 0, 5, 0, wide, Arial());
  AddTextToPage(doc, 0, 5, 1, "x", Arial());
  ExportDocumentToRTF(doc, surfaces, Path("fit.rtf"), kFalse);
  const std::vector<std::string> rows = RtfRows(Read(Path("fit.rtf")));
  ASSERT_EQ(rows.size(), 6u);
  const std::vector<long> equal = CellEdges(rows[3]);
  ASSERT_EQ(equal.size(), 8u);
  // Left: the text's cell spans the next ones; right: it starts further left.
  EXPECT_EQ(CellEdges(rows[0]).size(), 6u) << rows[0];
  EXPECT_EQ(CellEdges(rows[1]).size(), 6u) << rows[1];
  const std::string before = rows[1].substr(0, rows[1].find("Configuration"));
  size_t cellsBefore = 0;
  for (size_t at = before.find("\\cell\r\n"); at != std::string::npos;
       at = before.find("\\cell\r\n", at + 1))
    ++cellsBefore;
  EXPECT_EQ(cellsBefore, 5u);  // the last cell, now three columns wide
  EXPECT_NE(rows[1].find("\\qr"), std::string::npos);
  // Its neighbour is taken: the text's cell is widened into the room the
  // neighbour and the empty cells after it spare, as wide as the three
  // columns the text takes, and each cell right of it keeps room for its own.
  const std::vector<long> widened = CellEdges(rows[2]);
  ASSERT_EQ(widened.size(), 8u) << rows[2];
  EXPECT_GT(widened[0], equal[1]);
  EXPECT_LT(widened[0], equal[2]);
  EXPECT_GT(widened[1] - widened[0], equal[0] / 2);  // "taken" still fits
  EXPECT_EQ(widened.back(), equal.back());
  // The neighbour with the box's border on its far side is taken, the
  // span keeping the border.
  const std::vector<long> boxed = CellEdges(rows[4]);
  ASSERT_EQ(boxed.size(), 7u) << rows[4];
  EXPECT_EQ(boxed[0], equal[1]);
  EXPECT_LT(rows[4].find("\\clbrdrr"), rows[4].find("\\cellx"));
  // The box's border closes the room: the row grows, its text wrapped.
  EXPECT_EQ(CellEdges(rows[5]), equal);
  EXPECT_GT(RowHeight(rows[5]), 0) << rows[5];
  for (int r : {0, 1, 2, 3, 4}) EXPECT_LT(RowHeight(rows[r]), 0) << rows[r];
  // A text of two lines keeps them.
  EXPECT_NE(rows[3].find("{two\\line lines}"), std::string::npos) << rows[3];
}

// An exact row height lower than its letters take in a reader is raised to
// their height; the rows with room beyond their letters give the same back,
// so the page keeps its height.
TEST_F(CsvRtfWriterTest, RtfRowsTallEnoughForTheirLettersOnAPageOfTheSameHeight) {
  CreatePage(doc, 2);
  for (int r = 0; r < 4; ++r) AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 0, "Vessel drag", Arial());  // 10 points: about 250 twips
  AddTextToPage(doc, 0, 1, 0, "two\r\nlines", Arial());
  AddTextToPage(doc, 0, 3, 0, "room", Arial());
  AddBoxToPage(doc, 0, 1, 0, 1, 1, 2, kTrue, kFalse, kFalse, kFalse, 0, -1);
  // Exact heights of 160 twips and, for the last row, 987.
  for (int r = 0; r < 4; ++r) SetRowHeight(doc, 0, r, r == 3 ? 1000 : 173, idPLUnitsTwip);
  ExportDocumentToRTF(doc, surfaces, Path("heights.rtf"), kFalse);
  const std::vector<std::string> rows = RtfRows(Read(Path("heights.rtf")));
  ASSERT_EQ(rows.size(), 4u);
  const long one = -RowHeight(rows[0]);
  EXPECT_GE(one, 240) << rows[0];
  EXPECT_LE(one, 270) << rows[0];
  // Two lines and the box's top border of 30 twips.
  EXPECT_EQ(-RowHeight(rows[1]), 2 * (one - 22) + 22 + 30) << rows[1];
  // The empty row gives at most half its height.
  EXPECT_LE(RowHeight(rows[2]), -80) << rows[2];
  EXPECT_GE(RowHeight(rows[2]), -160) << rows[2];
  long total = 0;
  for (const std::string& row : rows) total -= RowHeight(row);
  EXPECT_EQ(total, 3 * 160 + 987) << rows[3];
}

}  // namespace
}  // namespace varnel::test
