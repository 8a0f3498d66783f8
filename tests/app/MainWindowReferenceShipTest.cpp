// The reference ship, set by the button of the parameter tables of both
// mode windows ("Set reference ship"), is read as File > Import reads a
// ship object file: a file Import refuses is refused with Import's box and
// words, and the reference ship and its path stay as they were.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "platform/qt/GridView.h"
#include "prediction/modMVResistanceCtBased.h"
#include "ui/entry/PropulsionParamsTable.h"

namespace varnel {
namespace {

constexpr int32_t kReferenceShipRow = 3;  // in both parameter tables
constexpr int32_t kValueColumn = 2;

class MainWindowReferenceShip : public test::ProgramWindowTest {
 protected:
  // The sample with "Scale from test" for the drag and for the propulsive
  // interaction, so that both windows ask for a reference ship.
  void OpenSampleScaledFromTest() {
    OpenChangedSample([](ProjectSet& set) {
      set.objects.resistance->LetHullDragTechnique(kTechniqueScaleFromTest);
      set.objects.propulsion->LetPropulsionInteractionEnabled(1);
      set.objects.propulsion->LetPropulsionInteractionTechnique(kTechniqueScaleFromTest);
    });
  }
  // The reference ship's button of the window's parameter table, clicked
  // with the mouse, the file dialog answered with `path`.
  void ClickReferenceShipButton(IModeWindow& mode, const std::string& path) {
    auto* view = mode.Widget().findChild<GridView*>(QStringLiteral("dtbParams"));
    ASSERT_NE(view, nullptr);
    const QModelIndex cell = view->model()->index(kReferenceShipRow, kValueColumn);
    view->scrollTo(cell);
    const QRect rect = view->visualRect(cell);
    const QPoint button(rect.right() - view->ButtonWidthPixels(kReferenceShipRow, kValueColumn) / 2,
                        rect.center().y());
    dialogs.Choose(path, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    QApplication::processEvents();
  }
  // The boxes shown, as title and text.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& message : services.messages.messages) boxes.push_back(message.title + ": " + message.text);
    return boxes;
  }
  std::string ReferenceShipOf(int mode) const {
    return mode == 0 ? life.Objects().resistance->HullDragReferenceShip()
                     : life.Objects().propulsion->PropulsionInteractionReferenceShip();
  }
};

// The sample exported as a ship object file, then cut short, in UTF-16
// (with and without its mark), empty, and 64 KiB of bytes of no text: File
// > Import refuses each, and so does the button of either window, in the
// same box; the whole file is taken by both.
TEST_F(MainWindowReferenceShip, AFileImportRefusesIsRefusedInImportsWords) {
  OpenSampleScaledFromTest();
  const std::string ship = Path("sample.ship");
  dialogs.Choose(ship, 1);
  window->mnuFileExport->trigger();
  const std::string whole = test::ReadFileText(ship);
  ASSERT_GT(whole.size(), 100u);
  std::string utf16;
  for (const char c : whole) utf16 += std::string{c, '\0'};
  std::string noText(64 * 1024, '\0');
  for (size_t i = 0; i < noText.size(); ++i) noText[i] = static_cast<char>((i * 131 + 7) % 256);
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {{"cut short", whole.substr(0, whole.size() / 2)},
                 {"UTF-16", "\xFF\xFE" + utf16},
                 {"UTF-16 without its mark", utf16},
                 {"empty", ""},
                 {"no text", noText}};
  const std::string openPath = life.Objects().project->FilePath();
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(std::string(c.name) + ".ship");
    test::WriteFileText(path, c.bytes);
    services.messages.messages.clear();
    services.messages.answers.clear();
    if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
    dialogs.Choose(path, kImportShipObject);
    window->mnuFileImport->trigger();
    const std::vector<std::string> imported = Boxes();
    ASSERT_FALSE(imported.empty());
    EXPECT_EQ(imported.back().rfind("File Import Error: The file could not be imported. ", 0), 0u)
        << imported.back();
    ASSERT_EQ(life.Objects().project->FilePath(), openPath);

    for (const int mode : {0, 1}) {
      SCOPED_TRACE(mode == 0 ? "resistance" : "propulsion");
      (mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
      services.messages.messages.clear();
      ClickReferenceShipButton(mode == 0 ? static_cast<IModeWindow&>(*resistance) : *propulsion, path);
      EXPECT_EQ(Boxes(), std::vector<std::string>{imported.back()});
      EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
      EXPECT_EQ(ReferenceShipOf(mode), "");
    }
  }
  for (const int mode : {0, 1}) {
    (mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
    services.messages.messages.clear();
    ClickReferenceShipButton(mode == 0 ? static_cast<IModeWindow&>(*resistance) : *propulsion, ship);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(ReferenceShipOf(mode), ship);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
