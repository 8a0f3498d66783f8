// The report viewer of each mode window with the main window at its
// first-start size, shown over the results graph it covers: its toolbars
// show every button (none in an overflow, the zoom box on a row of its own
// where the main toolbar leaves no room) and Help at the right edge, and not
// one pixel of the graph beneath shows through the viewer, whatever the
// graph picture holds.
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

#include "display/DisplayTestSupport.h"
#include "platform/qt/ScreenMetrics.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

// What the X server shows over the widget, once what was painted has reached it.
QImage OnScreen(QWidget& widget) {
  EXPECT_TRUE(HandleEverythingInFlight());
  const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  return widget.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return count;
}

// The assembled main window, whose graph reports draw the open project's graph.
class ReportViewerArea : public DisplayMainWindow, public testing::WithParamInterface<int32_t> {};

TEST_P(ReportViewerArea, ToolbarsFitAndTheGraphNeverShowsThrough) {
  const int32_t modeIndex = GetParam();
  ASSERT_TRUE(Open());
  // The size the program starts at.
  window->resize(static_cast<int>(std::lround(frmVarnel::kWindowWidth / TwipsPerPixelX(window.get()))),
                 static_cast<int>(std::lround(frmVarnel::kWindowHeight / TwipsPerPixelY(window.get()))));
  ASSERT_TRUE(WaitUntil([&] { return window->size() == QSize(1024, 684); }));
  if (modeIndex == 1) window->mnuViewPropulsion->trigger();
  IModeWindow& mode = modeIndex == 1 ? Propulsion() : Resistance();
  window->mnuAnalysisCalculate->trigger();
  QLabel* graph = mode.ShownGraph();
  ASSERT_NE(graph, nullptr);
  const QPixmap drawn = graph->pixmap();
  ASSERT_FALSE(drawn.isNull()) << "no graph was drawn";
  window->mnuToolsReportGraph->trigger();
  auto* viewer = mode.Widget().findChild<Pellora*>(QStringLiteral("MyReports"));
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return viewer->isVisible(); }));
  ASSERT_GE(viewer->PageCount(), 1);
  for (const auto& e : services.errors.errors) ADD_FAILURE() << e.location << ": " << e.description;
  const QString name = QString::fromLatin1(modeIndex == 1 ? "Propulsion" : "Resistance");

  // Every toolbar's buttons show within it; none has an overflow.
  for (const char* barName : {"tlbPreview", "tlbPreviewZoom", "tlbPreviewRight"}) {
    SCOPED_TRACE(barName);
    auto* bar = viewer->findChild<QToolBar*>(QString::fromLatin1(barName));
    ASSERT_NE(bar, nullptr);
    for (QAction* action : bar->actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QWidget* shown = bar->widgetForAction(action);
      ASSERT_NE(shown, nullptr) << action->objectName().toStdString();
      EXPECT_TRUE(shown->isVisible()) << action->objectName().toStdString();
      EXPECT_LE(shown->geometry().right(), bar->width() - 1) << action->objectName().toStdString();
    }
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible());
    EXPECT_TRUE(viewer->rect().contains(bar->geometry()));
  }
  const auto* help = viewer->findChild<QToolBar*>(QStringLiteral("tlbPreviewRight"));
  EXPECT_EQ(help->geometry().right(), viewer->width() - 1);

  // The viewer looks the same over a blank graph picture and over the drawn graph.
  graph->setPixmap(QPixmap());
  graph->repaint();
  const QImage overBlank = OnScreen(*viewer);
  graph->setPixmap(drawn);
  graph->repaint();
  const QImage overGraph = OnScreen(*viewer);
  overBlank.save(ScreenshotPath(QStringLiteral("ReportViewerOverBlank-%1.png").arg(name)));
  overGraph.save(ScreenshotPath(QStringLiteral("ReportViewerOverGraph-%1.png").arg(name)));
  EXPECT_EQ(DifferingPixels(overBlank, overGraph), 0) << "the graph beneath shows through the viewer";
  SaveScreenShot(*window, QStringLiteral("ReportViewerFirstStart-%1.png").arg(name));
}

INSTANTIATE_TEST_SUITE_P(BothModes, ReportViewerArea, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return std::string(info.param == 1 ? "Propulsion" : "Resistance");
                         });

}  // namespace
}  // namespace varnel::test
