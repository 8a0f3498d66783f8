// The DXF writer: file names, units and extents, the palette, the fixed
// sections, the entity and dimension writers, the unit dialog and bad targets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <fstream>
#include <sstream>

#include "ViewerTestSupport.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "viewer/frmDXFExportOptions.h"
#include "viewer/modDXF.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::string bytes;
  ReadWholeFile(path, bytes, SIZE_MAX);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// The value after the first group code line equal to `code` that follows `name`.
std::string ValueAfter(const std::vector<std::string>& lines, const std::string& name,
                       const std::string& code) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != name) continue;
    for (size_t j = i + 1; j + 1 < lines.size(); ++j)
      if (lines[j] == code) return lines[j + 1];
  }
  return "<none>";
}

class DxfWriterTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    DxfState().DefaultDXFUnit = -1;
    SetDXFUnitAsker(nullptr);
  }
  void TearDown() override {
    SetDXFUnitAsker(nullptr);
    DxfState().DefaultDXFUnit = -1;
    ViewerTest::TearDown();
  }
  std::string Export(const std::string& name, int32_t unit) {
    const std::string path = (dir.path() / name).string();
    ExportDocumentToDXF(doc, surfaces, path, unit);
    return path;
  }
};

TEST_F(DxfWriterTest, OneFilePerPageNamedAfterThePath) {
  CreatePage(doc, 1);
  Export("Plan.dxf", idPLUnitsMillimeter);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Plan.dxf"));
  CreatePage(doc, 1);
  CreatePage(doc, 1);
  Export("Three.dxf", idPLUnitsMillimeter);
  for (const char* name : {"Three_Page1.dxf", "Three_Page2.dxf", "Three_Page3.dxf"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Three.dxf"));
  Export("NoExtension", idPLUnitsMillimeter);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "_Page1.dxf"));
}

TEST_F(DxfWriterTest, UnitsAndExtents) {
  struct Case {
    int16_t paper, orientation;
    int32_t unit;
    const char* insUnits;
    const char* x;
    const char* y;
  };
  const Case cases[] = {
      {idPLPapersizeA4, idPLOrientationPortrait, idPLUnitsMillimeter, "4", "210", "297"},
      {idPLPapersizeA4, idPLOrientationLandscape, idPLUnitsMillimeter, "4", "297", "210"},
      {idPLPapersizeA4, idPLOrientationPortrait, idPLUnitsMeter, "6", "0", "0"},
      {idPLPapersizeLetter, idPLOrientationPortrait, idPLUnitsFoot, "2", "1", "1"},
      {idPLPapersizeLetter, idPLOrientationPortrait, idPLUnitsInch, "1", "8", "11"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetDXFUnitsAndExtents(c.paper, c.orientation, c.unit));
    const auto lines = BuildDXFHeaderAndTables();
    EXPECT_EQ(ValueAfter(lines, "$INSUNITS", "  70"), c.insUnits);
    EXPECT_EQ(ValueAfter(lines, "$LIMMAX", " 10"), c.x);
    EXPECT_EQ(ValueAfter(lines, "$LIMMAX", " 20"), c.y);
  }
  EXPECT_FALSE(SetDXFUnitsAndExtents(idPLPapersizeA4, idPLOrientationPortrait, idPLUnitsTwip));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "An improper DXF unit has been selected and can not be processed. "
                                "Aborting export."});
}

TEST_F(DxfWriterTest, AnEmptyPageHasEmptySections) {
  CreatePage(doc, 1);
  const auto lines = FileLines(Export("Empty.dxf", idPLUnitsMillimeter));
  ASSERT_GE(lines.size(), 13u);
  const std::vector<std::string> tail(lines.end() - 13, lines.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"SECTION", "  2", "BLOCKS", "  0", "ENDSEC", "  0", "SECTION",
                                      "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
  EXPECT_EQ(lines[0], "  0");
  EXPECT_EQ(lines[1], "SECTION");
  // The style table keeps its empty value lines.
  EXPECT_EQ(ValueAfter(lines, "PL-ARIAL", "  4"), "");
}

TEST_F(DxfWriterTest, ColourNumbersAndNames) {
  InitDXFColorTable();
  const std::pair<int32_t, const char*> colours[] = {
      {0, "0"},         {0xFFFFFF, "7"},   {0x0000FF, "1"},   {0x00FF00, "3"},
      {0xFF0000, "5"},  {0x808080, "9"},   {0xC0C0C0, "254"}, {0xE0E0E0, "7"},
      {0x000080, "14"}, {0x800000, "174"}, {0x0080FF, "30"},  {0x646464, "252"}};
  for (auto [colour, number] : colours) EXPECT_EQ(GetDXFColorIndex(colour), number) << colour;
  EXPECT_EQ(GetDXFTextStyleName(GetFontIndexFromName("Calibri")), "PL-COURIERNEW");
  EXPECT_EQ(GetDXFTextStyleName(GetFontIndexFromName("arial")), "PL-TIMESNEWROMAN");
  EXPECT_EQ(GetDXFTextStyleName(GetFontIndexFromName("Arial")), "PL-ARIAL");
  EXPECT_EQ(GetDXFLineTypeName(4), "");
}

TEST_F(DxfWriterTest, EntityWritersAndHostileTexts) {
  InitDXFColorTable();
  DxfState().Entities.clear();
  WriteDXFLine("DOCUMENT", 1, 2, 3, 4.5f, 1, 4, 0);
  WriteDXFText("DRAWSPACE", 0.1f, 2, 1, 0.5f, "a|b\r\nc\xCE\xA9", 2, 0);
  WriteDXFPolyline("DRAWSPACE", {0, 1}, {0, 1}, 0, 1, 0, 0);
  const std::vector<std::string> expectedLine{"LINE", "8",   "DOCUMENT", " 6",  "",    " 62", "0",
                                              " 10",  "1.0", " 20",      "2.0", " 30", "0",   " 11",
                                              "3.0",  " 21", "4.5",      " 31", "0",   "0"};
  const auto& e = DxfState().Entities;
  EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 20), expectedLine);
  EXPECT_EQ(e[20 + 6], "0.100000001490116");  // single precision, widened
  EXPECT_EQ(e[20 + 14], "a|b  c\xCE\xA9");    // one value line
  EXPECT_EQ(std::vector<std::string>(e.end() - 2, e.end()),
            (std::vector<std::string>{"SEQEND", "0"}));
}

TEST_F(DxfWriterTest, DimensionHandlesAndBlocks) {
  InitDXFColorTable();
  DxfState().HandleCounter = 60;
  DxfState().BlockCounter = 209;
  DxfState().BlockLayer = "DRAWSPACE";
  DxfState().Entities.clear();
  DxfState().Blocks.clear();
  std::vector<PLPoint2D> linear(17);
  for (int i = 0; i < 17; ++i) linear[i] = {double(i), double(i) / 2};
  linear[8] = {0, 0};
  linear[10] = {0, 0.18};
  WriteDXFLinearDimension("DRAWSPACE", linear, "None");
  const auto& entities = DxfState().Entities;
  const auto& blocks = DxfState().Blocks;
  EXPECT_EQ(entities[2], "3C");
  EXPECT_EQ(entities[6], "*D1");
  std::vector<std::string> handles;
  for (size_t i = 0; i + 1 < blocks.size(); ++i)
    if (blocks[i] == "  5" || blocks[i] == " 5") handles.push_back(blocks[i + 1]);
  EXPECT_EQ(handles, (std::vector<std::string>{"3D", "3E", "3F", "40", "41", "42", "43", "44", "45",
                                               "46", "47"}));
  EXPECT_EQ(ValueAfter(blocks, "TEXT", " 1"), "<>");
  EXPECT_EQ(ValueAfter(blocks, "TEXT", " 40"), "0.18");
  std::vector<PLPoint2D> angular(9, PLPoint2D{1, 1});
  std::vector<PLPoint2D> arc(5, PLPoint2D{2, 2});
  std::vector<PLPoint2D> arrow(3, PLPoint2D{0, 0});
  WriteDXFAngularDimension("DRAWSPACE", angular, arc, arc, arrow, arrow, "7.5");
  size_t second = 0;
  for (size_t i = 1; i < entities.size(); ++i)
    if (entities[i] == "DIMENSION") second = i;
  EXPECT_EQ(entities[second + 2], "4A");
  EXPECT_EQ(entities[second + 6], "*D2");
  // Five vertices in each of the two arcs, each followed by SEQEND.
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "VERTEX"), 10);
  for (int i = 2; i < 16; ++i) WriteDXFLinearDimension("DRAWSPACE", linear, "1");
  const auto last = std::find(entities.rbegin(), entities.rend(), "DIMENSION");
  EXPECT_EQ(*(last.base() - 1 + 6), "*E0");
}

TEST_F(DxfWriterTest, PresetUnitSkipsTheDialogAndPagesShareHandles) {
  CreatePage(doc, 1);
  CreatePage(doc, 1);
  DxfState().DefaultDXFUnit = idPLUnitsCentimeter;
  static int asked = 0;
  asked = 0;
  SetDXFUnitAsker([] { return ++asked, int32_t{idPLUnitsMeter}; });
  std::vector<PLPoint2D> linear(17, PLPoint2D{1, 1});
  DrawingHooks().DrawBoxes = [&](PLDocument&, PLViewSurfaces&, int32_t, int16_t target) {
    if (target == kTargetDXF) WriteDXFLinearDimension("DRAWSPACE", linear, "1");
  };
  Export("Preset.dxf", -1);
  EXPECT_EQ(asked, 0);
  DrawingHooks().DrawBoxes = nullptr;
  const auto page1 = FileLines(dir.path() / "Preset_Page1.dxf");
  const auto page2 = FileLines(dir.path() / "Preset_Page2.dxf");
  EXPECT_EQ(ValueAfter(page1, "$INSUNITS", "  70"), "5");
  EXPECT_EQ(ValueAfter(page1, "DIMENSION", "  5"), "3C");
  EXPECT_EQ(ValueAfter(page2, "DIMENSION", "  5"), "4A");
  DxfState().DefaultDXFUnit = -1;
  int32_t unit = -1;
  ExportDocumentToDXF(doc, surfaces, (dir.path() / "Asked.dxf").string(), unit);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(unit, idPLUnitsMeter);
}

TEST_F(DxfWriterTest, PageTextsOnTheDocumentLayer) {
  CreatePage(doc, 2);
  AddRowToPage(doc, 0);
  PLFontGroup font =
      CreateFontGroup(idPLFontCourierNew, idPLFontSize10, kFalse, kFalse, kFalse, 0xFF);
  AddTextToPage(doc, 0, 0, 1, "Knots", font);
  const std::vector<PlacedLine> placed = PlaceTexts(0);
  const auto lines = FileLines(Export("Text.dxf", idPLUnitsMillimeter));
  const double k = 0.01;
  const double size = 10 * 2540.0 / 72;
  EXPECT_EQ(ValueAfter(lines, "TEXT", "8"), "DOCUMENT");
  EXPECT_EQ(ValueAfter(lines, "TEXT", " 62"), "1");
  EXPECT_EQ(ValueAfter(lines, "TEXT", " 7"), "PL-COURIERNEW");
  const auto knots = std::find(lines.begin(), lines.end(), "Knots");
  ASSERT_NE(knots, lines.end());
  EXPECT_EQ(*(knots - 1), "1");
  EXPECT_NEAR(std::stod(ValueAfter(lines, "TEXT", " 10")), placed[0].X * k, 1e-4);
  EXPECT_NEAR(std::stod(ValueAfter(lines, "TEXT", " 20")),
              (doc.PageHeight + doc.MarginTop - placed[0].Y) * k - size * k, 1e-4);
  EXPECT_NEAR(std::stod(ValueAfter(lines, "TEXT", " 40")), 0.75 * size * k, 1e-5);
}

// A page text keeps its accented letters and grouped numbers in the code
// page; a character it has no byte for is "?", and the export says so once,
// naming the files.
TEST_F(DxfWriterTest, TextsWithoutAByteAreToldOnce) {
  for (int p = 0; p < 2; ++p) {
    CreatePage(doc, 1);
    AddRowToPage(doc, p);
    AddTextToPage(doc, p, 0, 0, "Cafe\u0301 1\u202F234 \u8239", Arial());
  }
  const std::string path = Export("Texts.dxf", idPLUnitsMillimeter);
  for (const char* name : {"Texts_Page1.dxf", "Texts_Page2.dxf"}) {
    const auto lines = FileLines(dir.path() / name);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Caf\xE9 1\xA0" "234 ?"), lines.end()) << name;
  }
  const std::string files = (dir.path() / "Texts_Page1.dxf").string() + "\r\n" +
                            (dir.path() / "Texts_Page2.dxf").string();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The report was saved to\r\n" + files +
                                     "\r\n\r\nThe file's character set has no place for some characters of "
                                     "the report; each of them was written as \"?\"."});
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(DxfWriterTest, UnitDialog) {
  {
    ScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
      auto* box = static_cast<frmDXFExportOptions&>(dialog).UnitsBox();
      QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f");
      QApplication::sendEvent(box, &key);
      EXPECT_EQ(box->currentIndex(), -1);
      dialog.grab().save(QString::fromStdString(BuildTreeFile("dxf_unit_dialog.png")));
      box->activated(2);
      EXPECT_TRUE(dialog.isHidden());
    });
    frmDXFExportOptions dialog;
    dialog.ShowModal();
    EXPECT_EQ(dialog.GetDXFUnitIndex(), idPLUnitsFoot);
  }
  ScriptedModalRunner runner;  // closed without a pick
  frmDXFExportOptions dialog;
  dialog.ShowModal();
  EXPECT_EQ(dialog.GetDXFUnitIndex(), idPLUnitsMeter);
}

TEST_F(DxfWriterTest, BadTargetsAreToldOnceAndWriteNothing) {
  CreatePage(doc, 1);
  CreatePage(doc, 1);
  const std::filesystem::path file = dir.path() / "plain";
  WriteFileAtomically(file, "keep");
  for (const std::filesystem::path& target : {dir.path() / "missing" / "a.dxf", file / "a.dxf"}) {
    services.messages.messages.clear();
    int32_t unit = idPLUnitsMillimeter;
    ExportDocumentToDXF(doc, surfaces, target.string(), unit);
    // The first page's file is named with the cause; no error window.
    const std::string firstPage = target.parent_path() / "a_Page1.dxf";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The report could not be written to:\r\n" + firstPage +
                                                       "\r\n\r\nThe folder does not exist. Nothing was written."});
    EXPECT_TRUE(services.errors.errors.empty());
  }
  std::string kept;
  ReadWholeFile(file, kept, SIZE_MAX);
  EXPECT_EQ(kept, "keep");
}

}  // namespace
}  // namespace varnel::test
