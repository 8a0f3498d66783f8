// The engine editor window through the propulsor table's entry routine,
// driven by a scripted runner under the offscreen platform, and the engine
// file written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "core/FileRead.h"
#include "core/VbFormat.h"
#include "files/dialect/FileKinds.h"
#include "graphs/GraphInterfaceFont.h"
#include "model/ClearAllErrorStacksHook.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/FullDisk.h"
#include "support/TestServices.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/UiTestSupport.h"
#include "ui/EngineEditor.h"
#include "ui/frmMVEngine.h"

namespace varnel {
namespace {

constexpr const char* kQuestion = "Engine data has changed. Do you want to export a copy of the changes?";

void Type(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(column);
  for (char c : text) grid.UserKeyPress(static_cast<int16_t>(c));
  grid.CurCell().EndEdit();
}

// An engine that passes the data check, in kW and L/h.
std::shared_ptr<clsMVEngine> ValidEngine() {
  auto engine = std::make_shared<clsMVEngine>();
  engine->Units()->LetPowerIndex(1);
  engine->Units()->LetFuelRateIndex(1);
  engine->LetDescription("Twin diesel");
  engine->LetMaxRatedRPM(2000, -1);
  engine->LetMaxRatedPower(1500, -1);
  engine->LetMaxPowerCount(2);
  engine->LetMaxPowerRPM(0, 2000);
  engine->LetMaxPowerPower(0, -1, 1500);
  engine->LetMaxPowerFuelRate(0, -1, 300);
  engine->LetMaxPowerRPM(1, 1200);
  engine->LetMaxPowerPower(1, -1, 700);
  engine->LetMaxPowerFuelRate(1, -1, 150);
  return engine;
}

// The engine of ValidEngine() with the import path "/engines/twin.engn",
// untouched, and its description still shown: what an import that was not
// taken leaves.
testing::AssertionResult LeftAsItWas(const clsMVEngine& engine, const std::string& shownDescription) {
  std::string faults;
  if (shownDescription != "Twin diesel") faults += " shown description \"" + shownDescription + "\";";
  if (engine.Description() != "Twin diesel") faults += " description \"" + engine.Description() + "\";";
  if (engine.ImportFilePath() != "/engines/twin.engn") faults += " import path " + engine.ImportFilePath() + ";";
  if (engine.Units()->PowerIndex() != 1) faults += " power unit " + std::to_string(engine.Units()->PowerIndex()) + ";";
  if (engine.MaxRatedRPM() != 2000 || engine.MaxRatedPower(-1) != 1500) faults += " rating changed;";
  if (engine.MaxPowerCount() != 2 || engine.MaxPowerRPM(0) != 2000 || engine.MaxPowerRPM(1) != 1200)
    faults += " curve changed;";
  if (faults.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the engine changed:" << faults;
}

// A click on a cell and keys, as the user gives them: the keys go to the
// widget that has the keyboard focus.
void ClickCell(GridView& view, int row, int column) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(row, column)).center());
}
void Keys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// Every test runs under a point locale and under a comma locale with "."
// grouping, as the program starts under "C" and "de_DE.UTF-8".
struct EngineWindowOnScreen : ::testing::TestWithParam<const char*> {
  test::ThemeLoaded theme;
  test::ScopedUserLocale locale{GetParam()};
  test::ScopedTestServices services;
  test::ScriptedFileDialogs dialogs;
  test::TempDir folder;
  ScriptedModalRunner runner;
  std::shared_ptr<clsMVProject> project = std::make_shared<clsMVProject>();

  // Runs `act` on the shown window's logic tables and buttons.
  void Script(std::function<void(frmMVEngine&)> act) {
    runner.Then([act](QDialog& dialog) { act(dynamic_cast<frmMVEngine&>(dialog)); });
  }
  static void Press(frmMVEngine& window, const char* key) { window.Button(key)->click(); }
  // Imports `path` under the legacy filter into the window on `engine`, then
  // cancels; the description the entry table showed after the import.
  std::string ImportLegacyThenCancel(std::shared_ptr<clsMVEngine>& engine, const std::string& path) {
    dialogs.Choose(path, 1);
    services.messages.warnings.clear();
    std::string shownDescription;
    Script([&](frmMVEngine& window) {
      Press(window, "Import");
      shownDescription = window.EntryTable().Grid().Cell(1, 1).Text();
      Press(window, "Cancel");
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 2);
    return shownDescription;
  }
};

INSTANTIATE_TEST_SUITE_P(Locales, EngineWindowOnScreen, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST_P(EngineWindowOnScreen, ScreenshotWithThreePointsAndAParasiticLoad) {
  auto engine = std::make_shared<clsMVEngine>();
  engine->Units()->LetPowerIndex(1);
  QImage shot;
  Script([&](frmMVEngine& window) {
    DataGrid& curve = window.MaxPowerTable().Grid();
    // Each move of the current cell rewrites the table in sorted order.
    Type(curve, 0, 0, "1800");
    Type(curve, 1, 0, "2400");
    Type(curve, 2, 0, "1200");
    Type(curve, 0, 1, "1400");
    Type(curve, 1, 1, "900");
    Type(curve, 2, 1, "500");
    curve.UserGotFocus();
    curve.UserLostFocus();
    EXPECT_EQ(curve.Cell(0, 0).Text(), "2400");
    EXPECT_EQ(curve.Cell(1, 0).Text(), "1800");
    EXPECT_EQ(curve.Cell(2, 0).Text(), "1200");
    EXPECT_EQ(curve.Cell(3, 0).Text(), "");
    EXPECT_EQ(curve.Cell(0, 1).Text(), "1400");
    EXPECT_EQ(curve.Cell(1, 1).Text(), "900");
    EXPECT_EQ(curve.Cell(2, 1).Text(), "500");
    // Each curve table under its own group heading, across its three columns.
    for (auto [table, group] : {std::pair{&window.MaxPowerTable(), "MAX POWER CURVE"},
                                std::pair{&window.DefinedLoadTable(), "DEFINED LOAD CURVE"}}) {
      EXPECT_TRUE(table->Grid().GroupHeadingsVisible());
      EXPECT_EQ(table->Grid().GroupSpans(), (std::vector<DataGrid::GroupSpan>{{0, 2, group}}));
    }
    DataGrid& entry = window.EntryTable().Grid();
    Type(entry, 7, 1, "1400");
    Type(entry, 8, 1, "2400");
    Type(entry, 9, 1, "200");
    shot = test::SaveScreenshot(window, QStringLiteral("engine-editor-%1.png").arg(GetParam()));
    services.messages.answers.push_back(MessageAnswer::No);  // the close question
    Press(window, "Cancel");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Engine data");
  EXPECT_EQ(engine->MaxPowerCount(), 3);  // the copy holds what the window did
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 700);
  EXPECT_GT(shot.height(), 300);
  // The graph shows its curve colour and the rated point's colour.
  bool curve = false, rated = false;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = shot.width() / 2; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      curve = curve || (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 139);
      rated = rated || (qRed(p) == 139 && qGreen(p) == 54 && qBlue(p) == 38);
    }
  EXPECT_TRUE(curve);
  EXPECT_TRUE(rated);
}

TEST_P(EngineWindowOnScreen, OkOnValidDataReturnsTheEditedCopyInItsOwnUnits) {
  auto engine = ValidEngine();
  Script([&](frmMVEngine& window) {
    Type(window.EntryTable().Grid(), 7, 1, "1600");
    services.messages.answers.push_back(MessageAnswer::No);
    Press(window, "OK");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 1);
  EXPECT_EQ(engine->Units()->PowerIndex(), 1);
  EXPECT_DOUBLE_EQ(engine->MaxRatedPower(-1), 1600);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text, kQuestion);
  EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(services.messages.messages[0].icon, MessageIcon::Question);
}

TEST_P(EngineWindowOnScreen, OkOnFailingDataKeepsTheWindowOpen) {
  auto engine = ValidEngine();
  Script([&](frmMVEngine& window) {
    Type(window.EntryTable().Grid(), 7, 1, "0");
    Press(window, "OK");
    EXPECT_TRUE(window.isVisible());
    services.messages.answers.push_back(MessageAnswer::Cancel);  // the close question
    Press(window, "Cancel");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  EXPECT_EQ(services.messages.messages.front().title, "Engine Data Check");
}

// A paste into a curve table is an edit as typing is: a point of 400 RPM
// with no power and no fuel rate pasted into a new engine makes OK check the
// engine, New and closing ask about the export.
TEST_P(EngineWindowOnScreen, APasteIntoACurveTableCountsAsTyping) {
  const auto pastePoint = [](frmMVEngine& window) {
    ClickCell(window.MaxPowerTable(), 0, 0);
    SetClipboardText("400\r\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  };
  auto engine = std::make_shared<clsMVEngine>();
  bool stayedOpen = false;
  Script([&](frmMVEngine& window) {
    pastePoint(window);
    Press(window, "OK");  // the check: the engine has no rated point
    stayedOpen = window.isVisible();
    services.messages.answers.push_back(MessageAnswer::No);  // New: no export
    Press(window, "New");
    pastePoint(window);
    services.messages.answers.push_back(MessageAnswer::No);  // the close question
    window.close();
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  EXPECT_TRUE(stayedOpen);
  const auto& shown = services.messages.messages;
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front().title, "Engine Data Check");
  EXPECT_EQ(shown[shown.size() - 3].title, "Engine Data Check");
  EXPECT_EQ(shown[shown.size() - 2].text, kQuestion);  // New
  EXPECT_EQ(shown.back().text, kQuestion);             // closing
}

TEST_P(EngineWindowOnScreen, UntouchedOkSkipsTheCheckAndEmptiesTheImportPath) {
  auto engine = std::make_shared<clsMVEngine>();
  engine->LetImportFilePath("");
  Script([&](frmMVEngine& window) { Press(window, "OK"); });
  EXPECT_EQ(EditEngineCopy(project, engine), 1);
  EXPECT_EQ(engine->ImportFilePath(), "");
  EXPECT_TRUE(services.messages.messages.empty());

  // "New" answered No, then OK: untouched again.
  auto edited = ValidEngine();
  Script([&](frmMVEngine& window) {
    Type(window.EntryTable().Grid(), 1, 1, "Changed");
    services.messages.answers.push_back(MessageAnswer::No);
    Press(window, "New");
    Press(window, "OK");
  });
  EXPECT_EQ(EditEngineCopy(project, edited), 1);
  EXPECT_EQ(edited->MaxPowerCount(), 0);
  EXPECT_EQ(edited->Units()->PowerIndex(), 1);  // New keeps the units
}

TEST_P(EngineWindowOnScreen, CancelAndTheTitleBarReturnTwoAfterEdits) {
  for (const bool titleBar : {false, true}) {
    auto engine = ValidEngine();
    engine->Units()->LetUnitsFormReturn(2);
    Script([&](frmMVEngine& window) {
      Type(window.EntryTable().Grid(), 7, 1, "1600");
      services.messages.answers.push_back(MessageAnswer::No);  // New: no export
      Press(window, "New");
      Type(window.EntryTable().Grid(), 8, 1, "900");
      services.messages.answers.push_back(MessageAnswer::Cancel);  // close question: still closes
      if (titleBar) {
        window.close();
      } else {
        Press(window, "Cancel");
      }
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 2) << titleBar;
  }
}

TEST_P(EngineWindowOnScreen, EscEndsACellEditFirstThenIsCancelWithItsQuestion) {
  auto engine = ValidEngine();
  engine->Units()->LetUnitsFormReturn(2);
  bool entryEditEnded = false, curveEditEnded = false, closedByEsc = false;
  Script([&](frmMVEngine& window) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    DataGrid& entry = window.EntryTable().Grid();
    ClickCell(window.EntryTable(), 1, 1);
    Keys("Tug");
    ASSERT_TRUE(entry.CurCell().Editing());
    Key(Qt::Key_Escape);
    entryEditEnded = window.isVisible() && !entry.CurCell().Editing() && entry.Cell(1, 1).Text() == "Twin diesel";

    // A curve point changed, then another cell typed into: Esc ends that edit only.
    DataGrid& curve = window.MaxPowerTable().Grid();
    ClickCell(window.MaxPowerTable(), 0, 1);
    Keys("1600");
    Key(Qt::Key_Return);
    ClickCell(window.MaxPowerTable(), 1, 1);
    Keys("99");
    ASSERT_TRUE(curve.CurCell().Editing());
    Key(Qt::Key_Escape);
    curveEditEnded = window.isVisible() && !curve.CurCell().Editing() && curve.Cell(1, 1).Text() == "700";

    services.messages.answers.push_back(MessageAnswer::No);  // the close question
    Key(Qt::Key_Escape);
    closedByEsc = !window.isVisible();
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  EXPECT_TRUE(entryEditEnded);
  EXPECT_TRUE(curveEditEnded);
  EXPECT_TRUE(closedByEsc);
  EXPECT_DOUBLE_EQ(engine->MaxPowerPower(0, -1), 1600);  // the copy holds what the window did
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text, kQuestion);
}

// The rated point at the end of the curve, in the plot's top right corner:
// its label shows whole inside the graph picture.
TEST_P(EngineWindowOnScreen, TheRatedPointLabelShowsWhole) {
  auto engine = ValidEngine();
  QImage graph;
  Script([&](frmMVEngine& window) {
    test::SaveScreenshot(window, QStringLiteral("engine-editor-rated-point-%1.png").arg(GetParam()));
    graph = window.GraphPicture().pixmap().toImage();
    Press(window, "Cancel");
  });
  EditEngineCopy(project, engine);
  ASSERT_FALSE(graph.isNull());
  // The rated colour (brick red) and its anti-aliased edges over white.
  QRect rated;
  for (int y = 0; y < graph.height(); ++y)
    for (int x = 0; x < graph.width(); ++x) {
      const QRgb p = graph.pixel(x, y);
      if (qRed(p) - qGreen(p) > 30 && qRed(p) - qBlue(p) > 30) rated |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(rated.isEmpty());
  QFont font(QString::fromStdString(GraphInterfaceFontName()));
  font.setPointSizeF(GraphInterfaceFontSize());
  const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Rated point"));
  // The marker and the whole text, clear of the picture's edges.
  EXPECT_GE(rated.width(), textWidth * 9 / 10) << textWidth;
  EXPECT_GT(rated.left(), 0);
  EXPECT_GT(rated.top(), 0);
  EXPECT_LT(rated.right(), graph.width() - 1);
  EXPECT_LT(rated.bottom(), graph.height() - 1);
}

TEST_P(EngineWindowOnScreen, NewAnsweredYesExportsThenClearsWhateverTheExportDid) {
  auto engine = ValidEngine();
  Script([&](frmMVEngine& window) {
    Type(window.EntryTable().Grid(), 1, 1, "Changed");
    services.messages.answers.push_back(MessageAnswer::Yes);  // export: the dialog is cancelled
    Press(window, "New");
    Press(window, "Cancel");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Save Engine File");
  EXPECT_EQ(engine->MaxPowerCount(), 0);
  EXPECT_EQ(engine->Description(), "");
}

// ---- Engine file ------------------------------------------------------------

// An export that cannot be written names the file and the cause, as the
// program's other exports do: a device and a full disk. Nothing is written,
// and the engine still counts as changed.
TEST_P(EngineWindowOnScreen, AnExportThatCannotBeWrittenNamesTheCause) {
  test::FullDisk disk(folder.path() / "disk");
  struct Case {
    std::string path;
    const char* why;
    bool possible;
  };
  const Case cases[] = {
      {"/dev/full", "The name is that of a folder or a device, not of a file.", true},
      {(folder.path() / "disk" / "main.engn").string(), "The disk is full.", disk.Mounted()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (!c.possible) {
      std::cout << "not tried here: " << c.path << "\n";
      continue;
    }
    auto engine = ValidEngine();
    engine->LetImportFilePath("/engines/twin.engn");
    services.messages.messages.clear();
    dialogs.Choose(c.path);
    Script([&](frmMVEngine& window) {
      Type(window.EntryTable().Grid(), 1, 1, "Changed");
      Press(window, "Export");
      services.messages.answers.push_back(MessageAnswer::No);  // the close question: still changed
      Press(window, "Cancel");
    });
    EditEngineCopy(project, engine);
    ASSERT_EQ(services.messages.messages.size(), 2u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_EQ(services.messages.messages[0].text,
              "The engine file could not be written to:\r\n" + c.path + "\r\n\r\n" + c.why + " Nothing was written.");
    EXPECT_EQ(services.messages.messages[1].text, kQuestion);
    EXPECT_TRUE(services.messages.warnings.empty());
    if (c.path != "/dev/full") {
      EXPECT_FALSE(std::filesystem::exists(c.path));
    }
  }
}

// The engine file writes nothing its own import would refuse: a description
// that brings the file to exactly the engine file's bound imports again; one
// character more is refused before anything is written, the message naming
// the bound and the description's length, and the file stays as it was.
TEST(EngineFile, AFileAtItsReadersBoundImportsAndOneByteMoreIsRefused) {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  test::ScriptedFileDialogs dialogs;
  test::TempDir folder;
  EngineEditor editor;
  auto engine = ValidEngine();
  engine->LetDescription("e");
  editor.SetSourceData(std::make_shared<clsMVProject>(), engine);
  editor.Activate();
  const std::string path = (folder.path() / "long.engn").string();
  const auto exportTo = [&] {
    dialogs.Choose(path);
    editor.PanelClick(editor.PanelNumber("Export"));
  };
  exportTo();
  const std::uintmax_t largest = kEngineFileKind.largest;
  const std::string fitting(largest - std::filesystem::file_size(path) + 1, 'e');
  engine->LetDescription(fitting);
  exportTo();
  ASSERT_EQ(std::filesystem::file_size(path), largest);
  engine->LetDescription("read again");
  dialogs.Choose(path);
  editor.PanelClick(editor.PanelNumber("Import"));
  EXPECT_TRUE(engine->Description() == fitting);
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_TRUE(services.messages.warnings.empty());

  engine->LetDescription(fitting + "e");
  std::string before;
  ASSERT_TRUE(ReadWholeFile(path, before, SIZE_MAX));
  exportTo();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "The engine file could not be written to:\r\n" + path +
                "\r\n\r\nThe file would be 16,777,217 bytes long; an engine file is never longer than "
                "16,777,216 bytes. Its largest value, Engine > Description, is a text of " +
                FormatNumber(static_cast<double>(fitting.size() + 1), "#,##0") + " characters. Nothing was written.");
  std::string after;
  ASSERT_TRUE(ReadWholeFile(path, after, SIZE_MAX));
  EXPECT_TRUE(after == before);
}

TEST_P(EngineWindowOnScreen, ExportedFileReadsWithJqAndImportsAsTheSameEngine) {
  ASSERT_FALSE(RunCommand("command -v jq").empty()) << "jq is missing: install the Debian package jq";
  ASSERT_FALSE(RunCommand("command -v iconv").empty()) << "iconv is missing: install the Debian package libc-bin";
  auto engine = std::make_shared<clsMVEngine>();  // hp and gal/h
  engine->LetDescription("Harbour tug main engine");
  engine->LetMaxRatedRPM(2100, -1);
  engine->LetMaxRatedPower(800, -1);
  engine->LetParasiticLoad(25, -1);
  engine->LetMaxPowerCount(3);
  const int16_t rpm[] = {2100, 1800, 1500};
  for (int16_t i = 0; i < 3; ++i) {
    engine->LetMaxPowerRPM(i, rpm[i]);
    engine->LetMaxPowerPower(i, -1, 800 - 150.0 * i);
    engine->LetMaxPowerFuelRate(i, -1, 40 - 5.0 * i);
  }
  engine->LetDefinedLoadCount(2);
  engine->LetDefinedLoadRPM(0, 2100);
  engine->LetDefinedLoadPower(0, -1, 700);
  engine->LetDefinedLoadRPM(1, 1500);
  engine->LetDefinedLoadPower(1, -1, 300);
  engine->Units()->LetPowerFormat("0.0");
  const std::string path = (folder.path() / "main.engn").string();
  dialogs.Choose(path);
  dialogs.Choose(path);
  Script([&](frmMVEngine& window) {
    Press(window, "Export");
    EXPECT_FALSE(window.EntryTable().Grid().Cell(2, 1).Text().empty());
    Press(window, "New");  // unchanged since the export: no question
    Press(window, "Import");
    Press(window, "OK");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 1);
  EXPECT_TRUE(services.messages.messages.empty());  // no format question, no close question
  EXPECT_EQ(dialogs.requests[0].initialFileName, "untitled.engn");
  EXPECT_EQ(dialogs.requests[1].title, "Open Engine File");
  ASSERT_EQ(dialogs.requests[1].filters.size(), 2u);
  EXPECT_EQ(dialogs.requests[1].filters[1].patterns, "*.eng");

  const std::string json = RunCommand("iconv -f CP1252 -t UTF-8 '" + path +
                                      "' | jq -c '[.Units.Power, .Engine.MaxPowerCount, "
                                      "(.Engine.MaxPower.RPM | length), (.Engine.DefinedLoad.Power | length), "
                                      ".Project.Description, .Project.ID]'");
  EXPECT_EQ(json, "[\"hp\",3,10,10,\"Marivolta Common Engine Object\",\"\"]\n");

  EXPECT_EQ(engine->ImportFilePath(), path);
  EXPECT_EQ(engine->Description(), "Harbour tug main engine");
  EXPECT_EQ(engine->Units()->PowerIndex(), 0);
  EXPECT_EQ(engine->Units()->PowerFormat(), "0.0");
  EXPECT_DOUBLE_EQ(engine->MaxRatedPower(-1), 800);
  EXPECT_DOUBLE_EQ(engine->ParasiticLoad(-1), 25);
  EXPECT_EQ(engine->MaxPowerCount(), 3);
  EXPECT_EQ(engine->DefinedLoadCount(), 2);
  EXPECT_DOUBLE_EQ(engine->MaxPowerPower(2, -1), 500);
  EXPECT_DOUBLE_EQ(engine->MaxPowerFuelRate(1, -1), 35);
}

TEST_P(EngineWindowOnScreen, UnwritableTargetIsReportedAndTheCloseQuestionStillComes) {
  auto engine = ValidEngine();
  const std::filesystem::path notAFolder = folder.path() / "plain";
  std::ofstream(notAFolder) << "x";
  dialogs.Choose((notAFolder / "engine.engn").string());
  Script([&](frmMVEngine& window) {
    Type(window.EntryTable().Grid(), 1, 1, "Changed");
    Press(window, "Export");
    EXPECT_EQ(window.EntryTable().Grid().Cell(2, 1).Text(), "untitled.engn");
    services.messages.answers.push_back(MessageAnswer::No);
    Press(window, "Cancel");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  EXPECT_TRUE(services.messages.warnings.empty());
  ASSERT_EQ(services.messages.messages.size(), 2u);
  EXPECT_EQ(services.messages.messages[0].text, "The engine file could not be written to:\r\n" +
                                                    (notAFolder / "engine.engn").string() +
                                                    "\r\n\r\nThe folder does not exist. Nothing was written.");
  EXPECT_EQ(services.messages.messages[1].text, kQuestion);
}

TEST_P(EngineWindowOnScreen, MissingFileLeavesTheEngineAndLegacyFilterReadsAnyName) {
  auto engine = ValidEngine();
  dialogs.Choose((folder.path() / "absent.engn").string());
  const std::filesystem::path legacy = folder.path() / "engine-data.txt";
  std::filesystem::copy_file(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction" / "legacy_engine.eng", legacy);
  dialogs.Choose(legacy.string(), 1);
  int cleared = 0;
  SetClearAllErrorStacksHook([&] { ++cleared; });
  Script([&](frmMVEngine& window) {
    Press(window, "Import");
    EXPECT_EQ(window.EntryTable().Grid().Cell(1, 1).Text(), "Twin diesel");
    Press(window, "Import");
    Press(window, "Cancel");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 2);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].message.find("absent.engn"), std::string::npos);
  SetClearAllErrorStacksHook(nullptr);
  EXPECT_EQ(engine->MaxPowerRPM(0), 2200);
  EXPECT_EQ(engine->ImportFilePath(), legacy.string());
  EXPECT_EQ(cleared, 1);  // the open project's error stacks after the import
}

// An engine file (here a project file, which holds the same three blocks)
// with a value of the wrong kind: the format question's list names it with
// its block and key, never the error window, and the rest of the engine is read.
TEST_P(EngineWindowOnScreen, AnEngineFileValueOfTheWrongKindIsNamedWithItsBlockAndKey) {
  std::ifstream in(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl",
                   std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const struct {
    const char* from;
    const char* to;
    const char* named;
  } cases[] = {
      {"\"PropLengthFormat\": \"", "\"PropLengthFormat\": {}, \"x\": \"",
       "Units \"PropLengthFormat\" [String: wrong type: table]"},
      {"\"ID\": \"\"", "\"ID\": null", "Project \"ID\" [String: wrong type: null]"},
      {"\"MaxRatedPower\": 6000", "\"MaxRatedPower\": [6000]",
       "Engine \"MaxRatedPower\" [Float: wrong type: list]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = whole;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    const std::string path = (folder.path() / "damaged.engn").string();
    std::ofstream(path, std::ios::binary) << text;
    auto engine = ValidEngine();
    dialogs.Choose(path);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.messages.answers.push_back(MessageAnswer::Yes);
    Script([&](frmMVEngine& window) {
      Press(window, "Import");
      Press(window, "Cancel");
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 2);
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages[0].title, "File Import Warning");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message, "File specification errors");
    EXPECT_NE(services.messages.warnings[0].location.find(c.named), std::string::npos)
        << services.messages.warnings[0].location;
    EXPECT_EQ(engine->Description(), "Medium-speed diesel, 6000 kW");
    EXPECT_EQ(engine->MaxRatedRPM(), 1000);
    EXPECT_EQ(engine->MaxPowerCount(), 4);
  }
}

// The legacy engine file of the test data with `from` replaced by `to`, in the test's folder.
std::string LegacyEngineFile(const test::TempDir& folder, const std::string& from, const std::string& to) {
  std::ifstream in(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction" / "legacy_engine.eng",
                   std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  const std::string path = (folder.path() / "hostile.eng").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A legacy engine file value its field cannot hold (no finite number, beyond
// a double, an RPM beyond 16 bits) reads as 0 and one warning names it with
// its block and key; the rest of the file is read, and the engine takes the
// whole file: its description, rating and both curves.
TEST_P(EngineWindowOnScreen, LegacyValuesTheEngineCannotHoldReadAsZeroAndAreNamed) {
  const std::string rating = " RatingPwr = 746 ";
  const std::string rpms = "PerfRPM=1000,1400,";
  const struct {
    std::string from, to, line;
    bool ratingRead;  // else the second max-power point (1400 RPM, 500 kW) is dropped for its RPM of 0
  } cases[] = {
      {rating, "RatingPwr=inf", "EngineLib \"RatingPwr\" [Float: not a number: inf]", false},
      {rating, "RatingPwr=-inf", "EngineLib \"RatingPwr\" [Float: not a number: -inf]", false},
      {rating, "RatingPwr=nan", "EngineLib \"RatingPwr\" [Float: not a number: nan]", false},
      {rating, "RatingPwr=1e309", "EngineLib \"RatingPwr\" [Float: out of range: 1e309]", false},
      {rpms, "PerfRPM=1000,1e308,", "EngineLib \"PerfRPM\" [FloatArray: out of range: 1E+308]", true},
      {rpms, "PerfRPM=1000,2147483648,", "EngineLib \"PerfRPM\" [FloatArray: out of range: 2147483648]", true},
      {rpms, "PerfRPM=1000,nan,", "EngineLib \"PerfRPM\" [FloatArray: not a number: nan]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    auto engine = ValidEngine();
    const std::string path = LegacyEngineFile(folder, c.from, c.to);
    dialogs.Choose(path, 1);
    services.messages.warnings.clear();
    Script([&](frmMVEngine& window) {
      Press(window, "Import");
      if (c.to == "RatingPwr=inf") test::SaveScreenshot(window, "engine-editor-rating-read-as-0.png");
      Press(window, "Cancel");
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 2);
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message, "These values were read as 0:\r\n" + c.line);
    EXPECT_EQ(services.messages.warnings[0].location, "Engine Import");
    EXPECT_EQ(engine->Description(), "Test Diesel 746 kW");
    EXPECT_EQ(engine->ImportFilePath(), path);
    EXPECT_EQ(engine->MaxRatedPower(-1), c.ratingRead ? 746 : 0);
    EXPECT_EQ(engine->MaxRatedRPM(), 2200);
    // Ten points count, one of them without RPM; the defined-load curve follows.
    EXPECT_EQ(engine->MaxPowerCount(), c.ratingRead ? 8 : 9);
    EXPECT_EQ(engine->MaxPowerRPM(0), 2200);
    bool pointAt1400 = false;
    for (int16_t i = 0; i < engine->MaxPowerCount(); ++i) pointAt1400 = pointAt1400 || engine->MaxPowerPower(i, -1) == 500;
    EXPECT_EQ(pointAt1400, !c.ratingRead);
    EXPECT_EQ(engine->DefinedLoadCount(), 5);
  }
}

// `text` with `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A legacy engine file whose ratings, units and curves are all there is
// taken without its description block, or with an empty description: the
// engine is named after the file (without folder and extension), so that
// the propulsion counts it as an engine.
TEST_P(EngineWindowOnScreen, ALegacyEngineFileWithoutDescriptionIsTakenUnderTheFilesName) {
  std::ifstream in(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction" / "legacy_engine.eng",
                   std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string header = "[Varnel]\r\nDescription=Test Diesel 746 kW\r\n";
  const struct {
    const char* file;
    std::string bytes;
    const char* description;
  } cases[] = {
      {"yard diesel.eng", Replaced(whole, header, ""), "yard diesel"},
      {"main.port.eng", Replaced(whole, header, "[Varnel]\r\nDescription=\r\n"), "main.port"},
      {"spare.eng", whole, "Test Diesel 746 kW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto engine = ValidEngine();
    const std::string path = (folder.path() / c.file).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    const std::string shownDescription = ImportLegacyThenCancel(engine, path);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
    EXPECT_EQ(shownDescription, c.description);
    EXPECT_EQ(engine->Description(), c.description);
    EXPECT_EQ(engine->ImportFilePath(), path);
    EXPECT_EQ(engine->Units()->PowerIndex(), 1);
    EXPECT_EQ(engine->MaxRatedPower(-1), 746);
    EXPECT_EQ(engine->MaxRatedRPM(), 2200);
    EXPECT_EQ(engine->DefinedLoadCount(), 5);
  }
}

// The legacy filter takes only an engine file: an empty file, a UTF-16 one,
// a legacy waterjet file, an engine file cut short, one whose tags are
// all there but hold no rating and no curve point, and files without their
// description block that also lack a unit word, hold an unknown one or
// lack a curve are not taken. The engine and its import path stay as they were,
// and the warning says the file was not imported.
TEST_P(EngineWindowOnScreen, ALegacyImportOfNoWholeEngineFileLeavesTheEngineAsItWas) {
  std::ifstream in(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "prediction" / "legacy_engine.eng",
                   std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string utf16 = "\xFF\xFE";
  for (char c : whole) utf16 += std::string{c, '\0'};
  std::ifstream jet(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "model" / "LegacyWaterjet.wjt",
                    std::ios::binary);
  const std::string waterjet((std::istreambuf_iterator<char>(jet)), std::istreambuf_iterator<char>());
  const std::string headless = Replaced(whole, "[Varnel]\r\nDescription=Test Diesel 746 kW\r\n", "");
  const std::string noEngine =
      "[Varnel]\nDescription=Empty\n[EngUnits]\nPower=Kilowatt\nFuelRate=LiterPerH\n[EngineLib]\n"
      "RatingPwr=0\nRatingRPM=0\nPerfPwr=0\nPerfRPM=0\nPerfFuel=0\nCombPwr=0\nCombRPM=0\nCombFuel=0\n";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.eng", ""},
      {"utf16.eng", utf16},
      {"waterjet.eng", waterjet},
      {"cut.eng", whole.substr(0, whole.find("PerfRPM=") + 12)},
      {"zeros.eng", noEngine},
      // Without its description block and with a unit word missing, not
      // known, or a curve missing.
      {"nofuelunit.eng", Replaced(headless, "FuelRate=LiterPerH\r\n", "")},
      {"kw.eng", Replaced(headless, "Power=KILOWATT", "Power=kW")},
      {"nocomb.eng", Replaced(headless, "CombRPM=1000,1800,1500,2000,1200\r\n", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = ValidEngine();
    engine->LetImportFilePath("/engines/twin.engn");
    const std::string path = (folder.path() / c.name).string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    const std::string shownDescription = ImportLegacyThenCancel(engine, path);
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    // The UTF-16 file's encoding is named, in the words of File > Open.
    const std::string encoding = c.bytes == utf16 ? "\r\n\r\nThe file is written in UTF-16 (little-endian); a legacy "
                                                    "data file is 8-bit text of the Windows code page or UTF-8."
                                                  : "";
    EXPECT_EQ(services.messages.warnings[0].message,
              "The engine file was not imported: it is not a whole legacy engine file, and the engine was "
              "left as it was:\r\n" + path + encoding);
    EXPECT_TRUE(LeftAsItWas(*engine, shownDescription));
  }
}

// A legacy engine list of more values than a list holds (beyond its 16-bit
// count) makes no whole engine file: the refusal names its block and key,
// no error window shows, and the engine keeps its description, units,
// rating, curve and import path. A list of as many values as a list holds
// is read (its first points make the curve).
TEST_P(EngineWindowOnScreen, AnOverLongLegacyEngineListIsNamedInTheRefusal) {
  const struct {
    const char* key;
    int values;
    bool refused;
  } cases[] = {
      {"PerfFuel", 100000, true},
      {"CombRPM", 32768, true},
      {"PerfFuel", 32767, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.values));
    std::string list = std::string(c.key) + "=";
    for (int i = 0; i < c.values; ++i) list += i == 0 ? "50" : ",50";
    auto engine = ValidEngine();
    engine->LetImportFilePath("/engines/twin.engn");
    std::string path = LegacyEngineFile(folder, "Power=KILOWATT", "Power=Horsepower");
    {
      std::ifstream in(path, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const size_t at = text.find(std::string("\n") + c.key + "=") + 1;
      text.replace(at, text.find_first_of("\r\n", at) - at, list);
      in.close();
      std::ofstream(path, std::ios::binary) << text;
    }
    services.errors.errors.clear();
    const std::string shownDescription = ImportLegacyThenCancel(engine, path);
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors[0].location;
    if (!c.refused) {
      EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
      EXPECT_EQ(engine->ImportFilePath(), path);
      EXPECT_EQ(engine->MaxPowerFuelRate(0, -1), 50);
      continue;
    }
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message,
              "The engine file was not imported: it is not a whole legacy engine file (EngineLib \"" +
                  std::string(c.key) + "\" holds more values than can be read), and the engine was left as it "
                  "was:\r\n" + path);
    EXPECT_TRUE(LeftAsItWas(*engine, shownDescription));
  }
}

// An engine file made in the test from the project fixture (a project file
// holds the "Project", "Units" and "Engine" blocks of an engine file), with
// `from` replaced by `to`, or cut just after `from` when `to` is empty.
std::string EngineDocument(const test::TempDir& folder, const std::string& from, const std::string& to) {
  std::ifstream in(std::filesystem::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl",
                   std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t engine = text.find("\"Engine\": {");
  const size_t at = text.find(from, engine);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) {
    if (to.empty()) {
      text.resize(at + from.size());
    } else {
      text.replace(at, from.size(), to);
    }
  }
  const std::string path = (folder.path() / "engine.engn").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// An engine file cut short (inside the max-power curve) is not imported:
// one warning says why, no format question comes, and the engine keeps its
// description, rating, curve and import path, so OK takes the engine the
// window had, never a part of the file's.
TEST_P(EngineWindowOnScreen, AnEngineFileCutShortIsNotImported) {
  auto engine = ValidEngine();
  engine->LetImportFilePath("/engines/twin.engn");
  const std::string path = EngineDocument(folder, "\"RPM\": [1000,", "");
  dialogs.Choose(path);
  std::string shownDescription;
  Script([&](frmMVEngine& window) {
    Press(window, "Import");
    shownDescription = window.EntryTable().Grid().Cell(1, 1).Text();
    Press(window, "OK");
  });
  EXPECT_EQ(EditEngineCopy(project, engine), 1);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  const std::string& said = services.messages.warnings[0].message;
  EXPECT_EQ(said.rfind("The engine file was not imported: it is not a whole document (", 0), 0u) << said;
  EXPECT_TRUE(said.ends_with("), and the engine was left as it was:\r\n" + path)) << said;
  EXPECT_TRUE(LeftAsItWas(*engine, shownDescription));
}

// A max-power RPM beyond the 16 bits of a curve point reads as 0 and is
// named with the format question's items; the curve keeps its other points
// (a point without an RPM is dropped) and OK takes it with no error window.
TEST_P(EngineWindowOnScreen, AnEngineFileRPMItsPointCannotHoldReadsAsZeroAndIsNamed) {
  const struct {
    const char* rpm;
    const char* named;
  } cases[] = {
      {"1e308", "1E+308"}, {"9e307", "9E+307"}, {"2147483648", "2147483648"}, {"-2147483649", "-2147483649"},
      {"40000", "40000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rpm);
    auto engine = ValidEngine();
    const std::string path = EngineDocument(folder, "\"RPM\": [1000,850,", std::string("\"RPM\": [1000,") + c.rpm + ",");
    dialogs.Choose(path);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.errors.errors.clear();
    // View the items; no export.
    services.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    Script([&](frmMVEngine& window) {
      Press(window, "Import");
      Press(window, "OK");
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 1);
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors[0].location;
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages[0].title, "File Import Warning");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_NE(services.messages.warnings[0].location.find(std::string("Engine \"RPM\" [FloatArray: out of range: ") +
                                                         c.named + "]"),
              std::string::npos)
        << services.messages.warnings[0].location;
    EXPECT_EQ(engine->Description(), "Medium-speed diesel, 6000 kW");
    ASSERT_EQ(engine->MaxPowerCount(), 3);
    EXPECT_EQ(engine->MaxPowerRPM(0), 1000);
    EXPECT_EQ(engine->MaxPowerRPM(1), 700);
    EXPECT_EQ(engine->MaxPowerRPM(2), 500);
  }
}

// A whole document that holds no engine (a task list file, a ship's hull,
// units alone, an empty table) is not imported: one warning says why, no format
// question comes, and the engine keeps its description, rating and curve.
TEST_P(EngineWindowOnScreen, ADocumentWithoutAnEngineIsNotImported) {
  const char* documents[] = {
      "{\"TaskList\": {\"Count\": 1, \"Task\": [\"Check the wake\"], \"Status\": [0]}}",
      "{\"Project\": {\"Description\": \"Coastal ship\"}, \"Hull\": {\"LengthWL\": 120}}",
      "{\"Units\": {\"Power\": \"kW\"}}",
      "{}",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    auto engine = ValidEngine();
    engine->LetImportFilePath("/engines/twin.engn");
    const std::string path = (folder.path() / "other.engn").string();
    std::ofstream(path, std::ios::binary) << document;
    dialogs.Choose(path);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    std::string shownDescription;
    Script([&](frmMVEngine& window) {
      Press(window, "Import");
      shownDescription = window.EntryTable().Grid().Cell(1, 1).Text();
      Press(window, "OK");
    });
    EXPECT_EQ(EditEngineCopy(project, engine), 1);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message,
              "The engine file was not imported: it holds no engine (no \"Engine\" block), and the engine was "
              "left as it was:\r\n" +
                  path);
    EXPECT_TRUE(LeftAsItWas(*engine, shownDescription));
  }
}

}  // namespace
}  // namespace varnel
