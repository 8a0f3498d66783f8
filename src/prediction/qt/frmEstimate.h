// The estimate window: the methods table, the parameters table of the
// selected method's range check, the notes strip and the "A/B", OK, Cancel
// and Help buttons, laid out as EstimateWindow says. It closes itself on OK
// and Cancel; closing it any other way is a Cancel.
#pragma once

#include <QDialog>

#include <vector>

#include "prediction/modEstimateWindow.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace varnel {

class GridView;

class frmEstimate final : public QDialog {
  Q_OBJECT

 public:
  explicit frmEstimate(EstimateWindow& window, QWidget* parent = nullptr);
  ~frmEstimate() override;

  GridView& Methods() const { return *methods_; }
  GridView& Params() const { return *params_; }
  QLabel& Notes() const { return *notes_; }
  // The button of panel `number` (1 to 8); nullptr for a spacer.
  QPushButton* PanelButton(int number) const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnPanelClick(int number);
  // Buttons and notes follow the window's state.
  void SyncFromWindow();

  EstimateWindow& window_;
  GridView* methods_;
  GridView* params_;
  QLabel* notes_;
  std::vector<QPushButton*> buttons_;
  bool activated_ = false;
};

// Shows a loaded and filled estimate window modally (through the program's
// modal runner) and returns once it has closed; then EstimateDialogResult()
// and EstimateDialogValue() hold the outcome.
void ShowEstimateWindow(EstimateWindow& window, QWidget* parent = nullptr);

}  // namespace varnel
