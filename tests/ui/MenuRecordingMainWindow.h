// A main window for mode-window tests that records what the windows open of
// it (graph and task menus, the Single graph command) and ignores the rest.
// Installed for its lifetime.
#pragma once

#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/MainWindowInterface.h"

namespace varnel::test {

class MenuRecordingMainWindow final : public IMainWindow {
 public:
  MenuRecordingMainWindow() { SetMainWindowInterface(this); }
  ~MenuRecordingMainWindow() override { SetMainWindowInterface(nullptr); }
  MenuRecordingMainWindow(const MenuRecordingMainWindow&) = delete;
  MenuRecordingMainWindow& operator=(const MenuRecordingMainWindow&) = delete;

  std::vector<QPoint> graphMenus;
  std::vector<QPoint> taskMenus;
  int singleGraphCommands = 0;

  int32_t EntryDataType() const override { return entryKind_; }
  void SetEntryDataType(int32_t entryKind) override { entryKind_ = entryKind; }
  void SetEditCaption(const std::string&) override {}
  void PressEditButton(int32_t) override {}
  void SetShowAsCoefsButton(bool, bool) override {}
  void SetCalculateImage(const std::string&) override {}
  void SetSensitivityEnabled(bool, bool) override {}
  void SetEditResultsEnabled(bool) override {}
  int32_t CurrentMode() const override { return 0; }
  IModeWindow* ActiveModeWindow() override { return nullptr; }
  void ShowGraphPopupMenu(int32_t x, int32_t y) override { graphMenus.emplace_back(x, y); }
  void ShowTaskListPopupMenu(int32_t x, int32_t y) override { taskMenus.emplace_back(x, y); }
  void ShowSingleGraph() override { ++singleGraphCommands; }

 private:
  int32_t entryKind_ = 0;
};

}  // namespace varnel::test
