// Whole reports built by the assembly into the real viewer control,
// exported to PDF and read back with qpdf and poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QToolBar>

#include <cctype>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "ReportViewerFixture.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/VbFormat.h"
#include "platform/ReportSettings.h"
#include "platform/modMVSystemUtilities.h"
#include "reports/ReportTools.h"
#include "support/qt/ScopedUserLocale.h"

namespace varnel::test {
namespace {

class ReportAssemblyEndToEndTest : public ReportViewerTest {
 protected:
  std::string ExportText(const std::string& name) {
    const std::string path = (dir.path() / name).string();
    widget.PL_SaveAs(idPLExportMenuPDF, path);
    const auto [check, checkStatus] = RunTool("qpdf --check '" + path + "'");
    EXPECT_EQ(checkStatus, 0) << check;
    const auto [text, textStatus] = RunTool("pdftotext -layout '" + path + "' -");
    EXPECT_EQ(textStatus, 0) << text;
    return text;
  }
  void StoreSymbolsPage(const char* text) {
    SaveRegistryString(ProgramSettingsKey("Report"), "ShowSymbolsValuesPage", text);
    SetQueryReportSettings();
  }
};

TEST_F(ReportAssemblyEndToEndTest, ShortResistanceReportAsPdf) {
  ASSERT_TRUE(ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  const ProjectObjects objects = MakeCalculatedShip();
  Show(0, 0, objects);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string text = ExportText("short.pdf");
  for (const char* wanted : {"Analysis parameters", "Prediction method check [",
                             "RESISTANCE AND EFFECTIVE POWER", "Report ID"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
}

// Under a locale that groups thousands with a narrow no-break space, every
// saved report writes the code page's no-break space there, never "?"; a
// letter typed with a combining accent is the code page's accented letter.
// Only a character the code page has no byte for is "?", and the save says so once.
TEST_F(ReportAssemblyEndToEndTest, SavedReportsKeepGroupedNumbersAndAccentedLetters) {
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  ScopedUserLocale french("fr_FR.UTF-8");
  // The viewer library tells the user in its own message boxes.
  std::vector<std::pair<std::string, std::string>> told;
  Pellora::SetModalRunner([&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
      told.emplace_back(box->windowTitle().toStdString(), box->text().toStdString());
    return int(QMessageBox::Ok);
  });
  ProjectObjects objects = MakeCalculatedShip();
  objects.units->LetPowerFormat("#,##0.000");
  objects.units->LetForceFormat("#,##0.000");
  const std::string grouped = FormatNumber(1234.5, "#,##0.000");
  ASSERT_EQ(grouped, "1\u202F234,500");  // the locale's own group separator
  // The file's bytes; a PDF's texts also as poppler reads them (in Latin-1).
  const auto readBack = [&](int32_t format, const std::string& path) {
    widget.PL_SaveAs(format, path);
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
    if (format != idPLExportMenuPDF) return bytes;
    const auto [text, status] = RunTool("pdftotext -enc Latin1 '" + path + "' -");
    EXPECT_EQ(status, 0) << text;
    return bytes + text;
  };
  const struct {
    const char* description;
    const char* written;  // in the code page
    bool told;
  } cases[] = {
      {"Cafe\u0301 trial", "Caf\xE9 trial", false},
      {"Ship \u8239 trial", "Ship ? trial", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    objects.project->LetDescription(c.description);
    Show(0, 1, objects);
    for (const auto& [format, name] : {std::pair{idPLExportMenuPDF, "report.pdf"},
                                       {idPLExportMenuCSV, "report.csv"},
                                       {idPLExportMenuRTF, "report.rtf"}}) {
      SCOPED_TRACE(name);
      told.clear();
      const std::string path = (dir.path() / name).string();
      const std::string text = readBack(format, path);
      EXPECT_NE(text.find(c.written), std::string::npos) << text;
      // Every grouped number: digits, the no-break space, three digits.
      size_t groups = 0;
      for (size_t at = text.find('\xA0'); at != std::string::npos; at = text.find('\xA0', at + 1)) {
        if (at > 0 && at + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[at + 1])))
          ++groups;
      }
      EXPECT_GT(groups, 0u) << text;
      for (size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + 1)) {
        EXPECT_FALSE(at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
            << text.substr(at - std::min<size_t>(at, 20), 40);
      }
      if (c.told) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, "File Export Warning");
        EXPECT_EQ(told[0].second,  // the box shows each line break as one
                  "The report was saved to\n" + path +
                      "\n\nThe file's character set has no place for some characters of the report; "
                      "each of them was written as \"?\".");
      } else {
        EXPECT_TRUE(told.empty());
      }
    }
    // A copy to the clipboard says nothing.
    told.clear();
    for (const char* copy : {"CopyToRTF", "CopyToCSV"}) widget.Toolbar()->findChild<QAction*>(copy)->trigger();
    EXPECT_TRUE(told.empty());
  }
  Pellora::SetModalRunner(nullptr);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ReportAssemblyEndToEndTest, LongPropulsionReportOfSevenSpeedsOnANozzleSeries) {
  ASSERT_TRUE(ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  ProjectObjects objects = MakeCalculatedShip({8, 9, 10, 11, 12, 13, 14});
  objects.propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan19A);
  objects.propeller->LetDiameter(4);
  objects.propeller->LetPitchMean(3);
  for (const auto& [stored, pages] : {std::pair{"Show", 4}, {"Omit", 3}}) {
    SCOPED_TRACE(stored);
    StoreSymbolsPage(stored);
    Show(1, 1, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_EQ(widget.PageCount(), pages);
    const std::string text = ExportText(std::string("long-") + stored + ".pdf");
    for (const char* wanted : {"Prediction results [System]", "Prediction results [Propulsor]",
                               "[P/D 0.7500]"})
      EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
    EXPECT_EQ(text.find("Symbols and values") != std::string::npos, pages == 4);
  }
  StoreSymbolsPage("");
}

TEST_F(ReportAssemblyEndToEndTest, GraphReportHoldsOneImageAndThePreviewOpensAtTheTop) {
  ASSERT_TRUE(ToolInstalled("pdfimages", "poppler-utils"));
  const ProjectObjects objects = MakeCalculatedShip();
  graphState.GraphKind[0] = 0;
  graphState.SingleGraphSelection[0] = {0, 0, 21};
  widget.show();
  // At page width, but never beyond 100 %.
  const struct { int width; int32_t zoom; } views[] = {{2400, idPLZoom100}, {700, idPLZoomPageWidth}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.width);
    widget.resize(view.width, 1800);
    Show(0, 2, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_EQ(widget.VerticalScrollAlignment(), idPLTextAlignmentTop);
    EXPECT_EQ(widget.DefaultZoomIndex(), view.zoom);
    EXPECT_LE(widget.ZoomFactor(), 1.0);
    EXPECT_EQ(widget.CurrentPage(), 0);
  }

  const std::string pdf = (dir.path() / "graph.pdf").string();
  widget.PL_SaveAs(idPLExportMenuPDF, pdf);
  const auto [list, status] = RunTool("pdfimages -list '" + pdf + "'");
  ASSERT_EQ(status, 0) << list;
  int images = 0;
  for (size_t at = list.find("533   533"); at != std::string::npos; at = list.find("533   533", at + 1))
    ++images;
  EXPECT_EQ(images, 1) << list;
  const auto [text, textStatus] = RunTool("pdftotext '" + pdf + "' -");
  EXPECT_NE(text.find("Predicted resistance"), std::string::npos) << text;
}

// What follows each `caption` on the lines of `text` that hold it, blanks
// and the CSV's quotes and empty cells left out.
std::vector<std::string> AfterCaption(const std::string& text, const std::string& caption) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(caption);
    if (at == std::string::npos) continue;
    std::string rest;
    for (const char c : line.substr(at + caption.size()))
      if (c != ' ' && c != '"' && c != ',' && c != '\r') rest += c;
    found.push_back(rest);
  }
  return found;
}

// The data and results report's design condition, in the PDF and in the
// CSV: a thrust sizing states its reference thrust with the force unit and
// its design point; a power sizing, no sizing task and a waterjet keep the
// power rows (values for the power sizing only).
TEST_F(ReportAssemblyEndToEndTest, DesignConditionOfTheDataAndResultsReportStatesTheSizingsReference) {
  ASSERT_TRUE(ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  ProjectObjects objects = MakeCalculatedShip();
  objects.units->LetIndex(UnitQuantity::Force, 3);  // kN
  objects.units->LetFormat(UnitQuantity::Force, "0.00");
  clsMVPropellerSizing& sizing = *objects.propellerSizing;
  sizing.LetReferenceThrustPerPropeller(142.8);
  sizing.LetReferenceThrustDesignPoint(0.95);
  sizing.LetReferencePowerBrakePerPropeller(12500);
  sizing.LetReferencePowerDesignPoint(0.9);
  sizing.LetReferenceEngineRPMDesignPoint(1.03);
  const struct {
    const char* name;
    int32_t identity, calcType;
    const char *reference, *absent;
    std::vector<std::string> referenceValue, pointValues;  // blanks left out; the RPM's design point last
  } cases[] = {
      {"thrust", clsMVPropellerSizing::kByThrust, 0, "Reference thrust:", "Reference power:", {"142.80kN"},
       {"0.950", "1.030"}},
      {"totaldrag", clsMVPropellerSizing::kByTotalDrag, 0, "Reference thrust:", "Reference power:", {"142.80kN"},
       {"0.950", "1.030"}},
      {"power", clsMVPropellerSizing::kByPower, 0, "Reference power:", "Reference thrust:", {"12500hp"},
       {"0.900", "1.030"}},
      {"nosizing", clsMVPropellerSizing::kNoSizing, 0, "Reference power:", "Reference thrust:", {""}, {"", ""}},
      {"waterjet", clsMVPropellerSizing::kByThrust, 3, "Reference power:", "Reference thrust:", {""}, {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sizing.LetPropellerSizingIdentity(c.identity);
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    Show(1, 1, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    const std::string csvPath = (dir.path() / (std::string(c.name) + ".csv")).string();
    widget.PL_SaveAs(idPLExportMenuCSV, csvPath);
    // The design condition is the right half of the page: nothing follows its rows on their lines.
    for (const std::string& text : {ExportText(std::string(c.name) + ".pdf"), ReadFileText(csvPath)}) {
      EXPECT_EQ(AfterCaption(text, c.reference), c.referenceValue) << text;
      EXPECT_EQ(AfterCaption(text, "Design point:"), c.pointValues) << text;
      EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace varnel::test
