#include <gtest/gtest.h>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "platform/DataGrid.h"
#include "platform/modMVKeyPress.h"
#include "GridTestRecorder.h"

namespace varnel {
namespace {

NumberLocale LocaleWith(const char* decimal) {
  NumberLocale locale;
  locale.decimalSeparator = decimal;
  locale.groupSeparator = std::string(decimal) == "," ? "." : ",";
  return locale;
}

// Runs a test under a locale and puts the English one back after.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* decimal) { InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", LocaleWith(decimal)); }
  ~ScopedLocale() { InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{}); }
};

class RecordingSink final : public IKeyStrokeSink {
 public:
  RecordingSink() { SetKeyStrokeSink(this); }
  ~RecordingSink() override { SetKeyStrokeSink(nullptr); }
  void Send(const KeyStroke& stroke) override { strokes.push_back(stroke); }
  std::vector<KeyStroke> strokes;
};

// A numeric cell whose editor keys go through the filter.
struct NumericCell {
  NumericCell() {
    filter.onNumberCell = [](DataGrid&, int32_t, int32_t) { return true; };
    filter.onEditKeyPress = [](DataGrid& g, int16_t& key) { FilterNumericKeyPress(&g, key); };
    grid.AddEvents(&filter);
  }
  DataGrid grid{"dtbParams", 2, 2};
  DataGridCallbacks filter;
};

TEST(KeyPress, TypedTextAsTheNumericFilterLetsItThrough) {
  struct Case {
    const char* separator;
    const char* cellText;
    bool caretAtEnd;  // else the typing starts over the whole text
    const char* typed;
    const char* editValue;
    int32_t caret;
  };
  const Case cases[] = {
      {".", "", false, "1.5E", "1.5e", 4},
      {".", "", false, "1.5Ee", "1.5e", 4},    // a second exponent is dropped
      {".", "", false, "1,5", "1,5", 3},       // "," groups as the locale groups...
      {".", "", false, "12,500", "12,500", 6},
      {".", "", false, "1,5,", "1,5,", 4},     // a "," or "." always reaches the cell
      {".", "", false, "0,25", "0,25", 4},     // and the keys after it too
      {".", "", false, "1.000,5", "1.000,5", 7},
      {".", "", false, "-.5", "-.5", 3},
      {".", "", false, "-,5", "-,5", 3},
      {".", "", false, "1,5a", "1,5", 3},      // a letter is still dropped
      {".", "", false, ".", ".", 1},           // tested as 0.0
      {".", "", false, "1.2.3", "1.2.3", 5},
      {".", "", false, "-", "-", 1},           // tested as -0
      {".", "12", true, "-", "-12", 1},        // the minus lands in front
      {".", "-12", true, "-", "-12", 3},       // a second minus is dropped
      {".", "", false, "e", "", 0},            // no number before it: dropped
      {".", "", false, "1e-", "1e-", 3},       // a minus in the exponent
      {".", "", false, "1e5", "1e5", 3},       // the digits typed are the exponent
      {".", "", false, "1e306", "1e306", 5},
      {".", "", false, "1e400", "1e400", 5},   // too large: refused at the end of the edit
      {".", "", false, "-2e308x", "-2e308", 6},
      {".", "", false, "2.5e-12", "2.5e-12", 7},
      {".", "", false, "1e+2", "1e+2", 4},
      {".", "", false, "1 2", "12", 2},
      {".", "", false, "1a\x18", "1", 1},      // letters and Ctrl+X
      {".", "123", false, "7", "7", 1},        // over the whole text: the key alone
      {".", "123", false, "-", "-", 1},
      {".", "12", true, "\b", "1", 1},
      // Under the comma a "." stays where the text still reads whole: grouped
      // as the locale groups, or with the "." as its decimal point.
      {",", "", false, "1.5", "1.5", 3},
      {",", "", false, "7000.5", "7000.5", 6},
      {",", "", false, "87.654", "87.654", 6},
      {",", "", false, "1.234.567,5", "1.234.567,5", 11},
      {",", "", false, "1.2.3", "1.2.3", 5},
      {",", "", false, "1,5.", "1,5.", 4},
      {",", "", false, "12,345.6", "12,345.6", 8},
      {",", "", false, "1.23,5", "1.23,5", 6},
      {",", "", false, "1,5", "1,5", 3},
      {",", "", false, ",", "0,", 2},          // the separator first is "0,"
      {",", "", false, ",5", "0,5", 3},
      {",", "12", false, ",", "0,", 2},        // over the whole text too
      {",", "12", true, ",", "12,", 3},
      {",", "", false, "1,5E", "1,5e", 4},
      {",", "", false, "1,5e-3", "1,5e-3", 6},
      {",", "", false, "2e308", "2e308", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" into \"" << c.cellText << "\" with "
                                    << c.separator);
    ScopedLocale locale(c.separator);
    NumericCell cell;
    cell.grid.Cell(0, 0).LetText(c.cellText);
    if (c.caretAtEnd) cell.grid.UserKeyDown(kVkF2);
    test::TypeText(cell.grid, c.typed);
    EXPECT_EQ(cell.grid.CurCell().EditValue(), c.editValue);
    EXPECT_EQ(cell.grid.CurCell().SelStart(), c.caret);
  }
}

TEST(KeyPress, ADigitBeforeALeadingMinusIsDropped) {
  NumericCell cell;
  cell.grid.Cell(0, 0).LetText("-5");
  cell.grid.UserKeyDown(kVkF2);
  cell.grid.UserKeyDown(kVkHome);
  test::TypeText(cell.grid, "3");
  EXPECT_EQ(cell.grid.CurCell().EditValue(), "-5");
}

TEST(KeyPress, EscapeEndsTheEditWithTheTextFromBeforeIt) {
  NumericCell cell;
  cell.grid.Cell(0, 0).LetText("12");
  test::TypeText(cell.grid, "3");
  ASSERT_TRUE(cell.grid.CurCell().Editing());
  cell.grid.UserKeyPress(kAsciiEscape);
  EXPECT_FALSE(cell.grid.CurCell().Editing());
  EXPECT_EQ(cell.grid.Cell(0, 0).Text(), "12");
}

TEST(KeyPress, KeyRulesOutsideAGrid) {
  struct Case {
    const char* separator;
    int16_t key, result;
  };
  const Case cases[] = {
      {".", 'E', 'e'}, {".", ',', ','}, {".", ' ', 0}, {".", '.', '.'}, {".", 'x', 'x'},
      {".", 22, 22},   {".", 3, 3},   {".", 8, 8},   {",", '.', '.'}, {",", ',', ','},
      {".", 27, 27},
  };
  RecordingSink sink;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " with " << c.separator);
    ScopedLocale locale(c.separator);
    int16_t key = c.key;
    FilterNumericKeyPress(nullptr, key);
    EXPECT_EQ(key, c.result);
  }
  EXPECT_TRUE(sink.strokes.empty());
}

TEST(KeyPress, EnterBecomesATabKeyDownWithoutKeyUp) {
  RecordingSink sink;
  NumericCell cell;
  test::TypeText(cell.grid, "5\r");
  EXPECT_EQ(cell.grid.CurCell().EditValue(), "5");
  ASSERT_EQ(sink.strokes.size(), 1u);
  EXPECT_EQ(sink.strokes[0].virtualKey, 9);
  EXPECT_EQ(sink.strokes[0].scanCode, 0x0F);
  EXPECT_FALSE(sink.strokes[0].extended);
  EXPECT_FALSE(sink.strokes[0].keyUp);
}

TEST(KeyPress, TheTabReachesTheFocusedGridAfterTheKeyPress) {
  NumericCell cell;
  test::GridRecorder recorder(cell.grid);
  cell.grid.UserGotFocus();
  test::TypeText(cell.grid, "5\r");
  EXPECT_EQ(cell.grid.Cell(0, 0).Text(), "5");
  EXPECT_EQ(cell.grid.CurCell().Column(), 1);
  EXPECT_EQ(recorder.log.back(), "CurrentCellChange 0,0 -> 0,1");
  cell.grid.UserLostFocus();
}

TEST(KeyPress, SyntheticKeyStrokes) {
  RecordingSink sink;
  SendKeyStroke(37);                       // Left: no character, so extended
  SendKeyStroke(37, false, true, true);    // key-up only, never extended
  SendKeyStroke('A', true);                // key-down only
  ASSERT_EQ(sink.strokes.size(), 4u);
  EXPECT_TRUE(sink.strokes[0].extended);
  EXPECT_EQ(sink.strokes[0].scanCode, 0x4B);
  EXPECT_FALSE(sink.strokes[0].keyUp);
  EXPECT_TRUE(sink.strokes[1].keyUp);
  EXPECT_FALSE(sink.strokes[2].extended);
  EXPECT_TRUE(sink.strokes[2].keyUp);
  EXPECT_EQ(sink.strokes[3].scanCode, 0x1E);
  EXPECT_FALSE(sink.strokes[3].keyUp);
  EXPECT_EQ(MapVirtualKey('A', 2), 'A');
  EXPECT_EQ(MapVirtualKey(37, 2), 0);
  try {
    SendKeyStroke(256);
    ADD_FAILURE() << "no overflow";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
  EXPECT_EQ(sink.strokes.size(), 4u);
}

}  // namespace
}  // namespace varnel
