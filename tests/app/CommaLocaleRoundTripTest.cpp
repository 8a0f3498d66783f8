// A project opened, edited, calculated in both modes, saved and opened and
// saved again under a comma-decimal locale (de_DE) writes the very files it
// writes under C: the user's locale shows in the tables, never in a file.
// Only the file's own name, folder, path and save time may differ.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/VbFormat.h"
#include "model/clsMVHull.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";
constexpr int kHullBeamRow = 5;

// The file's lines but those naming where and when it was saved.
std::vector<std::string> LinesButWhereAndWhen(const std::string& path) {
  std::vector<std::string> lines;
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  std::istringstream text(bytes);
  for (std::string line; std::getline(text, line);) {
    bool placeOrTime = false;
    for (const char* key : {"\"FileName\"", "\"FileFolder\"", "\"FilePath\"", "\"LastModified\""})
      placeOrTime = placeOrTime || line.find(key) != std::string::npos;
    if (!placeOrTime) lines.push_back(line);
  }
  return lines;
}

class CommaLocaleRoundTrip : public test::ProgramWindowTest {
 protected:
  GridView& EntryView() {
    auto* view = window->ModeResistance().Widget().findChild<GridView*>(QStringLiteral("dtbEntryTable"));
    if (view == nullptr) throw std::runtime_error("no entry table");
    return *view;
  }
  void MakeCurrent(GridView& view, int row) {
    view.Grid().CurCell().LetRow(row);
    view.Grid().CurCell().LetColumn(kEntryValueColumn);
    view.setFocus();
  }

  // The session of one user; the two files it saved, in `folder`.
  std::vector<std::string> Session(const std::string& folder, const std::string& decimal) {
    fs::create_directories(folder);
    const std::string opened = folder + "/coastal.mvvl";
    fs::copy_file(kFixture, opened);
    OpenProject(opened);
    // The user types the length with the locale's separator ...
    window->mnuEditCondition->trigger();
    GridView& entry = EntryView();
    MakeCurrent(entry, ConditionEntryTable::kRowLengthWL);
    QTest::keyClicks(&entry, QString::fromStdString("123" + decimal + "45"));
    QTest::keyClick(&entry, Qt::Key_Return);
    // ... and pastes a beam copied elsewhere.
    window->mnuEditHull->trigger();
    MakeCurrent(entry, kHullBeamRow);
    SetClipboardText("21.75\t9");
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    window->mnuAnalysisCalculate->trigger();
    window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
    window->mnuViewResistance->trigger();
    const std::string saved = folder + "/saved.mvvl";
    dialogs.Choose(saved, 0);
    window->mnuFileSaveAs->trigger();
    OpenProject(saved);
    const std::string again = folder + "/again.mvvl";
    dialogs.Choose(again, 0);
    window->mnuFileSaveAs->trigger();
    return {saved, again};
  }
};

TEST_F(CommaLocaleRoundTrip, SavesTheFilesItSavesUnderC) {
  const std::vector<std::string> c = Session(Path("C"), ".");
  EXPECT_DOUBLE_EQ(life.Objects().hull->LengthWL(-1), 123.45);
  EXPECT_DOUBLE_EQ(life.Objects().hull->BeamWLMax(-1), 21.75);
  std::vector<std::string> comma;
  {
    test::ScopedUserLocale german("de_DE");
    ASSERT_EQ(CurrentLocale().decimalSeparator, ",");
    comma = Session(Path("de"), ",");
    EXPECT_DOUBLE_EQ(life.Objects().hull->LengthWL(-1), 123.45);
    EXPECT_DOUBLE_EQ(life.Objects().hull->BeamWLMax(-1), 21.75);
  }
  ASSERT_EQ(c.size(), comma.size());
  for (size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(c[i]);
    ASSERT_TRUE(fs::exists(c[i]));
    ASSERT_TRUE(fs::exists(comma[i]));
    const std::vector<std::string> expected = LinesButWhereAndWhen(c[i]);
    const std::vector<std::string> got = LinesButWhereAndWhen(comma[i]);
    EXPECT_GT(expected.size(), 100u);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t line = 0; line < got.size(); ++line) EXPECT_EQ(got[line], expected[line]) << "line " << line + 1;
  }
}

}  // namespace
}  // namespace varnel
