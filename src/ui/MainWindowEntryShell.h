// The part of a mode window's entry-table shell that is the main window's:
// the edit caption and button, the ShowAsCoefs button, the Calculate image
// and the Sensitivity button and menu item, passed on to the installed
// main window. The window itself answers for its results table.
#pragma once

#include <string>

#include "prediction/modEstimate.h"
#include "shell/MainWindowInterface.h"
#include "ui/entry/EntryTableShell.h"

namespace varnel {

class MainWindowEntryShell : public IEntryTableShell {
 public:
  void SetEditCaption(const std::string& caption) override { MainWindowInterface().SetEditCaption(caption); }
  void PressEditButton(int32_t kind) override { MainWindowInterface().PressEditButton(kind); }
  void EnableShowAsCoefs() override { MainWindowInterface().SetShowAsCoefsButton(ShowAsCoefs(), true); }
  void SetCalculateImage(const std::string& key) override { MainWindowInterface().SetCalculateImage(key); }
  void EnableSensitivityButton(bool enabled) override {
    sensitivityButton_ = enabled;
    MainWindowInterface().SetSensitivityEnabled(sensitivityButton_, sensitivityMenu_);
  }
  void EnableSensitivityMenuItem(bool enabled) override {
    sensitivityMenu_ = enabled;
    MainWindowInterface().SetSensitivityEnabled(sensitivityButton_, sensitivityMenu_);
  }

 private:
  bool sensitivityButton_ = false;
  bool sensitivityMenu_ = false;
};

}  // namespace varnel
