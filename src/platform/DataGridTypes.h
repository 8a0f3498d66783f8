// The small value types of the data grid: colour references, fonts, hit-test
// results and the screen metrics the table routines measure with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

// A Windows colour reference, 0x00BBGGRR.
using ColorRef = uint32_t;

constexpr ColorRef RGBColor(int red, int green, int blue) {
  return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr ColorRef kColorBlack = RGBColor(0, 0, 0);
inline constexpr ColorRef kColorWhite = RGBColor(255, 255, 255);

// A font as the grid keeps it: by value, so setting the bold flag of one
// cell never changes another cell's font.
struct GridFont {
  std::string name = "Arial";
  double size = 9;  // points
  bool bold = false;
  friend bool operator==(const GridFont&, const GridFont&) = default;
};

// What lies under a point of the grid.
enum class GridArea : int16_t {
  None = 0,           // outside every cell and heading
  ColumnHeading = 1,
  RowHeading = 2,
  Cell = 3,
  Corner = 4,         // where the two heading strips meet
};

struct GridHit {
  GridArea area = GridArea::None;
  int32_t row = -1;
  int32_t column = -1;
  friend bool operator==(const GridHit&, const GridHit&) = default;
};

// Scroll-bar settings of the grid.
enum GridScrollBars : int16_t { kScrollBarsNever = 0, kScrollBarsAsNeeded = 1, kScrollBarsAlways = 2 };

// Border settings the table routines know (other values draw no border).
enum GridBorder : int16_t { kGridBorderSingle = 0, kGridBorderDouble = 5 };

// The number of border lines a border setting draws on each side.
constexpr int32_t GridBorderLines(int16_t borderStyle) {
  return borderStyle == kGridBorderSingle ? 1 : borderStyle == kGridBorderDouble ? 2 : 0;
}

// The column edit states: 2 refuses typing in the whole column.
enum GridEditState : int16_t { kEditStateDefault = 0, kEditStateEditable = 1, kEditStateReadOnly = 2 };

// Mouse buttons and shift states as the mouse notifications carry them.
enum GridMouseButton : int16_t { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };
enum GridShiftState : int16_t { kShiftNone = 0, kShiftShift = 1, kShiftCtrl = 2, kShiftAlt = 4 };

// Pictures of cells are indices into the image list of the grid's view;
// 0 shows none.
inline constexpr int32_t kNoPicture = 0;

// The screen metrics the table routines measure with, in pixels, and the
// twips per pixel of the screen. The defaults are those of a 96 DPI screen;
// the program installs the real ones at start-up.
struct GridScreenMetrics {
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
  int32_t borderWidth = 1;              // a window border, across
  int32_t borderHeight = 1;             // a window border, up and down
  int32_t verticalScrollWidth = 17;     // the width of a vertical scroll bar
  int32_t horizontalScrollHeight = 17;  // the height of a horizontal scroll bar
  int32_t frameWidth = 4;               // a sizing window frame, across
  int32_t frameHeight = 4;              // a sizing window frame, up and down
};

const GridScreenMetrics& CurrentGridScreenMetrics();
void SetGridScreenMetrics(const GridScreenMetrics& metrics);

// How wide, in twips, the grids' view draws texts: a cell's text with the
// cell's margins and grid line (and its picture when it shows one), a
// heading's widest line with the heading's margins. The program's view layer
// installs it; without one no column sizes to its text.
class IGridTextMeasure {
 public:
  virtual ~IGridTextMeasure() = default;
  virtual int32_t CellTextWidth(std::string_view text, const GridFont& font, bool picture) const = 0;
  virtual int32_t HeadingTextWidth(std::string_view heading, const GridFont& font) const = 0;
};

const IGridTextMeasure* CurrentGridTextMeasure();
void SetGridTextMeasure(const IGridTextMeasure* measure);

}  // namespace varnel
