// The library's start-up values and services, its small support routines
// and its about box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "ViewerTestSupport.h"
#include "core/modMVAllData.h"
#include "platform/ErrorReportFolders.h"
#include "platform/UserFolders.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/FontQueries.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"
#include "viewer/LibrarySupport.h"
#include "viewer/frmAbout.h"

namespace varnel::test {
namespace {

int LineCount(const std::string& path) {
  std::ifstream file(path);
  int lines = 0;
  for (std::string line; std::getline(file, line);) ++lines;
  return lines;
}

// The library's services installed for one test, the defaults restored after.
class LibraryServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    InitializeAllData();
    InitUnitFactors();
    InitializeFonts();
  }
  void TearDown() override {
    SetCriticalErrorHandler(nullptr);
    SetCriticalErrorForm(nullptr);
    SetUserMessages(nullptr);
    SetProgramStateFolderName("Varnel");
  }
};

TEST_F(LibraryServicesTest, SharedValuesAreTheLibrarysOwn) {
  EXPECT_EQ(ProgramFileName(), "Pellora2010");
  EXPECT_EQ(ProgramTitle(), "Pellora2010");
  const std::string self =
      std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(std::filesystem::canonical(ProgramFolder()).string() + "/", self);
  EXPECT_EQ(PelloraFolder(), ProgramFolder());
  const std::string expected = IsFontInstalled("Segoe UI") ? "Segoe UI"
                               : IsFontInstalled("Tahoma") ? "Tahoma"
                                                           : "Arial";
  EXPECT_EQ(InterfaceFontName(), expected);
  EXPECT_EQ(GetErrorLogFilePathAndName(), ErrorsFolder() + "Pellora2010Error.log");
}

TEST_F(LibraryServicesTest, AnErrorIsLoggedAndShownWithoutEmail) {
  const std::string log = GetErrorLogFilePathAndName();
  const int before = LineCount(log);
  ScriptedModalRunner runner;
  bool emailHidden = false;
  int height = 0;
  runner.Then([&](QDialog& dialog) {
    auto* window = dynamic_cast<frmMVCriticalErrorHandler*>(&dialog);
    ASSERT_NE(window, nullptr);
    emailHidden =
        !window->cmdEmail->isVisible() && window->lblEmailMV->geometry().top() >= window->height();
    height = window->height();
    EXPECT_TRUE(window->chkAbortAndClose->isVisible());
    window->chkAbortAndClose->setChecked(true);
    window->cmdOK->click();
  });
  PLDocument doc;
  CreateNewDocument(doc, 1, 1, 5, 1, 1, 1, 1);
  EXPECT_EQ(CreatePage(doc, 0), 0);  // OK with abort ticked goes on: the page has no columns
  EXPECT_EQ(doc.PageCount, 1);
  EXPECT_TRUE(emailHidden);
  EXPECT_EQ(height, 2400 / 15);  // the window cut above its e-mail part
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title.toStdString(), "Pellora2010 Error");
  EXPECT_EQ(LineCount(log), before + 1);
  std::ifstream file(log);
  std::string line, last;
  while (std::getline(file, line)) last = line;
  EXPECT_NE(last.find(", creating page entity for Pellora, 9, "), std::string::npos) << last;
  // OK with abort ticked answers "go on".
  CriticalErrorHandler handler(false, false);
  ScriptedModalRunner again;
  again.Then([](QDialog& dialog) {
    auto& window = dynamic_cast<frmMVCriticalErrorHandler&>(dialog);
    window.chkAbortAndClose->setChecked(true);
    window.cmdOK->click();
  });
  EXPECT_EQ(handler.Handle("testing", VbError(5), false, true), kHandlerContinue);
}

TEST_F(LibraryServicesTest, MessageBoxesCarryTheLibrarysTitle) {
  ScriptedModalRunner runner;
  runner.Then(ScriptedModalRunner::Accept());
  PLDocument none;
  IsDocumentInitialized(none, kTrue);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title.toStdString(), "Pellora2010");
}

TEST(LibrarySupport, DecimalSeparatorOfTheLocale) {
  EXPECT_EQ(GetDecimalSeparator(QLocale::c()), ".");
  EXPECT_EQ(GetDecimalSeparator(QLocale(QLocale::German, QLocale::Germany)), ",");
  EXPECT_EQ(GetDecimalSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
}

TEST(LibrarySupport, TrimTrailingNulls) {
  EXPECT_EQ(TrimTrailingNulls(std::string("pdffile\0\0", 9)), "pdffile");
  EXPECT_EQ(TrimTrailingNulls(std::string("  type \0", 8)), "type");
  EXPECT_EQ(TrimTrailingNulls(""), "");
  EXPECT_EQ(TrimTrailingNulls(std::string("\0", 1)), "");
}

TEST(LibrarySupport, AssociatedProgram) {
  ScopedTestServices services;
  std::vector<std::vector<std::string>> asked;
  bool hasOpener = true;
  std::string answer = "org.example.Viewer.desktop\n";
  SetDesktopQueries({[&](const std::string& program) -> std::optional<std::string> {
                       if (!hasOpener) return std::nullopt;
                       return "/usr/bin/" + program;
                     },
                     [&](const std::vector<std::string>& arguments) -> std::optional<std::string> {
                       asked.push_back(arguments);
                       return answer;
                     }});
  std::string path = "stale";
  EXPECT_EQ(GetAssociatedExecutable(path, ".pdf"), 1);
  EXPECT_EQ(path, "/usr/bin/xdg-open");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0],
            (std::vector<std::string>{"xdg-mime", "query", "default", "application/pdf"}));
  struct Case {
    std::string extension, type;
  };
  for (const Case& c :
       {Case{".CSV", "text/csv"}, Case{".rtf", "application/rtf"}, Case{".dxf", "image/vnd.dxf"}}) {
    EXPECT_EQ(GetAssociatedExecutable(path, c.extension), 1);
    EXPECT_EQ(asked.back().back(), c.type);
  }
  answer = "\n";
  EXPECT_EQ(GetAssociatedExecutable(path, ".pdf"), 0);
  EXPECT_EQ(path, "");
  answer = "x.desktop";
  EXPECT_EQ(GetAssociatedExecutable(path, ".xyz"), 0);
  hasOpener = false;
  EXPECT_EQ(GetAssociatedExecutable(path, ".pdf"), 0);
  EXPECT_EQ(path, "");
  SetDesktopQueries({});
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(LibrarySupport, AboutBoxShowsTheBuildCode) {
  struct Case {
    ProgramVersionNumbers version;
    std::string text;
  };
  for (const Case& c :
       {Case{{10, 12, 69}, "Build code: 10.12.0069"}, Case{{2, 0, 5}, "Build code: 2.00.0005"}}) {
    frmAbout about(c.version);
    EXPECT_EQ(about.lblSpecs->text().toStdString(), c.text);
    EXPECT_EQ(about.windowTitle().toStdString(), "About " + PelloraProductName());
    if (c.version.major == 10) {
      about.show();
      const std::string shot = BuildTreeFile("viewer_about.png");
      EXPECT_TRUE(about.grab().save(QString::fromStdString(shot)));
    }
  }
}

}  // namespace
}  // namespace varnel::test
