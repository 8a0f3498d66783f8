// The vertical and angle reference windows: their table and the OK,
// Cancel and Help buttons, laid out as ReferenceWindowBase says. The window
// closes itself on OK and Cancel; closing it any other way is a Cancel.
#pragma once

#include <QDialog>

#include <vector>

#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/ReferenceWindows.h"

class QPushButton;
class QShowEvent;

namespace varnel {

class GridView;

class frmReference final : public QDialog {
  Q_OBJECT

 public:
  explicit frmReference(ReferenceWindowBase& window, QWidget* parent = nullptr);
  ~frmReference() override;

  GridView& Table() const { return *table_; }
  // The button of panel `number` (1 to 6); nullptr for a spacer.
  QPushButton* PanelButton(int number) const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ReferenceWindowBase& window_;
  GridView* table_;
  std::vector<QPushButton*> buttons_;
  bool activated_ = false;
};

// Shows a loaded window that has its data modally (through the program's
// modal runner); EstimateDialogResult() then holds the outcome.
void ShowReferenceWindow(ReferenceWindowBase& window, QWidget* parent = nullptr);

// The program's presenter of the entry tables' modal windows.
class QtEntryWindowPresenter final : public IEntryWindowPresenter {
 public:
  void ShowEstimate(EstimateWindow& window) override;
  void ShowVerticalReference(VerticalReferenceWindow& window) override;
  void ShowAngleReference(AngleReferenceWindow& window) override;
};

}  // namespace varnel
