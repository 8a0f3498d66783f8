// The key filter of the tables' numeric cells, and the synthetic key stroke
// it sends to turn Enter into a move to the next cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

class DataGrid;

// Decides for a character typed into a numeric cell whether it reaches the
// cell editor (key unchanged), is changed ("E" becomes "e") or is dropped
// (key set to 0). `table` is the grid the key was typed into; nullptr for
// anything that is not a grid, where only the key rules apply. Enter is
// dropped and a Tab key-down is sent instead; Escape passes, so it ends the
// edit as in any other cell. A blank is dropped. A "-" also moves the caret
// to the front. A "," and a "." always pass: each is a decimal point in one
// convention and groups in the other, so the text as a whole tells which it
// is, at the end of the edit (TypedNumberText). Any other key passes when
// the text it makes is (the start of) a number as GetDoubleFromString reads
// it whole, or would be with its separators read as one decimal point: an
// "e" (or its exponent's sign) when a digit after it would make a number,
// the digits typed next being the exponent; a digit anywhere but before a
// leading minus. The locale's own decimal separator typed as the first
// character of the text, when it is not ".", gives "0," so that the number
// typed is the fraction it shows. A text too large for a double is a
// number here: the key reaches the cell and the end of the edit refuses it.
// In a grid only the keys of a cell its handlers declare a number cell
// (DataGrid::NumberCell) are judged, each once however many of the grid's
// key notifications call the filter (DataGridCurrentCell::FirstFilterOfKey);
// any other key is left as it is.
void FilterNumericKeyPress(DataGrid* table, int16_t& keyAscii);

// The text a finished edit of a number cell stores, none when it is no
// number as it stands. A number of the user's locale, grouped as it groups
// or in threes ("12.345" under a decimal comma is 12345), is kept as typed;
// failing that, a number with "." as its decimal point, ungrouped or grouped
// with "," in threes, as a paste reads it, is written in the locale's
// general form ("12,345.6" under a decimal comma gives "12345,6"). An empty
// (or blank) text is kept: the cell was emptied, and its table says what an
// empty cell holds. A number too large for a double is refused, as is
// anything else ("12.345.6" under a decimal comma, "12,5" under a decimal
// point, "1e", a decimal separator alone), so that no text is ever read as
// its leading part, or as 0, while the cell shows the whole.
std::optional<std::string> TypedNumberText(std::string_view text);

// The number a whole text typed outside the tables stands for, read as
// TypedNumberText reads one: of the user's locale, else with "." as its
// decimal point. None for any other text, an empty one and a number too
// large for a double included.
std::optional<double> TypedNumber(std::string_view text);

// The "Warning!" box that tells why a typed text is not taken as a number:
// it is too large for a double ("... exceeds allowable range."), or it is
// no number as it stands.
void ShowTypedNumberRefusal(const std::string& text);

// Whether a text reads as a number in the user's locale: plain signed
// decimal numbers with an optional exponent, blanks around them and a
// trailing sign ("12-") included.
bool ReadsAsLocaleNumber(std::string_view text);

// One synthetic keyboard event.
struct KeyStroke {
  uint8_t virtualKey = 0;
  uint8_t scanCode = 0;
  bool extended = false;
  bool keyUp = false;
};

// Where synthetic key strokes go. The default hands key-downs to the grid
// that has the focus, which handles them after the key press that is
// running; tests install a recorder.
class IKeyStrokeSink {
 public:
  virtual ~IKeyStrokeSink() = default;
  virtual void Send(const KeyStroke& stroke) = 0;
};

// Installs the sink (not owned; nullptr restores the default).
void SetKeyStrokeSink(IKeyStrokeSink* sink);

// Sends a key-down and then a key-up of `virtualKey`, leaving out either as
// asked. The extended-key flag is set for keys that produce no character,
// unless `neverExtended`. A key code outside 0..255 raises error 6.
void SendKeyStroke(int32_t virtualKey, bool noKeyUp = false, bool noKeyDown = false,
                   bool neverExtended = false);

// The translation of a virtual key: map type 0 gives its scan code, map
// type 2 the character it produces (0 for none). Other map types give 0.
int32_t MapVirtualKey(int32_t code, int32_t mapType);

}  // namespace varnel
