// File > Import of a ship file holding a value of the wrong kind (a list or
// a table where a number belongs, a null, a text inside a number list): the
// value is named once, with its block and key, in the import's message and
// the rest is read; never the error window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <filesystem>
#include <string>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "model/clsMVHull.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

// `text` with the value of the first `"key": ` after `after` replaced by `value`.
std::string WithValue(std::string text, const std::string& after, const std::string& key, const std::string& value) {
  const size_t from = text.find(after);
  EXPECT_NE(from, std::string::npos) << after;
  const size_t at = text.find("\"" + key + "\": ", from == std::string::npos ? 0 : from);
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return text;
  const size_t begin = at + key.size() + 4;
  const size_t end = text[begin] == '[' ? text.find(']', begin) + 1 : text.find_first_of(",\r\n}", begin);
  return text.replace(begin, end - begin, value);
}

class MainWindowWrongTypeValues : public test::ProgramWindowTest {};

TEST_F(MainWindowWrongTypeValues, AShipFileValueOfTheWrongKindIsNamedWithItsBlockAndKey) {
  dialogs.Choose(kFixture.string(), 0);
  window->mnuFileOpen->trigger();
  const double beam = life.Objects().hull->BeamWLMax();
  ASSERT_GT(beam, 0);
  dialogs.Choose(Path("coastal.ship"), 1);
  window->mnuFileExport->trigger();
  const std::string exported = test::ReadFileText(Path("coastal.ship"));
  ASSERT_FALSE(exported.empty());

  const struct {
    const char* block;
    const char* key;
    std::string value;
    const char* named;
  } cases[] = {
      {"\"Hull\"", "XPropulsorFwdTr", "[]", "Hull \"XPropulsorFwdTr\" [Float: wrong type: list]"},
      {"\"Hull\"", "XPropulsorFwdTr", "{}", "Hull \"XPropulsorFwdTr\" [Float: wrong type: table]"},
      {"\"Units\"", "TipSpeed", "null", "\"TipSpeed\" [Index: wrong type: null]"},
      {"\"Units\"", "PropLengthFormat", "{}", "\"PropLengthFormat\" [String: wrong type: table]"},
      {"\"Project\"", "ID", "null", "Project \"ID\" [String: wrong type: null]"},
      {"\"SpeedPerformance\"", "Speed", "[10,\"x\",14]", "\"Speed\" [FloatArray: not a number: x]"},
      {"\"SpeedPerformance\"", "Speed", "[10,null,14]", "\"Speed\" [FloatArray: wrong type: null]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.value);
    const std::string path = Path("damaged.ship");
    test::WriteFileText(path, WithValue(exported, c.block, c.key, c.value));
    services.messages.messages.clear();
    services.messages.warnings.clear();
    services.messages.answers = {MessageAnswer::Yes};
    if (life.ProjectChanged()) services.messages.answers.push_front(MessageAnswer::No);
    dialogs.Choose(path, kImportShipObject);
    window->mnuFileImport->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_FALSE(services.messages.messages.empty());
    EXPECT_EQ(services.messages.messages.back().title, "File specification warning");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    const std::string& location = services.messages.warnings[0].location;
    EXPECT_NE(location.find(c.named), std::string::npos) << location;
    // Named once: the value has one line, whatever else reads the key.
    const std::string keyLine = "\"" + std::string(c.key) + "\" [";
    size_t lines = 0;
    for (size_t at = location.find(keyLine); at != std::string::npos; at = location.find(keyLine, at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << location;
    // The import was taken: the rest of the file is read.
    EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    EXPECT_NEAR(life.Objects().hull->BeamWLMax(), beam, 1e-6 * beam);
  }
}

}  // namespace
}  // namespace varnel
