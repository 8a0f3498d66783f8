// The report view of a mode window's results area: a viewer control over
// the graph area and the report control the report pages write through.
// Both mode windows make theirs here.
#pragma once

#include <memory>

class QWidget;

namespace varnel {

class IReportControl;
class Pellora;

class ModeReportArea {
 public:
  // The control is a hidden child of `graphArea`, its own save-as, e-mail,
  // open-with and copy menus and its first/last page navigation switched
  // off, its toolbar redrawn.
  explicit ModeReportArea(QWidget& graphArea);
  ~ModeReportArea();
  ModeReportArea(const ModeReportArea&) = delete;
  ModeReportArea& operator=(const ModeReportArea&) = delete;

  // MyReports as the report pages see it.
  IReportControl& Reports() { return *reports_; }
  Pellora& Control() { return *control_; }

  // Over the whole graph area, visible (the report view).
  void Show();
  // Hidden (the graph view).
  void Hide();

 private:
  QWidget& area_;
  Pellora* control_;  // owned by the graph area
  std::unique_ptr<IReportControl> reports_;
};

}  // namespace varnel
