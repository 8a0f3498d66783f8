// The control's state behind its interface: the document, the preview's
// widgets and the fields the zoom engine, the mouse tools and the toolbar
// commands share. Private to the library.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "viewer/DrawingSurface.h"
#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"
#include "viewer/ViewerState.h"
#include "viewer/modPage.h"
#include "viewer/library/Pellora.h"
#include "viewer/library/ToolbarModel.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRubberBand;
class QScrollBar;
class QToolBar;
class QToolButton;
class QComboBox;

namespace varnel {

class PreviewPage;

// Marks a print, page setup or export of a control running on the thread
// for its life; Acquired() is false when one was already running, and the
// second command then does nothing.
class CommandGuard {
 public:
  CommandGuard() : acquired_(!Running()) { Running() = true; }
  ~CommandGuard() {
    if (acquired_) Running() = false;
  }
  CommandGuard(const CommandGuard&) = delete;
  CommandGuard& operator=(const CommandGuard&) = delete;
  bool Acquired() const { return acquired_; }

 private:
  static bool& Running() {
    thread_local bool running = false;
    return running;
  }
  bool acquired_;
};

class PelloraControlState {
 public:
  explicit PelloraControlState(Pellora& control) : self(control) {}

  Pellora& self;
  PLDocument Document;
  PLDocument DocumentBackup;
  PLPageLayoutGroup PageLayout;
  PreviewSurface Surface;
  PLViewSurfaces Surfaces;
  QWidget* ParentHwnd = nullptr;
  int16_t ZoomIndex = idPLZoomPageWidth;
  int32_t DefaultZoomIndex = idPLZoomPageWidth;
  int32_t VerticalScrollAlignment = idPLTextAlignmentTop;
  PLToolbarModel Toolbar = InitialToolbar();
  bool ZoomMenuDisabled = false;
  std::string HelpFilePath;
  int32_t HelpContextID = 10000;
  std::function<void()> PropertyChangedHandler;
  std::function<void(const PLPageLayoutGroup&)> PageLayoutChangedHandler;
  int32_t BorderStyle = 0;
  QColor BackColor{128, 128, 128};
  // The mouse tools.
  bool ZoomWindowActive = false;
  bool PanActive = false;
  double MouseDownX = 0;
  double MouseDownY = 0;
  double ZoomBoxStartX = 0;
  double ZoomBoxStartY = 0;
  double VerticalScrollUnit = 0;
  double HorizontalScrollUnit = 0;
  QRubberBand* shpZoomBox = nullptr;
  QMenu* mnuZoom = nullptr;
  QWidget* lnShadowRight = nullptr;
  QWidget* lnShadowBottom = nullptr;
  QLabel* imgAbout = nullptr;
  QAction* pageSetupAction = nullptr;
  QAction* printAction = nullptr;
  QAction* helpAction = nullptr;
  QAction* zoomAction = nullptr;  // the zoom box on the toolbar
  std::array<QToolButton*, 4> exportButtons{};
  std::array<std::array<QAction*, 4>, 4> exportItems{};
  std::array<QAction*, 4> exportButtonActions{};
  QToolBar* toolbar = nullptr;
  // The help button's own toolbar at the right edge: it never goes into the
  // main toolbar's overflow, however narrow the control.
  QToolBar* toolbarRight = nullptr;
  // The zoom box's toolbar: beside the main toolbar where the control is wide
  // enough for both, else on a row of its own below it.
  QToolBar* toolbarZoom = nullptr;
  QAction* exportSeparator = nullptr;  // behind the export buttons
  QAction* zoomSeparator = nullptr;    // before the zoom box, on one row only
  QComboBox* cboZoom = nullptr;
  QComboBox* cboCurrentPage = nullptr;  // the page numbers from 1
  QLabel* txtPageCount = nullptr;        // "of n"
  bool PageListRefreshing = false;
  QAction* navigateFirst = nullptr;
  QAction* navigatePrevious = nullptr;
  QAction* navigateNext = nullptr;
  QAction* navigateLast = nullptr;
  QFrame* picViewPort = nullptr;
  PreviewPage* picPage = nullptr;
  QScrollBar* vsbVertical = nullptr;
  QScrollBar* hsbHorizontal = nullptr;

  PLViewSurfaces& ViewSurfaces() {
    Surfaces.picPage = &Surface;
    Surfaces.ParentWindow = ParentHwnd;
    return Surfaces;
  }
  bool HasDocument(bool showMessage) {
    return IsDocumentInitialized(Document, showMessage ? kTrue : kFalse) != 0;
  }
  double TwipsPerPixel() const { return 1440.0 / self.logicalDpiX(); }
  double PageWidthTwips() const { return Document.PageWidth / Units().UnitsPerTwip; }
  double PageHeightTwips() const { return Document.PageHeight / Units().UnitsPerTwip; }

  void BuildWidgets();
  // Places the toolbars and the viewport for the control's size; true when
  // the viewport moved or changed its size.
  bool LayoutViewPort();
  // After the toolbars changed what they show: placed again, and the page
  // fitted again when the viewport changed.
  void RelayoutToolbars();
  void Zoom(int32_t index);
  void RenderCurrentPage();
  void Paginate();
  void PlacePage();
  void UpdatePageShadow();
  void InstallMouseTools();
  void AlignPage();
  void UpdatePageNavigation();
  void BuildExportButtons();
  void ShowToolbar();
  void RunExportItem(int command, int format);
  // The commands of the toolbar (page setup, print, navigation, help and
  // the export buttons' faces), with the no-pages check.
  void RunToolbarButton(const std::string& key);
  bool CheckHasPages();
  // The toolbar's page setup; the document's new layout when it changed.
  std::optional<PLPageLayoutGroup> PageSetup();
  void Print();
  void Help();
  // The mouse tools on the page picture; positions in document units.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);
  void MouseMove(QPointF at);
  void MouseUp(QPointF at);
  QPointF PageUnits(QPoint pixel) const;
  void ApplyZoomWindow(double x, double y);
};

}  // namespace varnel
