// The page setup of the report view's own toolbar: the shown report is laid
// out anew for the page the user sets there, so that its texts stay clear
// of each other and every text and picture stays within the new margins.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "ProgramWindowFixture.h"
#include "platform/ProgramSettings.h"
#include "reports/qt/PageSetupPoints.h"
#include "reports/qt/PdfPageReading.h"
#include "support/BuildTreeFile.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

// A4 portrait in centimetres: the narrowest printed width and the shortest
// printed height the page setup takes.
const PageSetupValues kNarrowTallPage{7, 1, 9, 12, 12, 5.5, 5.5};

// The user's page setup: A4, then the four margins, then OK.
void SetPage(QDialog& dialog, const PageSetupValues& page) {
  ASSERT_EQ(dialog.objectName(), "frmPageSetup");
  auto* paper = dialog.findChild<QComboBox*>("cboPapersize");
  paper->setCurrentIndex(paper->findData(page.paperSizeIndex));
  emit paper->activated(paper->currentIndex());
  const std::pair<const char*, double> boxes[] = {{"txtTop", page.marginTop},
                                                  {"txtLeft", page.marginLeft},
                                                  {"txtRight", page.marginRight},
                                                  {"txtBottom", page.marginBottom}};
  for (const auto& [name, margin] : boxes) dialog.findChild<QLineEdit*>(name)->setText(QString::number(margin));
  dialog.findChild<QPushButton*>("cmdOK")->click();
}

class MainWindowReportPageSetup : public test::ProgramWindowTest {};

TEST_F(MainWindowReportPageSetup, TheShownReportIsLaidOutAnewForThePageSetInTheReportView) {
  ASSERT_TRUE(test::ToolInstalled("pdftotext", "poppler-utils"));
  fs::copy_file(kFixture, Path("coastal.mvvl"));
  OpenProject(Path("coastal.mvvl"));
  Calculate();
  const PageSetupValues stored = ReadPageSetupValues(1);
  const double left = test::PointsOfMargin(kNarrowTallPage, kNarrowTallPage.marginLeft);
  const double right = test::PaperWidthPoints(kNarrowTallPage) - left;
  const double top = test::PointsOfMargin(kNarrowTallPage, kNarrowTallPage.marginTop);
  const double bottom = test::PaperHeightPoints(kNarrowTallPage) - top;

  const struct {
    const char* name;
    QAction* command;
  } reports[] = {{"data", window->mnuToolsReportLong}, {"graph", window->mnuToolsReportGraph}};
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    report.command->trigger();  // built for the program's page: Letter, 0.6 in margins
    int shown = 0;
    Pellora::SetModalRunner([&shown](QDialog& dialog) {
      ++shown;
      SetPage(dialog, kNarrowTallPage);
      return dialog.result();
    });
    auto* pageSetup = resistance->ReportWidget().findChild<QAction*>("PageSetup");
    ASSERT_NE(pageSetup, nullptr);
    pageSetup->trigger();
    Pellora::SetModalRunner(nullptr);
    ASSERT_EQ(shown, 1);

    const std::string pdf = test::BuildTreeFile(std::string("report-view-page-setup-") + report.name + ".pdf");
    fs::remove(pdf);
    dialogs.Choose(pdf, 0);
    window->mnuToolsReportSaveAs->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    const std::vector<test::PdfWord> words = test::PdfWords(pdf);
    ASSERT_FALSE(words.empty());
    for (const std::string& overlap : test::OverlappingWords(words)) ADD_FAILURE() << overlap;
    for (const test::PdfWord& word : words) {
      const bool within = word.xMin >= left - 0.5 && word.xMax <= right + 0.5 && word.yMin >= top - 0.5 &&
                          word.yMax <= bottom + 0.5;
      EXPECT_TRUE(within) << "outside the margins: " << test::Described(word);
    }
    const std::vector<QImage> pages = test::DrawnPages(pdf, pdf + "-drawn", 36);
    const std::vector<std::string> ink = test::InkOutsideTheMargins(pages, left, right, top, bottom, 36);
    EXPECT_TRUE(ink.empty()) << ink.size() << " rows, the first " << ink.front();
  }
  // The program's own page setup, the Options', stays as it was.
  EXPECT_EQ(ReadPageSetupValues(1), stored);
  EXPECT_TRUE(services.messages.warnings.empty());
}

}  // namespace
}  // namespace varnel
