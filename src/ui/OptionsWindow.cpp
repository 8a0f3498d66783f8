#include "ui/OptionsWindow.h"

#include "core/ErrorTrap.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramHelp.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "platform/SettingsRoom.h"
#include "platform/SettingsStore.h"
#include "platform/modMVDataTable.h"
#include "platform/modMVEmailClient.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/DialogTables.h"

namespace varnel {
namespace {

constexpr const char* kThemeNames[] = {"Silver", "Sky", "Forest"};
constexpr const char* kSymbolsChoices[] = {"Show", "Omit"};
constexpr const char* kLayoutChoices[] = {"Letter/Portrait", "A4/Portrait", "User defined"};
constexpr const char* kMessagingChoices[] = {"MAPI/Control", "MAPI/Direct", "MAPI/CDO"};
constexpr const char* kOnOffChoices[] = {"On", "Off"};

const char* Label(const char* const* labels, int32_t count, int32_t index) {
  return index >= 0 && index < count ? labels[index] : "";
}

PLPageLayoutGroup ReadStoredPageSetup(int32_t messagingIndex, bool resolveName) {
  const PageSetupValues values = ReadPageSetupValues(1);
  PLPageLayoutGroup layout;
  layout.UnitsIndex = values.unitsIndex;
  layout.MarginTop = values.marginTop;
  layout.MarginBottom = values.marginBottom;
  layout.MarginLeft = values.marginLeft;
  layout.MarginRight = values.marginRight;
  layout.PaperSizeIndex = values.paperSizeIndex;
  layout.PaperOrientationIndex = values.paperOrientationIndex;
  layout.MessagingIndex = static_cast<int16_t>(messagingIndex);
  layout.ResolveName = resolveName ? -1 : 0;
  return layout;
}

PageSetupValues StoredValues(const PLPageLayoutGroup& layout) {
  PageSetupValues values;
  values.unitsIndex = layout.UnitsIndex;
  values.marginTop = layout.MarginTop;
  values.marginBottom = layout.MarginBottom;
  values.marginLeft = layout.MarginLeft;
  values.marginRight = layout.MarginRight;
  values.paperSizeIndex = layout.PaperSizeIndex;
  values.paperOrientationIndex = layout.PaperOrientationIndex;
  return values;
}

void SaveStoredPageSetup(int16_t layoutIndex, const PLPageLayoutGroup& layout) {
  SaveStandardLayout(layoutIndex, StoredValues(layout));
}

std::string WithoutPlaceholder(const std::string& preparedBy) {
  return preparedBy == kPreparedByPlaceholder ? std::string() : preparedBy;
}

OptionsPageSetupStore& Store() {
  static OptionsPageSetupStore store{ReadStoredPageSetup, SaveStoredPageSetup};
  return store;
}

PageSetupLauncher& Launcher() {
  static PageSetupLauncher launcher;
  return launcher;
}

}  // namespace

void SetOptionsPageSetupStore(OptionsPageSetupStore store) {
  Store().read = store.read ? std::move(store.read) : ReadStoredPageSetup;
  Store().save = store.save ? std::move(store.save) : SaveStoredPageSetup;
}

const OptionsPageSetupStore& OptionsPageSetup() { return Store(); }

void SetPageSetupLauncher(PageSetupLauncher launcher) { Launcher() = std::move(launcher); }

const PageSetupLauncher& CurrentPageSetupLauncher() { return Launcher(); }

OptionsWindow::OptionsWindow(ProjectLifeCycle& lifeCycle) : lifeCycle_(lifeCycle) {
  templateEnabled_ = ReadTemplateEnabledSetting() ? 1 : 0;
  templateFile_ = ReadTemplateFileSetting();
  themeIndex_ = ReadThemeIndexSetting(static_cast<int16_t>(CurrentThemeIndex()));
  asRead_.themeIndex = themeIndex_;
  if (themeIndex_ >= 3) themeIndex_ = 1;
  GetEmailSettings(ProgramSettingsKey("Email"), messagingIndex_, resolveName_);
  asRead_.messagingIndex = messagingIndex_;
  asRead_.resolveName = resolveName_;
  pageLayout_ = Store().read(messagingIndex_, resolveName_);
  asRead_.pageLayout = pageLayout_;
  layoutIndex_ = ReadStandardLayoutIndexSetting();
  asRead_.layoutIndex = layoutIndex_;
  SetPageSetupRow();
  preparedBy_ = ReadPreparedBySetting();
  asRead_.preparedBy = WithoutPlaceholder(preparedBy_);
  showSymbolsPage_ = ReadShowSymbolsValuesPageSetting();
  asRead_.showSymbolsPage = showSymbolsPage_;

  const InterfaceThemeState& theme = InterfaceTheme();
  stbSettings.panels = {{"Spacer1", "", false, kBevelNone, 1920},
                        {"OK", "OK", true, kBevelRaised, 1200},
                        {"Cancel", "Cancel", true, kBevelRaised, 1200},
                        {"Help", "Help", true, kBevelRaised, 1200}};
  stbSettings.FontName = theme.interfaceFontName;
  stbSettings.FontSize = theme.interfaceFontSize;
  dtbEntryTable.LetHelpContextID(1335);
  dtbEntryTable.LetHeadingsVisible(false);
  dtbEntryTable.LetWidth(kInnerWidth - 2 * 120);
  dtbEntryTable.Column(0).LetWidth(1800);
  dtbEntryTable.Column(0).LetFitsText(true);
  dtbEntryTable.Column(1).LetWidth(2460);
  dtbEntryTable.Column(2).LetWidth(kInnerWidth - 2 * 120 - 1800 - 2460 - 60);
  SetDialogTableAppearance(dtbEntryTable, theme.windowBackColor);
  dtbEntryTable.AddEvents(this);
  RunStep("filling settings entry table", [&] { FillOptionsEntryTable(); });
  FitDialogTable(dtbEntryTable, true);
}

OptionsWindow::~OptionsWindow() { dtbEntryTable.RemoveEvents(this); }

int32_t OptionsWindow::ClientHeight() const {
  return dtbEntryTable.Height() + 2 * 120 + 2 * kPadHeight + stbSettings.Height;
}

void OptionsWindow::FillOptionsEntryTable() {
  WriteGroupRow(dtbEntryTable, kRowInterface, "Interface");
  WriteGroupRow(dtbEntryTable, kRowReports, "Reports");
  WriteGroupRow(dtbEntryTable, kRowEmail, "Email");
  RefreshOptionsRows();
  dtbEntryTable.CurCell().LetRow(kRowTheme);
  dtbEntryTable.CurCell().LetColumn(1);
}

void OptionsWindow::RefreshOptionsRows() {
  SetOptionsListRows(kRowTheme);
  SetPreparedByRow();
  SetOptionsListRows(kRowSymbols);
  SetOptionsListRows(kRowLayout);
  SetOptionsListRows(kRowMessaging);
  WriteValueCell(dtbEntryTable, kRowMessaging, 2, "Find:", "...", 0);
  SetOptionsListRows(kRowResolveName);
  // Caption cells of the rows without a third column.
  for (const int32_t row : {kRowTheme, kRowPreparedBy, kRowSymbols, kRowResolveName}) {
    WriteValueCell(dtbEntryTable, row, 2, "", "", 1);
    dtbEntryTable.Cell(row, 2).LetBackColor(InterfaceTheme().windowBackColor);
  }
}

void OptionsWindow::SetOptionsListRows(int32_t row) {
  switch (row) {
    case kRowTheme:
      WriteCaptionCell(dtbEntryTable, row, "Theme:");
      WriteValueCell(dtbEntryTable, row, 1, Label(kThemeNames, 3, themeIndex_), JoinChoices(kThemeNames, 3), 0);
      break;
    case kRowSymbols:
      WriteCaptionCell(dtbEntryTable, row, "Symbols page:");
      WriteValueCell(dtbEntryTable, row, 1, showSymbolsPage_ ? "Show" : "Omit", JoinChoices(kSymbolsChoices, 2), 0);
      break;
    case kRowLayout:
      WriteCaptionCell(dtbEntryTable, row, "Default layout:");
      WriteValueCell(dtbEntryTable, row, 1, Label(kLayoutChoices, 3, layoutIndex_), JoinChoices(kLayoutChoices, 3),
                     0);
      SetPageSetupRow();
      break;
    case kRowMessaging:
      WriteCaptionCell(dtbEntryTable, row, "Messaging:");
      WriteValueCell(dtbEntryTable, row, 1, Label(kMessagingChoices, 3, messagingIndex_),
                     JoinChoices(kMessagingChoices, 3), 0);
      break;
    case kRowResolveName:
      WriteCaptionCell(dtbEntryTable, row, "Resolve name:");
      WriteValueCell(dtbEntryTable, row, 1, resolveName_ ? "On" : "Off", JoinChoices(kOnOffChoices, 2), 0);
      SetEmailMessagingRow();
      break;
    default:
      break;
  }
}

void OptionsWindow::SetPreparedByRow() {
  WriteCaptionCell(dtbEntryTable, kRowPreparedBy, "Prepared by:");
  WriteValueCell(dtbEntryTable, kRowPreparedBy, 1, preparedBy_, "", 0);
}

void OptionsWindow::SetPageSetupRow() {
  if (layoutIndex_ == 0 || layoutIndex_ == 1) {
    const bool letter = layoutIndex_ == 0;
    pageLayout_.UnitsIndex = letter ? 5 : 7;
    pageLayout_.MarginTop = letter ? 0.5 : 1.25;
    pageLayout_.MarginBottom = letter ? 0.5 : 1.25;
    pageLayout_.MarginLeft = letter ? 1.0 : 2.5;
    pageLayout_.MarginRight = letter ? 0.5 : 1.25;
    pageLayout_.PaperSizeIndex = letter ? 1 : 9;
    pageLayout_.PaperOrientationIndex = 1;
    if (dtbEntryTable.RowCount() > kRowLayout) {
      WriteValueCell(dtbEntryTable, kRowLayout, 2, "", "", 1);
      dtbEntryTable.Cell(kRowLayout, 2).LetBackColor(InterfaceTheme().windowBackColor);
    }
  } else if (dtbEntryTable.RowCount() > kRowLayout) {
    WriteValueCell(dtbEntryTable, kRowLayout, 2, "Edit...", "...", 0);
  }
}

void OptionsWindow::SetEmailMessagingRow() {
  dtbEntryTable.Cell(kRowMessaging, 1).LetText(Label(kMessagingChoices, 3, messagingIndex_));
  dtbEntryTable.Cell(kRowResolveName, 1).LetText(resolveName_ ? "On" : "Off");
}

int32_t OptionsWindow::PanelNumber(const std::string& key) const { return PanelNumberOfKey(stbSettings, key); }

void OptionsWindow::PanelClick(int32_t number) {
  dtbEntryTable.CurCell().EndEdit();
  StatusBarPanel& panel = stbSettings.Panel(number);
  if (panel.Enabled) AnimateStatusBarPanelClick(panel);
  if (panel.Key == "OK") {
    Ok();
  } else if (panel.Key == "Cancel") {
    Unload();
  } else if (panel.Key == "Help") {
    ShowHelpTopic(1335);
  }
}

void OptionsWindow::Ok() {
  lifeCycle_.SetTemplateEnabled(templateEnabled_);
  lifeCycle_.SetTemplateFile(templateFile_);
  SetCurrentThemeIndex(themeIndex_);
  // Only what differs from what the window read is written: the settings
  // file is shared with every running copy of the program. What the user
  // typed leaves the room the program's own later writes need.
  FileWriteWatch watch;
  const SettingsRoomKept room;
  if (themeIndex_ != asRead_.themeIndex) SaveThemeIndexSetting(static_cast<int16_t>(themeIndex_));
  preparedBy_ = WithoutPlaceholder(preparedBy_);
  if (messagingIndex_ != asRead_.messagingIndex || resolveName_ != asRead_.resolveName)
    SaveEmailSettings(ProgramSettingsKey("Email"), messagingIndex_, resolveName_);
  if (preparedBy_ != asRead_.preparedBy) SavePreparedBySetting(preparedBy_);
  if (showSymbolsPage_ != asRead_.showSymbolsPage) SaveShowSymbolsValuesPageSetting(showSymbolsPage_);
  pageLayout_.MessagingIndex = static_cast<int16_t>(messagingIndex_);
  pageLayout_.ResolveName = resolveName_ ? -1 : 0;
  // The layout and the page it names go together, or not at all.
  if (layoutIndex_ != asRead_.layoutIndex || StoredValues(pageLayout_) != StoredValues(asRead_.pageLayout))
    Store().save(static_cast<int16_t>(layoutIndex_), pageLayout_);
  if (watch.Failed()) {
    ShowMessage("File Write Error",
                "The options could not be stored in the settings file:\r\n" + ProgramSettingsFilePath() + "\r\n\r\n" +
                    watch.Reason() + " They will not be there when the program starts again.",
                MessageButtons::Ok, MessageIcon::Exclamation);
  }
  SetQueryReportSettings();
  Unload();
}

void OptionsWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void OptionsWindow::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool&) {
  RunStep("processing settings table list selection", [&] {
    switch (grid.CurCell().Row()) {
      case kRowTheme:
        themeIndex_ = index;
        LoadInterfaceTheme(index);
        break;
      case kRowSymbols:
        showSymbolsPage_ = index == 0;
        break;
      case kRowLayout:
        layoutIndex_ = index;
        SetPageSetupRow();
        break;
      case kRowMessaging:
        messagingIndex_ = index;
        SetEmailMessagingRow();
        break;
      case kRowResolveName:
        resolveName_ = index == 0;
        SetEmailMessagingRow();
        break;
      default:
        break;
    }
  });
}

void OptionsWindow::EndEdit(DataGrid& grid, int32_t row, int32_t column, bool&) {
  RunStep("processing settings table end edit", [&] {
    if (row == kRowPreparedBy) preparedBy_ = grid.Cell(row, column).Text();
  });
}

// A paste writes the cell without an edit; the name follows it all the same.
void OptionsWindow::CellChange(DataGrid& grid, int32_t row, int32_t column) {
  if (row == kRowPreparedBy && column == 1) preparedBy_ = grid.Cell(row, column).Text();
}

void OptionsWindow::CellButtonClick(DataGrid&, int32_t row, int32_t) {
  RunStep("processing settings table cell button", [&] {
    if (row == kRowLayout) {
      if (Launcher()) Launcher()(pageLayout_);
    } else if (row == kRowMessaging) {
      std::string clientName;
      if (RecommendEmailSettings(clientName, messagingIndex_, resolveName_) == MessageAnswer::Yes) {
        SetEmailMessagingRow();
      }
    }
  });
}

// The table holds no number: the name is the one text typed; the lists and
// buttons take no key, and the group headings are locked.
void OptionsWindow::KeyPress(DataGrid& grid, int16_t& key) {
  const int32_t row = grid.CurCell().Row();
  if (row == kRowTheme || row == kRowSymbols || row == kRowLayout || row == kRowMessaging ||
      row == kRowResolveName)
    key = 0;
}

void OptionsWindow::EditKeyPress(DataGrid& grid, int16_t& key) {
  const int32_t row = grid.CurCell().Row();
  if (row != kRowPreparedBy) key = 0;
}

void OptionsWindow::Paste(DataGrid& grid, bool& cancel) { PasteFirstFieldOnly(grid, cancel); }

void OptionsWindow::LostFocus(DataGrid& grid) { grid.CurCell().EndEdit(); }

void OptionsWindow::MouseMove(DataGrid& grid, int16_t, int16_t, float x, float y) {
  const GridHit hit = grid.HitTest(x, y);
  const bool onName = hit.area == GridArea::Cell && hit.row == kRowPreparedBy && hit.column == 1;
  grid.LetToolTipText(onName ? grid.Cell(kRowPreparedBy, 1).Text() : "");
}

void OptionsWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

}  // namespace varnel
