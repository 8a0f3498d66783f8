#include "shell/MainWindowInterface.h"

namespace varnel {
namespace {

class NoMainWindow final : public IMainWindow {
 public:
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

 private:
  int32_t entryKind_ = kEntryCondition;
};

IMainWindow* gMainWindow = nullptr;

}  // namespace

void SetMainWindowInterface(IMainWindow* window) { gMainWindow = window; }

IMainWindow& MainWindowInterface() {
  static NoMainWindow none;
  return gMainWindow != nullptr ? *gMainWindow : none;
}

}  // namespace varnel
