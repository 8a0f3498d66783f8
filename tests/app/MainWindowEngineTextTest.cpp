// The engine's description as the saved reports print it: the text after
// its last "\", cut at 20 characters whole (never inside a letter of more
// than one byte), in the PDF, the CSV and the RTF alike.
#include <gtest/gtest.h>

#include <QAction>

#include <fstream>
#include <sstream>

#include "ProgramWindowFixture.h"
#include "core/Cp1252.h"
#include "reports/ReportTools.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class MainWindowEngineTextTest : public test::ProgramWindowTest {
 protected:
  // The fixture with `description` (UTF-8) as its engine's description,
  // stored as the program stores its texts.
  std::string ProjectWithEngine(const std::string& description) {
    std::string project = ReadFile(kFixture);
    const std::string stored = "\"Medium-speed diesel, 6000 kW\"";
    const size_t at = project.find(stored);
    EXPECT_NE(at, std::string::npos);
    project.replace(at, stored.size(), "\"" + Utf8ToCp1252(description) + "\"");
    const std::string path = Path("engine.mvvl");
    std::ofstream(path, std::ios::binary) << project;
    return path;
  }
};

TEST_F(MainWindowEngineTextTest, ADescriptionOfUmlautsIsCutByCharactersInThePdfCsvAndRtf) {
  test::ExpectTool("pdftotext", "poppler-utils");
  test::ExpectTool("soffice", "libreoffice-writer-nogui");
  // A JSON "\\" is one "\": the folder part goes, the 20 characters stay.
  OpenProject(ProjectWithEngine("Motoren\\\\Hauptmaschine Öllkühlung 3600 kW"));
  ASSERT_EQ(life.Objects().engine->Description(), "Motoren\\Hauptmaschine Öllkühlung 3600 kW");
  const std::string printed = "Hauptmaschine Öllküh...";

  window->mnuViewPropulsion->trigger();
  window->mnuAnalysisCalculate->trigger();
  window->mnuToolsReportLong->trigger();
  dialogs.Choose(Path("report.pdf"), 0);
  dialogs.Choose(Path("report.csv"), 1);
  dialogs.Choose(Path("report.rtf"), 2);
  for (int i = 0; i < 3; ++i) window->mnuToolsReportSaveAs->trigger();

  const auto [pdf, pdfStatus] = test::RunTool("pdftotext -enc UTF-8 '" + Path("report.pdf") + "' -");
  ASSERT_EQ(pdfStatus, 0) << pdf;
  EXPECT_NE(pdf.find(printed), std::string::npos) << pdf;

  const std::string csv = Cp1252ToUtf8(ReadFile(Path("report.csv")));
  EXPECT_NE(csv.find(printed), std::string::npos) << csv;

  // The RTF as LibreOffice reads it, as plain text (one line per paragraph).
  const auto [converted, convertStatus] =
      test::RunTool("cd '" + dir.path().string() + "' && HOME='" + dir.path().string() +
                    "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir converted report.rtf");
  ASSERT_EQ(convertStatus, 0) << converted;
  const std::string rtf = ReadFile(Path("converted/report.txt"));
  EXPECT_NE(rtf.find(printed), std::string::npos) << rtf;

  // Nothing of the folder, nothing cut inside a letter.
  for (const std::string* text : {&pdf, &csv, &rtf}) {
    EXPECT_EQ(text->find("Motoren"), std::string::npos);
    EXPECT_EQ(text->find("Öllk?"), std::string::npos);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
