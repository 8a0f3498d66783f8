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
  std::string ProjectWithEngine(const std::string& name, const std::string& description) {
    std::string project = ReadFile(kFixture);
    const std::string stored = "\"Medium-speed diesel, 6000 kW\"";
    const size_t at = project.find(stored);
    EXPECT_NE(at, std::string::npos);
    project.replace(at, stored.size(), "\"" + Utf8ToCp1252(description) + "\"");
    const std::string path = Path(name + ".mvvl");
    std::ofstream(path, std::ios::binary) << project;
    return path;
  }
};

TEST_F(MainWindowEngineTextTest, ADescriptionOfUmlautsIsCutByCharactersInThePdfCsvAndRtf) {
  ASSERT_TRUE(test::ToolInstalled("pdftotext", "poppler-utils"));
  ASSERT_TRUE(test::ToolInstalled("soffice", "libreoffice-writer-nogui"));
  struct Case {
    const char* name;
    const char* stored;  // as the project file holds it: a JSON "\\" is one "\"
    const char* printed;
  };
  const Case cases[] = {
      {"plain", "Hauptmaschine Öllkühlung 3600 kW", "Hauptmaschine Öllküh..."},
      {"folder", "Motoren\\\\Hauptmaschine Ölkühler 3600 kW", "Hauptmaschine Ölkühl..."},
  };
  // Each project's long propulsion report saved as PDF, CSV and RTF.
  std::string rtfs;
  for (const Case& c : cases) {
    OpenProject(ProjectWithEngine(c.name, c.stored));
    window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
    window->mnuToolsReportLong->trigger();
    const std::string name = c.name;
    dialogs.Choose(Path(name + ".pdf"), 0);
    dialogs.Choose(Path(name + ".csv"), 1);
    dialogs.Choose(Path(name + ".rtf"), 2);
    for (int i = 0; i < 3; ++i) window->mnuToolsReportSaveAs->trigger();
    window->mnuViewResistance->trigger();
    rtfs += " " + name + ".rtf";
  }
  // The RTFs as LibreOffice reads them, as plain text (a line a paragraph).
  const auto [converted, convertStatus] =
      test::RunTool("cd '" + dir.path().string() + "' && HOME='" + dir.path().string() +
                    "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir converted" + rtfs);
  ASSERT_EQ(convertStatus, 0) << converted;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const auto [pdf, pdfStatus] = test::RunTool("pdftotext -enc UTF-8 '" + Path(name + ".pdf") + "' -");
    ASSERT_EQ(pdfStatus, 0) << pdf;
    const std::string csv = Cp1252ToUtf8(ReadFile(Path(name + ".csv")));
    const std::string rtf = ReadFile(Path("converted/" + name + ".txt"));
    for (const std::string* text : {&pdf, &csv, &rtf}) {
      EXPECT_NE(text->find(c.printed), std::string::npos) << *text;
      EXPECT_EQ(text->find("Motoren"), std::string::npos);
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
