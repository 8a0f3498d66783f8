// Message boxes of the main window's commands whose texts are wider and
// taller than the box, shown for real on the X server over the main window.
// A save into a folder with a long path says so in a box that shows the
// whole path, wrapped; the format warning of a damaged file (its values
// quoted whole, more faults than the screen is high) scrolls with the mouse
// wheel and shows each of its lines whole, in another style and font too.
// The boxes are answered with clicks through the X server.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "support/qt/MessageBoxOnScreen.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

// The box's button clicked through the X server.
void ClickButton(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* button = box.button(which);
  if (button == nullptr) {
    ADD_FAILURE() << "the box " << box.windowTitle().toStdString() << " has no such button";
    return;
  }
  EXPECT_TRUE(Click(*button, button->rect().center()));
}

// The modal window as a message box titled `title`; nullptr, with a
// failure, when it is another.
QMessageBox* BoxTitled(QWidget& shown, const char* title) {
  auto* box = qobject_cast<QMessageBox*>(&shown);
  if (box == nullptr || box->windowTitle() != QLatin1String(title)) {
    ADD_FAILURE() << "the window shown was \"" << shown.windowTitle().toStdString() << "\", not \"" << title
                  << "\"";
    return nullptr;
  }
  return box;
}

using MessageBoxLongText = ModeWindowDisplayTest;

TEST_F(MessageBoxLongText, TheFileWriteErrorShowsALongFolderPathWhole) {
  ASSERT_TRUE(Open());
  std::string folder = dir.path().string();
  for (int i = 1; folder.size() < 600; ++i) folder += "/Propulsion_Trials_" + std::to_string(i);
  const std::string path = folder + "/CoastalShipPropulsion.mvvl";
  const RealBoxes boxes(services.messages);
  const ModalAction check([&](QWidget& shown) {
    QMessageBox* box = BoxTitled(shown, "File Write Error");
    if (box == nullptr) return;
    EXPECT_TRUE(box->text().contains(QString::fromStdString(path)));
    EXPECT_TRUE(MessageBoxOnScreen(*box));
    EXPECT_TRUE(MessageBoxShowsWholeText(*box));
    SaveScreenShot(*box, QStringLiteral("FileWriteErrorLongPath.png"));
    ClickButton(*box, QMessageBox::Ok);
  });
  dialogs.Choose(path, 0);
  ASSERT_TRUE(ChooseFromMenu(*window->menuBar(), *window->mnuFileSaveAs));
  ASSERT_TRUE(WaitUntil([&] { return check.Done() && QApplication::activeModalWidget() == nullptr; }))
      << "no box was shown and closed";
  EXPECT_FALSE(check.Forced()) << "the click on OK did not close the box";
  EXPECT_FALSE(fs::exists(folder));
}

// A damaged project file: the hull's length a text far wider than the box,
// words and then a word wider than the box, and a key with a long name
// (its spaces dropped by the reader) given again and again.
std::string DamagedProject(const std::string& fixture) {
  std::ifstream in(fixture, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const std::string length = "\"LengthWL\": 120,";
  const size_t at = text.find(length);
  if (at == std::string::npos) return {};
  std::string key = "Twice";
  for (int word = 1; word <= 30; ++word) key += " Trial" + std::to_string(word);
  std::string value;
  for (int word = 1; word <= 40; ++word) value += "length" + std::to_string(word) + " ";
  std::string damage = "\"LengthWL\": \"" + value + std::string(300, 'x') + "\",";
  // Fewer than the warning lists, so that the length's line is listed.
  for (int copy = 0; copy < 60; ++copy) damage += "\n\t\t\"" + key + "\": 1,";
  return text.replace(at, length.size(), damage);
}

TEST_F(MessageBoxLongText, TheFormatWarningOfADamagedFileScrollsAndShowsEveryLineWhole) {
  const std::string path = Path("Damaged.mvvl");
  std::ofstream(path, std::ios::binary) << DamagedProject(std::string(VARNEL_TEST_DATA_DIR) +
                                                          "/app/CoastalShipPropulsion.mvvl");
  ASSERT_GT(fs::file_size(path), 0u);
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_NE(windows, nullptr);
  const RealBoxes boxes(services.messages);
  std::optional<ModalAction> warning;
  bool scrolled = false;
  const ModalAction question([&](QWidget& shown) {
    QMessageBox* box = BoxTitled(shown, "File specification warning");
    if (box == nullptr) return;
    ClickButton(*box, QMessageBox::Yes);
    if (!WaitUntil([&] { return !box->isVisible(); })) return;
    // The list of the file's faults comes next.
    warning.emplace([&](QWidget& next) {
      QMessageBox* list = BoxTitled(next, "Warning!");
      if (list == nullptr) return;
      EXPECT_TRUE(MessageBoxOnScreen(*list));
      EXPECT_TRUE(MessageBoxShowsWholeText(*list));
      EXPECT_TRUE(list->text().contains(QStringLiteral("xxxxxxxxxx")));
      SaveScreenShot(*list, QStringLiteral("FormatWarningLongLines-Top.png"));
      auto* scroll = list->findChild<QScrollArea*>();
      if (scroll == nullptr) {
        ADD_FAILURE() << "the list does not scroll";
      } else {
        // The wheel over the text scrolls it to its end.
        QScrollBar* bar = scroll->verticalScrollBar();
        const int notches = bar->maximum() / (bar->singleStep() * QApplication::wheelScrollLines()) + 3;
        EXPECT_TRUE(TurnWheelDown(*scroll->viewport(), scroll->viewport()->rect().center(), notches));
        scrolled = WaitUntil([&] { return bar->value() == bar->maximum(); });
        SaveScreenShot(*list, QStringLiteral("FormatWarningLongLines-End.png"));
      }
      // Another style and a larger font while the list is shown: it is
      // fitted anew, on the screen and whole.
      list->setStyle(windows.get());
      QFont larger = list->font();
      larger.setPointSizeF(larger.pointSizeF() * 1.25);
      list->setFont(larger);
      // The box fits itself anew as each change reaches it; what the changes
      // posted (layout requests) is handled before the box is looked at.
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      EXPECT_TRUE(MessageBoxOnScreen(*list));
      EXPECT_TRUE(MessageBoxShowsWholeText(*list));
      EXPECT_NE(list->findChild<QScrollArea*>(), nullptr);
      SaveScreenShot(*list, QStringLiteral("FormatWarningLongLines-Restyled.png"));
      ClickButton(*list, QMessageBox::Ok);
    });
  });
  dialogs.Choose(path, 0);
  ASSERT_TRUE(ChooseFromMenu(*window->menuBar(), *window->mnuFileOpen));
  ASSERT_TRUE(WaitUntil([&] {
    return question.Done() && warning && warning->Done() && QApplication::activeModalWidget() == nullptr;
  })) << "the question and the list were not shown and closed";
  EXPECT_FALSE(question.Forced());
  EXPECT_FALSE(warning->Forced()) << "the click on OK did not close the list";
  EXPECT_TRUE(scrolled) << "the wheel did not scroll the list to its end";
}

}  // namespace
}  // namespace varnel::test
