// The "Options" window's logic: one settings table (interface theme, the
// report settings with the default page layout and a user-defined page
// setup, the e-mail settings) above a strip of the buttons OK, Cancel and
// Help. OK writes the settings the window changed, so a setting another
// running copy of the program stored meanwhile stays, and has the program
// read its report settings again. frmOptions shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"
#include "viewer/PelloraTypes.h"

namespace varnel {

class ProjectLifeCycle;

// The report page setup as the options window reads and writes it (the
// Report key's page setup values with the two e-mail values). `save` writes
// the default layout's index with every value of the page it names, in one
// write (SaveStandardLayout). The defaults go through the settings store;
// the program may redirect them to the report builders' own routines.
struct OptionsPageSetupStore {
  std::function<PLPageLayoutGroup(int32_t messagingIndex, bool resolveName)> read;
  std::function<void(int16_t layoutIndex, const PLPageLayoutGroup& layout)> save;
};
void SetOptionsPageSetupStore(OptionsPageSetupStore store);  // empty members: the defaults
const OptionsPageSetupStore& OptionsPageSetup();

// The report viewer's page setup dialog, editing the layout in place (a
// viewer control of the window's own). None installed: "Edit..." does
// nothing.
using PageSetupLauncher = std::function<void(PLPageLayoutGroup& layout)>;
void SetPageSetupLauncher(PageSetupLauncher launcher);
const PageSetupLauncher& CurrentPageSetupLauncher();

class OptionsWindow final : private DataGridEvents {
 public:
  static constexpr int32_t kInnerWidth = 5700;
  static constexpr int32_t kPadHeight = 75;
  enum Row : int32_t {
    kRowInterface = 0, kRowTheme = 1, kRowReports = 2, kRowPreparedBy = 3, kRowSymbols = 4,
    kRowLayout = 5, kRowEmail = 6, kRowMessaging = 7, kRowResolveName = 8
  };

  // The window's load: reads the settings and fills the table.
  explicit OptionsWindow(ProjectLifeCycle& lifeCycle);
  ~OptionsWindow() override;
  OptionsWindow(const OptionsWindow&) = delete;
  OptionsWindow& operator=(const OptionsWindow&) = delete;

  DataGrid dtbEntryTable{"dtbEntryTable", 9, 3};
  StatusBarStrip stbSettings;

  void PanelClick(int32_t number);
  int32_t PanelNumber(const std::string& key) const;
  bool Unloaded() const { return unloaded_; }
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  int32_t ClientHeight() const;

  int32_t ThemeIndex() const { return themeIndex_; }
  int32_t LayoutIndex() const { return layoutIndex_; }
  const PLPageLayoutGroup& PageLayout() const { return pageLayout_; }
  const std::string& PreparedBy() const { return preparedBy_; }
  bool ShowSymbolsPage() const { return showSymbolsPage_; }
  int32_t MessagingIndex() const { return messagingIndex_; }
  bool ResolveName() const { return resolveName_; }

 private:
  void FillOptionsEntryTable();
  void RefreshOptionsRows();
  void SetOptionsListRows(int32_t row);
  void SetPreparedByRow();
  void SetPageSetupRow();
  void SetEmailMessagingRow();
  void Ok();
  void Unload();
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void CellChange(DataGrid& grid, int32_t row, int32_t column) override;
  void CellButtonClick(DataGrid& grid, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void LostFocus(DataGrid& grid) override;
  void MouseMove(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

  // The settings as the window read them: OK writes those that differ.
  struct AsRead {
    int32_t themeIndex = 0;
    int32_t layoutIndex = 0;
    PLPageLayoutGroup pageLayout;
    std::string preparedBy;  // "" for none
    bool showSymbolsPage = true;
    int32_t messagingIndex = 0;
    bool resolveName = false;
  };

  ProjectLifeCycle& lifeCycle_;
  AsRead asRead_;
  int32_t templateEnabled_ = 0;
  std::string templateFile_;
  int32_t themeIndex_ = 1;
  PLPageLayoutGroup pageLayout_;
  int32_t layoutIndex_ = 0;
  bool resolveName_ = false;
  int32_t messagingIndex_ = 0;
  std::string preparedBy_;
  bool showSymbolsPage_ = true;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
};

}  // namespace varnel
