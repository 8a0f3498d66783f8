#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/clsMVFileDialog.h"

namespace varnel {
namespace {

using namespace std::string_literals;

const std::string kFilter = "Project (*.mvvl)\0*.mvvl\0Ship object\0*.ship;*.SHIP\0All files (*.*)\0*.*\0"s;

TEST(FileFilter, PairsBecomeQtNameFilters) {
  const std::vector<FileFilter> filters = ParseFileFilter(kFilter);
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[1].description, "Ship object");
  EXPECT_EQ(filters[1].patterns, "*.ship;*.SHIP");
  EXPECT_EQ(QtNameFilter(filters[0]), "Project (*.mvvl)");
  EXPECT_EQ(QtNameFilter(filters[1]), "Ship object (*.ship *.SHIP)");
  EXPECT_EQ(QtNameFilter(filters[2]), "All files (*)");
  EXPECT_TRUE(ParseFileFilter("").empty());
  EXPECT_EQ(ParseFileFilter("A\0*.a\0B"s).size(), 1u);  // an unpaired entry is dropped
}

TEST(FileFilter, ASaveTakesTheTypedExtensionOrTheFiltersOwn) {
  const std::vector<FileFilter> filters = ParseFileFilter(
      "Adobe Portable Document (*.pdf)\0*.pdf\0Comma Separated Values (*.csv)\0*.csv\0Rich Text Format "
      "(*.rtf)\0*.rtf\0All files\0*.*\0"s);
  struct Case {
    const char* typed;
    int chosen;
    const char* path;
    int index;
  };
  for (const Case& c : {Case{"/r/report.rtf", 0, "/r/report.rtf", 2}, Case{"/r/report.RTF", 0, "/r/report.RTF", 2},
                        Case{"/r/report.pdf", 0, "/r/report.pdf", 0}, Case{"/r/report", 2, "/r/report.rtf", 2},
                        Case{"/r/v2.5 knots", 0, "/r/v2.5 knots.pdf", 0}, Case{"/r.d/report", 1, "/r.d/report.csv", 1},
                        Case{"/r/report.rtf", 3, "/r/report.rtf", 3}, Case{"/r/report", -1, "/r/report", -1}}) {
    const SaveChoice choice = ResolveSaveChoice(c.typed, filters, c.chosen);
    EXPECT_EQ(choice.path, c.path) << c.typed;
    EXPECT_EQ(choice.filterIndex, c.index) << c.typed;
  }
  EXPECT_EQ(FilterExtension(filters[1]), "csv");
  EXPECT_EQ(FilterExtension(filters[3]), "");
}

class FakeDialogs final : public IFileDialogService {
 public:
  FakeDialogs() { SetFileDialogService(this); }
  ~FakeDialogs() override { SetFileDialogService(nullptr); }
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::string ShowFolderDialog(QWidget*, const std::string& title) override {
    folderTitles.push_back(title);
    return folder;
  }
  std::vector<FileDialogRequest> requests;
  std::vector<std::string> folderTitles;
  FileDialogAnswer answer;
  std::string folder;
};

TEST(FileDialog, OpenAndSavePassTheirSettingsAndReturnTheFilterIndex) {
  FakeDialogs dialogs;
  dialogs.answer = {true, "/data/hull.ship", 2};
  clsMVFileDialog dialog;
  std::string path = "old";
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, kFilter, "Set reference ship", "/data", 1), 2);
  EXPECT_EQ(path, "/data/hull.ship");
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].kind, FileDialogKind::Open);
  EXPECT_EQ(dialogs.requests[0].title, "Set reference ship");
  EXPECT_EQ(dialogs.requests[0].filterIndex, 1);
  EXPECT_EQ(dialogs.requests[0].initialDirectory, "/data");
  EXPECT_EQ(dialogs.requests[0].filters.size(), 3u);

  dialogs.answer = {true, std::string(1023, 'p'), 0};
  EXPECT_EQ(dialog.ShowSave(path, nullptr, kFilter, "mvvl", "Save As", "untitled.mvvl", "/home", 0), 0);
  EXPECT_EQ(path.size(), 1023u);  // a long path comes back whole
  EXPECT_EQ(dialogs.requests[1].kind, FileDialogKind::Save);
  EXPECT_EQ(dialogs.requests[1].defaultExtension, "mvvl");
  EXPECT_EQ(dialogs.requests[1].initialFileName, "untitled.mvvl");
}

TEST(FileDialog, CancelGivesAnEmptyPathAndMinusOne) {
  FakeDialogs dialogs;
  dialogs.answer = {false, "", -1};
  clsMVFileDialog dialog;
  std::string path = "old";
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, kFilter), -1);
  EXPECT_EQ(path, "");
  path = "old";
  EXPECT_EQ(dialog.ShowSave(path, nullptr, kFilter), -1);
  EXPECT_EQ(path, "");

  dialogs.folder = "";
  EXPECT_EQ(dialog.ShowOpenFolder(path, nullptr, "Choose folder"), 0);
  EXPECT_EQ(path, "");
  dialogs.folder = "/srv/ships";
  EXPECT_EQ(dialog.ShowOpenFolder(path, nullptr, "Choose folder"), 0);
  EXPECT_EQ(path, "/srv/ships");
}

// Types the name into the dialog's file name box, as the user would.
void TypeFileName(QFileDialog& dialog, const std::string& name) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClicks(edit, QString::fromStdString(name));
}

TEST(QtFileDialogs, TheChosenFileAndFilterComeBack) {
  test::ScopedPlatformEnvironment env;
  ScriptedModalRunner runner;
  const std::string target = env.Root() + "new ship.ship";
  bool opensOnSecondFilter = false;
  bool qtAsksItself = true;
  QString suffix;
  runner.Then([&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    opensOnSecondFilter = dialog.selectedNameFilter() == "Ship object (*.ship *.SHIP)";
    qtAsksItself = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
    suffix = dialog.defaultSuffix();
    dialog.selectNameFilter("All files (*)");
    TypeFileName(dialog, target);
    d.accept();
  });
  clsMVFileDialog dialog;
  std::string path;
  EXPECT_EQ(dialog.ShowSave(path, nullptr, kFilter, "ship", "Export ship", "", env.Root(), 1), 2);
  EXPECT_EQ(path, target);
  EXPECT_TRUE(opensOnSecondFilter);
  EXPECT_FALSE(qtAsksItself);  // the question goes through the user messages
  EXPECT_EQ(suffix, "ship");
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Export ship");

  // Cancelled: nothing comes back.
  runner.Then(ScriptedModalRunner::Reject());
  path = "old";
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, kFilter, "Open", env.Root()), -1);
  EXPECT_EQ(path, "");
}

TEST(QtFileDialogs, SavingOverAnExistingFileAsksThroughTheUserMessages) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ScriptedModalRunner runner;
  const std::string existing = env.Root() + "hull.ship";
  test::WriteFileText(existing, "{}");
  const auto chooseExisting = [&](QDialog& d) {
    TypeFileName(dynamic_cast<QFileDialog&>(d), existing);
    d.accept();
  };
  clsMVFileDialog dialog;
  std::string path;

  // No: the dialog stays open for another name (here the user then leaves it).
  services.messages.answers.push_back(MessageAnswer::No);
  runner.Then(chooseExisting);
  EXPECT_EQ(dialog.ShowSave(path, nullptr, kFilter, "ship", "Export ship", "", env.Root(), 1), -1);
  EXPECT_EQ(path, "");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  const test::RecordedMessage& question = services.messages.messages[0];
  EXPECT_EQ(question.title, "Export ship");
  EXPECT_EQ(question.text, "hull.ship already exists.\nDo you want to replace it?");
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.icon, MessageIcon::Exclamation);

  // Yes: the file is chosen.
  services.messages.answers.push_back(MessageAnswer::Yes);
  runner.Then(chooseExisting);
  EXPECT_EQ(dialog.ShowSave(path, nullptr, kFilter, "ship", "Export ship", "", env.Root(), 1), 1);
  EXPECT_EQ(path, existing);
  EXPECT_EQ(services.messages.messages.size(), 2u);

  // Opening an existing file asks nothing.
  runner.Then(chooseExisting);
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, kFilter, "Open", env.Root(), 1), 1);
  EXPECT_EQ(path, existing);
  EXPECT_EQ(services.messages.messages.size(), 2u);
}

TEST(QtFileDialogs, OpenTakesANameThatDoesNotExistYet) {
  test::ScopedPlatformEnvironment env;
  ScriptedModalRunner runner;
  const std::string typed = env.Root() + "not-there.mvvl";
  runner.Then([&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    TypeFileName(dialog, typed);
    d.accept();
  });
  clsMVFileDialog dialog;
  std::string path;
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, kFilter, "Open", env.Root(), 0), 0);
  EXPECT_EQ(path, typed);

  // Without filters the chosen file still comes back, with the index asked for.
  runner.Then([&](QDialog& d) {
    TypeFileName(dynamic_cast<QFileDialog&>(d), typed);
    d.accept();
  });
  path.clear();
  EXPECT_EQ(dialog.ShowOpen(path, nullptr, "", "Open", env.Root(), 1), 1);
  EXPECT_EQ(path, typed);
}

}  // namespace
}  // namespace varnel
