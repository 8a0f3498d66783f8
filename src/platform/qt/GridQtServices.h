// The Qt side of the grids' services: the desktop clipboard, the screen's
// metrics, the measure of texts and the pop-up list window. The program makes one after its
// QApplication and keeps it for its whole run; it takes them out again
// when it goes.
#pragma once

#include "platform/DataGridClipboard.h"
#include "platform/qt/GridTextMeasure.h"
#include "platform/qt/frmMVControlsPopupList.h"

namespace varnel {

class QtClipboardText final : public IClipboardText {
 public:
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

// The screen metrics of the running desktop.
GridScreenMetrics QtGridScreenMetrics();

class GridQtServices {
 public:
  GridQtServices();
  ~GridQtServices();
  GridQtServices(const GridQtServices&) = delete;
  GridQtServices& operator=(const GridQtServices&) = delete;

 private:
  QtClipboardText clipboard_;
  QtGridTextMeasure textMeasure_;
  const IGridTextMeasure* previousMeasure_;
  PopupListPresenterQt popupList_;
  GridScreenMetrics previousMetrics_;
};

}  // namespace varnel
