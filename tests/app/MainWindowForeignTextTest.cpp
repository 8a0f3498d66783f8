// What File > Save keeps of a project file that is not the program's own
// text: another tool's block with its keys as it wrote them (blanks, letter
// case, keys that differ only in case, escapes), a key of the program's own
// typed by hand with a blank and once more in other case, and the user's
// comments of both forms at the file's top, between members and after the
// last. Opened and saved twice through the main window's commands; the
// saved file read by a standard JSON reader (without its comments) gives
// the blocks the original gave, and the text kept is kept byte for byte.
#include <gtest/gtest.h>

#include <QAction>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "ProgramWindowFixture.h"
#include "model/clsMVHull.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

// The comments and keys of the file, each as a piece of its text.
constexpr std::string_view kTop = "// A project saved by hand\r\n/* with notes */\r\n";
constexpr std::string_view kFirst = "\t/* the blocks */\r\n";
constexpr std::string_view kLengthTyped = "\t\t\"Length WL\": 120,\t// typed by hand\r\n\t\t\"lengthwl\": 55,\r\n";
constexpr std::string_view kForeign =
    "\t// another tool's block\r\n"
    "\t\"PLM Link\": {\r\n"
    "\t\t\"Ship Name\": \"Seahawk\",\r\n"
    "\t\t\"Design Draft [m]\": 6.2,\r\n"
    "\t\t\"Hull No.\": \"NB 1234\",\r\n"
    "\t\t\"m\": 0.001,\r\n"
    "\t\t\"M\": 1000000,\r\n"
    "\t\t\"a\\\\u0041\": 1,\r\n"
    "\t\t\"q\\\"q\": 5,\r\n"
    "\t\t\"x\\u0020\": 2,\r\n"
    "\t\t\"tab\\u0009\": 3,\r\n"
    "\t\t\"cr\\u000d\": 4,\r\n"
    "\t\t\"Keep\": [1, /* in a list */ 2]\t/* after the last */\r\n"
    "\t}\r\n"
    "\t// after the last block\r\n";

std::string ProjectText() {
  std::string text = test::ReadFileText(kFixture.string());
  const size_t length = text.find("\t\t\"LengthWL\": 120,\r\n");
  EXPECT_NE(length, std::string::npos);
  text.replace(length, 20, kLengthTyped);
  text.insert(text.find("\t\"Project\""), kFirst);
  const size_t end = text.rfind("\t}\r\n}\r\n");
  EXPECT_NE(end, std::string::npos);
  text.replace(end, 7, "\t},\r\n" + std::string(kForeign) + "}\r\n");
  return std::string(kTop) + text;
}

// The text without its comments (outside quoted texts).
std::string WithoutComments(std::string_view text) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2) + 1;
    } else {
      quoted = c == '"';
      out += c;
    }
  }
  return out;
}

// What a standard JSON reader reads of the blocks "PLM Link" and "Hull" of
// the file without its comments (code-page text), with sorted keys; empty
// when it refuses the file or no reader is installed.
std::string StandardReading(const std::string& path, const fs::path& folder) {
  const fs::path plain = folder / "plain.json";
  test::WriteFileText(plain.string(), WithoutComments(test::ReadFileText(path)));
  const std::string command =
      "python3 -c 'import json,sys; d=json.load(open(sys.argv[1], encoding=\"cp1252\")); "
      "print(json.dumps([d[\"PLM Link\"], d[\"Hull\"][\"lengthwl\"], d[\"Hull\"][\"Length WL\"]], sort_keys=True))' '" +
      plain.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    if (pclose(pipe) != 0) return "refused: " + output;
  }
  return output;
}

class MainWindowForeignText : public test::ProgramWindowTest {
 protected:
  void Save() {
    services.messages.messages.clear();
    life.SetProjectChanged(true);
    window->mnuFileSave->trigger();
  }
};

TEST_F(MainWindowForeignText, ForeignKeysAndCommentsSurviveTwoSaves) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string path = Path("Notes.mvvl");
  const std::string original = ProjectText();
  test::WriteFileText(path, original);
  const std::string originalReading = StandardReading(path, dir.path());
  ASSERT_EQ(originalReading.find("refused"), std::string::npos) << originalReading;

  services.messages.messages.clear();
  dialogs.Choose(path, 0);
  window->mnuFileOpen->trigger();
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  // The program's own key typed with a blank is its own; the one in other
  // case after it is another's.
  EXPECT_EQ(life.Objects().hull->LengthWL(), 120.0);

  Save();
  const std::string saved = test::ReadFileText(path);
  // The comment in the list is the one the file cannot keep: named once.
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Save Project");
  EXPECT_NE(services.messages.messages[0].text.find(": /* in a list */"), std::string::npos)
      << services.messages.messages[0].text;

  EXPECT_EQ(StandardReading(path, dir.path()), originalReading);
  const std::string_view kept[] = {
      "// A project saved by hand\r\n/* with notes */\r\n{\r\n\t/* the blocks */\r\n\t\"Project\": {",
      kLengthTyped,
      "\t// another tool's block\r\n\t\"PLM Link\": {\r\n\t\t\"Ship Name\": \"Seahawk\",\r\n"
      "\t\t\"Design Draft [m]\": 6.2,\r\n\t\t\"Hull No.\": \"NB 1234\",\r\n\t\t\"m\": 0.001,\r\n\t\t\"M\": 1000000,\r\n"
      "\t\t\"a\\\\u0041\": 1,\r\n\t\t\"q\\\"q\": 5,\r\n",
      // Escaped keys in the writer's form.
      "\t\t\"x \": 2,\r\n\t\t\"tab\\t\": 3,\r\n\t\t\"cr\\r\": 4,\r\n",
      "\t\t\"Keep\": [1,2]\t/* after the last */\r\n\t}\r\n\t// after the last block\r\n}\r\n",
  };
  for (const std::string_view piece : kept) {
    EXPECT_NE(saved.find(piece), std::string::npos) << piece << "\n---\n" << saved.substr(saved.size() - 600);
  }

  // Saved again: nothing to name, the same bytes.
  dialogs.Choose(path, 0);
  window->mnuFileOpen->trigger();
  EXPECT_EQ(life.Objects().hull->LengthWL(), 120.0);
  Save();
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  EXPECT_TRUE(test::ReadFileText(path) == saved);
}

}  // namespace
}  // namespace varnel
