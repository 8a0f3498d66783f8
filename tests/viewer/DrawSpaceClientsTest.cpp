// One page holding every kind of draw-space entity in a fit-mode and a
// scale-mode draw space, boxes and dashed styles, read back by real clients:
// qpdf, pdftotext and pdftoppm for the PDF, ezdxf for the DXF.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "support/qt/EventWait.h"
#include "viewer/modBoxes.h"
#include "viewer/modDXF.h"
#include "viewer/modMetafile.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modPDF.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

std::string RunClient(const QString& program, const QStringList& arguments, const char* package) {
  QString path = QFileInfo::exists("/usr/bin/" + program) ? "/usr/bin/" + program
                                                          : QStandardPaths::findExecutable(program);
  if (path.isEmpty()) {
    ADD_FAILURE() << program.toStdString() << " is missing: install " << package
                  << " (scripts/install-deps.sh)";
    return {};
  }
  QProcess process;
  process.start(path, arguments);
  process.waitForFinished(kHangSafetyNetMs);
  return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

class DrawSpaceClientsTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    CreatePage(doc, 4);
    for (int r = 0; r < 8; ++r) {
      AddRowToPage(doc, 0);
      SetRowHeight(doc, 0, r, 1, idPLUnitsInch);
    }
    AddBoxToPage(doc, 0, 0, 0, 3, 3, 1, kTrue, kTrue, kTrue, kTrue, 0, -1);
    AddBoxToPage(doc, 0, 4, 0, 7, 3, 2, kTrue, kFalse, kFalse, kTrue, 255, 0xEEEEEE);
    Fill(AddDrawSpaceToPage(doc, 0, 0, 0, 3, 3, plidFit, 1, 0.05, idPLUnitsInch, 0, 0, kFalse));
    Fill(AddDrawSpaceToPage(doc, 0, 4, 0, 7, 3, plidScale, 0.5, 0, idPLUnitsInch, 0, 0, kFalse));
    InstallDocumentDrawingHooks();
  }
  void Fill(int32_t d) {
    const PLFontGroup font = Arial(idPLFontSize12);
    AddLineToDrawSpace(doc, 0, d, {-1, -1}, {5, -1}, 2, plidsolid, 0);
    AddLineToDrawSpace(doc, 0, d, {-1, -1.2}, {5, -1.2}, 1, plidDash, 0);
    AddPolylineToDrawSpace(doc, 0, d, {{-1, 2}, {0, 3}, {1, 2}}, 3, 1, plidDot, 0xFF0000);
    AddBezierToDrawSpace(doc, 0, d, {{2, 2}, {3, 3}, {4, 2}, {5, 3}}, 4, 0, 1, plidsolid, 0);
    Add3PointArcToDrawSpace(doc, 0, d, {0, 0}, {1, 1}, {2, 0}, 1, plidsolid, 0);
    AddCircleToDrawSpace(doc, 0, d, {4, 0}, {4.5, 0}, 1, plidDashDot, 0);
    AddTextToDrawSpace(doc, 0, d, 3, 1, "Hull", font, 0, 0, 0, 0.2);
    AddTextLeaderToDrawSpace(doc, 0, d, {0, 4}, "Keel", font, {1, 3.5}, 0, 255, 0, 1, 0.2);
    AddDimensionToDrawSpace(doc, 0, d, {0, -2}, {3, -2}, {0, -2.5}, font, 1, 0, 0, 0, 0, "0.00");
    AddDimAngularToDrawSpace(doc, 0, d, {0, 0}, {1, 0}, {0, 1}, {1.5, 0}, font, 0, 0, 0, 0, 0,
                             "0.00");
  }
};

TEST_F(DrawSpaceClientsTest, PdfReadsBackWithTextsAndInk) {
  const std::string path = BuildTreeFile("drawspaces.pdf");
  std::string target = path;
  int32_t first = -1, last = -1;
  RenderDocument(doc, surfaces, kTargetPDF, target, kFalse, first, last, kFalse);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string check = RunClient("qpdf", {"--check", QString::fromStdString(path)}, "qpdf");
  EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
  const std::string text =
      RunClient("pdftotext", {QString::fromStdString(path), "-"}, "poppler-utils");
  for (const char* expected : {"3.00", "90.00\xC2\xB0", "Hull", "Keel"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  const std::string png = BuildTreeFile("drawspaces_pdf");
  RunClient("pdftoppm",
            {"-png", "-r", "50", "-singlefile", QString::fromStdString(path),
             QString::fromStdString(png)},
            "poppler-utils");
  const QImage page(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(page.isNull());
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 500);  // lines, arcs, texts and the box frames
}

TEST_F(DrawSpaceClientsTest, DxfAuditsWithEveryEntity) {
  const std::string base = BuildTreeFile("drawspaces.dxf");
  int32_t unit = idPLUnitsInch;
  ExportDocumentToDXF(doc, surfaces, base, unit);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('errors', len(auditor.errors))
msp = doc.modelspace()
for kind in ('LINE', 'POLYLINE', 'ARC', 'CIRCLE', 'TEXT', 'DIMENSION'):
    print(kind, len(msp.query(kind)))
for arc in msp.query('ARC'):
    print('arc %.1f %.1f' % (arc.dxf.start_angle, arc.dxf.end_angle))
)";
  const std::string out = RunClient("python3",
                                    {"-c", QString::fromStdString(script),
                                     QString::fromStdString(BuildTreeFile("drawspaces.dxf"))},
                                    "python3-ezdxf");
  EXPECT_NE(out.find("errors 0\n"), std::string::npos) << out;
  // Two draw spaces: arcs, circles and both dimension kinds in each.
  for (const char* expected : {"ARC 2\n", "CIRCLE 2\n", "DIMENSION 4\n", "arc 0.0 180.0\n"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
  // The polyline and the Bezier of each draw space are POLYLINEs of the
  // entities (ezdxf's fix of block SEQENDs also drops one from its own count).
  std::ifstream file(base);
  std::string line;
  bool inEntities = false;
  int polylines = 0;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "ENTITIES") inEntities = true;
    if (inEntities && line == "POLYLINE") ++polylines;
  }
  EXPECT_EQ(polylines, 4);
}

// The longest polyline the 16-bit point loops allow reaches the file whole.
TEST_F(DrawSpaceClientsTest, DxfOfTheLongestPolylineAudits) {
  std::vector<PLPoint2D> points(32768);
  for (size_t i = 0; i < points.size(); ++i) points[i] = {double(i % 7) * 0.5, double(i % 5)};
  AddPolylineToDrawSpace(doc, 0, 0, points, 32768, 1, plidsolid, 0);
  const std::string base = BuildTreeFile("drawspaces_long.dxf");
  int32_t unit = idPLUnitsInch;
  ExportDocumentToDXF(doc, surfaces, base, unit);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('errors', len(auditor.errors))
print('longest', max(len(p.vertices) for p in doc.modelspace().query('POLYLINE')))
)";
  const std::string out = RunClient(
      "python3", {"-c", QString::fromStdString(script), QString::fromStdString(base)},
      "python3-ezdxf");
  EXPECT_NE(out.find("errors 0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("longest 32768\n"), std::string::npos) << out;
}

TEST_F(DrawSpaceClientsTest, MetafilePictureHoldsTheDrawing) {
  const std::string metafile = RecordPageMetafile(doc, surfaces, 0);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string wmf = BuildTreeFile("drawspaces.wmf");
  WriteFileAtomically(wmf, metafile);
  const std::string svgPath = BuildTreeFile("drawspaces.svg");
  RunClient("wmf2svg", {"-o", QString::fromStdString(svgPath), QString::fromStdString(wmf)},
            "libwmf-bin");
  std::string svg;
  ASSERT_TRUE(ReadWholeFile(svgPath, svg, SIZE_MAX));
  for (const char* text : {">Hull<", ">Keel<", ">3.00<", ">90.00"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  size_t lines = 0;
  for (size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1))
    ++lines;
  EXPECT_GT(lines, 100u);
}

}  // namespace
}  // namespace varnel::test
