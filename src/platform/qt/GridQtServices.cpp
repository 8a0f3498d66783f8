#include "platform/qt/GridQtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>

#include "platform/qt/ScreenMetrics.h"

namespace varnel {

std::string QtClipboardText::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtClipboardText::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

GridScreenMetrics QtGridScreenMetrics() {
  GridScreenMetrics metrics;
  metrics.twipsPerPixelX = TwipsPerPixelX();
  metrics.twipsPerPixelY = TwipsPerPixelY();
  const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  metrics.verticalScrollWidth = scrollBar;
  metrics.horizontalScrollHeight = scrollBar;
  metrics.borderWidth = 1;
  metrics.borderHeight = 1;
  const int frame = QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  metrics.frameWidth = frame;
  metrics.frameHeight = frame;
  return metrics;
}

GridQtServices::GridQtServices()
    : previousMeasure_(CurrentGridTextMeasure()), previousMetrics_(CurrentGridScreenMetrics()) {
  SetClipboardTextService(&clipboard_);
  SetGridScreenMetrics(QtGridScreenMetrics());
  SetGridTextMeasure(&textMeasure_);
  SetPopupListPresenter(&popupList_);
}

GridQtServices::~GridQtServices() {
  SetPopupListPresenter(nullptr);
  SetGridTextMeasure(previousMeasure_);
  SetGridScreenMetrics(previousMetrics_);
  SetClipboardTextService(nullptr);
}

}  // namespace varnel
