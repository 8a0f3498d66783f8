// File > Save over the project's own file keeps the blocks this program does
// not write only when File > Open would open the file: one replaced meanwhile
// by its UTF-16 form is never read as code-page text and mixed with the
// project; the save says why and lets the user replace it or keep it.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <string>
#include <string_view>

#include "ProgramWindowFixture.h"
#include "core/Cp1252.h"
#include "core/Utf8.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/clsMVHull.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

// The fixture with a last block of another program's.
std::string WithNotes(std::string text) {
  const size_t end = text.rfind("\r\n}");
  text.insert(end, ",\r\n\t\"MyNotes\": {\"Text\": \"keep me\"}");
  return text;
}

// Code-page text in UTF-16 little-endian, with or without the byte-order mark.
std::string Utf16(std::string_view codePage, bool mark) {
  const std::string utf8 = Cp1252ToUtf8(codePage);
  std::string bytes = mark ? "\xFF\xFE" : "";
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

class MainWindowSaveOverOwnFile : public test::ProgramWindowTest {
 protected:
  // Ctrl+S's command, the answer given to a question it asks.
  void Save(MessageAnswer answer) {
    services.messages.messages.clear();
    services.messages.answers = {answer};
    window->mnuFileSave->trigger();
  }
};

// Replaced by its UTF-16 form (with and without the mark) while open: Save
// asks, naming the encoding as Open would and that the other blocks cannot
// be kept; Cancel leaves the file byte for byte and the project changed, OK
// writes the project alone, which opens again with the change.
TEST_F(MainWindowSaveOverOwnFile, AnOwnFileInUtf16IsNeverMergedAndTheUserChooses) {
  const std::string original = WithNotes(test::ReadFileText(kFixture.string()));
  const std::string path = Path("Notes.mvvl");
  const struct {
    bool mark;
    MessageAnswer answer;
  } cases[] = {{false, MessageAnswer::Cancel}, {false, MessageAnswer::Ok}, {true, MessageAnswer::Ok}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mark ? "mark, " : "no mark, ") + (c.answer == MessageAnswer::Ok ? "OK" : "Cancel"));
    test::WriteFileText(path, original);
    OpenProject(path);
    life.Objects().hull->LetLengthWL(77.5);
    life.SetProjectChanged(true);
    const std::string wide = Utf16(original, c.mark);
    test::WriteFileText(path, wide);

    Save(c.answer);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Save Project");
    EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::OkCancel);
    const std::string& text = services.messages.messages[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find("The file is written in UTF-16 (little-endian); a project file is 8-bit text of the "
                        "Windows code page or UTF-8."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("cannot be kept"), std::string::npos) << text;
    EXPECT_TRUE(services.errors.errors.empty());

    const std::string saved = test::ReadFileText(path);
    if (c.answer == MessageAnswer::Cancel) {
      EXPECT_TRUE(saved == wide);
      EXPECT_TRUE(life.ProjectChanged());
      continue;
    }
    EXPECT_FALSE(life.ProjectChanged());
    EXPECT_EQ(saved.find('\0'), std::string::npos);
    EXPECT_EQ(saved.find("MyNotes"), std::string::npos);
    ProjectLifeCycle reopened;
    ASSERT_TRUE(reopened.OpenProject(path));
    EXPECT_EQ(reopened.Objects().hull->LengthWL(), 77.5);
  }
}

// An own file that opens with a complaint about one value (one missing
// between commas) and holds a block of another program's is merged as
// before: Save asks nothing and keeps the block.
TEST_F(MainWindowSaveOverOwnFile, AnOwnFileWithAMissingValueKeepsItsOtherBlocks) {
  std::string text = WithNotes(test::ReadFileText(kFixture.string()));
  const size_t speeds = text.find("\"Speed\": [10,12,");
  ASSERT_NE(speeds, std::string::npos);
  text.replace(speeds, 16, "\"Speed\": [10,,");
  const std::string path = Path("Gap.mvvl");
  test::WriteFileText(path, text);
  OpenProject(path);
  life.Objects().hull->LetLengthWL(77.5);
  life.SetProjectChanged(true);
  Save(MessageAnswer::Cancel);
  for (const auto& message : services.messages.messages) {
    EXPECT_EQ(message.buttons, MessageButtons::Ok) << message.title << ": " << message.text;
  }
  EXPECT_FALSE(life.ProjectChanged());
  const std::string saved = test::ReadFileText(path);
  EXPECT_NE(saved.find("\t\"MyNotes\": {\r\n\t\t\"Text\": \"keep me\"\r\n\t}"), std::string::npos)
      << saved.substr(saved.size() - 300);
  ProjectLifeCycle reopened;
  ASSERT_TRUE(reopened.OpenProject(path));
  EXPECT_EQ(reopened.Objects().hull->LengthWL(), 77.5);
  EXPECT_TRUE(services.errors.errors.empty());
}

// An own file in UTF-8 whose block of another program's has keys the code
// page cannot hold ("Σ" and "Ω", both "?" there) and a comment with letters
// it cannot hold: saved in the code page without a mark, each such letter
// written as its "\u" escape, so the keys stay apart in the file; it opens
// again without a complaint, keys and comment as they were, and a second
// Save gives the same bytes.
TEST_F(MainWindowSaveOverOwnFile, KeysAndCommentsTheCodePageCannotHoldAreKept) {
  std::string text = Cp1252ToUtf8(test::ReadFileText(kFixture.string()));
  text.insert(text.rfind("\r\n}"),
              ",\r\n\t\"MyNotes\": {\"\u03A3\u03B7\u03BC\": \"sigma\", /* \u03A9mega-note-\u4E00 */ \"\u03A9\": \"omega\"}");
  const std::string path = Path("Greek.mvvl");
  test::WriteFileText(path, text);
  OpenProject(path);
  life.Objects().hull->LetLengthWL(77.5);
  life.SetProjectChanged(true);
  Save(MessageAnswer::Cancel);
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  const std::string saved = test::ReadFileText(path);
  EXPECT_EQ(saved.substr(0, 1), "{");
  EXPECT_NE(saved.find("\t\t\"\\u03A3\\u03B7\\u03BC\": \"sigma\",\t/* \\u03A9mega-note-\\u4E00 */\r\n"
                       "\t\t\"\\u03A9\": \"omega\""),
            std::string::npos)
      << saved.substr(saved.size() - 300);
  OpenProject(path);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
  EXPECT_EQ(life.Objects().hull->LengthWL(), 77.5);
  clsMVFileJSON file;
  file.ReadFile(path);
  ASSERT_TRUE(file.ParsedTable()->Item("MyNotes").IsTable());
  const JsonTablePtr notes = file.ParsedTable()->Item("MyNotes").AsTable();
  ASSERT_EQ(notes->count(), 2);
  EXPECT_EQ(notes->MemberAt(0).key, "\u03A3\u03B7\u03BC");
  EXPECT_EQ(notes->Comment("\u03A3\u03B7\u03BC"), "/* \u03A9mega-note-\u4E00 */");
  EXPECT_EQ(notes->MemberAt(1).key, "\u03A9");
  // Saved again over its own file: the same bytes.
  Save(MessageAnswer::Cancel);
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  EXPECT_TRUE(test::ReadFileText(path) == saved);
}

// A block of another program's laid out one element a line (8.4 MB, its
// 600,000 texts): Open takes it, Save writes it in the program's layout (a
// third of the size), and Open takes that file whole as well; the next
// Save keeps the block as it is, asking nothing.
TEST_F(MainWindowSaveOverOwnFile, ABlockLaidOutOneElementALineOpensAgainAfterSave) {
  std::string block = ",\r\n\t\"OtherTool\": {\"Labels\": [\r\n";
  for (int i = 0; i < 600000; ++i) block += "        \"a\",\r\n";
  block += "        \"z\"]}";
  std::string text = test::ReadFileText(kFixture.string());
  text.insert(text.rfind("\r\n}"), block);
  const std::string path = Path("Labels.mvvl");
  test::WriteFileText(path, text);
  OpenProject(path);
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
  life.Objects().hull->LetLengthWL(77.5);
  life.SetProjectChanged(true);
  Save(MessageAnswer::Cancel);
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  const std::string saved = test::ReadFileText(path);
  EXPECT_LT(saved.size(), text.size() / 2);
  OpenProject(path);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
  EXPECT_EQ(life.Objects().hull->LengthWL(), 77.5);
  Save(MessageAnswer::Cancel);
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
  EXPECT_TRUE(test::ReadFileText(path) == saved);
}

}  // namespace
}  // namespace varnel
