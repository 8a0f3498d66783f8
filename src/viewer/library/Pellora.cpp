// The control: its document members forward to the document model, its
// zoom engine sizes and draws the page picture, and every member turns a
// run-time error into a failed call for the host.
#include "viewer/library/Pellora.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <cmath>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "platform/qt/ModalRunner.h"
#include "viewer/DrawingSurface.h"
#include "viewer/LibrarySupport.h"
#include "viewer/PrinterIcon.h"
#include "viewer/TextMeasure.h"
#include "viewer/ViewerUtil.h"
#include "viewer/ViewerState.h"
#include "viewer/library/MemberCall.h"
#include "viewer/library/PreviewGeometry.h"
#include "viewer/library/PreviewPage.h"
#include "viewer/library/PelloraState.h"
#include "viewer/library/ToolbarModel.h"
#include "viewer/library/ExportActions.h"
#include "viewer/library/frmPageSetup.h"
#include "viewer/modBoxes.h"
#include "viewer/modCSV.h"
#include "viewer/modDXF.h"
#include "viewer/modDocument.h"
#include "viewer/modFont.h"
#include "viewer/modImage.h"
#include "viewer/modPDF.h"
#include "viewer/modPage.h"
#include "viewer/modRTF.h"
#include "viewer/modRender.h"
#include "viewer/modText.h"

namespace varnel {

PelloraCallError::PelloraCallError(int32_t number, const std::string& description)
    : std::runtime_error(description), number_(number) {}
PelloraCallError::~PelloraCallError() = default;

namespace {

constexpr int kMinimumWidthTwips = 4500;
constexpr int kMinimumHeightTwips = 3000;

class HostModalRunner final : public IModalRunner {
 public:
  Pellora::ModalRunner run;
  int Run(QDialog& dialog) override { return run(dialog); }
};

HostModalRunner& HostRunner() {
  thread_local HostModalRunner runner;
  return runner;
}

// The toolbar's about picture: a double click shows the about box.
class AboutPicture final : public QLabel {
 public:
  AboutPicture(QWidget* parent, std::function<void()> show) : QLabel(parent), show_(std::move(show)) {
    setObjectName("imgAbout");
    setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(12, 12));
    setAlignment(Qt::AlignCenter);
    setToolTip("About");
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override { show_(); }

 private:
  std::function<void()> show_;
};

void EnsureLibraryStarted() {
  thread_local bool started = false;
  if (started) return;
  InitializeAllData();
  InstallDocumentDrawingHooks();
  thread_local PageSetupDialogService pageSetup;
  if (ViewerState().PageSetupDialog == nullptr) SetPageSetupDialog(&pageSetup);
  started = true;
}

}  // namespace


void PelloraControlState::BuildWidgets() {
  toolbar = new QToolBar(&self);
  toolbar->setObjectName("tlbPreview");
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto standard = [this](QStyle::StandardPixmap picture) {
    return self.style()->standardIcon(picture);
  };
  auto command = [this](const char* key, const char* tip, const QIcon& icon) {
    QAction* action = toolbar->addAction(icon, tip);
    action->setObjectName(key);
    action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &self, [this, key] { RunToolbarButton(key); });
    return action;
  };
  pageSetupAction = command("PageSetup", "Page setup", standard(QStyle::SP_FileDialogDetailedView));
  printAction = command("Print", "Print document", PrinterIcon());
  toolbar->addSeparator();
  BuildExportButtons();
  exportSeparator = toolbar->addSeparator();
  navigateFirst =
      command("NavigateFirst", "Go to first page", standard(QStyle::SP_MediaSkipBackward));
  navigatePrevious =
      command("NavigatePrevious", "Go to previous page", standard(QStyle::SP_MediaSeekBackward));
  cboCurrentPage = new QComboBox(toolbar);
  cboCurrentPage->setObjectName("cboCurrentPage");
  cboCurrentPage->setMinimumContentsLength(3);
  toolbar->addWidget(cboCurrentPage);
  txtPageCount = new QLabel("of 0", toolbar);
  txtPageCount->setObjectName("txtPageCount");
  toolbar->addWidget(txtPageCount);
  navigateNext = command("NavigateNext", "Go to next page", standard(QStyle::SP_MediaSeekForward));
  navigateLast = command("NavigateLast", "Go to last page", standard(QStyle::SP_MediaSkipForward));
  toolbarZoom = new QToolBar(&self);
  toolbarZoom->setObjectName("tlbPreviewZoom");
  zoomSeparator = toolbarZoom->addSeparator();
  cboZoom = new QComboBox(toolbarZoom);
  cboZoom->setObjectName("cboZoom");
  cboZoom->setEditable(true);
  cboZoom->lineEdit()->setReadOnly(true);
  const std::pair<const char*, int> entries[] = {
      {"75%", idPLZoom75}, {"100%", idPLZoom100}, {"150%", idPLZoom150},
      {"Page width", idPLZoomPageWidth}, {"Whole page", idPLZoomWholePage}};
  for (const auto& entry : entries) cboZoom->addItem(entry.first, entry.second);
  zoomAction = toolbarZoom->addWidget(cboZoom);
  QObject::connect(zoomAction, &QAction::visibleChanged, &self, [this] { RelayoutToolbars(); });
  toolbarRight = new QToolBar(&self);
  toolbarRight->setObjectName("tlbPreviewRight");
  toolbarRight->setToolButtonStyle(Qt::ToolButtonIconOnly);
  helpAction = command("Help", "Help", standard(QStyle::SP_DialogHelpButton));
  toolbar->removeAction(helpAction);
  toolbarRight->addAction(helpAction);
  // The about logo sits in the square between the ends of the scroll bars.
  imgAbout = new AboutPicture(&self, [this] { self.ShowAbout(); });
  picViewPort = new QFrame(&self);
  picViewPort->setObjectName("picViewPort");
  picViewPort->setAutoFillBackground(true);
  QPalette palette = picViewPort->palette();
  palette.setColor(QPalette::Window, BackColor);
  picViewPort->setPalette(palette);
  picPage = new PreviewPage(picViewPort);
  picPage->hide();
  for (QWidget** line : {&lnShadowRight, &lnShadowBottom}) {
    *line = new QWidget(picViewPort);
    (*line)->setAutoFillBackground(true);
    QPalette shadow = (*line)->palette();
    shadow.setColor(QPalette::Window, Qt::black);
    (*line)->setPalette(shadow);
    (*line)->hide();
  }
  lnShadowRight->setObjectName("lnShadowRight");
  lnShadowBottom->setObjectName("lnShadowBottom");
  InstallMouseTools();
  vsbVertical = new QScrollBar(Qt::Vertical, &self);
  hsbHorizontal = new QScrollBar(Qt::Horizontal, &self);
  for (QScrollBar* bar : {vsbVertical, hsbHorizontal}) {
    bar->setRange(0, kScrollMaximum);
    bar->setPageStep(2500);
    bar->setSingleStep(62);
    QObject::connect(bar, &QScrollBar::valueChanged, &self, [this] { PlacePage(); });
  }
  QObject::connect(cboZoom, &QComboBox::currentIndexChanged, &self, [this] {
    if (cboZoom->currentIndex() >= 0) self.cboZoom_Click();
  });
  // A page chosen in the list; the list's own refill is not a choice.
  QObject::connect(cboCurrentPage, &QComboBox::currentIndexChanged, &self, [this](int index) {
    if (PageListRefreshing || index < 0) return;
    self.GoToPage(index + 1);
  });
}

void PelloraControlState::BuildExportButtons() {
  for (int command = 0; command < 4; ++command) {
    const PLToolbarButton& model = Toolbar.Buttons[kFirstExportButton + command - 1];
    auto* button = new QToolButton(toolbar);
    button->setObjectName(QString::fromStdString(model.Key));
    button->setText(QString::fromStdString(model.Key));
    static constexpr QStyle::StandardPixmap kIcons[] = {
        QStyle::SP_DriveFDIcon, QStyle::SP_DirOpenIcon, QStyle::SP_ArrowRight,
        QStyle::SP_FileDialogContentsView};
    button->setIcon(self.style()->standardIcon(kIcons[command]));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(button);
    for (int format = 0; format < 4; ++format) {
      QAction* item = menu->addAction(QString::fromStdString(model.Items[format].Text));
      item->setObjectName(QString::fromStdString(model.Items[format].Key));
      QObject::connect(item, &QAction::triggered, &self,
                       [this, command, format] { RunExportItem(command, format + 1); });
      exportItems[command][format] = item;
    }
    button->setMenu(menu);
    QObject::connect(button, &QToolButton::clicked, &self,
                     [this, command] { RunToolbarButton(ExportButtonKey(ExportCommand(command))); });
    exportButtons[command] = button;
    exportButtonActions[command] = toolbar->addWidget(button);
  }
}

// The toolbar on screen follows the model.
void PelloraControlState::ShowToolbar() {
  for (int command = 0; command < 4; ++command) {
    const PLToolbarButton& model = Toolbar.Buttons[kFirstExportButton + command - 1];
    QToolButton* button = exportButtons[command];
    button->setToolTip(QString::fromStdString(model.ToolTip));
    button->setEnabled(model.Enabled);
    exportButtonActions[command]->setVisible(model.Visible);
    button->setPopupMode(model.Style == kToolbarDropDown ? QToolButton::MenuButtonPopup
                                                         : QToolButton::DelayedPopup);
    if (model.Style != kToolbarDropDown) button->setMenu(nullptr);
    for (int format = 0; format < 4; ++format) {
      QAction* item = exportItems[command][format];
      item->setText(QString::fromStdString(model.Items[format].Text));
      item->setVisible(model.Items[format].Visible);
      item->setEnabled(model.Items[format].Enabled);
    }
  }
  exportSeparator->setVisible(Toolbar.Buttons[7].Visible);
  navigateFirst->setVisible(Toolbar.Buttons[8].Visible);
  navigateLast->setVisible(Toolbar.Buttons[12].Visible);
  RelayoutToolbars();
}

// A drop-down item runs its format's action.
void PelloraControlState::RunExportItem(int command, int format) {
  if (!CheckHasPages()) return;
  CommandGuard running;
  if (!running.Acquired()) return;
  ExportActions actions(Document, ViewSurfaces());
  switch (command) {
    case kSaveAs:
      actions.SaveAs(format, "");
      break;
    case kOpenWith:
      actions.OpenWith(format);
      break;
    case kSendToEmail:
      actions.SendToEmail(format, PageLayout);
      break;
    default:
      actions.CopyToClipboard(format);
      break;
  }
}

// The toolbars along the top, the zoom box's on a second row when the
// control is too narrow for it beside the main toolbar; the viewport 30
// twips in from the control's edges and below the toolbars, the scroll bars
// along its right and bottom edges.
bool PelloraControlState::LayoutViewPort() {
  const int bar = hsbHorizontal->sizeHint().height();
  const int edge = static_cast<int>(std::lround(30 / TwipsPerPixel()));
  const int width = self.width();
  const int rightWidth = toolbarRight->sizeHint().width();
  const int mainWidth = toolbar->sizeHint().width();
  const bool zoomShown = zoomAction->isVisible();
  zoomSeparator->setVisible(true);
  const bool oneRow = !zoomShown || mainWidth + toolbarZoom->sizeHint().width() + rightWidth <= width;
  zoomSeparator->setVisible(oneRow);
  const int row = std::max({toolbar->sizeHint().height(), toolbarRight->sizeHint().height(),
                            zoomShown ? toolbarZoom->sizeHint().height() : 0});
  toolbar->setGeometry(0, 0, std::max(1, oneRow ? mainWidth : width - rightWidth), row);
  toolbarRight->setGeometry(width - rightWidth, 0, rightWidth, row);
  toolbarZoom->setVisible(zoomShown);
  if (oneRow) {
    toolbarZoom->setGeometry(mainWidth, 0, std::max(1, width - rightWidth - mainWidth), row);
  } else {
    toolbarZoom->setGeometry(0, row, std::max(1, width - rightWidth), row);
  }
  const int top = oneRow ? row : 2 * row;
  const QRect before = picViewPort->geometry();
  picViewPort->setGeometry(edge, top + edge, std::max(1, width - 2 * edge - bar),
                           std::max(1, self.height() - top - bar - 2 * edge));
  const QRect view = picViewPort->geometry();
  vsbVertical->setGeometry(view.right() + 1, view.top(), bar, view.height());
  hsbHorizontal->setGeometry(view.left(), view.bottom() + 1, view.width(), bar);
  imgAbout->setGeometry(view.right() + 1, view.bottom() + 1, bar, bar);
  return view != before;
}

void PelloraControlState::RelayoutToolbars() {
  if (LayoutViewPort()) self.SetPreviewZoom(ZoomIndex);
}

void PelloraControlState::Zoom(int32_t index) {
  const bool wasVisible = picPage->isVisible();
  picPage->hide();
  ZoomIndex = static_cast<int16_t>(index);
  const double twips = TwipsPerPixel();
  const bool hasPages = Document.PageCount > 0;
  if (index >= idPLZoom25 && index <= idPLZoom1600) {
    Document.Zoom = ZoomTableFactor(index);
  } else if ((index == idPLZoomPageWidth || index == idPLZoomWholePage) && hasPages) {
    const QSize inner = picViewPort->contentsRect().size();
    const double widthFit = std::lround(0.95 * inner.width()) * twips / PageWidthTwips();
    Document.Zoom = widthFit;
    if (index == idPLZoomWholePage) {
      const double heightFit = std::lround(0.95 * inner.height()) * twips / PageHeightTwips();
      Document.Zoom = heightFit <= widthFit ? heightFit : widthFit;
    }
  }
  bool matched = false;
  for (int i = 0; i < cboZoom->count(); ++i) {
    if (cboZoom->itemData(i).toInt() == ZoomIndex) {
      matched = true;
      if (cboZoom->currentIndex() != i) cboZoom->setCurrentIndex(i);  // runs cboZoom_Click
    }
  }
  if (!matched && ZoomIndex != idPLZoomPageWidth && ZoomIndex != idPLZoomWholePage) {
    const QSignalBlocker quiet(cboZoom);
    cboZoom->setCurrentIndex(-1);
    cboZoom->setEditText(QString::number(std::lround(Document.Zoom * 100)) + "%");
  }
  InitializeFonts();
  if (hasPages) RenderCurrentPage();
  AlignPage();
  picPage->setVisible(wasVisible);
  UpdatePageShadow();
}

void PelloraControlState::RenderCurrentPage() {
  if (Document.PageCount < 1) return;
  const double twips = TwipsPerPixel();
  picPage->resize(static_cast<int>(std::lround(PageWidthTwips() * Document.Zoom / twips)),
                  static_cast<int>(std::lround(PageHeightTwips() * Document.Zoom / twips)));
  if (!Surface.Begin(Document.PageWidth, Document.PageHeight, Document.Zoom)) {
    // Too large for one picture (1600 % of a page): the page is drawn
    // straight onto the page widget whenever it paints.
    picPage->SetPicture(QImage());
    picPage->SetDirectDraw([this] {
      Surface.SetDirectTarget(picPage);
      if (Surface.BeginDirect(Document.Zoom)) {
        LibraryTrap("displaying preview of document").Run([&] {
          DrawPage(Document, ViewSurfaces(), Document.CurrentPage, kTargetPreview, kFalse);
        });
      }
      Surface.End();
      Surface.SetDirectTarget(nullptr);
    });
    return;
  }
  picPage->SetDirectDraw({});
  DrawPage(Document, ViewSurfaces(), Document.CurrentPage, kTargetPreview, kFalse);
  Surface.End();
  picPage->SetPicture(Surface.Image());
}

void PelloraControlState::Paginate() { PaginateDocument(Document, ViewSurfaces()); }

void PelloraControlState::PlacePage() {
  const PreviewPlacement place =
      PlacePageInViewPort(picPage->size(), picViewPort->size(), vsbVertical->value(),
                          hsbHorizontal->value(), TwipsPerPixel());
  const double twips = TwipsPerPixel();
  VerticalScrollUnit = ScrollUnit(picViewPort->height() * twips, picPage->height() * twips);
  HorizontalScrollUnit = ScrollUnit(picViewPort->width() * twips, picPage->width() * twips);
  vsbVertical->setEnabled(place.VerticalScroll);
  hsbHorizontal->setEnabled(place.HorizontalScroll);
  picPage->move(place.TopLeft);
  UpdatePageShadow();
}

// Two 4-pixel lines along the page's right and bottom edges, each starting
// 1 % of the page's size away from the corner.
void PelloraControlState::UpdatePageShadow() {
  const QRect page = picPage->geometry();
  const int w = page.width();
  const int h = page.height();
  lnShadowRight->setGeometry(page.left() + w, page.top() + static_cast<int>(0.01 * h), 4,
                             h - static_cast<int>(0.01 * h) + 4);
  lnShadowBottom->setGeometry(page.left() + static_cast<int>(0.01 * w), page.top() + h,
                              w - static_cast<int>(0.01 * w), 4);
  lnShadowRight->setVisible(picPage->isVisibleTo(picViewPort));
  lnShadowBottom->setVisible(picPage->isVisibleTo(picViewPort));
}

// After a zoom or a page change: centred across, and placed up and down by
// the start-up view's alignment.
void PelloraControlState::AlignPage() {
  {
    const QSignalBlocker quietAcross(hsbHorizontal);
    const QSignalBlocker quietDown(vsbVertical);
    hsbHorizontal->setValue(kScrollMaximum / 2);
    if (VerticalScrollAlignment == idPLTextAlignmentTop) vsbVertical->setValue(0);
    if (VerticalScrollAlignment == idPLTextAlignmentMiddle) vsbVertical->setValue(kScrollMaximum / 2);
    if (VerticalScrollAlignment == idPLTextAlignmentBottom) vsbVertical->setValue(kScrollMaximum);
  }
  PlacePage();
}

void PelloraControlState::UpdatePageNavigation() {
  PageListRefreshing = true;
  cboCurrentPage->clear();
  txtPageCount->setText(QString::fromStdString(PageOfText(Document.PageCount)));
  for (int32_t page = 1; page <= Document.PageCount; ++page) {
    cboCurrentPage->addItem(QString::number(page), page);
  }
  cboCurrentPage->setCurrentIndex(cboCurrentPage->findData(Document.CurrentPage + 1));
  PageListRefreshing = false;
  const bool several = Document.PageCount > 1;
  const bool first = Document.CurrentPage == 0;
  const bool last = Document.CurrentPage == Document.PageCount - 1;
  navigateFirst->setEnabled(several && !first);
  navigatePrevious->setEnabled(several && !first);
  navigateNext->setEnabled(several && !last);
  navigateLast->setEnabled(several && !last);
}

Pellora::Pellora(QWidget* parent, const PelloraPropertyBag* savedProperties)
    : QWidget(parent), impl_(std::make_unique<PelloraControlState>(*this)) {
  PelloraControlState& d = *impl_;
  ExportSettings& settings = ThreadExportSettings();
  ErrorTrap trap("initializing Pellora control ", false, true);
  trap.Run([&] {
    if (settings.DefaultDocumentName.empty()) settings.DefaultDocumentName = "Report";
  });
  trap.Run([&] { EnsureLibraryStarted(); });
  trap.Run([&] {
    settings.DefaultDXFUnit = -1;
    DxfState().DefaultDXFUnit = -1;
    d.ZoomMenuDisabled = false;
    ViewerState().PageSetupDialogFlag = kFalse;
    d.HelpFilePath = PelloraFolder() + "UsingThePellora2010Viewer.chm";
    d.HelpContextID = 10000;
    d.DefaultZoomIndex = idPLZoomPageWidth;
    d.VerticalScrollAlignment = idPLTextAlignmentTop;
    settings.OpenAsApplicationPaths.fill(std::string());
  });
  trap.Run([&] {
    InitUnitFactors();
    InitializeFonts();
  });
  setFocusPolicy(Qt::StrongFocus);
  // The control paints its whole rectangle: the toolbars draw no background
  // of their own, and what lies beneath (a host's graph) must never show
  // through them.
  setAutoFillBackground(true);
  // Ctrl+P also while a child of the control (the zoom box, say) has the focus.
  auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  print->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(print, &QShortcut::activated, this, [this] { PL_PrintDocument(); });
  setMinimumSize(static_cast<int>(std::ceil(kMinimumWidthTwips / d.TwipsPerPixel())),
                 static_cast<int>(std::ceil(kMinimumHeightTwips / d.TwipsPerPixel())));
  trap.Run([&] { d.BuildWidgets(); });
  trap.Run([&] { d.LayoutViewPort(); });
  trap.Run([&] {
    d.Document.Zoom = 1.0;
    d.ZoomIndex = idPLZoom100;
    d.cboZoom->setCurrentIndex(d.cboZoom->findData(int(idPLZoomPageWidth)));
  });
  trap.Run([&] {
    d.AlignPage();
    d.UpdatePageNavigation();
  });
  // A control made at run time loads its saved properties, or the defaults.
  const PelloraMemoryBag empty;
  ReadProperties(savedProperties != nullptr ? *savedProperties : empty);
}

// Shut-down: the page and its shadow go, the document and its e-mail
// fields are emptied and the entity errors forgotten; the thread's settings
// stay for its other controls.
Pellora::~Pellora() {
  PelloraControlState& d = *impl_;
  d.picPage->hide();
  d.picPage->SetPicture(QImage());
  d.lnShadowRight->hide();
  d.lnShadowBottom->hide();
  ClearCurrentDocument(d.Document);
  ClearEmailFields(d.Document);
  ResetEntityErrorLog();
}

void Pellora::SetModalRunner(ModalRunner runner) {
  HostRunner().run = std::move(runner);
  varnel::SetModalRunner(HostRunner().run ? &HostRunner() : nullptr);
}

void Pellora::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  impl_->LayoutViewPort();
  SetPreviewZoom(impl_->ZoomIndex);
}

void Pellora::SetPreviewZoom(int32_t intSetZoomIndex) {
  RunStep("setting zoom for print preview", [&] { impl_->Zoom(intSetZoomIndex); });
}

void Pellora::cboZoom_Click() {
  RunStep("zooming print preview", [&] {
    const QVariant value = impl_->cboZoom->currentData();
    if (value.isValid()) impl_->Zoom(value.toInt());
  });
}

void Pellora::PL_SetZoom(int32_t enmZoomIndex) {
  Call([&] {
    if (impl_->HasDocument(true)) SetPreviewZoom(enmZoomIndex);
  });
}

void Pellora::PL_ZoomIn() {
  Call([&] {
    if (!impl_->HasDocument(true)) return;
    const int32_t next = NextZoomIndex(impl_->ZoomIndex, impl_->Document.Zoom, +1);
    if (next >= 0) SetPreviewZoom(next);
  });
}

void Pellora::PL_ZoomOut() {
  Call([&] {
    if (!impl_->HasDocument(true)) return;
    const int32_t next = NextZoomIndex(impl_->ZoomIndex, impl_->Document.Zoom, -1);
    if (next >= 0) SetPreviewZoom(next);
  });
}

void Pellora::PL_SetStartupView(int32_t intVerticalScrollAlignment, int32_t enumDefaultZoom,
                                int32_t enumMaxDefaultZoom) {
  Call([&] {
    impl_->VerticalScrollAlignment = intVerticalScrollAlignment;
    impl_->DefaultZoomIndex = enumDefaultZoom;
    if (enumMaxDefaultZoom == -1) return;
    const QSize inner = impl_->picViewPort->contentsRect().size();
    const double twips = impl_->TwipsPerPixel();
    const double widthFit =
        CheckedDivide(std::lround(0.95 * inner.width()) * twips, impl_->PageWidthTwips());
    const double heightFit =
        CheckedDivide(std::lround(0.95 * inner.height()) * twips, impl_->PageHeightTwips());
    auto factor = [&](int32_t index) {
      if (index >= idPLZoom25 && index <= idPLZoom1600) return ZoomTableFactor(index);
      if (index == idPLZoomPageWidth) return widthFit;
      if (index == idPLZoomWholePage) return heightFit;
      return 0.0;
    };
    if (factor(enumMaxDefaultZoom) < factor(enumDefaultZoom)) {
      impl_->DefaultZoomIndex = enumMaxDefaultZoom;
    }
  });
}

void Pellora::PL_UpdatePrintPreview(QWidget* lngParentHwnd) {
  RunStep("updating print preview", [&] {
    PelloraControlState& d = *impl_;
    d.picPage->hide();
    d.ParentHwnd = lngParentHwnd;
    PL_UpdateToolbar();
    if (d.HasDocument(false)) {
      d.DocumentBackup = d.Document;
      d.Paginate();
      for (int i = 0; i < d.cboZoom->count(); ++i) {
        if (d.cboZoom->itemData(i).toInt() == d.DefaultZoomIndex) d.cboZoom->setCurrentIndex(i);
      }
      d.Zoom(d.ZoomIndex);
      d.Document.ViewTarget = kTargetPreview;
      d.RenderCurrentPage();
      d.UpdatePageNavigation();
    }
    d.picPage->show();
    d.UpdatePageShadow();
  });
}

void Pellora::GoToPage(int32_t pageNumber) {
  Call([&] {
    PelloraControlState& d = *impl_;
    if (!d.HasDocument(false) || d.Document.PageCount < 1) return;
    d.Document.CurrentPage = std::clamp(pageNumber, 1, d.Document.PageCount) - 1;
    d.RenderCurrentPage();
    d.AlignPage();
    d.UpdatePageNavigation();
  });
}

double Pellora::PL_GetCellHeight(int32_t lngPageIndex, int32_t lngRowIndex,
                                 int32_t enmUnitsIndex) {
  return Call([&] {
    if (!impl_->HasDocument(false)) return 0.0;
    const PLPage& page = impl_->Document.Pages.at(lngPageIndex);
    if (lngRowIndex > page.RowCount - 1) return 0.0;
    return LengthInUnit(page.Rows.at(lngRowIndex).Height, enmUnitsIndex);
  });
}

double Pellora::PL_GetCellWidth(int32_t lngPageIndex, int32_t lngColumnIndex,
                                int32_t enmUnitsIndex) {
  return Call([&] {
    if (!impl_->HasDocument(false)) return 0.0;
    const PLPage& page = impl_->Document.Pages.at(lngPageIndex);
    if (lngColumnIndex > page.ColumnCount - 1) return 0.0;
    return LengthInUnit(page.Columns.at(lngColumnIndex).Width, enmUnitsIndex);
  });
}

double Pellora::PL_GetTextWidth(const std::string& strText, const PLFontGroup& fntFont,
                                int32_t enmUnitsIndex) {
  return Call([&] {
    if (!impl_->HasDocument(false)) return 0.0;
    PLFontGroup font = fntFont;
    return LengthInUnit(GetHimetricTextWidthFromPrinter(strText, font), enmUnitsIndex);
  });
}

void Pellora::PL_SetDocumentInfo(const std::string& strTitle, const std::string& strAuthor,
                                 const std::string& strSubject, const std::string& strCreator) {
  Call([&] { SetDocumentInfo(impl_->Document, strTitle, strSubject, strAuthor, strCreator); });
}

void Pellora::PL_CreateNewDocument(const PLPageLayoutGroup& udtPageLayout,
                                   const std::string& strTitle, const std::string& strSubject,
                                   const std::string& strAuthor, const std::string& strCreator) {
  Call([&] {
    impl_->Document.Initialized = kTrue;
    CreateNewDocument(impl_->Document, udtPageLayout.PaperOrientationIndex,
                      udtPageLayout.PaperSizeIndex, udtPageLayout.UnitsIndex,
                      udtPageLayout.MarginTop, udtPageLayout.MarginLeft,
                      udtPageLayout.MarginRight, udtPageLayout.MarginBottom, strTitle, strSubject,
                      strAuthor, strCreator);
    ViewerState().EmailMessagingIndex = udtPageLayout.MessagingIndex;
    ViewerState().EmailResolveName = udtPageLayout.ResolveName;
    impl_->PageLayout.MessagingIndex = udtPageLayout.MessagingIndex;
    impl_->PageLayout.ResolveName = udtPageLayout.ResolveName;
  });
}

void Pellora::PL_ClearCurrentDocument() {
  Call([&] {
    ClearCurrentDocument(impl_->Document);
    impl_->picPage->SetPicture(QImage());
  });
}

void Pellora::PL_AddBoxToPage(int32_t lngPageIndex, int32_t intStartRowIndex,
                              int32_t intStartColumnIndex, int32_t intEndRowIndex,
                              int32_t intEndColumnIndex, int32_t intThickness, bool blnBorderTop,
                              bool blnBorderLeft, bool blnBorderRight, bool blnBorderBottom,
                              int32_t lngColor, int32_t lngFillColor) {
  Call([&] {
    const int16_t startRow = Int16(intStartRowIndex);
    const int16_t startColumn = Int16(intStartColumnIndex);
    const int16_t endRow = Int16(intEndRowIndex);
    const int16_t endColumn = Int16(intEndColumnIndex);
    const int16_t thickness = Int16(intThickness);
    if (!impl_->HasDocument(false)) return;
    auto flag = [](bool border) { return border ? kTrue : kFalse; };
    AddBoxToPage(impl_->Document, lngPageIndex, startRow, startColumn, endRow, endColumn,
                 thickness, flag(blnBorderTop), flag(blnBorderLeft), flag(blnBorderRight),
                 flag(blnBorderBottom), lngColor, lngFillColor);
  });
}

void Pellora::PL_AddImageToPage(int32_t lngPageIndex, int32_t lngStartRowIndex,
                                int32_t lngStartColumnIndex, const std::string& strImagePath,
                                int32_t enmTextHorizontalJustify, int32_t lngColumnsToSpan,
                                double dblImageScale, int32_t blnFitScale) {
  Call([&] {
    const int16_t justify = Int16(enmTextHorizontalJustify);
    const int16_t fit = Int16(blnFitScale);
    if (!impl_->HasDocument(false)) return;
    AddImageToPage(impl_->Document, lngPageIndex, lngStartRowIndex, lngStartColumnIndex,
                   strImagePath, justify, lngColumnsToSpan, dblImageScale, fit);
  });
}

int32_t Pellora::PL_CreatePage(int32_t lngColumnCount) {
  return Call([&] {
    if (!impl_->HasDocument(true)) return 0;
    return CreatePage(impl_->Document, lngColumnCount);
  });
}

void Pellora::PL_AddTextArrayToPage(int32_t lngPageIndex, int32_t lngRowIndex,
                                    const std::vector<std::string>& strTextArray,
                                    const PLFontGroup& fntTextFont,
                                    int32_t enmTextHorizontalJustify,
                                    int32_t enmTextVerticalAlignment) {
  Call([&] {
    const int16_t justify = Int16(enmTextHorizontalJustify);
    const int16_t alignment = Int16(enmTextVerticalAlignment);
    if (!impl_->HasDocument(false)) return;
    AddTextArrayToPage(impl_->Document, lngPageIndex, lngRowIndex, strTextArray, fntTextFont,
                       justify, alignment);
  });
}

void Pellora::PL_AddTextToPage(int32_t lngPageIndex, int32_t lngRowIndex, int32_t lngColumnIndex,
                               const std::string& strText, const PLFontGroup& fntTextFont,
                               int32_t lngCellsToSpan, int32_t blnTextWrap,
                               int32_t enmTextHorizontalJustify,
                               int32_t enmTextVerticalAlignment) {
  Call([&] {
    const int16_t wrap = Int16(blnTextWrap);
    const int16_t justify = Int16(enmTextHorizontalJustify);
    const int16_t alignment = Int16(enmTextVerticalAlignment);
    if (!impl_->HasDocument(false)) return;
    AddTextToPage(impl_->Document, lngPageIndex, lngRowIndex, lngColumnIndex, strText,
                  fntTextFont, lngCellsToSpan, wrap, justify, alignment);
  });
}

int32_t Pellora::PL_AddRowToPage(int32_t lngPageIndex) {
  return Call([&] {
    if (!impl_->HasDocument(false)) return 0;
    return AddRowToPage(impl_->Document, lngPageIndex);
  });
}

void Pellora::PL_SetRowHeight(int32_t lngPageIndex, int32_t lngRowIndex, double dblRowHeight,
                              int32_t enmUnitsIndex) {
  Call([&] {
    SetRowHeight(impl_->Document, lngPageIndex, lngRowIndex, dblRowHeight, Int16(enmUnitsIndex));
  });
}

void Pellora::PL_FitRowHeightToAvailableSpace(int32_t lngPageIndex, int32_t lngRowIndex) {
  Call([&] { FitRowToAvailableSpace(impl_->Document, lngPageIndex, lngRowIndex); });
}

PLFontGroup Pellora::PL_CreateFontGroup(int32_t enmFont, int32_t enmPLFontsize,
                                        int32_t blnUnderline, int32_t blnBold, int32_t blnItalic,
                                        int32_t lngFontColor) {
  return Call([&] {
    return CreateFontGroup(Int16(enmFont), Int16(enmPLFontsize), Int16(blnUnderline),
                           Int16(blnBold), Int16(blnItalic), lngFontColor);
  });
}

PLFontGroup Pellora::PL_CreateFontGroupByHeight(int32_t enmFont, double dblFontHeight,
                                                int32_t intFontHeightUnits, int32_t blnUnderline,
                                                int32_t blnBold, int32_t blnItalic,
                                                int32_t lngFontColor) {
  return Call([&] {
    return CreateFontGroupByHeight(Int16(enmFont), dblFontHeight, Int16(intFontHeightUnits),
                                   Int16(blnUnderline), Int16(blnBold), Int16(blnItalic),
                                   lngFontColor);
  });
}

PLPageLayoutGroup Pellora::PL_CreatePageLayoutGroup(int32_t enmPaperOrientation,
                                                    int32_t enmPaperSize, int32_t enmMarginUnits,
                                                    double dblMarginTop, double dblMarginLeft,
                                                    double dblMarginRight,
                                                    double dblMarginBottom) {
  return Call([&] {
    Int16(enmPaperOrientation);
    Int16(enmPaperSize);
    Int16(enmMarginUnits);
    return CreatePageLayoutGroup(enmPaperOrientation, enmPaperSize, enmMarginUnits, dblMarginTop,
                                 dblMarginLeft, dblMarginRight, dblMarginBottom);
  });
}

namespace {
// Withdraws one format (1 to 4) or, for -1, all four from a command.
void DisableFormats(ExportCommand command, int32_t disabled, int32_t format) {
  auto& flags = ThreadExportSettings().Disabled[command];
  if (format == -1) flags.fill(disabled != 0);
  if (format >= 1 && format <= 4) flags[format - 1] = disabled != 0;
}
}  // namespace

void Pellora::PL_SetDefaultSaveAsDocument(int32_t enmMenuIndex) {
  Call([&] { ThreadExportSettings().DefaultFormat[kSaveAs] = Int16(enmMenuIndex); });
}
void Pellora::PL_SetDefaultSendToEmailDocument(int32_t enmMenuIndex) {
  Call([&] { ThreadExportSettings().DefaultFormat[kSendToEmail] = Int16(enmMenuIndex); });
}
void Pellora::PL_SetDefaultOpenWithDocument(int32_t enmMenuIndex) {
  Call([&] { ThreadExportSettings().DefaultFormat[kOpenWith] = Int16(enmMenuIndex); });
}
void Pellora::PL_SetDefaultCopyToClipboardDocument(int32_t enmMenuIndex) {
  Call([&] { ThreadExportSettings().DefaultFormat[kCopyTo] = Int16(enmMenuIndex); });
}
void Pellora::PL_SetDefaultDXFUnit(int32_t enmMenuIndex) {
  ThreadExportSettings().DefaultDXFUnit = enmMenuIndex == idPLUnitsTwip ? -1 : enmMenuIndex;
  DxfState().DefaultDXFUnit = ThreadExportSettings().DefaultDXFUnit;
}
void Pellora::PL_DisableLongMenuDescriptions() {
  ThreadExportSettings().DisableLongMenuDescriptions = true;
}
void Pellora::PL_DisableSaveAsMenu(int32_t blnDisabled, int32_t enmMenuIndex) {
  DisableFormats(kSaveAs, blnDisabled, enmMenuIndex);
}
void Pellora::PL_DisableSendToEmailMenu(int32_t blnDisabled, int32_t enmMenuIndex) {
  DisableFormats(kSendToEmail, blnDisabled, enmMenuIndex);
}
void Pellora::PL_DisableOpenWithMenu(int32_t blnDisabled, int32_t enmMenuIndex) {
  DisableFormats(kOpenWith, blnDisabled, enmMenuIndex);
}
void Pellora::PL_DisableCopyToClipboardMenu(int32_t blnDisabled, int32_t enmMenuIndex) {
  DisableFormats(kCopyTo, blnDisabled, enmMenuIndex);
}
void Pellora::PL_DisableZoomMenu(int32_t blnDisabled) { impl_->ZoomMenuDisabled = blnDisabled != 0; }
void Pellora::PL_DisableZoomToolbarMenu(int32_t blnDisabled) {
  impl_->zoomAction->setVisible(blnDisabled == 0);
}
void Pellora::PL_DisableFirstLastNavigation(int32_t blnDisabled) {
  ThreadExportSettings().DisableFirstLastNavigation = blnDisabled != 0;
}
void Pellora::PL_UpdateToolbar() {
  RunTrapped("updating toolbar", true, false, [&] {
    UpdateToolbar(impl_->Toolbar, ThreadExportSettings(), impl_->TwipsPerPixel());
    impl_->ShowToolbar();
  });
}
const PLToolbarModel& Pellora::ToolbarModel() const { return impl_->Toolbar; }
int32_t Pellora::DefaultSaveAs() const { return ThreadExportSettings().DefaultFormat[kSaveAs]; }
int32_t Pellora::DefaultOpenWith() const {
  return ThreadExportSettings().DefaultFormat[kOpenWith];
}
int32_t Pellora::DefaultSendToEmail() const {
  return ThreadExportSettings().DefaultFormat[kSendToEmail];
}
int32_t Pellora::DefaultCopyToClipboard() const {
  return ThreadExportSettings().DefaultFormat[kCopyTo];
}
int32_t Pellora::DefaultDXFUnit() const { return ThreadExportSettings().DefaultDXFUnit; }

PLDocument& Pellora::DocumentRecord() { return impl_->Document; }
PLViewSurfaces& Pellora::ViewSurfacesRecord() { return impl_->ViewSurfaces(); }
bool Pellora::HasDocument() const { return impl_->HasDocument(false); }

int32_t Pellora::PageCount() const { return impl_->Document.PageCount; }
int32_t Pellora::CurrentPage() const { return impl_->Document.CurrentPage; }
double Pellora::ZoomFactor() const { return impl_->Document.Zoom; }
int32_t Pellora::ZoomIndex() const { return impl_->ZoomIndex; }
int32_t Pellora::DefaultZoomIndex() const { return impl_->DefaultZoomIndex; }
int32_t Pellora::VerticalScrollAlignment() const { return impl_->VerticalScrollAlignment; }
QComboBox* Pellora::ZoomBox() const { return impl_->cboZoom; }
QScrollBar* Pellora::VerticalScrollBar() const { return impl_->vsbVertical; }
QScrollBar* Pellora::HorizontalScrollBar() const { return impl_->hsbHorizontal; }
QWidget* Pellora::PageWidget() const { return impl_->picPage; }
QWidget* Pellora::ViewPort() const { return impl_->picViewPort; }
QToolBar* Pellora::Toolbar() const { return impl_->toolbar; }
std::string Pellora::PageNavigationText() const {
  return impl_->txtPageCount->text().toStdString();
}

}  // namespace varnel
