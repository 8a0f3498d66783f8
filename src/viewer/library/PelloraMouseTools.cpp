// The mouse on the page picture: a right click opens the zoom menu, a
// rectangle drawn with the zoom window tool (Shift + right button, the
// menu's "Zoom window" or PL_ZoomWindowTool) zooms onto it, and dragging
// with the left button pans the page through the scroll bars.
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <cmath>

#include "viewer/ViewerUtil.h"
#include "viewer/library/MemberCall.h"
#include "viewer/library/PelloraState.h"
#include "viewer/library/PreviewGeometry.h"
#include "viewer/library/PreviewPage.h"

namespace varnel {
namespace {

constexpr double kMaximumZoom = 16;

void SetPointer(Qt::CursorShape shape) {
  QGuiApplication::restoreOverrideCursor();
  if (shape != Qt::ArrowCursor) QGuiApplication::setOverrideCursor(QCursor(shape));
}

// A new scroll value from a drag, held within the bar.
int Clamped(const QScrollBar* bar, double value) {
  if (value > bar->maximum()) return bar->maximum();
  if (value < bar->minimum()) return bar->minimum();
  return static_cast<int>(RoundEven(value));
}

}  // namespace

void PelloraControlState::InstallMouseTools() {
  shpZoomBox = new QRubberBand(QRubberBand::Rectangle, picPage);
  shpZoomBox->setObjectName("shpZoomBox");
  shpZoomBox->hide();
  mnuZoom = new QMenu("ZoomMenu", &self);
  mnuZoom->setObjectName("mnuZoom");
  const std::pair<const char*, int> levels[] = {
      {"25%", idPLZoom25},   {"50%", idPLZoom50},   {"75%", idPLZoom75},
      {"100%", idPLZoom100}, {"150%", idPLZoom150}, {"200%", idPLZoom200},
      {"400%", idPLZoom400}, {"800%", idPLZoom800}, {"1600%", idPLZoom1600}};
  for (const auto& level : levels) {
    const int index = level.second;
    QAction* item = mnuZoom->addAction(level.first);
    item->setObjectName(QString("mnuZoom") + QString(level.first).chopped(1));
    QObject::connect(item, &QAction::triggered, &self, [this, index] { self.SetPreviewZoom(index); });
  }
  mnuZoom->addSeparator();
  QAction* window = mnuZoom->addAction("Zoom window");
  window->setObjectName("mnuZoomWindow");
  QObject::connect(window, &QAction::triggered, &self, [this] {
    ZoomWindowActive = true;
    SetPointer(Qt::CrossCursor);
  });
  const std::pair<const char*, int> fits[] = {{"Page width", idPLZoomPageWidth},
                                              {"Whole page", idPLZoomWholePage}};
  for (const auto& fit : fits) {
    const int index = fit.second;
    QAction* item = mnuZoom->addAction(fit.first);
    item->setObjectName(index == idPLZoomPageWidth ? "mnuZoomPageWidth" : "mnuZoomWholePage");
    QObject::connect(item, &QAction::triggered, &self,
                     [this, index] { cboZoom->setCurrentIndex(cboZoom->findData(index)); });
  }
  picPage->MousePressed = [this](QMouseEvent* event) {
    MouseDown(event->button(), event->modifiers(), PageUnits(event->position().toPoint()));
  };
  picPage->MouseMoved = [this](QMouseEvent* event) {
    MouseMove(PageUnits(event->position().toPoint()));
  };
  picPage->MouseReleased = [this](QMouseEvent* event) {
    MouseUp(PageUnits(event->position().toPoint()));
  };
}

// A pixel of the page picture in document units from the page's corner.
QPointF PelloraControlState::PageUnits(QPoint pixel) const {
  const double w = std::max(1, picPage->width());
  const double h = std::max(1, picPage->height());
  return {pixel.x() * Document.PageWidth / w, pixel.y() * Document.PageHeight / h};
}

void PelloraControlState::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                    QPointF at) {
  MouseDownX = at.x();
  MouseDownY = at.y();
  const Qt::KeyboardModifiers keys =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  auto beginZoomBox = [&] {
    ZoomBoxStartX = at.x();
    ZoomBoxStartY = at.y();
    const QPoint corner(static_cast<int>(at.x() * picPage->width() / Document.PageWidth),
                        static_cast<int>(at.y() * picPage->height() / Document.PageHeight));
    shpZoomBox->setGeometry(QRect(corner, QSize(1, 1)));
    shpZoomBox->show();
    shpZoomBox->raise();
  };
  if (button == Qt::LeftButton) {
    if (!ZoomWindowActive) {
      PanActive = true;
      SetPointer(Qt::SizeAllCursor);
    } else {
      beginZoomBox();
    }
  } else if (button == Qt::RightButton && keys == Qt::NoModifier) {
    if (!ZoomMenuDisabled) mnuZoom->popup(QCursor::pos());
  } else if (button == Qt::RightButton && keys == Qt::ShiftModifier) {
    SetPointer(Qt::CrossCursor);
    ZoomWindowActive = true;
    beginZoomBox();
  }
}

void PelloraControlState::MouseMove(QPointF at) {
  if (PanActive) {
    const double twips = TwipsPerPixel();
    if (hsbHorizontal->isEnabled()) {
      const double value = (MouseDownX - at.x()) / Units().UnitsPerTwip /
                               (picPage->width() * twips) * kScrollMaximum +
                           hsbHorizontal->value();
      hsbHorizontal->setValue(Clamped(hsbHorizontal, value));
    }
    if (vsbVertical->isEnabled()) {
      const double value = (MouseDownY - at.y()) / Units().UnitsPerTwip /
                               (picPage->height() * twips) * kScrollMaximum +
                           vsbVertical->value();
      vsbVertical->setValue(Clamped(vsbVertical, value));
    }
  }
  if (ZoomWindowActive) {
    const double toPixelsX = picPage->width() / std::max(1.0, Document.PageWidth);
    const double toPixelsY = picPage->height() / std::max(1.0, Document.PageHeight);
    const QRectF box(QPointF(std::min(ZoomBoxStartX, at.x()), std::min(ZoomBoxStartY, at.y())),
                     QSizeF(std::abs(at.x() - ZoomBoxStartX), std::abs(at.y() - ZoomBoxStartY)));
    shpZoomBox->setGeometry(QRect(QPoint(static_cast<int>(box.left() * toPixelsX),
                                         static_cast<int>(box.top() * toPixelsY)),
                                  QSize(std::max(1, static_cast<int>(box.width() * toPixelsX)),
                                        std::max(1, static_cast<int>(box.height() * toPixelsY)))));
  }
}

void PelloraControlState::MouseUp(QPointF at) {
  PanActive = false;
  SetPointer(Qt::ArrowCursor);
  if (!ZoomWindowActive) return;
  ApplyZoomWindow(at.x(), at.y());
}

// Zooms so the rectangle from the zoom box's start to (x, y) fills the
// page's width or height at 100 % (at most 16 times) and centres it.
void PelloraControlState::ApplyZoomWindow(double x, double y) {
  const double W = Document.PageWidth;
  const double H = Document.PageHeight;
  ZoomWindowActive = false;
  shpZoomBox->hide();
  if (W <= 0 || H <= 0) return;  // no page to zoom onto
  picPage->hide();
  if (static_cast<float>(x) == static_cast<float>(ZoomBoxStartX)) x = ZoomBoxStartX - 1;
  if (static_cast<float>(y) == static_cast<float>(ZoomBoxStartY)) y = ZoomBoxStartY - 1;
  const double fx = std::abs(x - ZoomBoxStartX) / W;
  const double fy = std::abs(y - ZoomBoxStartY) / H;
  const double factor = std::min(1 / fy >= 1 / fx ? 1 / fx : 1 / fy, kMaximumZoom);
  Document.Zoom = factor;
  const double cx = ((x + ZoomBoxStartX) / 2) / W;
  const double cy = ((y + ZoomBoxStartY) / 2) / H;
  const double twips = TwipsPerPixel();
  const double pageW = W / Units().UnitsPerTwip * factor;
  const double pageH = H / Units().UnitsPerTwip * factor;
  picPage->resize(static_cast<int>(std::lround(pageW / twips)),
                  static_cast<int>(std::lround(pageH / twips)));
  const double viewW = picViewPort->width() * twips;
  const double viewH = picViewPort->height() * twips;
  // The scroll values that put the rectangle's centre in the middle of the
  // viewport; the middle value where the page exactly fills it.
  auto centred = [](double view, double page, double part) {
    const double divisor = view - page - 2.0 * kPageGapTwips;
    if (divisor == 0) return static_cast<double>(kScrollMaximum / 2);
    return std::nearbyint((view / 2 - page * part - kPageGapTwips) * kScrollMaximum / divisor);
  };
  double h = centred(viewW, pageW, cx);
  double v = centred(viewH, pageH, cy);
  h = std::clamp(h, double(hsbHorizontal->minimum()), double(hsbHorizontal->maximum()));
  v = std::clamp(v, double(vsbVertical->minimum()), double(vsbVertical->maximum()));
  {
    const QSignalBlocker quietAcross(hsbHorizontal);
    const QSignalBlocker quietDown(vsbVertical);
    hsbHorizontal->setValue(static_cast<int>(h));
    vsbVertical->setValue(static_cast<int>(v));
  }
  RenderCurrentPage();
  picPage->show();
  PlacePage();
  const QSignalBlocker quiet(cboZoom);
  cboZoom->setCurrentIndex(-1);
  cboZoom->setEditText(QString::number(std::lround(factor * 100)) + "%");
}

void Pellora::PL_ZoomWindowTool() {
  Call([&] {
    if (!impl_->HasDocument(true)) return;
    impl_->ZoomWindowActive = true;
    QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  });
}

QMenu* Pellora::ZoomMenu() const { return impl_->mnuZoom; }

}  // namespace varnel
