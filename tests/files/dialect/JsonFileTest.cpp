#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "core/FileWriteCheck.h"
#include "core/Cp1252.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/HostileFiles.h"
#include "support/SameText.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(VARNEL_TEST_DATA_DIR);

std::string Bytes(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

bool HaveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// True when a strict JSON reader takes the UTF-8 file; skips without one.
bool StrictJsonAccepts(const fs::path& path, bool& checked) {
  checked = true;
  const std::string quoted = "'" + path.string() + "'";
  if (HaveCommand("jq")) return std::system(("jq -e . " + quoted + " >/dev/null 2>&1").c_str()) == 0;
  if (HaveCommand("python3")) {
    return std::system(("python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding=\"utf-8\"))' " +
                        quoted + " >/dev/null 2>&1").c_str()) == 0;
  }
  checked = false;
  return false;
}

// A saved file keeps what no data class knows: unknown blocks, member
// comments and the order of everything; a changed value keeps its place.
TEST(JsonFile, ReadChangeAndSaveKeepsUnknownBlocksAndComments) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const fs::path path = dir.path() / "project.mvvl";
  fs::copy_file(kData / "dialect" / "commented_project.mvvl", path);

  clsMVFileJSON file;
  file.ReadFile(path);
  ASSERT_EQ(file.GetParserErrors(), "");
  auto hull = file.ParsedTable()->Item("Hull").AsTable();
  file.SetFloatToBlockTag(*hull, "Beam", 13.25, true);
  file.SetFloatToBlockTag(*hull, "Depth", 6.5, true);
  ASSERT_TRUE(file.WriteFile(path));
  EXPECT_EQ(file.GetParserErrors(), "");

  const std::string saved = Bytes(path);
  EXPECT_TRUE(test::SameText(saved, Bytes(kData / "dialect" / "commented_project_saved.mvvl")));

  // Its comment-free form, decoded as Windows-1252, is strict JSON.
  const std::string plain =
      std::regex_replace(Cp1252ToUtf8(saved), std::regex(R"(/\*[^*]*\*/|//[^\r\n]*)"), "");
  const fs::path plainPath = dir.path() / "plain.json";
  WriteBytes(plainPath, plain);
  bool checked = false;
  const bool accepted = StrictJsonAccepts(plainPath, checked);
  if (!checked) GTEST_SKIP() << "neither jq nor python3 is installed";
  EXPECT_TRUE(accepted) << plain;

  // And the program reads it back to the same document.
  clsMVFileJSON again;
  again.ReadFile(path);
  EXPECT_EQ(again.GetParserErrors(), "");
  EXPECT_EQ(again.FileBytes(again.Parsed), saved);
}

TEST(JsonFile, MissingAndEmptyFilesChangeNothing) {
  test::TempDir dir;
  clsMVFileJSON file;
  file.ParseDocument("{\"Keep\": 1, \"a\" 2}");
  const std::string errors = file.GetParserErrors();
  ASSERT_FALSE(errors.empty());
  file.ReadFile(dir.path() / "missing.mvvl");
  file.ReadFile(dir.path());  // a folder is no file
  WriteBytes(dir.path() / "empty.mvvl", "");
  file.ReadFile(dir.path() / "empty.mvvl");
  EXPECT_EQ(file.GetParserErrors(), errors);
  EXPECT_TRUE(file.ParsedTable()->Exists("Keep"));

  WriteBytes(dir.path() / "number.mvvl", "12\r\n");
  file.ReadFile(dir.path() / "number.mvvl");
  EXPECT_EQ(file.GetParserErrors(), "Invalid JSON");
  EXPECT_TRUE(file.ParsedTable()->Exists("Keep"));
}

TEST(JsonFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
  test::TempDir dir;
  const fs::path path = dir.path() / "project.mvvl";
  clsMVFileJSON file;
  file.ParsedTable()->Add("Hull", JsonValue::MakeTable());
  EXPECT_TRUE(file.WriteFile(path));
  const std::string before = Bytes(path);

  const fs::path nowhere = dir.path() / "no such folder" / "x.mvvl";
  EXPECT_FALSE(file.WriteFile(nowhere));
  EXPECT_EQ(file.GetParserErrors(), "Writing file to " + nowhere.string());

  // A folder in the way of the file: the write fails and the folder stays.
  fs::create_directory(dir.path() / "taken.mvvl");
  WriteBytes(dir.path() / "taken.mvvl" / "inside", "x");
  EXPECT_FALSE(file.WriteFile(dir.path() / "taken.mvvl"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "taken.mvvl"));
  EXPECT_EQ(Bytes(path), before);
}

// Every kind of file the writer makes reads back as written. Written in the
// code page, "Ã©tude" or a first "ï»¿" are bytes that read as UTF-8 unless
// the file says otherwise: such a file begins with a comment holding a
// degree sign, which is no UTF-8; a file that reads alike either way (a
// units block's degree sign, a lone "é") is written as it stands.
TEST(JsonFile, EveryKindOfFileReadsBackAsWritten) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const std::string units = "\"Units\": {\"Temperature\": \"\u00B0C\"}";
  const auto task = [](const std::string& text) {
    return "{\"TaskList\": {\"Count\": 1, \"0\": {\"Task\": \"" + text + "\"}}}";
  };
  const std::string etude = "\u00C3\u00A9tude \u00C2\u00B0 (\u00C3\u00BCber)";
  const struct {
    const char* kind;
    std::string document;  // UTF-8
    bool marked;
  } cases[] = {
      {"project", "{\"Project\": {\"Description\": \"" + etude + "\"}, " + units + "}", false},
      {"engine", "{" + units + ", \"Engine\": {\"Name\": \"\u00EF\u00BB\u00BFDiesel\"}}", false},
      {"ship object", "{\"Identity\": {\"ID\": \"\u00C3\u00BC\"}, " + units + "}", false},
      {"task list", task(etude), true},
      {"task list", task("\u00EF\u00BB\u00BFCheck"), true},
      {"task list", task("caf\u00E9"), false},
      {"task list", "{\"TaskList\": {\"Count\": 0}}", false},
  };
  const std::string comment = "/* 8-bit text of code page 1252 (\xB0) */\r\n";
  const fs::path path = dir.path() / "written.json";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    clsMVFileJSON file;
    file.ParseDocument(c.document);
    ASSERT_EQ(file.GetParserErrors(), "") << c.kind;
    const std::string text = file.SerializeValue(file.Parsed) + "\r\n";
    ASSERT_TRUE(file.WriteFile(path));
    EXPECT_EQ(Bytes(path), (c.marked ? comment : "") + text) << c.kind;

    clsMVFileJSON again;
    again.ReadFile(path);
    EXPECT_EQ(again.GetParserErrors(), "") << c.kind;
    EXPECT_EQ(again.SerializeValue(again.Parsed) + "\r\n", text) << c.kind;
  }
}

// Every file is written in the code page without a byte-order mark: a key
// or comment character the code page has no byte for ("Σ", "一", one beyond
// 16 bits) is written as its "\u" escape, so keys stay distinct in the file
// itself; a key that holds such an escape as it stands has its backslash
// escaped as JSON escapes it. Every key, comment and value reads back as it was, and a second
// write gives the same bytes.
TEST(JsonFile, KeysAndCommentsTheCodePageCannotHoldAreWrittenAsEscapes) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const struct {
    std::string document;  // UTF-8
    std::vector<std::string> written;  // what the file holds
  } cases[] = {
      {"{\"MyNotes\": {\"\u03A3\": 1, /* \u03A9mega-note-\u4E00 */ \"\u03A9\": \"caf\u00E9 \u4E2D\"}}",
       {"\"\\u03A3\": 1,\t/* \\u03A9mega-note-\\u4E00 */", "\"\\u03A9\": "}},
      {"{\"MyNotes\": {\"\uFEFE{2\": 1, \"\uFEFF{2\": [2, {\"\u00E9\": 3}]}}", {"\"\\uFEFE{2\"", "\"\\uFEFF{2\"", "\"\xE9\""}},
      {"{\"MyNotes\": {\"List\": [{\"\u4E2D\U0001F600\": 1}]}}", {"\"\\u4E2D\\uD83D\\uDE00\""}},
      {"{\"MyNotes\": {\"caf\u00E9 \u20AC\": \"\u03A3\"}}", {"\"caf\xE9 \x80\": \"\\u03A3\""}},
      {"{\"MyNotes\": {\"A\": 2, \"b\\x\": 3}}", {"\"A\"", "\"b\\\\x\""}},
  };
  // Each key of MyNotes (of its tables, depth first) with its comment and the text of its value.
  const auto notes = [](const clsMVFileJSON& file) {
    std::vector<std::string> members;
    const std::function<void(const JsonValue&)> visit = [&](const JsonValue& value) {
      if (const JsonList* list = value.ListIf()) {
        for (const JsonValue& element : *list) visit(element);
      } else if (const clsMVHashTable* table = value.TableIf()) {
        for (const auto& m : table->Members()) {
          std::string comments;
          for (const JsonComment& c : m.after) comments += c.text;
          members.push_back(m.key + " | " + comments + " | " + file.SerializeValue(m.value));
          visit(m.value);
        }
      }
    };
    visit(file.Parsed);
    return members;
  };
  const fs::path path = dir.path() / "written.mvvl";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    clsMVFileJSON file;
    file.ParseDocument(c.document);
    ASSERT_EQ(file.GetParserErrors(), "");
    // A key that holds an escape as it stands (another program's "\u0041").
    file.ParsedTable()->Item("MyNotes").AsTable()->Add("a\\u0041", JsonValue::MakeWhole16(1));
    ASSERT_TRUE(file.WriteFile(path));
    const std::string bytes = Bytes(path);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_FALSE(DecideFileText(bytes).utf8);
    EXPECT_NE(bytes.find("\"a\\\\u0041\": 1"), std::string::npos) << bytes;
    for (const std::string& written : c.written) EXPECT_NE(bytes.find(written), std::string::npos) << written << "\n" << bytes;
    clsMVFileJSON again;
    again.ReadFile(path);
    EXPECT_EQ(again.GetParserErrors(), "");
    EXPECT_EQ(notes(again), notes(file));
    ASSERT_TRUE(again.WriteFile(path));
    EXPECT_EQ(Bytes(path), bytes);
  }
}

// The writer refuses a document past what the reader takes of one, though
// its bytes would pass the kind's bound: a table of 33 members that share
// one list of a million numbers is written as 66 MB, and read it would hold
// 264 MB of values. Nothing is written and the reason is named; its bytes,
// were they written, are refused by the reader at the same bound.
TEST(JsonFile, ADocumentPastTheReadersBoundIsNotWritten) {
  test::ScopedTestServices services;
  test::TempDir dir;
  auto numbers = std::make_shared<JsonList>(size_t{1} << 20, JsonValue::MakeWhole16(0));
  clsMVFileJSON file;
  auto notes = std::make_shared<clsMVHashTable>();
  for (int i = 0; i < 33; ++i) notes->Add("L" + std::to_string(i), JsonValue(numbers));
  file.ParsedTable()->Add("MyNotes", JsonValue(notes));
  const fs::path path = dir.path() / "full.mvvl";
  {
    FileWriteWatch watch;
    EXPECT_FALSE(file.WriteFile(path));
    EXPECT_EQ(watch.Problem(), FileWriteProblem::TooLargeToRead);
    EXPECT_EQ(watch.Reason(),
              "The file would hold more values than can be read back as a project file. Its largest value, "
              "MyNotes > L0, is a list of 1,048,576 values.");
  }
  EXPECT_FALSE(fs::exists(path));
  const std::string bytes = file.FileBytes(file.Parsed);
  EXPECT_LT(bytes.size(), kProjectFileKind.largest);
  clsMVFileJSON reader;
  reader.ParseDocument(bytes);
  EXPECT_NE(reader.GetParserErrors().find("Too many values to read at position "), std::string::npos);
}

// Whatever a file holds, reading it neither crashes nor hangs, and what was
// read is written as a text that reads back to the same document.
TEST(JsonFile, EveryTextOfThePublicTestSuiteIsReadSafely) {
  test::ScopedTestServices services;
  const fs::path folder = kData / "JSONTestSuite" / "test_parsing";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    clsMVFileJSON file;
    file.ReadFile(entry.path());
    ++files;
    if (file.GetParserErrors() == "Invalid JSON") continue;
    const std::string written = file.SerializeValue(file.Parsed);
    clsMVFileJSON again;
    again.ParseDocument(written);
    EXPECT_EQ(again.GetParserErrors(), "") << name << "\n" << written.substr(0, 200);
    EXPECT_EQ(again.SerializeValue(again.Parsed), written) << name;
  }
  EXPECT_GT(files, 300) << "the corpus is in place";
}

// The start of a file decides at once whether it can be a document: its
// first character after a UTF-8 byte-order mark, blanks, line ends,
// parentheses and comments must open a table or a list. A start that ends
// before any such character leaves it to the whole file.
TEST(JsonDocumentStart, OnlyATableOrAListMayBegin) {
  const struct {
    std::string start;
    bool accepted;
  } cases[] = {
      {"{", true},
      {"[1]", true},
      {"\xEF\xBB\xBF{", true},
      {" \t\r\n( /* note */ // line\n {", true},
      {"", true},
      {"   /* a comment not yet closed", true},
      {std::string(4, '\0'), false},
      {"x{", false},
      {"/x", false},
      {"\xFF\xFE{\0", false},
      {"1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(clsMVFileJSON::DocumentStartAccepted(c.start), c.accepted);
  }
}

// A file of a hundred megabytes of NUL bytes is refused from its start:
// "Invalid JSON" where it fails to begin, the earlier document kept.
TEST(JsonDocumentStart, AFileThatCannotBeginIsNotReadOn) {
  test::TempDir dir;
  const fs::path path = dir.path() / "nul.mvvl";
  { std::ofstream(path, std::ios::binary); }
  fs::resize_file(path, std::uintmax_t{100} << 20);
  clsMVFileJSON file;
  file.ParseDocument("{\"Kept\": 1}");
  const test::AddressSpaceHeadroom limit(std::uintmax_t{48} << 20);
  file.ReadFile(path);
  EXPECT_EQ(file.GetParserErrors(), "Invalid JSON");
  ASSERT_TRUE(file.DocumentBreak());
  EXPECT_EQ(file.DocumentBreak()->byte, 1u);
  EXPECT_EQ(file.LastRead().fault, FileReadFault::StartRefused);
  EXPECT_TRUE(file.ParsedTable()->Exists("Kept"));
}

}  // namespace
}  // namespace varnel
