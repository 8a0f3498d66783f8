// The layout does not depend on the screen: run again under another font
// resolution, it breaks the same lines and gives the same row heights.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QProcessEnvironment>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ViewerTestSupport.h"
#include "core/VbFormat.h"
#include "support/qt/EventWait.h"
#include "viewer/modPaginate.h"
#include "viewer/modText.h"

namespace varnel::test {
namespace {

constexpr const char* kDumpVariable = "VARNEL_VIEWER_LAYOUT_DUMP";

class LayoutIndependenceTest : public ViewerTest {
 protected:
  // Lines and row heights of a small report, as text.
  std::string Layout() {
    CreatePage(doc, 2);
    const std::string paragraph =
        "Resistance and powering predictions for the design condition, with the appendage "
        "allowance and the sea margin applied to every speed of the table below.";
    std::ostringstream out;
    for (int16_t face = 0; face < 3; ++face) {
      for (int16_t size : {idPLFontSize8, idPLFontSize11, idPLFontSize16}) {
        const int32_t row = AddRowToPage(doc, 0);
        const PLFontGroup font =
            CreateFontGroup(face, size, kFalse, face == 1 ? kTrue : kFalse, kFalse, 0);
        AddTextToPage(doc, 0, row, face % 2, paragraph, font, 1, kTrue);
        std::vector<std::string> lines;
        int32_t n = 0;
        double h = 0;
        PLFontGroup copy = font;
        FormatTextWrap(doc, surfaces, 0, kTargetPreview, lines, n, h, paragraph, copy, 8000, row,
                       kFalse);
        for (int32_t i = 0; i < n; ++i) out << lines[i] << "|";
        out << "\n";
      }
    }
    DrawPage(doc, surfaces, 0, kTargetPreview, kTrue);
    PaginateOverflowingEntities(doc, surfaces);
    for (const PLPage& page : doc.Pages)
      for (const PLRow& row : page.Rows)
        out << FormatGeneral(row.Height, NumberLocale::Invariant()) << " ";
    return out.str();
  }
};

TEST_F(LayoutIndependenceTest, SameLinesAndRowsUnderAnotherFontResolution) {
  const std::string layout = Layout();
  if (const char* dump = std::getenv(kDumpVariable)) {
    // The child run: its screen really is another one; hand the layout back.
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 144);
    std::ofstream(dump) << layout;
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
  const std::string dump = (dir.path() / "layout.txt").string();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without high-DPI scaling the font resolution is the screen's logical
  // resolution, as on a desktop set to 150 %.
  environment.insert("QT_FONT_DPI", "144");
  environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert(kDumpVariable, QString::fromStdString(dump));
  child.setProcessEnvironment(environment);
  child.start(QString::fromStdString(std::filesystem::canonical("/proc/self/exe").string()),
              {"--gtest_filter=LayoutIndependenceTest.*"});
  ASSERT_TRUE(child.waitForFinished(kHangSafetyNetMs));
  ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
  std::ifstream file(dump);
  const std::string other((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_GT(std::count(layout.begin(), layout.end(), '|'), 20);
  EXPECT_EQ(other, layout);
}

}  // namespace
}  // namespace varnel::test
