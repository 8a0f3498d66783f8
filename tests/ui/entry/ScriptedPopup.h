// Plays the user in the pop-up list: records what is offered, then chooses
// the item with a given caption (or cancels when none is given or found).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/modMVControlsPopupList.h"
#include "platform/modMVControlsStatusBar.h"

namespace varnel::testing_entry {

class ScriptedPopup final : public IPopupListPresenter {
 public:
  explicit ScriptedPopup(std::string choose = {}) : choose_(std::move(choose)) {
    SetPopupListPresenter(this);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
  }
  ~ScriptedPopup() override {
    SetPopupListPresenter(nullptr);
    SetPanelPause(nullptr);
  }
  ScriptedPopup(const ScriptedPopup&) = delete;
  ScriptedPopup& operator=(const ScriptedPopup&) = delete;

  void Choose(std::string caption) { choose_ = std::move(caption); }
  PopupScreen Screen() override { return {}; }
  void ShowModal(PopupListWindow& window) override {
    ++shown;
    offered.clear();
    int32_t chosenRow = -1;
    for (int32_t r = 0; r < window.dtbList.RowCount(); ++r) {
      offered.push_back({window.dtbList.Cell(r, 0).Text(), window.dtbList.Cell(r, 1).Text()});
      if (!choose_.empty() && offered.back().Label == choose_) chosenRow = r;
    }
    if (chosenRow >= 0) {
      window.dtbList.CurCell().LetRow(chosenRow);
      window.PanelClick(2);  // OK
    } else {
      window.PanelClick(4);  // Cancel
    }
    if (window.CloseTimerRunning()) window.CloseTimerFired();
  }
  // The value text offered beside `caption`; "" when none.
  std::string ValueOf(const std::string& caption) const {
    for (const PopupListItem& item : offered)
      if (item.Label == caption) return item.Value;
    return {};
  }

  std::vector<PopupListItem> offered;
  int shown = 0;

 private:
  std::string choose_;
};

}  // namespace varnel::testing_entry
