// The window of the pop-up preset list: the list table, a shadow strip and
// the OK / Cancel button strip, placed and sized as PopupListWindow says.
// PopupListPresenterQt shows it modally through the modal runner.
#pragma once

#include <QDialog>
#include <QTimer>

#include <vector>

#include "platform/modMVControlsPopupList.h"

class QPushButton;

namespace varnel {

class GridView;

class frmMVControlsPopupList final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMVControlsPopupList(PopupListWindow& window, QWidget* parent = nullptr);
  ~frmMVControlsPopupList() override;

  GridView& List() const { return *list_; }
  // The button of panel `number` (1 to 4); nullptr for a spacer.
  QPushButton* PanelButton(int number) const;

 public slots:
  void reject() override;

 private:
  void OnPanelClick(int number);
  void OnCloseTimer();

  PopupListWindow& window_;
  GridView* list_;
  std::vector<QPushButton*> buttons_;
  QTimer closeTimer_;
};

class PopupListPresenterQt final : public IPopupListPresenter {
 public:
  PopupScreen Screen() override;
  void ShowModal(PopupListWindow& window) override;
};

}  // namespace varnel
