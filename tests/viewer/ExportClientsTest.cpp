// The DXF, CSV, RTF and metafile writers read back by real clients: ezdxf's
// audit, Python's csv module, LibreOffice (RTF to PDF, then poppler) and
// libwmf's wmf2svg.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "support/qt/EventWait.h"
#include "core/Cp1252.h"
#include "viewer/modCSV.h"
#include "viewer/modDXF.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modImage.h"
#include "viewer/modMetafile.h"
#include "viewer/modRTF.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

// Finds a tool, the system's own first; fails the test naming the package when missing.
QString Tool(const QString& program, const char* package) {
  QString path = QStandardPaths::findExecutable(program, {"/usr/bin"});
  if (path.isEmpty()) path = QStandardPaths::findExecutable(program);
  if (path.isEmpty())
    ADD_FAILURE() << program.toStdString() << " is missing: install " << package
                  << " (scripts/install-deps.sh)";
  return path;
}

std::string RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                    int timeoutMs = kHangSafetyNetMs) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(timeoutMs);
  if (exitCode) *exitCode = process.exitCode();
  return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

std::string Python(const std::string& script, const QStringList& arguments) {
  const QString python = Tool("python3", "python3");
  if (python.isEmpty()) return {};
  return RunTool(python, QStringList{"-c", QString::fromStdString(script)} + arguments);
}

class ExportClientsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    DxfState().DefaultDXFUnit = -1;
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    ViewerTest::TearDown();
  }
};

TEST_F(ExportClientsTest, EzdxfAuditsEveryPageFile) {
  for (int p = 0; p < 2; ++p) {
    CreatePage(doc, 3);
    for (int r = 0; r < 3; ++r) AddRowToPage(doc, p);
    AddTextToPage(doc, p, 0, 0, "a|b", Arial());
    AddTextToPage(doc, p, 1, 0, "line\r\nbreak", Arial());
    AddTextToPage(doc, p, 2, 0, "\xCE\xA9mega", Arial());
  }
  DrawingHooks().DrawBoxes = [](PLDocument&, PLViewSurfaces&, int32_t, int16_t target) {
    if (target != kTargetDXF) return;
    WriteDXFLine("DRAWSPACE", 1, 1, 50, 50, 1, 1, 0xFF);
    WriteDXFCircle("DRAWSPACE", 60, 60, 10, 1, 0, 0);
    WriteDXFArc("DRAWSPACE", 60, 60, 20, 0, 90, 1, 2, 0);
    WriteDXFPolyline("DRAWSPACE", {0, 10, 20}, {0, 10, 0}, 3, 1, 3, 0);
    WriteDXFText("DRAWSPACE", 5, 5, 2, 2.5f, "draw", 10, 0);
    std::vector<PLPoint2D> linear(17);
    const double lx[17] = {10, 10, 40, 40, 10, 24, 26, 40, 10, 12, 12, 0, 40, 38, 38, 0, 25};
    const double ly[17] = {0, 20, 0, 20, 18, 18, 18, 18, 18, 18.5, 17.5, 0, 18, 18.5, 17.5, 0, 19};
    for (int i = 0; i < 17; ++i) linear[i] = {lx[i], ly[i]};
    WriteDXFLinearDimension("DRAWSPACE", linear, "30.00");
    std::vector<PLPoint2D> angular{{100, 0}, {130, 0}, {100, 0},  {100, 30}, {0, 0},
                                   {0, 0},   {100, 0}, {120, 12}, {121, 14}};
    std::vector<PLPoint2D> arc1{{125, 0}, {124, 6}, {122, 11}};
    std::vector<PLPoint2D> arc2{{122, 11}, {118, 18}, {100, 25}};
    std::vector<PLPoint2D> arrow1{{125, 0}, {124.5, 1}, {125.5, 1}};
    std::vector<PLPoint2D> arrow2{{100, 25}, {101, 24.5}, {101, 25.5}};
    WriteDXFAngularDimension("DRAWSPACE", angular, arc1, arc2, arrow1, arrow2, "None");
  };
  int32_t unit = idPLUnitsMillimeter;
  const std::string base = BuildTreeFile("audit.dxf");
  ExportDocumentToDXF(doc, surfaces, base, unit);
  const std::string script = R"(
import re, sys, ezdxf
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print('errors', len(auditor.errors))
    for fix in sorted(set(re.sub(r'\(#\w+\)', '', f.message) for f in auditor.fixes)):
        print('fix', fix)
    for e in doc.modelspace().query('TEXT'):
        print('text', e.dxf.text)
)";
  const std::string out =
      Python(script, {QString::fromStdString(BuildTreeFile("audit_Page1.dxf")),
                      QString::fromStdString(BuildTreeFile("audit_Page2.dxf"))});
  if (out.find("No module named 'ezdxf'") != std::string::npos)
    ADD_FAILURE() << "ezdxf is missing: install python3-ezdxf (scripts/install-deps.sh)";
  // What the fixed texts of the format name and ezdxf does not know: the
  // dimension style DEFAULT and the block text style ARIAL. ezdxf (0.18) also
  // deletes the SEQEND of every polyline inside a block of an R12 file, its
  // own R12 files included, so that finding is pinned as well.
  const std::string fixes =
      "fix Deleted SEQEND entity with invalid owner handle #None.\n"
      "fix Removed undefined text style \"ARIAL\" from TEXT.\n"
      "fix Replaced invalid DIMSTYLE 'DEFAULT' by 'Standard'.\n";
  std::string findings;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("fix ", 0) == 0 || line.rfind("errors", 0) == 0) findings += line + "\n";
  EXPECT_EQ(findings, "errors 0\n" + fixes + "errors 0\n" + fixes);
  for (const char* text : {"text a|b\n", "text line  break\n", "text ?mega\n", "text draw\n"})
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
}

TEST_F(ExportClientsTest, PythonCsvReadsTheGrid) {
  CreatePage(doc, 3);
  for (int r = 0; r < 2; ++r) AddRowToPage(doc, 0);
  const std::string hostile[] = {"say \"hi\"", "a,b;c", "two\r\nlines", "1,5"};
  AddTextToPage(doc, 0, 0, 0, hostile[0], Arial());
  AddTextToPage(doc, 0, 0, 2, hostile[1], Arial());
  AddTextToPage(doc, 0, 1, 1, hostile[2], Arial());
  AddTextToPage(doc, 0, 1, 2, hostile[3], Arial());
  const std::string script = R"(
import csv, sys
with open(sys.argv[1], encoding='cp1252', newline='') as f:
    for row in csv.reader(f, delimiter=sys.argv[2]):
        print(repr(row))
)";
  for (const char* locale : {"en_US", "de_DE"}) {
    QLocale::setDefault(QLocale(locale));
    const std::string path = (dir.path() / (std::string(locale) + ".csv")).string();
    ExportCSV(doc, path, kFalse);
    const std::string out =
        Python(script, {QString::fromStdString(path), std::string(locale) == "de_DE" ? ";" : ","});
    EXPECT_NE(out.find("['say \"hi\"', '', 'a,b;c', '', '']"), std::string::npos) << out;
    EXPECT_NE(out.find("['', 'two\\r\\nlines', '1,5', '', '']"), std::string::npos) << out;
    EXPECT_NE(out.find("['', '', '', '', '']"), std::string::npos) << out;
  }
}

TEST_F(ExportClientsTest, Wmf2svgDrawsTextsAndPictures) {
  const QString wmf2svg = Tool("wmf2svg", "libwmf-bin");
  if (wmf2svg.isEmpty()) return;
  CreatePage(doc, 2);
  for (int r = 0; r < 2; ++r) AddRowToPage(doc, 0);
  AddTextToPage(doc, 0, 0, 0, "Speed", Arial());
  AddTextToPage(doc, 0, 1, 1, "Power", Arial(idPLFontSize14));
  const std::string metafile = RecordPageMetafile(doc, surfaces, 0);
  std::string hex = EncodeMetaFileHex(metafile);
  ASSERT_EQ(hex.substr(hex.size() - 2), "00");
  // The digits less the zero byte are the metafile itself.
  std::string bytes;
  for (size_t i = 0; i + 2 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  ASSERT_EQ(bytes, metafile);
  const std::string pageWmf = BuildTreeFile("page_metafile.wmf");
  WriteFileAtomically(pageWmf, bytes);
  const std::string pageSvg = (dir.path() / "page.svg").string();
  RunTool(wmf2svg, {"-o", QString::fromStdString(pageSvg), QString::fromStdString(pageWmf)});
  std::string svg;
  ASSERT_TRUE(ReadWholeFile(pageSvg, svg, SIZE_MAX));
  EXPECT_NE(svg.find(">Speed<"), std::string::npos) << svg.substr(0, 2000);
  EXPECT_NE(svg.find(">Power<"), std::string::npos);
  // Each text is placed by a translation; "Power" lies two columns' width
  // (82.55 mm, 234 points) to the right of "Speed".
  const auto translateX = [&](const std::string& word) {
    const size_t text = svg.find(">" + word + "<");
    const size_t matrix = svg.rfind("matrix(", text);
    std::istringstream numbers(svg.substr(matrix + 7, text - matrix - 7));
    double m[5];
    for (double& v : m) numbers >> v;
    return m[4];
  };
  EXPECT_NEAR(translateX("Power") - translateX("Speed"),
              (doc.Pages[0].Columns[1].X - doc.Pages[0].Columns[0].X) * 72 / 2540, 1);

  const std::string bmp = (dir.path() / "pic.bmp").string();
  WritePicture(bmp, 64, 40);
  const std::string imageWmf = (dir.path() / "image.wmf").string();
  WriteFileAtomically(imageWmf, ConvertPictureToMetaFile(bmp));
  const std::string imageSvg = (dir.path() / "image.svg").string();
  // wmf2svg writes the picture into the current folder.
  struct RestoreFolder {
    QString folder = QDir::currentPath();
    ~RestoreFolder() { QDir::setCurrent(folder); }
  } restore;
  QDir::setCurrent(QString::fromStdString(dir.path().string()));
  RunTool(wmf2svg, {"-o", QString::fromStdString(imageSvg), QString::fromStdString(imageWmf)});
  ASSERT_TRUE(ReadWholeFile(imageSvg, svg, SIZE_MAX));
  const size_t ref = svg.find(".png");
  ASSERT_NE(ref, std::string::npos) << svg;
  const size_t start = svg.rfind('"', ref) + 1;
  std::string png = svg.substr(start, ref + 4 - start);
  if (png.rfind("file://", 0) == 0) png = png.substr(7);
  const QImage picture(QString::fromStdString(
      std::filesystem::path(png).is_absolute() ? png : (dir.path() / png).string()));
  EXPECT_EQ(picture.width(), 64) << png;
  EXPECT_EQ(picture.height(), 40);
}

TEST_F(ExportClientsTest, EveryRtfPictureConvertsWithWmf2svg) {
  const QString wmf2svg = Tool("wmf2svg", "libwmf-bin");
  if (wmf2svg.isEmpty()) return;
  CreatePage(doc, 3);
  for (int r = 0; r < 2; ++r) AddRowToPage(doc, 0);
  SetRowHeight(doc, 0, 0, 1, idPLUnitsInch);
  const std::string bmp = (dir.path() / "pic.bmp").string();
  WritePicture(bmp, 24, 12);
  AddImageToPage(doc, 0, 1, 0, bmp);
  AddDrawSpaceToPage(doc, 0, 0, 1, 0, 2, plidFit, 1, 0, idPLUnitsMillimeter, 0, 0, kFalse);
  // What the draw-space drawers will draw through the seam: a pen and a
  // diagonal of the draw space's block, in page units with Y upwards.
  int drawn = 0;
  DrawingHooks().DrawDrawSpaces = [&](PLDocument& d, PLViewSurfaces&, int32_t page,
                                      int16_t target) {
    ASSERT_EQ(target, kTargetMetafile);
    MetafileRecorder* metafile = MetafileDeviceContext();
    ASSERT_NE(metafile, nullptr);
    const PLPage& p = d.Pages[page];
    const int16_t pen = metafile->CreatePenIndirect(0, 20, 0xFF0000);
    metafile->SelectObject(pen);
    metafile->MoveTo(std::lround(p.Columns[1].X), -std::lround(p.Rows[0].Y));
    metafile->LineTo(std::lround(p.Columns[2].X + p.Columns[2].Width),
                     -std::lround(p.Rows[0].Y + p.Rows[0].Height));
    metafile->DeleteObject(pen);
    ++drawn;
  };
  const std::string rtfPath = (dir.path() / "pictures.rtf").string();
  ExportDocumentToRTF(doc, surfaces, rtfPath, kFalse);
  std::string rtf;
  ASSERT_TRUE(ReadWholeFile(rtfPath, rtf, SIZE_MAX));
  int converted = 0;
  for (size_t at = rtf.find("\\wmetafile8\r\n\r\n"); at != std::string::npos;
       at = rtf.find("\\wmetafile8\r\n\r\n", at + 1)) {
    const size_t start = at + 15;
    const std::string hex = rtf.substr(start, rtf.find("\r\n", start) - start);
    ASSERT_EQ(hex.substr(hex.size() - 2), "00");
    std::string bytes;  // the data less its last byte
    for (size_t i = 0; i + 2 < hex.size(); i += 2)
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    const std::string wmf =
        (dir.path() / ("picture" + std::to_string(converted) + ".wmf")).string();
    WriteFileAtomically(wmf, bytes);
    int code = -1;
    const std::string log = RunTool(
        wmf2svg, {"-o", QString::fromStdString(wmf + ".svg"), QString::fromStdString(wmf)}, &code);
    EXPECT_EQ(code, 0) << log;
    EXPECT_TRUE(std::filesystem::exists(wmf + ".svg"));
    ++converted;
  }
  EXPECT_EQ(converted, 2);
  EXPECT_EQ(drawn, 1);
}

TEST_F(ExportClientsTest, LibreOfficeTurnsTheRtfIntoPdf) {
  const QString soffice = Tool("soffice", "libreoffice-writer-nogui");
  const QString pdftotext = Tool("pdftotext", "poppler-utils");
  if (soffice.isEmpty() || pdftotext.isEmpty()) return;
  const std::string bmp = (dir.path() / "pic.bmp").string();
  WritePicture(bmp, 48, 32);
  const char* words[3] = {"Timesword", "Arialword", "Courierword"};
  for (int p = 0; p < 2; ++p) {
    CreatePage(doc, 3);
    for (int r = 0; r < 3; ++r) AddRowToPage(doc, p);
    for (int16_t face = 0; face < 3; ++face)
      AddTextToPage(doc, p, 0, face, words[face] + std::to_string(p),
                    CreateFontGroup(face, idPLFontSize12, kFalse, kFalse, kFalse, 0));
    PLBoxEntity box;
    box.EndRowIndex = 1;
    box.EndColumnIndex = 2;
    box.BorderTop = box.BorderLeft = box.BorderRight = box.BorderBottom = kTrue;
    box.Thickness = 1;
    doc.Pages[p].Boxes.push_back(box);
    doc.Pages[p].BoxCount = 1;
    SetRowHeight(doc, p, 1, 1, idPLUnitsInch);
    if (p == 1) AddImageToPage(doc, p, 1, 1, bmp);
  }
  const std::string rtf = (dir.path() / "report.rtf").string();
  ExportDocumentToRTF(doc, surfaces, rtf, kFalse);
  // A page metafile as the picture of a second file: LibreOffice reads the
  // records and puts the texts where the page has them.
  PLDocument page;
  CreateNewDocument(page, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1, 1);
  CreatePage(page, 2);
  AddRowToPage(page, 0);
  AddRowToPage(page, 0);
  AddTextToPage(page, 0, 0, 0, "Speed", Arial());
  AddTextToPage(page, 0, 1, 1, "Power", Arial(idPLFontSize14));
  const std::string metafileRtf = (dir.path() / "metafile.rtf").string();
  WriteFileAtomically(
      metafileRtf,
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
      "\\paperw12240\\paperh15840\\margl0\\margr0\\margt0\\margb0\\pard"
      "{\\pict\\picwgoal12240\\pichgoal15840\\picw21590\\pich27940\\wmetafile8\r\n" +
          EncodeMetaFileHex(RecordPageMetafile(page, surfaces, 0)) + "\r\n}\\par}");
  // A third file whose page holds draw spaces: their pictures carry the
  // drawing, dimension texts among it.
  PLDocument drawing;
  CreateNewDocument(drawing, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1,
                    1);
  drawing.Initialized = kTrue;
  CreatePage(drawing, 4);
  for (int r = 0; r < 8; ++r) {
    AddRowToPage(drawing, 0);
    SetRowHeight(drawing, 0, r, 1, idPLUnitsInch);
  }
  const PLFontGroup font = Arial(idPLFontSize12);
  for (const int16_t mode : {plidFit, plidScale}) {
    const int32_t top = mode == plidFit ? 0 : 4;
    const int32_t d =
        AddDrawSpaceToPage(drawing, 0, top, 0, top + 3, 3, mode, 0.5, 0.05, idPLUnitsInch, 0, 0,
                           kFalse);
    AddLineToDrawSpace(drawing, 0, d, {-1, -1}, {5, -1}, 2, plidsolid, 0);
    Add3PointArcToDrawSpace(drawing, 0, d, {0, 0}, {1, 1}, {2, 0}, 1, plidsolid, 0);
    AddTextToDrawSpace(drawing, 0, d, 3, 1, mode == plidFit ? "Fitted" : "Scaled", font, 0, 0, 0,
                       0.2);
    AddDimensionToDrawSpace(drawing, 0, d, {0, -2}, {3, -2}, {0, -2.5}, font, 1, 0, 0, 0, 0,
                            "0.00");
    AddDimAngularToDrawSpace(drawing, 0, d, {0, 0}, {1, 0}, {0, 1}, {1.5, 0}, font, 0, 0, 0, 0,
                             0, "0.00");
  }
  InstallDocumentDrawingHooks();
  const std::string drawingRtf = (dir.path() / "drawing.rtf").string();
  ExportDocumentToRTF(drawing, surfaces, drawingRtf, kFalse);
  // A fourth file whose pictures have sizes to measure: two draw spaces on
  // one page, each a line of a known length at scale 1 inch, and a bitmap.
  PLDocument sized;
  CreateNewDocument(sized, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1, 1);
  sized.Initialized = kTrue;
  CreatePage(sized, 4);
  for (int r = 0; r < 6; ++r) {
    AddRowToPage(sized, 0);
    SetRowHeight(sized, 0, r, 1, idPLUnitsInch);
  }
  const struct {
    int32_t row;
    double inches;
    int32_t color;
  } lines[] = {{0, 2, 0x0000FF}, {2, 1, 0xFF0000}};
  for (const auto& line : lines) {
    const int32_t d = AddDrawSpaceToPage(sized, 0, line.row, 0, line.row + 1, 3, plidScale, 1, 0,
                                         idPLUnitsInch, 0, 0, kFalse);
    AddLineToDrawSpace(sized, 0, d, {0, 0}, {line.inches, 0}, 3, plidsolid, line.color);
  }
  const std::string graph = (dir.path() / "graph.bmp").string();
  WritePicture(graph, 192, 96);
  AddImageToPage(sized, 0, 4, 0, graph, 0, 3);
  const std::string sizedRtf = (dir.path() / "sized.rtf").string();
  ExportDocumentToRTF(sized, surfaces, sizedRtf, kFalse);
  EXPECT_TRUE(services.errors.errors.empty());

  // One LibreOffice start converts the four files.
  const QString profile = "file://" + QString::fromStdString((dir.path() / "profile").string());
  int code = 0;
  const std::string log =
      RunTool(soffice,
              {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf", "--outdir",
               QString::fromStdString(dir.path().string()), QString::fromStdString(rtf),
               QString::fromStdString(metafileRtf), QString::fromStdString(drawingRtf),
               QString::fromStdString(sizedRtf)},
              &code, 300000);
  const std::string pdf = (dir.path() / "report.pdf").string();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << log;
  const std::string text = RunTool(pdftotext, {QString::fromStdString(pdf), "-"});
  for (int p = 0; p < 2; ++p)
    for (const char* word : words)
      EXPECT_NE(text.find(word + std::to_string(p)), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
  const std::string fonts =
      RunTool(Tool("pdffonts", "poppler-utils"), {QString::fromStdString(pdf)});
  for (const char* family : {"LiberationSerif", "LiberationSans", "LiberationMono"})
    EXPECT_NE(fonts.find(family), std::string::npos) << fonts;
  const std::string images =
      RunTool(Tool("pdfimages", "poppler-utils"), {"-list", QString::fromStdString(pdf)});
  EXPECT_NE(images.find("image"), std::string::npos) << images;

  const std::string boxes = RunTool(
      pdftotext, {"-bbox", QString::fromStdString((dir.path() / "metafile.pdf").string()), "-"});
  const auto corner = [&](const std::string& word) {
    const size_t at = boxes.find(">" + word + "<");
    const size_t start = boxes.rfind("<word", at);
    double x = 0, y = 0;
    std::sscanf(boxes.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\"", &x, &y);
    return std::pair{x, y};
  };
  ASSERT_NE(boxes.find(">Speed<"), std::string::npos) << boxes;
  ASSERT_NE(boxes.find(">Power<"), std::string::npos) << boxes;
  const auto [speedX, speedY] = corner("Speed");
  const auto [powerX, powerY] = corner("Power");
  // The reader scales the picture to its frame; the texts keep their places
  // in it: the first column's text as far from the left edge, relative to the
  // two columns' distance, as on the page, and the second row lower.
  const double speedOnPage = page.Pages[0].Columns[0].X + 50;
  const double columnDistance = page.Pages[0].Columns[1].X - page.Pages[0].Columns[0].X;
  EXPECT_NEAR(speedX / (powerX - speedX), speedOnPage / columnDistance, 0.02);
  EXPECT_GT(powerY, speedY + 5);

  const std::string drawingPdf = (dir.path() / "drawing.pdf").string();
  ASSERT_TRUE(std::filesystem::exists(drawingPdf)) << log;
  const std::string drawn = RunTool(pdftotext, {QString::fromStdString(drawingPdf), "-"});
  for (const char* expected : {"Fitted", "Scaled", "3.00", "90.00\xC2\xB0"})
    EXPECT_NE(drawn.find(expected), std::string::npos) << expected << "\n" << drawn;
  // Each draw space's picture holds its own drawing alone.
  for (const std::string word : {"Fitted", "Scaled"}) {
    size_t count = 0;
    for (size_t at = drawn.find(word); at != std::string::npos; at = drawn.find(word, at + 1))
      ++count;
    EXPECT_EQ(count, 1u) << word << "\n" << drawn;
  }

  // The pictures come out at the sizes the document declares: the bitmap
  // as wide as its \picwgoal, each line as long as on the page.
  const std::string sizedPdf = (dir.path() / "sized.pdf").string();
  ASSERT_TRUE(std::filesystem::exists(sizedPdf)) << log;
  const std::string list =
      RunTool(Tool("pdfimages", "poppler-utils"), {"-list", QString::fromStdString(sizedPdf)});
  int width = 0, height = 0;
  double ppiX = 0, ppiY = 0;
  std::istringstream listed(list);
  for (std::string line; std::getline(listed, line);) {
    char type[16] = {};
    int page = 0, number = 0;
    if (std::sscanf(line.c_str(), "%d %d %15s %d %d %*s %*d %*d %*s %*s %*d %*d %lf %lf", &page,
                    &number, type, &width, &height, &ppiX, &ppiY) == 7)
      break;
  }
  ASSERT_GT(ppiX, 0) << list;
  const double declaredInches = 192 * 15 / 1440.0;
  EXPECT_NEAR(width / ppiX, declaredInches, declaredInches * 0.03) << list;
  EXPECT_NEAR(height / ppiY, declaredInches / 2, declaredInches / 2 * 0.03) << list;
  const QString pagePicture = QString::fromStdString((dir.path() / "sized").string());
  RunTool(Tool("pdftoppm", "poppler-utils"),
          {"-r", "100", "-png", "-singlefile", QString::fromStdString(sizedPdf), pagePicture});
  const QImage rendered(pagePicture + ".png");
  ASSERT_FALSE(rendered.isNull());
  rendered.save(QString::fromStdString(BuildTreeFile("rtf_pictures_in_libreoffice.png")));
  std::filesystem::copy_file(sizedRtf, BuildTreeFile("rtf_pictures.rtf"),
                             std::filesystem::copy_options::overwrite_existing);
  const auto inkWidth = [&](bool red) {
    int left = rendered.width(), right = -1;
    for (int y = 0; y < 100 * 4.7; ++y)  // the draw spaces' rows, above the bitmap
      for (int x = 0; x < rendered.width(); ++x) {
        const QColor c = rendered.pixelColor(x, y);
        const int ink = red ? c.red() - c.blue() : c.blue() - c.red();
        if (ink > 120 && c.green() < 100) left = std::min(left, x), right = std::max(right, x);
      }
    return right - left + 1;
  };
  EXPECT_NEAR(inkWidth(true), 200, 6);  // 2 inches at 100 dots per inch
  EXPECT_NEAR(inkWidth(false), 100, 3);
}

}  // namespace
}  // namespace varnel::test
