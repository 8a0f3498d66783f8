// The propeller sizing window: the sizing table and the strip of Size,
// "Save report", OK, Cancel and Help, laid out as PropellerSizingWindow
// says. Installed as the propulsion prediction's sizing window, it shows
// itself modally (through the program's modal runner) on the object set the
// prediction hands it, with the Calculate's wait cursor lifted meanwhile.
#pragma once

#include <QDialog>

#include <vector>

#include "prediction/modMVPropellerSizingWindow.h"
#include "ui/entry/PropellerSizingWindow.h"

class QPushButton;

namespace varnel {

class GridView;

class frmPropellerSizing final : public QDialog {
  Q_OBJECT

 public:
  explicit frmPropellerSizing(PropellerSizingWindow& window, QWidget* parent = nullptr);
  ~frmPropellerSizing() override;

  GridView& Table() const { return *table_; }
  PropellerSizingWindow& Window() const { return window_; }
  // The button of panel `number`; nullptr for a spacer.
  QPushButton* PanelButton(int number) const;
  // The theme's shadow shapes the window holds (one, behind the table).
  int16_t ShadowCount() const { return shadowCount_; }

 public slots:
  void reject() override;
  void done(int result) override;

 private:
  void OnPanelClick(int number);

  PropellerSizingWindow& window_;
  GridView* table_;
  std::vector<QPushButton*> buttons_;
  int16_t shadowCount_ = 0;
};

// The window the propulsion prediction shows; the solver is RunPropellerSizing
// unless another is given.
class QtPropellerSizingWindow final : public IPropellerSizingWindow {
 public:
  explicit QtPropellerSizingWindow(PropellerSizingSolver solver = DefaultPropellerSizingSolver())
      : solver_(std::move(solver)) {}
  void ShowModal(ProjectObjects& objects) override;

 private:
  PropellerSizingSolver solver_;
};

}  // namespace varnel
