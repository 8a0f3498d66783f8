// Esc is Cancel in the windows of grid tables, as the window's own Cancel
// button has it (its questions included). A table that is editing a cell
// takes Esc for itself, so the first Esc ends the edit and the next one
// cancels the window.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QDialog;
class QPushButton;

namespace varnel {

class GridView;

class EscapeIsCancel final : public QObject {
 public:
  // Watches `window` (a child of it, deleted with it); Esc runs `cancel`.
  EscapeIsCancel(QDialog& window, std::function<void()> cancel);
  // Esc in `table` while none of its cells is being edited is Cancel too.
  void Watch(GridView& table);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QDialog& window_;
  std::function<void()> cancel_;
  std::vector<GridView*> tables_;
};

// Clicks `cancel` when it is there and enabled; otherwise rejects `window`.
void ClickCancel(QDialog& window, QPushButton* cancel);

}  // namespace varnel
