#include "platform/ProgramSettings.h"

#include <cmath>

#include "core/FileWriteCheck.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "platform/AsciiText.h"
#include "platform/SettingsRoom.h"
#include "platform/SettingsStore.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

// A write of the program's own: one that meets the settings file's bound
// is said once when the write is over (TellSettingsWriteRefused).
class ProgramWriteTold {
 public:
  explicit ProgramWriteTold(const FileWriteWatch& watch) : watch_(watch) {}
  ~ProgramWriteTold() { TellSettingsWriteRefused(watch_); }
  ProgramWriteTold(const ProgramWriteTold&) = delete;
  ProgramWriteTold& operator=(const ProgramWriteTold&) = delete;

 private:
  const FileWriteWatch& watch_;
};

std::string Read(std::string_view subkey, const char* valueName) {
  return GetRegistryString(ProgramSettingsKey(subkey), valueName);
}

void Save(std::string_view subkey, const char* valueName, const std::string& value) {
  SaveRegistryString(ProgramSettingsKey(subkey), valueName, value, true);
}

template <size_t N>
bool IsOneOf(int16_t value, const std::array<int16_t, N>& allowed) {
  for (const int16_t a : allowed) {
    if (a == value) return true;
  }
  return false;
}

// A stored whole number among the allowed values, else `fallback`;
// `whenEmpty` for an empty text.
template <size_t N>
int16_t ReadChoice(std::string_view subkey, const char* valueName,
                   const std::array<int16_t, N>& allowed, int16_t whenEmpty, int16_t fallback) {
  const std::string text = Read(subkey, valueName);
  if (text.empty()) return whenEmpty;
  const std::optional<int16_t> number = ParseStoredWholeNumber(text);
  return number && IsOneOf(*number, allowed) ? *number : fallback;
}

double ReadMargin(const char* valueName, int16_t unitsIndex) {
  const std::string text = Read("Report", valueName);
  if (text.empty()) return DefaultMarginForUnit(unitsIndex);
  double value = 0;
  try {
    value = LeadingNumberSkippingBlanks(text);
  } catch (const VbError&) {
    return DefaultMarginForUnit(unitsIndex);  // a number beyond a double ("1e999")
  }
  return std::isfinite(value) ? value : DefaultMarginForUnit(unitsIndex);
}

constexpr std::array<const char*, 4> kRecentFileNames = {"RecentFile1", "RecentFile2",
                                                         "RecentFile3", "RecentFile4"};

}  // namespace

std::string ProgramSettingsKey(std::string_view subkey) {
  return std::string(kProgramRegistryKey) + "\\" + std::string(subkey);
}

std::optional<int16_t> ParseStoredWholeNumber(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A fraction of zeros still makes a whole number ("6.0", "6.").
  const size_t point = text.find('.');
  if (point != std::string_view::npos) {
    if (text.find_first_not_of('0', point + 1) != std::string_view::npos) return std::nullopt;
    text = text.substr(0, point);
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

int16_t ReadThemeIndexSetting(int16_t defaultIndex) {
  static constexpr std::array<int16_t, 7> kThemes = {0, 1, 2, 3, 4, 5, 6};
  return ReadChoice("Theme", "ThemeIndex", kThemes, defaultIndex, defaultIndex);
}

void SaveThemeIndexSetting(int16_t index) { Save("Theme", "ThemeIndex", std::to_string(index)); }

bool ReadTemplateEnabledSetting() { return Read("Template", "TemplateEnabled") == "On"; }

void SaveTemplateEnabledSetting(bool enabled) {
  Save("Template", "TemplateEnabled", enabled ? "On" : "Off");
}

std::string ReadTemplateFileSetting() {
  std::string path = Read("Template", "TemplateFile");
  return path == "None defined" ? std::string() : path;
}

void SaveTemplateFileSetting(const std::string& path) { Save("Template", "TemplateFile", path); }

std::string ReadPreparedBySetting() {
  std::string name = Read("Report", "PreparedBy");
  return name.empty() ? std::string(kPreparedByPlaceholder) : name;
}

void SavePreparedBySetting(const std::string& name) {
  Save("Report", "PreparedBy", name == kPreparedByPlaceholder ? std::string() : name);
}

bool ReadShowSymbolsValuesPageSetting() { return Read("Report", "ShowSymbolsValuesPage") != "Omit"; }

void SaveShowSymbolsValuesPageSetting(bool show) {
  Save("Report", "ShowSymbolsValuesPage", show ? "Show" : "Omit");
}

int16_t ReadStandardLayoutIndexSetting() {
  static constexpr std::array<int16_t, 2> kLayouts = {1, 2};
  return ReadChoice("Report", "StandardLayoutIndex", kLayouts, 0, 0);
}

double DefaultMarginForUnit(int16_t unitsIndex) {
  switch (unitsIndex) {
    case 1: return 864;
    case 4: return 0.05;
    case 6: return 15;
    case 7: return 1.5;
    case 8: return 0.015;
    default: return 0.6;
  }
}

PageSetupValues ReadPageSetupValues(int16_t defaultOrientation) {
  static constexpr std::array<int16_t, 6> kUnits = {1, 4, 5, 6, 7, 8};
  static constexpr std::array<int16_t, 2> kOrientations = {1, 2};
  static constexpr std::array<int16_t, 3> kPaperSizes = {1, 5, 9};
  PageSetupValues values;
  values.unitsIndex = ReadChoice("Report", "UnitsIndex", kUnits, 5, 5);
  values.paperOrientationIndex =
      ReadChoice("Report", "PaperOrientationIndex", kOrientations, defaultOrientation, 1);
  values.paperSizeIndex = ReadChoice("Report", "PaperSizeIndex", kPaperSizes, 1, 1);
  values.marginTop = ReadMargin("MarginTop", values.unitsIndex);
  values.marginLeft = ReadMargin("MarginLeft", values.unitsIndex);
  values.marginRight = ReadMargin("MarginRight", values.unitsIndex);
  values.marginBottom = ReadMargin("MarginBottom", values.unitsIndex);
  return values;
}

namespace {

// The page setup values that differ from `asRead` (all of them without it).
std::vector<SettingsChange> PageSetupChanges(const PageSetupValues& values, const PageSetupValues* asRead) {
  const NumberLocale plain = NumberLocale::Invariant();
  const auto margin = [&](double value) { return FormatNumber(value, "0.0##############", plain); };
  std::vector<SettingsChange> changes;
  const auto add = [&](const char* name, auto PageSetupValues::*field, std::string text) {
    if (asRead == nullptr || values.*field != asRead->*field) {
      changes.push_back({"Report", name, std::move(text)});
    }
  };
  add("UnitsIndex", &PageSetupValues::unitsIndex, std::to_string(values.unitsIndex));
  add("PaperOrientationIndex", &PageSetupValues::paperOrientationIndex,
      std::to_string(values.paperOrientationIndex));
  add("PaperSizeIndex", &PageSetupValues::paperSizeIndex, std::to_string(values.paperSizeIndex));
  add("MarginTop", &PageSetupValues::marginTop, margin(values.marginTop));
  add("MarginLeft", &PageSetupValues::marginLeft, margin(values.marginLeft));
  add("MarginRight", &PageSetupValues::marginRight, margin(values.marginRight));
  add("MarginBottom", &PageSetupValues::marginBottom, margin(values.marginBottom));
  return changes;
}

}  // namespace

void SavePageSetupValues(const PageSetupValues& values, const PageSetupValues* asRead) {
  ProgramSettingsStore().Write(PageSetupChanges(values, asRead));
}

void SaveStandardLayout(int16_t layoutIndex, const PageSetupValues& page) {
  std::vector<SettingsChange> changes = PageSetupChanges(page, nullptr);
  changes.push_back({"Report", "StandardLayoutIndex", std::to_string(layoutIndex)});
  ProgramSettingsStore().Write(changes);
}

std::vector<std::string> ReadRecentFiles() {
  std::vector<std::string> files;
  for (const char* name : kRecentFileNames) {
    std::string path = Read("RecentFiles", name);
    if (path.empty()) break;
    files.push_back(std::move(path));
  }
  return files;
}

void StoreRecentFile(const std::string& path) {
  // A registry text ends at its first NUL.
  std::string trimmed(TrimBlanks(path));
  trimmed = trimmed.substr(0, trimmed.find('\0'));
  // One locked read and write, so a file another running copy adds at the
  // same moment is not lost.
  FileWriteWatch watch;
  const ProgramWriteTold told(watch);
  ProgramSettingsStore().Update([&](SettingsContent& content) {
    std::array<std::string, 4> entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      entries[i] = SettingsValue(content, "RecentFiles", kRecentFileNames[i]);
    }
    const std::array<std::string, 4> before = entries;

    size_t moveFrom = 3;  // not among the first three: the fourth is dropped
    for (size_t i = 0; i < 3; ++i) {
      if (entries[i] == trimmed) {
        moveFrom = i;
        break;
      }
    }
    for (size_t i = moveFrom; i > 0; --i) entries[i] = entries[i - 1];
    entries[0] = trimmed;

    bool changed = false;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == before[i]) continue;
      SetSettingsValue(content, "RecentFiles", kRecentFileNames[i], entries[i]);
      changed = true;
    }
    return changed;
  });
}

bool ReadHelpFileWarningShownSetting() { return Read("Help", "HelpFileWarningShown") == "Yes"; }

void SaveHelpFileWarningShownSetting() {
  FileWriteWatch watch;
  const ProgramWriteTold told(watch);
  Save("Help", "HelpFileWarningShown", "Yes");
}

}  // namespace varnel
