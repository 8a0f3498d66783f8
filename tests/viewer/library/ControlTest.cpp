// The control as a host sees it: made from libPellora2010.so, built through
// its members, zoomed, paged and saved. The library keeps its own message
// boxes and error window; a watcher answers them the way a user would.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QToolButton>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <tuple>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "support/BuildTreeFile.h"
#include "support/FullDisk.h"
#include "support/TestServices.h"
#include "viewer/library/ControlFixture.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

TEST_F(ControlTest, DocumentMembersBeforeAndAfterADocument) {
  EXPECT_EQ(control.PL_AddRowToPage(0), 0);
  EXPECT_TRUE(watcher.texts.empty());
  EXPECT_EQ(control.PL_CreatePage(10), 0);
  ASSERT_EQ(watcher.texts.size(), 1u);
  EXPECT_EQ(watcher.texts[0],
            "A Pellora document has not been initialized. The report can not be displayed or "
            "exported.");

  NewLetterDocument(control);
  EXPECT_EQ(control.PL_CreatePage(10), 0);
  EXPECT_EQ(control.PL_CreatePage(10), 1);
  for (int expected : {0, 1, 2}) EXPECT_EQ(control.PL_AddRowToPage(0), expected);
  control.PL_SetRowHeight(0, 0, 50, idPLUnitsTwip);
  EXPECT_NEAR(control.PL_GetCellHeight(0, 0, idPLUnitsTwip), 88 / (2540.0 / 1440), 1e-9);
  EXPECT_NEAR(control.PL_GetCellHeight(0, 0, idPLUnitsTwip), 49.89, 0.01);
  EXPECT_EQ(control.PL_GetCellHeight(0, 5, idPLUnitsMillimeter), 0);
  EXPECT_NEAR(control.PL_GetCellWidth(0, 0, idPLUnitsInch), 0.65, 1e-9);  // 6.5 in in 10 columns
  EXPECT_EQ(watcher.texts.size(), 1u);
  EXPECT_TRUE(services.messages.messages.empty());  // the host's boxes stay untouched
}

TEST_F(ControlTest, TextWidthsComeInTheUnitAskedFor) {
  // No document: nothing to measure on.
  EXPECT_EQ(control.PL_GetTextWidth("[BTR/BWL 0.667]", PLFontGroup{}, idPLUnitsMillimeter), 0);
  NewLetterDocument(control);
  const PLFontGroup font = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize8);
  const double mm = control.PL_GetTextWidth("[BTR/BWL 0.667]", font, idPLUnitsMillimeter);
  EXPECT_NEAR(mm, 22, 1.5);  // about 62 points of an 8 point sans-serif face
  EXPECT_NEAR(control.PL_GetTextWidth("[BTR/BWL 0.667]", font, idPLUnitsInch), mm / 25.4, 1e-9);
  EXPECT_NEAR(control.PL_GetTextWidth("[BTR/BWL 0.667][BTR/BWL 0.667]", font, idPLUnitsMillimeter), 2 * mm,
              0.05);
  const PLFontGroup bold = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize8, kFalse, kTrue);
  EXPECT_GT(control.PL_GetTextWidth("[BTR/BWL 0.667]", bold, idPLUnitsMillimeter), mm);
  EXPECT_TRUE(watcher.texts.empty());
}

TEST_F(ControlTest, ValuesTooLargeForSixteenBitsFailTheCall) {
  NewLetterDocument(control);
  control.PL_CreatePage(2);
  control.PL_AddRowToPage(0);
  const PLFontGroup font = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize9);
  const std::vector<std::function<void()>> calls = {
      [&] { control.PL_AddBoxToPage(0, 40000, 0, 0, 1, 1); },
      [&] { control.PL_AddTextToPage(0, 0, 0, "x", font, 1, 0, 40000); },
      [&] { control.PL_CreateFontGroup(idPLFontArial, 40000); },
      [&] { control.PL_SetRowHeight(0, 0, 10, 70000); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    try {
      calls[i]();
      ADD_FAILURE() << "call " << i << " did not fail";
    } catch (const PelloraCallError& error) {
      EXPECT_EQ(error.Number(), 6) << "call " << i;
    }
  }
  EXPECT_THROW(control.PL_AddRowToPage(-1), PelloraCallError);  // subscript error
}

TEST_F(ControlTest, ASecondControlLeavesTheFirstDocumentUsable) {
  NewLetterDocument(control);
  control.PL_CreatePage(10);
  Pellora second;
  EXPECT_EQ(second.PL_AddRowToPage(0), 0);  // no document of its own: silent
  EXPECT_EQ(control.PL_AddRowToPage(0), 0);
  EXPECT_EQ(control.PL_AddRowToPage(0), 1);
  EXPECT_EQ(control.PL_CreatePage(10), 1);
}

TEST_F(ControlTest, AnErrorInsideTheLibraryIsLoggedThere) {
  Dl_info info{};
  ASSERT_NE(dladdr(&typeid(Pellora), &info), 0);
  const std::filesystem::path log =
      std::filesystem::path(info.dli_fname).parent_path() / "Errors" / "Pellora2010Error.log";
  const auto size = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
  NewLetterDocument(control);
  control.PL_CreatePage(0);  // no columns: the model's error window opens
  ASSERT_TRUE(std::filesystem::exists(log));
  EXPECT_GT(std::filesystem::file_size(log), size);
  ASSERT_FALSE(watcher.texts.empty());
  EXPECT_EQ(watcher.texts[0].rfind("window: ", 0), 0u);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ControlTest, DrawSpacesThroughTheControl) {
  double minX = -7;
  double maxY = -7;
  double unused = 0;
  control.PL_GetWorldDrawSpaceExtents(0, 0, minX, unused, unused, maxY);  // no document: silent
  EXPECT_EQ(minX, -7);
  NewLetterDocument(control);
  control.PL_CreatePage(4);
  for (int r = 0; r < 4; ++r) control.PL_SetRowHeight(0, control.PL_AddRowToPage(0), 1, idPLUnitsInch);
  // Only one origin coordinate: placed as if none were given.
  const int space = control.PL_AddDrawSpaceToPage(0, 0, 0, 3, 3, 0, 1, 0, idPLUnitsMillimeter, 5.0);
  EXPECT_EQ(space, 0);
  control.PL_AddLineToDrawSpace(0, space, 0, 0, 100, 50, 1);
  control.PL_AddPolylineToDrawSpace(0, space, {0, 10, 20}, {0, 30, 0}, 3, 1);
  EXPECT_THROW(control.PL_AddPolylineToDrawSpace(0, space, {}, {}, 0, 1), PelloraCallError);
  control.PL_FitDrawSpace(0, space, 5);
  control.PL_GetWorldDrawSpaceExtents(0, space, minX, unused, unused, maxY);
  EXPECT_DOUBLE_EQ(minX, 0);
  EXPECT_DOUBLE_EQ(maxY, 50);
}

TEST_F(ControlTest, ZoomSteps) {
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  ASSERT_EQ(control.ZoomIndex(), idPLZoomPageWidth);
  struct Step {
    int start;
    bool zoomIn;
    int expected;
  };
  const Step steps[] = {{idPLZoom1600, true, idPLZoom1600}, {idPLZoom25, false, idPLZoom25},
                        {idPLZoomPageWidth, true, idPLZoom100},
                        {idPLZoomWholePage, false, idPLZoom100},
                        {idPLZoom100, true, idPLZoom125}, {idPLZoom50, false, idPLZoom25}};
  for (const Step& step : steps) {
    control.PL_SetZoom(step.start);
    step.zoomIn ? control.PL_ZoomIn() : control.PL_ZoomOut();
    EXPECT_EQ(control.ZoomIndex(), step.expected) << step.start;
  }
  control.PL_SetZoom(idPLZoom100);
  control.PL_ZoomIn();
  EXPECT_DOUBLE_EQ(control.ZoomFactor(), 1.25);
  EXPECT_EQ(control.ZoomBox()->currentText().toStdString(), "125%");
  // The page picture is the page in twips times the factor, at 15 twips a pixel.
  EXPECT_EQ(control.PageWidget()->width(), std::lround(12240 * 1.25 / 15));
  control.PL_SetZoom(idPLZoom150);
  EXPECT_EQ(control.ZoomBox()->currentText().toStdString(), "150%");
  // Page width fits 95 % of the viewport's inner width.
  control.ZoomBox()->setCurrentIndex(control.ZoomBox()->findData(int(idPLZoomPageWidth)));
  EXPECT_EQ(control.PageWidget()->width(), std::lround(0.95 * control.ViewPort()->width()));
  EXPECT_FALSE(control.HorizontalScrollBar()->isEnabled());
}

TEST_F(ControlTest, ZoomWithoutADocumentShowsTheMessage) {
  control.PL_ZoomIn();
  control.PL_SetZoom(idPLZoom200);
  EXPECT_EQ(watcher.texts.size(), 2u);
  EXPECT_EQ(control.ZoomIndex(), idPLZoomPageWidth);
}

TEST_F(ControlTest, StartupViewCapsTheDefaultZoom) {
  BuildReport(1);
  control.resize(2200, 1800);  // page width would be above 100 %
  control.PL_SetStartupView(0, idPLZoomPageWidth, idPLZoom100);
  EXPECT_EQ(control.DefaultZoomIndex(), idPLZoom100);
  control.resize(600, 500);  // page width below 100 %: kept
  control.PL_SetStartupView(1, idPLZoomPageWidth, idPLZoom100);
  EXPECT_EQ(control.DefaultZoomIndex(), idPLZoomPageWidth);
  EXPECT_EQ(control.VerticalScrollAlignment(), 1);
  control.PL_SetStartupView(0, idPLZoom75);
  EXPECT_EQ(control.DefaultZoomIndex(), idPLZoom75);
}

TEST_F(ControlTest, PreviewPaginatesAndNavigates) {
  EXPECT_EQ(control.PageNavigationText(), "of 0");
  for (const char* key : {"NavigateFirst", "NavigatePrevious", "NavigateNext", "NavigateLast"})
    EXPECT_FALSE(control.Toolbar()->findChild<QAction*>(key)->isEnabled()) << key;
  control.resize(100, 100);  // never below 4500 x 3000 twips
  EXPECT_EQ(control.size(), QSize(300, 200));
  BuildReport(3);
  control.PL_SetStartupView(0, idPLZoom100);
  control.PL_UpdatePrintPreview(&control);
  EXPECT_EQ(control.PageCount(), 3);
  EXPECT_EQ(control.PageNavigationText(), "of 3");
  EXPECT_EQ(control.ZoomIndex(), idPLZoom100);
  EXPECT_TRUE(control.PageWidget()->isVisibleTo(&control));
  // A page taller than the viewport scrolls with a 500-twip gap above it.
  EXPECT_TRUE(control.VerticalScrollBar()->isEnabled());
  EXPECT_EQ(control.VerticalScrollBar()->maximum(), 10000);
  EXPECT_EQ(control.PageWidget()->y(), 33);  // round(500 / 15)
  auto enabled = [&](const char* key) {
    return control.Toolbar()->findChild<QAction*>(key)->isEnabled();
  };
  // First, middle and last page: back-buttons and forward-buttons.
  const std::tuple<int, bool, bool> pages[] = {{1, false, true}, {2, true, true}, {3, true, false}};
  for (const auto& [page, back, forward] : pages) {
    control.GoToPage(page);
    EXPECT_EQ(enabled("NavigateFirst"), back) << page;
    EXPECT_EQ(enabled("NavigatePrevious"), back) << page;
    EXPECT_EQ(enabled("NavigateNext"), forward) << page;
    EXPECT_EQ(enabled("NavigateLast"), forward) << page;
  }
  control.Toolbar()->findChild<QAction*>("NavigatePrevious")->trigger();
  EXPECT_EQ(control.CurrentPage(), 1);
  auto* list = control.Toolbar()->findChild<QComboBox*>("cboCurrentPage");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  list->setCurrentIndex(2);  // page 3 in the list
  EXPECT_EQ(control.CurrentPage(), 2);
  EXPECT_EQ(list->currentText().toStdString(), "3");
  control.GoToPage(9);
  EXPECT_EQ(control.CurrentPage(), 2);
  control.VerticalScrollBar()->setValue(10000);
  EXPECT_EQ(control.PageWidget()->geometry().bottom() + 1 + 33,
            control.ViewPort()->height());

  control.resize(900, 700);
  control.PL_SetZoom(idPLZoomWholePage);
  const QImage shot = control.grab().toImage();
  const std::string png = test::BuildTreeFile("viewer_control_preview.png");
  ASSERT_TRUE(shot.save(QString::fromStdString(png)));
  QImage back(QString::fromStdString(png));
  EXPECT_EQ(back.size(), control.size() * control.devicePixelRatio());
  // The page is white and carries dark text somewhere.
  const QRect page = control.PageWidget()->geometry().translated(control.ViewPort()->pos());
  int dark = 0;
  for (int y = page.top(); y < page.bottom(); y += 2)
    for (int x = page.left(); x < page.right(); x += 2) dark += qGray(back.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
}

TEST_F(ControlTest, SaveAsWritesEachFormat) {
  BuildReport(2);
  control.PL_UpdatePrintPreview(nullptr);
  const std::string pdf = (dir.path() / "report.pdf").string();
  control.PL_SaveAs(idPLExportMenuPDF, pdf, 1);  // attach 1 is not True: a plain save
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(RunTool("qpdf --check '" + pdf + "'", "qpdf").find("No syntax or stream encoding errors"),
            std::string::npos);
  EXPECT_NE(RunTool("pdfinfo '" + pdf + "'", "poppler-utils").find("Pages:           2"),
            std::string::npos);
  const std::string csv = (dir.path() / "report.csv").string();
  control.PL_SaveAs(idPLExportMenuCSV, csv);
  std::ifstream in(csv);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find("p0 r0"), std::string::npos);
  const std::string rtf = (dir.path() / "report.rtf").string();
  control.PL_SaveAs(idPLExportMenuRTF, rtf);
  EXPECT_TRUE(std::filesystem::exists(rtf));
}

// The export settings are shared by the thread's controls: each case starts
// from all formats offered, long texts and the first/last buttons shown.
class ToolbarTest : public ControlTest {
 protected:
  ToolbarTest() { Reset(); }
  ~ToolbarTest() override { Reset(); }
  void Reset() {
    for (int f = 1; f <= 4; ++f) {
      control.PL_DisableSaveAsMenu(0, f);
      control.PL_DisableOpenWithMenu(0, f);
      control.PL_DisableSendToEmailMenu(0, f);
      control.PL_DisableCopyToClipboardMenu(0, f);
    }
    control.PL_DisableFirstLastNavigation(0);
    control.SetDisableLongMenuDescriptions(kFalse);
    control.PL_SetDefaultSaveAsDocument(idPLExportMenuPDF);
    control.PL_SetDefaultCopyToClipboardDocument(idPLExportMenuCSV);
  }
  const PLToolbarButton& Button(int index) { return control.ToolbarModel().Buttons.at(index - 1); }
  double NavigationLeft() { return control.ToolbarModel().PageNavigationLeft; }
  double ZoomLeft() { return control.ToolbarModel().ZoomLeft; }
};

TEST_F(ToolbarTest, WithdrawnFormatsTurnButtonsPlainOrHideThem) {
  const double width = control.ToolbarModel().Width(4);
  control.PL_DisableSaveAsMenu(kTrue);
  control.PL_UpdateToolbar();
  EXPECT_FALSE(Button(4).Visible);
  EXPECT_FALSE(Button(4).Enabled);
  EXPECT_EQ(Button(4).Style, kToolbarPlain);
  EXPECT_DOUBLE_EQ(NavigationLeft(), 4740 - width);
  EXPECT_DOUBLE_EQ(ZoomLeft(), 7080 - width);
  EXPECT_EQ(control.DefaultSaveAs(), idPLExportMenuPDF);
  control.PL_UpdateToolbar();  // a second update moves nothing
  EXPECT_DOUBLE_EQ(NavigationLeft(), 4740 - width);
  control.PL_DisableSaveAsMenu(0);
  control.PL_UpdateToolbar();
  EXPECT_FALSE(Button(4).Visible);  // a hidden button never comes back
  EXPECT_TRUE(Button(4).Items[0].Visible);
}

TEST_F(ToolbarTest, OneFormatLeftBecomesTheButtonsDefault) {
  for (int f : {1, 2, 3}) control.PL_DisableSaveAsMenu(kTrue, f);
  control.PL_DisableCopyToClipboardMenu(kTrue, idPLExportMenuCSV);
  control.PL_DisableOpenWithMenu(kTrue, 5);  // no such format: nothing changes
  control.PL_UpdateToolbar();
  EXPECT_TRUE(Button(4).Visible);
  EXPECT_EQ(Button(4).Style, kToolbarPlain);
  EXPECT_EQ(Button(4).ToolTip, "Save as DXF (Drawing eXchange Format)");
  EXPECT_EQ(control.DefaultSaveAs(), idPLExportMenuDXF);
  EXPECT_EQ(Button(7).Key, "CopyTo");
  EXPECT_EQ(Button(7).Style, kToolbarPlain);
  EXPECT_EQ(Button(7).ToolTip, "Copy RTF to Clipboard (Rich Text Format)");
  EXPECT_EQ(control.DefaultCopyToClipboard(), idPLExportMenuRTF);
  EXPECT_FALSE(Button(7).Items[0].Visible);
  EXPECT_FALSE(Button(7).Items[3].Enabled);
  EXPECT_EQ(Button(5).Style, kToolbarDropDown);
  const auto* saveAs = control.Toolbar()->findChild<QToolButton*>("SaveAs");
  ASSERT_NE(saveAs, nullptr);
  EXPECT_EQ(saveAs->toolTip().toStdString(), "Save as DXF (Drawing eXchange Format)");
  control.PL_DisableLongMenuDescriptions();
  control.PL_UpdateToolbar();
  EXPECT_EQ(Button(4).ToolTip, "Save as DXF");
  EXPECT_EQ(Button(6).Items[1].Text, "Send CSV to Email");
}

TEST_F(ToolbarTest, TheModeWindowsSetUp) {
  const double exportWidths = 4 * control.ToolbarModel().Width(4);
  const double separator = control.ToolbarModel().Width(8);
  const double first = control.ToolbarModel().Width(9);
  const double last = control.ToolbarModel().Width(13);
  control.PL_DisableSaveAsMenu(kTrue);
  control.PL_DisableSendToEmailMenu(kTrue);
  control.PL_DisableOpenWithMenu(kTrue);
  control.PL_DisableCopyToClipboardMenu(kTrue);
  control.PL_DisableFirstLastNavigation(kTrue);
  control.PL_UpdateToolbar();
  for (int index : {4, 5, 6, 7, 8, 9, 13}) EXPECT_FALSE(Button(index).Visible) << index;
  for (int index : {10, 12}) EXPECT_TRUE(Button(index).Visible) << index;
  EXPECT_DOUBLE_EQ(NavigationLeft(), 4740 - exportWidths - separator - first);
  EXPECT_DOUBLE_EQ(ZoomLeft(), 7080 - exportWidths - separator - first - last);
  EXPECT_FALSE(control.Toolbar()->findChild<QAction*>("NavigateFirst")->isVisible());
  control.PL_DisableZoomToolbarMenu(kTrue);
  EXPECT_FALSE(control.ViewerZoomVisible());
  control.PL_DisableZoomToolbarMenu(kFalse);
  EXPECT_TRUE(control.ViewerZoomVisible());
  control.PL_SetDefaultDXFUnit(idPLUnitsTwip);
  EXPECT_EQ(control.DefaultDXFUnit(), -1);
  control.PL_SetDefaultDXFUnit(idPLUnitsMillimeter);
  EXPECT_EQ(control.DefaultDXFUnit(), idPLUnitsMillimeter);
  Pellora another;  // every control starts asking for the DXF unit
  EXPECT_EQ(control.DefaultDXFUnit(), -1);
  EXPECT_THROW(control.PL_SetDefaultSaveAsDocument(70000), PelloraCallError);
}

TEST_F(ToolbarTest, EveryButtonShowsAPictureOfItsOwn) {
  // The pictures as the toolbar shows them; the print command's is not the
  // floppy disk of saving, nor any other button's.
  const auto picture = [](const QIcon& icon) { return icon.pixmap(24, 24).toImage(); };
  const QImage print = picture(control.Toolbar()->findChild<QAction*>("Print")->icon());
  ASSERT_FALSE(print.isNull());
  EXPECT_NE(print, picture(control.style()->standardIcon(QStyle::SP_DialogSaveButton)));
  for (const char* key : {"PageSetup", "NavigateFirst", "NavigatePrevious", "NavigateNext",
                          "NavigateLast", "Help"})
    EXPECT_NE(print, picture(control.Toolbar()->findChild<QAction*>(key)->icon())) << key;
  for (const char* key : {"SaveAs", "OpenWith", "SendToEmail", "CopyTo"})
    EXPECT_NE(print, picture(control.Toolbar()->findChild<QToolButton*>(key)->icon())) << key;
  ASSERT_TRUE(control.Toolbar()->grab().save(QString::fromStdString(test::BuildTreeFile("viewer_toolbar.png"))));
}

TEST_F(ToolbarTest, InAModeWindowsReportAreaEveryButtonShows) {
  // The mode windows' set-up, in report areas from as narrow as theirs at the
  // program's first start (1024 by 684 pixels) to a wide one: nothing goes
  // into an overflow, the zoom box wraps to a second row only where it does
  // not fit beside the main toolbar, and Help keeps its place at the right edge.
  control.PL_DisableSaveAsMenu(kTrue);
  control.PL_DisableSendToEmailMenu(kTrue);
  control.PL_DisableOpenWithMenu(kTrue);
  control.PL_DisableCopyToClipboardMenu(kTrue);
  control.PL_DisableFirstLastNavigation(kTrue);
  control.PL_UpdateToolbar();
  const struct {
    int width;
    bool twoRows;
  } cases[] = {{343, true}, {480, false}, {1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    control.resize(c.width, 450);
    QApplication::processEvents();
    const QToolBar* main = control.Toolbar();
    const auto* zoom = control.findChild<QToolBar*>("tlbPreviewZoom");
    const auto* help = control.findChild<QToolBar*>("tlbPreviewRight");
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(help, nullptr);
    for (const QToolBar* bar : {main, zoom, help}) {
      SCOPED_TRACE(bar->objectName().toStdString());
      for (const QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator()) continue;
        const QWidget* shown = bar->widgetForAction(const_cast<QAction*>(action));
        ASSERT_NE(shown, nullptr) << action->objectName().toStdString();
        EXPECT_TRUE(shown->isVisible()) << action->objectName().toStdString();
        EXPECT_LE(shown->geometry().right(), bar->width() - 1) << action->objectName().toStdString();
      }
      const auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
      EXPECT_TRUE(overflow == nullptr || !overflow->isVisible());
      EXPECT_GE(bar->x(), 0);
      EXPECT_LE(bar->geometry().right(), control.width() - 1);
    }
    EXPECT_TRUE(help->widgetForAction(main->findChild<QAction*>("Help"))->isVisible());
    EXPECT_EQ(help->geometry().right(), control.width() - 1);
    EXPECT_FALSE(main->geometry().intersects(help->geometry()));
    EXPECT_FALSE(zoom->geometry().intersects(help->geometry()));
    EXPECT_FALSE(zoom->geometry().intersects(main->geometry()));
    EXPECT_EQ(zoom->y() > 0, c.twoRows);
    const auto* view = control.findChild<QWidget*>("picViewPort");
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->y(), std::max({main->geometry().bottom(), zoom->geometry().bottom(), help->geometry().bottom()}));
    const std::string shot = test::BuildTreeFile("viewer_in_report_area_" + std::to_string(c.width) + ".png");
    ASSERT_TRUE(control.grab().save(QString::fromStdString(shot)));
  }
  // Without the zoom box no second row is kept for it.
  control.resize(343, 450);
  const auto* view = control.findChild<QWidget*>("picViewPort");
  const int twoRowsTop = view->y();
  control.PL_DisableZoomToolbarMenu(kTrue);
  QApplication::processEvents();
  EXPECT_TRUE(control.findChild<QToolBar*>("tlbPreviewZoom")->isHidden());
  EXPECT_LT(view->y(), twoRowsTop);
  EXPECT_GT(view->y(), control.Toolbar()->geometry().bottom());
  control.PL_DisableZoomToolbarMenu(kFalse);
  QApplication::processEvents();
  EXPECT_EQ(view->y(), twoRowsTop);
}

TEST_F(ToolbarTest, SaveAsThroughTheToolbarAsksForTheFile) {
  BuildReport(2);
  control.PL_UpdatePrintPreview(nullptr);
  const std::string pdf = (dir.path() / "toolbar.pdf").string();
  Pellora::SetModalRunner([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (files == nullptr) return int(QDialog::Rejected);
    files->selectFile(QString::fromStdString(pdf));
    return int(QDialog::Accepted);
  });
  control.Toolbar()->findChild<QAction*>("SaveAsPDF")->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(RunTool("qpdf --check '" + pdf + "'", "qpdf").find("No syntax or stream encoding errors"),
            std::string::npos);
}

// A disk that fills while the file is written (the check before it found
// room): the save names the file and the cause, and leaves no file.
TEST_F(ToolbarTest, ASaveOntoADiskThatFillsNamesTheFileAndTheCause) {
  FullDisk disk(dir.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system can be mounted here";
  disk.Free(4096);  // room for the check's trial, not for a report
  BuildReport(2);
  control.PL_UpdatePrintPreview(nullptr);
  for (const char* format : {"PDF", "CSV", "RTF"}) {
    SCOPED_TRACE(format);
    const std::string path = (dir.path() / "disk" / (std::string("report.") + format)).string();
    ModalWatcher watcher;
    watcher.onDialog = [&](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (files == nullptr) return int(QDialog::Rejected);
      files->selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    };
    control.Toolbar()->findChild<QAction*>(QString("SaveAs") + format)->trigger();
    // The file dialog, then one message (a box shows each line break as one).
    ASSERT_EQ(watcher.texts.size(), 2u);
    EXPECT_EQ(watcher.titles.back(), "File Write Error");
    EXPECT_EQ(watcher.texts.back(), "The report could not be written to:\n" + path +
                                        "\n\nThe disk is full. Nothing was written.");
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(ToolbarTest, CopiesReachTheClipboard) {
  BuildReport(1);
  control.PL_UpdatePrintPreview(nullptr);
  QApplication::clipboard()->clear();
  control.Toolbar()->findChild<QAction*>("CopyToCSV")->trigger();
  EXPECT_NE(QApplication::clipboard()->text().toStdString().find("p0 r29"), std::string::npos);
  QApplication::clipboard()->clear();
  control.Toolbar()->findChild<QToolButton*>("CopyTo")->click();  // the default: CSV
  EXPECT_NE(QApplication::clipboard()->text().toStdString().find("p0 r0"), std::string::npos);
  QApplication::clipboard()->clear();
  control.Toolbar()->findChild<QAction*>("CopyToRTF")->trigger();
  const QMimeData* rtf = QApplication::clipboard()->mimeData();
  ASSERT_NE(rtf, nullptr);
  EXPECT_TRUE(rtf->data("text/rtf").startsWith("{\\rtf"));
  EXPECT_TRUE(control.PageWidget()->isVisible());  // the preview is drawn again
}

}  // namespace
}  // namespace varnel::test
