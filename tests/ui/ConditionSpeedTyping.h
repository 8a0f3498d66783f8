// Typing into the speed rows of a mode window's condition table as a user
// does, on the grid's view, and the mode window and locale a condition
// table test runs in.
#pragma once

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {

// A mode window (0 resistance, 1 propulsion) under a locale.
struct ModeAndLocale {
  int16_t mode;
  const char* locale;
};

inline std::string NameOf(const ModeAndLocale& w) {
  return std::string(w.mode == 0 ? "Resistance" : "Propulsion") + (std::string(w.locale) == "C" ? "Point" : "Comma");
}
inline void PrintTo(const ModeAndLocale& w, std::ostream* out) { *out << NameOf(w); }

// Numbers are written with "." and typed and pasted in the locale's own way.
class SpeedRowTyping {
 public:
  explicit SpeedRowTyping(GridView& view) : view_(view) { view_.setFocus(); }

  DataGrid& Grid() { return view_.Grid(); }
  // Types `text` into speed row `k` and presses Enter; an empty text clears the row.
  void Type(int32_t k, const std::string& text) {
    Click(k);
    const std::string local = ScopedUserLocale::Local(text);
    if (local.empty())
      QTest::keyClick(&view_, Qt::Key_Backspace);
    else
      QTest::keyClicks(&view_, QString::fromStdString(local));
    QTest::keyClick(&view_, Qt::Key_Return);
  }
  void Paste(int32_t k, const std::string& text) {
    Click(k);
    SetClipboardText(ScopedUserLocale::Local(text) + "\r\n");
    QTest::keyClick(&view_, Qt::Key_V, Qt::ControlModifier);
  }
  // Opens the editor of speed row `k` and commits it as it stands.
  void EditWithoutChange(int32_t k) {
    Click(k);
    QTest::keyClick(&view_, Qt::Key_F2);
    EXPECT_TRUE(Grid().CurCell().Editing());
    QTest::keyClick(&view_, Qt::Key_Return);
  }

 private:
  void Click(int32_t k) {
    ClickGridCell(Grid(), ConditionEntryTable::kRowFirstSpeed + k, kEntryValueColumn);
    EXPECT_EQ(Grid().CurCell().Row(), ConditionEntryTable::kRowFirstSpeed + k);
  }

  GridView& view_;
};

}  // namespace varnel::test
