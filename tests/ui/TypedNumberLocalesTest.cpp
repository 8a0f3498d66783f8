// A number typed (or pasted) into a number cell under the locales users run
// the program in, key by key on the grid's view: the number stored is the
// number typed, or a box says why nothing was stored and the stored value
// stays, the editor open on the text as typed (a refused paste leaves the
// cell closed). No "," or "." is dropped on the way, since each is a decimal
// point in one convention and groups in the other; a blank and an apostrophe
// only ever group.
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/clsMVHull.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/ShownModeWindowFixture.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {
namespace {

constexpr int32_t kRowDisplacement = 7;  // of the hull table
constexpr double kStored = 5000;

struct Case {
  const char* locale;
  bool paste;
  const char* text;            // the keys typed, or the text pasted
  std::optional<double> stored;  // none: refused
};

const Case kCases[] = {
    {"C", false, "1.5.5", std::nullopt},
    {"C", false, "-.5", -0.5},
    {"C", false, "-,5", std::nullopt},
    {"C", false, "12,345.6", 12345.6},
    {"C", false, "0,5", std::nullopt},
    {"en_US", false, "0,5", std::nullopt},
    {"en_US", false, "0,25", std::nullopt},
    {"en_US", false, ",5", std::nullopt},
    {"en_US", false, "-0,5", std::nullopt},
    {"en_US", false, "1.000,5", std::nullopt},
    {"en_US", false, "1,2345", std::nullopt},
    {"en_US", false, "-.5", -0.5},
    {"en_US", false, "-,5", std::nullopt},
    {"en_US", false, "12,345.6", 12345.6},
    {"de_DE", false, "-,5", -0.5},
    {"de_DE", false, "-.5", -0.5},
    {"de_DE", false, "12,345.6", 12345.6},
    {"de_DE", true, "12,345.6", 12345.6},
    {"de_DE", false, "12.345,6", 12345.6},
    {"de_DE", false, "1.23,5", std::nullopt},
    {"de_DE", false, "1.000.5", std::nullopt},
    {"de_DE", false, "7000.5", 7000.5},
    {"fr_FR", false, "12 345,6", 12345.6},
    {"fr_FR", false, "12.345,6", std::nullopt},
    {"fr_FR", false, "12,345.6", 12345.6},
    {"fr_FR", false, "-,5", -0.5},
    {"fr_FR", false, "-.5", -0.5},
    {"de_CH", false, "12'345.6", 12345.6},
    {"de_CH", false, "12 345.6", 12345.6},
    {"de_CH", true, "12'345.6", 12345.6},
    {"de_CH", true, "12\xE2\x80\x99" "345.6", 12345.6},
    {"de_CH", false, "12,5", std::nullopt},
    {"de_CH", false, "0,5", std::nullopt},
    {"de_CH", false, "-.5", -0.5},
    {"de_CH", false, "-,5", std::nullopt},
    {"en_IN", false, "1,00,000", 100000},
    {"en_IN", true, "1,00,000", 100000},
    {"en_IN", false, "1,25,000", 125000},
    {"en_IN", false, "12,34,567.5", 1234567.5},
    {"en_IN", true, "12,34,567.5", 1234567.5},
    {"en_IN", false, "1,234,567", 1234567},
    {"en_IN", true, "1,234,567", 1234567},
    {"en_IN", false, "100,00,000", std::nullopt},
    {"en_IN", false, "-.5", -0.5},
    {"en_IN", false, "0,5", std::nullopt},
    // A paste groups with blanks, no-break and narrow no-break spaces too,
    // between groups placed as the locale groups or in threes.
    {"en_US", true, "12 345.6", 12345.6},
    {"en_US", true, "12\xC2\xA0" "345.6", 12345.6},
    {"de_CH", true, "12 345.6", 12345.6},
    {"de_DE", true, "12 345,6", 12345.6},
    {"de_DE", true, "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567,5", 1234567.5},
    {"en_IN", true, "1 00 000", 100000},
    {"fr_FR", true, "12 345,6", 12345.6},
    {"en_US", true, "10 12", std::nullopt},
    {"de_DE", true, "12 34,5", std::nullopt},
    {"en_IN", true, "1 00 00", std::nullopt},
};

class TypedNumberLocales : public testing::Test {
 protected:
  TypedNumberLocales() {
    window.main.SetEntryDataType(kEntryHull);
    view.setFocus();
  }
  clsMVHull& Hull() { return *window.life.Objects().hull; }
  DataGrid& Grid() { return view.Grid(); }
  // The displacement row with `kStored` in it, the cursor on it.
  void ClickDisplacement() {
    Hull().LetDisplacement(kStored, -1);
    window.window->FillDataEntryTables(kEntryHull);
    test::ClickGridCell(Grid(), kRowDisplacement, kEntryValueColumn);
    ASSERT_EQ(Grid().CurCell().Row(), kRowDisplacement);
  }

  test::ShownModeWindow window{0, nullptr, QSize(1280, 800)};
  GridView& view = window.Child<GridView>("dtbEntryTable");
};

TEST_F(TypedNumberLocales, TheNumberStoredIsTheNumberTypedOrABoxSaysWhyNot) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.locale << (c.paste ? ", pasted \"" : ", typed \"") << c.text << "\"");
    test::ScopedUserLocale locale{c.locale};  // after the theme, which starts from "."
    ClickDisplacement();
    window.services.messages.warnings.clear();
    if (c.paste) {
      SetClipboardText(std::string(c.text) + "\r\n");
      QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(&view, QString::fromUtf8(c.text));
      QTest::keyClick(&view, Qt::Key_Return);
    }
    if (c.stored) {
      EXPECT_DOUBLE_EQ(Hull().Displacement(-1), *c.stored);
      EXPECT_TRUE(window.services.messages.warnings.empty());
      EXPECT_FALSE(Grid().CurCell().Editing());
      continue;
    }
    EXPECT_EQ(Hull().Displacement(-1), kStored) << "the stored value changed";
    ASSERT_EQ(window.services.messages.warnings.size(), 1u);
    if (c.paste) {
      EXPECT_EQ(window.services.messages.warnings[0].location,
                "Pasted value [" + std::string(c.text) + "] is not a number.");
      EXPECT_FALSE(Grid().CurCell().Editing());
      continue;
    }
    const std::string message = window.services.messages.warnings[0].message;
    EXPECT_EQ(message.find("\"" + std::string(c.text) + "\" is not a number"), 0u) << message;
    ASSERT_TRUE(Grid().CurCell().Editing()) << "the editor closed";
    EXPECT_EQ(Grid().CurCell().EditValue(), c.text) << "the editor shows another text than typed";
    QTest::keyClick(&view, Qt::Key_Escape);
  }
}

// The box's example groups as the locale groups.
TEST_F(TypedNumberLocales, TheRefusalSaysHowTheLocaleGroups) {
  const struct {
    const char* locale;
    const char* message;
  } cases[] = {
      {"en_US",
       "\"0,5\" is not a number as it stands. Type a number with \".\" as its decimal point and \",\" between "
       "groups of three digits (12,345.6)."},
      {"en_IN",
       "\"0,5\" is not a number as it stands. Type a number with \".\" as its decimal point and \",\" between "
       "groups of digits (12,34,567.5 or 1,234,567.5)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    test::ScopedUserLocale locale{c.locale};
    ClickDisplacement();
    window.services.messages.warnings.clear();
    QTest::keyClicks(&view, QStringLiteral("0,5"));
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(window.services.messages.warnings.size(), 1u);
    EXPECT_EQ(window.services.messages.warnings[0].message, c.message);
    QTest::keyClick(&view, Qt::Key_Escape);
  }
}

}  // namespace
}  // namespace varnel
