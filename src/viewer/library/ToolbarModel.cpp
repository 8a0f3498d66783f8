#include "viewer/library/ToolbarModel.h"

#include <cmath>
#include <string>

namespace varnel {
namespace {

constexpr double kPlainWidth = 345;     // 23 pixels
constexpr double kDropDownWidth = 540;  // with its arrow
constexpr double kSeparatorWidth = 120;

using Texts = std::array<const char*, 5>;  // tool tip, then items 1 to 4

// The typing of the long texts is the toolbar's own.
constexpr std::array<Texts, 4> kLongTexts = {{
    {"Save as PDF (Adobe Portable Document)", "Save as PDF (Adobe Portable Document)",
     "Save as CSV (Comma Delimited)", "Save as RTF (Rich Text Format)",
     "Save as DXF (Drawing eXchange Format)"},
    {"Open PDF with Reader (Adobe Portable Document)",
     "Open PDF with Reader (Adobe Portable Document)",
     "Open CSV with Spreadsheet (Comma Delimited)",
     "Open RTF with Word processor (Rich Text Format)",
     "Open DXF with CAD (Drawing eXchange Format)"},
    {"Send PDF to Email (Adobe Portable Document)", "Send PDF to Email (Adobe Portable Document)",
     "Send CSV to Email (Comma Delimited)", "Send RTF to Email (Rich Text Format)",
     "Send DXF to Email (Drawing eXchange Format)"},
    {"Copy CSV to Clipboard (Comma Delimited)", "Copy PDF to Clipboard (Adobe Portable Document)",
     "Copy CSV to Clipboard (Comma Delimited)", "Copy RTF to Clipboard (Rich Text Format)",
     "Copy DXF to Clipboard (Drawing eXchange Format)"},
}};
constexpr std::array<Texts, 4> kShortTexts = {{
    {"Save as PDF", "Save as PDF", "Save as CSV", "Save as RTF", "Save as DXF"},
    {"Open PDF with Reader", "Open PDF with Reader", "Open CSV with Spreadsheet",
     "Open RTF with Word processor", "Open DXF with CAD"},
    {"Send PDF to Email", "Send PDF to Email", "Send CSV to Email", "Send RTF to Email",
     "Send DXF to Email"},
    {"Copy CSV to Clipboard", "Copy PDF to Clipboard", "Copy CSV to Clipboard",
     "Copy RTF to Clipboard", "Copy DXF to Clipboard"},
}};
// The texts as the control starts, before the first update.
constexpr std::array<Texts, 4> kStartTexts = {{
    kLongTexts[0],
    {"Open PDF with Reader (Adobe Portable Document)",
     "Open PDF with Reader (Adobe Portable Document)",
     "Open CSV with Spreadsheet (Comma Delimeted)",
     "Open RTF with Word processor (Rich Text Format)",
     "Open DXF with CAD (Drawing eXchange Format)"},
    {"Send PDF to Email (Adobe Portable Document)", "Send PDF to Email (Adobe Portable Document)",
     "Send CSV to Email (Comma Delimited)", "Send RTF to Email (Rich Text Format)",
     "Send DXF to Email (Drawing Exchange Format)"},
    {"Copy CSV to Clipboard (Comma Delimeted)", "Copy PDF to Clipboard (Adobe Portable Document)",
     "Copy CSV to Clipboard (Comma Delimeted)", "Copy RTF to Clipboard (Rich Text Format)",
     "Copy DXF to Clipboard (Drawing eXchange Format)"},
}};
constexpr std::array<const char*, 4> kItemPrefixes = {"SaveAs", "OpenWith", "EmailAs", "CopyTo"};
constexpr std::array<const char*, 4> kFormats = {"PDF", "CSV", "RTF", "DXF"};
constexpr std::array<const char*, 4> kButtonKeys = {"SaveAs", "OpenWith", "SendToEmail", "CopyTo"};

PLToolbarButton Button(const char* key, int16_t style, const char* description) {
  PLToolbarButton button;
  button.Key = key;
  button.Style = style;
  button.Description = description;
  button.ToolTip = description;
  return button;
}

double RoundEven(double value) { return std::nearbyint(value); }

}  // namespace

double PLToolbarModel::Width(int index) const {
  const PLToolbarButton& button = Buttons.at(index - 1);
  if (!button.Visible) return 0;
  switch (button.Style) {
    case kToolbarSeparator:
      return kSeparatorWidth;
    case kToolbarPlaceholder:
      return button.PlaceholderWidth;
    case kToolbarDropDown:
      return kDropDownWidth;
    default:
      return kPlainWidth;
  }
}

double PLToolbarModel::Left(int index) const {
  double left = 0;
  for (int i = 1; i < index; ++i) left += Width(i);
  return left;
}

ExportSettings& ThreadExportSettings() {
  thread_local ExportSettings settings = [] {
    ExportSettings fresh;
    fresh.Disabled[kCopyTo][0] = fresh.Disabled[kCopyTo][3] = true;
    return fresh;
  }();
  return settings;
}

const char* ExportButtonKey(ExportCommand command) { return kButtonKeys.at(command); }

PLToolbarModel InitialToolbar() {
  PLToolbarModel toolbar;
  auto& b = toolbar.Buttons;
  b.push_back(Button("PageSetup", kToolbarPlain, "Page setup"));
  b.push_back(Button("Print", kToolbarPlain, "Print document"));
  b.push_back(Button("", kToolbarSeparator, ""));
  for (int command = 0; command < 4; ++command) {
    PLToolbarButton button = Button(kButtonKeys[command], kToolbarDropDown, "");
    button.Description = command == kSaveAs ? "Export document" : "";
    button.ToolTip = kStartTexts[command][0];
    for (int format = 0; format < 4; ++format) {
      PLToolbarItem item;
      item.Key = std::string(kItemPrefixes[command]) + kFormats[format];
      item.Text = kStartTexts[command][format + 1];
      if (command == kCopyTo && (format == 0 || format == 3)) item.Visible = item.Enabled = false;
      button.Items.push_back(item);
    }
    b.push_back(button);
  }
  b.push_back(Button("", kToolbarSeparator, ""));
  b.back().Enabled = false;
  b.push_back(Button("NavigateFirst", kToolbarPlain, "Go to first page"));
  b.push_back(Button("NavigatePrevious", kToolbarPlain, "Go to previous page"));
  b.push_back(Button("", kToolbarPlaceholder, ""));
  b.back().PlaceholderWidth = 1275;
  b.back().Enabled = false;
  b.push_back(Button("NavigateNext", kToolbarPlain, "Go to next page"));
  b.push_back(Button("NavigateLast", kToolbarPlain, "Go to last page"));
  b.push_back(Button("", kToolbarSeparator, ""));
  b.push_back(Button("zoom", kToolbarPlaceholder, ""));
  b.back().PlaceholderWidth = 1305;
  return toolbar;
}

void UpdateToolbar(PLToolbarModel& toolbar, ExportSettings& settings, double twipsPerPixel) {
  const auto& texts = settings.DisableLongMenuDescriptions ? kShortTexts : kLongTexts;
  for (int command = 0; command < 4; ++command) {
    PLToolbarButton& button = toolbar.Buttons.at(kFirstExportButton + command - 1);
    button.ToolTip = texts[command][0];
    for (int format = 0; format < 4; ++format) button.Items[format].Text = texts[command][format + 1];
  }
  auto shiftFrames = [&](double twips) {
    toolbar.PageNavigationLeft += twips * 15 / twipsPerPixel;
    toolbar.ZoomLeft += twips * 15 / twipsPerPixel;
  };
  for (int command = 0; command < 4; ++command) {
    const int index = kFirstExportButton + command;
    PLToolbarButton& button = toolbar.Buttons.at(index - 1);
    if (command == kCopyTo) {
      button.Items[0].Visible = button.Items[0].Enabled = false;
      button.Items[3].Visible = button.Items[3].Enabled = false;
    }
    int remaining = 0;
    int last = 0;
    for (int format = 1; format <= 4; ++format) {
      if (command == kCopyTo && (format == 1 || format == 4)) continue;
      const bool withdrawn = settings.Disabled[command][format - 1];
      if (!withdrawn) {
        ++remaining;
        last = format;
      }
      button.Items[format - 1].Visible = button.Items[format - 1].Enabled = !withdrawn;
    }
    if (remaining > 1) continue;
    const double before = RoundEven(toolbar.Width(index));
    button.Style = kToolbarPlain;
    button.Visible = button.Enabled = remaining == 1;
    if (remaining == 1) {
      button.ToolTip = button.Items[last - 1].Text;
      settings.DefaultFormat[command] = static_cast<int16_t>(last);
    }
    shiftFrames(RoundEven(toolbar.Width(index)) - before);
  }
  bool anyExportShown = false;
  for (int index = kFirstExportButton; index < kFirstExportButton + 4; ++index) {
    anyExportShown = anyExportShown || toolbar.Buttons[index - 1].Visible;
  }
  if (!anyExportShown) {
    const double before = RoundEven(toolbar.Left(9));
    toolbar.Buttons[7].Visible = toolbar.Buttons[7].Enabled = false;
    shiftFrames(RoundEven(toolbar.Left(9)) - before);
  }
  if (settings.DisableFirstLastNavigation) {
    const double first = RoundEven(toolbar.Width(9));
    toolbar.Buttons[8].Visible = toolbar.Buttons[8].Enabled = false;
    toolbar.PageNavigationLeft -= first;
    toolbar.ZoomLeft -= first;
    const double lastWidth = RoundEven(toolbar.Width(13));
    toolbar.Buttons[12].Visible = toolbar.Buttons[12].Enabled = false;
    toolbar.ZoomLeft -= lastWidth;
  }
  toolbar.PageNavigationTop = -900 / twipsPerPixel;
  toolbar.ZoomTop = -900 / twipsPerPixel;
}

}  // namespace varnel
