// The user settings of the program's key, each with the default a reader
// takes when the value is missing, empty, not a whole number or outside the
// values allowed. These are the one place that knows the value names, texts
// and defaults; the theme, template, report and recent-file code of the
// windows read and write through them. (The e-mail values are read and
// written by GetEmailSettings and SaveEmailSettings of modMVEmailClient.)
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// The subkeys of the program's key.
std::string ProgramSettingsKey(std::string_view subkey);  // "Software\Marivolta\Varnel\" + subkey

// A stored whole number: optional sign and decimal digits with blanks around
// them, within 16 bits, perhaps with a fraction of zeros ("6.0"); nullopt for
// anything else.
std::optional<int16_t> ParseStoredWholeNumber(std::string_view text);

// Theme\ThemeIndex: 0 to 6; anything else gives `defaultIndex`.
int16_t ReadThemeIndexSetting(int16_t defaultIndex);
void SaveThemeIndexSetting(int16_t index);

// Template\TemplateEnabled: only exactly "On" means on.
bool ReadTemplateEnabledSetting();
void SaveTemplateEnabledSetting(bool enabled);
// Template\TemplateFile: "" for an empty value and for "None defined".
std::string ReadTemplateFileSetting();
void SaveTemplateFileSetting(const std::string& path);

// Report\PreparedBy: "Enter name here..." when empty; that text is stored as "".
inline constexpr std::string_view kPreparedByPlaceholder = "Enter name here...";
std::string ReadPreparedBySetting();
void SavePreparedBySetting(const std::string& name);

// Report\ShowSymbolsValuesPage: anything but exactly "Omit" means show.
bool ReadShowSymbolsValuesPageSetting();
void SaveShowSymbolsValuesPageSetting(bool show);

// Report\StandardLayoutIndex: 0 "Letter/Portrait", 1 "A4/Portrait",
// 2 "User defined"; anything but 1 and 2 gives 0.
// Written with its page by SaveStandardLayout.
int16_t ReadStandardLayoutIndexSetting();

// The page setup values of the Report key, as stored: margins in the unit
// that UnitsIndex names (no conversion and no limit here).
struct PageSetupValues {
  int16_t unitsIndex = 5;             // 1 twip, 4 foot, 5 inch, 6 mm, 7 cm, 8 m
  int16_t paperOrientationIndex = 1;  // 1 portrait, 2 landscape
  int16_t paperSizeIndex = 1;         // 1 Letter, 5 Legal, 9 A4
  double marginTop = 0.6;
  double marginBottom = 0.6;
  double marginLeft = 0.6;
  double marginRight = 0.6;

  bool operator==(const PageSetupValues&) const = default;
};

// The default margin of a margin unit (0.6 for inch and any unknown unit).
double DefaultMarginForUnit(int16_t unitsIndex);

// UnitsIndex not allowed gives 5, PaperOrientationIndex empty gives
// `defaultOrientation` and not allowed 1, PaperSizeIndex not allowed gives 1;
// an empty margin gives the unit's default, any other text its leading
// number ("." decimal point; 0 when there is none).
PageSetupValues ReadPageSetupValues(int16_t defaultOrientation = 1);
// Margins in the form "0.0##############" with "." as decimal point. Given
// the values as they were read (`asRead`), only the values that differ from
// them are written, so a value another running program stored meanwhile
// stays unless this one changed it too. One write of the settings file.
void SavePageSetupValues(const PageSetupValues& values, const PageSetupValues* asRead = nullptr);
// The default layout (Report\StandardLayoutIndex) and every value of the
// page it names, in one write of the settings file: the index never stands
// beside another layout's page, whatever another running program writes.
void SaveStandardLayout(int16_t layoutIndex, const PageSetupValues& page);

// RecentFiles\RecentFile1 to RecentFile4, newest first; the list ends at the
// first empty value.
std::vector<std::string> ReadRecentFiles();
// Puts the path (trimmed) first: when it is already among the first three
// entries the entries before it move down one place, otherwise the first
// three move down and the fourth is dropped. Paths compare exactly, since
// file names differ by letter case here.
void StoreRecentFile(const std::string& path);

// Help\HelpFileWarningShown: "Yes" once the missing help file was reported,
// so the start-up message comes once per installation.
bool ReadHelpFileWarningShownSetting();
void SaveHelpFileWarningShownSetting();

}  // namespace varnel
