#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Words = std::vector<std::string>;

using test::ErrorNumberOf;

// A block read from a text, as the data classes get it.
class JsonAccessors : public ::testing::Test {
 protected:
  clsMVHashTable& Load(std::string_view text) {
    file.ParseDocument(text);
    EXPECT_EQ(file.GetParserErrors(), "");
    return *file.ParsedTable()->Item("B").AsTable();
  }

  test::ScopedTestServices services;
  clsMVFileJSON file;
};

TEST_F(JsonAccessors, MissingTagLinesFollowTheReportFlagAndHiding) {
  auto& b = Load(R"({"B": {"Other": 2}})");
  file.SetErrorMessageGroupString("WaterProperties");
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "Density", true), 0.0);
  EXPECT_EQ(file.GetParserErrors(), "WaterProperties \"Density\" [Float]");
  file.ClearParserErrors();
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "Density", false), 0.0);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "Count", false), 0);
  EXPECT_FALSE(file.ErrorsFound());
  file.LetHideError(true);
  file.GetFloatFromBlockTag(b, "Density", true);
  file.GetStringFromBlockTag(b, "Name");
  file.SetFloatToBlockTag(b, "Density", 1.0, false);
  EXPECT_FALSE(file.ErrorsFound());
  file.LetHideError(false);
  // Strings report whenever lines are not hidden; an alternative tag serves and is noted.
  EXPECT_EQ(file.GetStringFromBlockTag(b, "Name", false, "Other"), "2");
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "Density", true, "Other"), 2.0);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "Count", true), 0);
  EXPECT_EQ(file.GetParserErrors(),
            "WaterProperties \"Name\" [String] (found)\r\n"
            "WaterProperties \"Density\" [Float] (found)\r\n"
            "WaterProperties \"Count\" [Integer]");
}

TEST_F(JsonAccessors, Indexes) {
  auto& b = Load(R"({"B": {"Mode": "on", "Bad": "Maybe", "Old": "b", "Num": 1}})");
  const Words words{"Off", "On"};
  const Words oldWords{"a", "b", "c"};
  file.SetErrorMessageGroupString("G");
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Mode", words, 0, true), 1);
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Bad", words, 0, true), 0);
  EXPECT_FALSE(file.ErrorsFound());
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Missing", words, 3, false), 3);
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Missing", words, -1, false), 0);
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Missing", words, 0, true, "Old", oldWords), 1);
  EXPECT_EQ(file.GetParserErrors(), "G \"Missing\" [Index] (found)");
  EXPECT_EQ(file.GetIndexFromBlockTag(b, "Num", Words{"0", "1"}, 0), 1);

  const Words repeated{"A", "B", "A"};
  std::vector<int16_t> codes;
  file.SetIndexArrayToBlockTag(b, "Codes", std::vector<int16_t>{0, 1}, repeated, true);
  EXPECT_EQ(file.GetIndexArrayFromBlockTag(b, "Codes", repeated, codes), 2);
  EXPECT_EQ(codes, (std::vector<int16_t>{2, 1}));  // the last equal word wins

  EXPECT_EQ(ErrorNumberOf([&] { file.SetIndexToBlockTag(b, "Mode", 2, words, true); }),
            kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { file.SetIndexArrayToBlockTag(b, "C", std::vector<int16_t>{-1}, words); }),
            kErrSubscriptOutOfRange);
  file.SetIndexToBlockTag(b, "Mode", 0, words, true);
  EXPECT_EQ(b.Item("Mode").AsText(), "Off");
}

TEST_F(JsonAccessors, ConversionsOfStoredValues) {
  auto& b = Load(R"({"B": {"r": 2.5, "r2": 3.5, "big": 40000, "t": " 12.5 m", "tf": "abc",
                    "yes": true, "n": null, "tab": {}, "list": [1], "w": -7, "e": 1e-5}})");
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "r"), 2);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "r2"), 4);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "t"), 12);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "yes"), -1);
  // A count beyond 16 bits is a reading error line of its tag, never a run-time error.
  file.SetErrorMessageGroupString("B");
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "big"), 0);
  EXPECT_EQ(file.GetParserErrors(), "B \"big\" [Integer: Overflow]");
  file.ClearParserErrors();
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "t"), 12.5);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "tf"), 0.0);
  EXPECT_EQ(file.GetStringFromBlockTag(b, "yes"), "True");
  EXPECT_EQ(file.GetStringFromBlockTag(b, "w"), "-7");
  EXPECT_EQ(file.GetStringFromBlockTag(b, "e"), "1E-05");
}

// A value of the wrong kind (a null, a table or a list where one value
// belongs, one value where a list belongs, a list or a null inside a list)
// reads as the accessor's default and is a line naming group, tag and what
// the file holds; never a run-time error.
TEST_F(JsonAccessors, ValuesOfTheWrongKindAreNamedAndReadAsTheDefault) {
  auto& b = Load(R"({"B": {"n": null, "tab": {}, "list": [1], "r": 2.5, "mixed": [1, null, [2], 3],
                    "words": ["On", {}], "a": "x"}})");
  file.SetErrorMessageGroupString("B");
  std::vector<double> values;
  std::vector<std::string> texts;
  std::vector<int16_t> codes;
  const std::vector<std::string> words{"Off", "On"};
  const struct {
    std::function<void()> read;
    const char* line;
  } cases[] = {
      {[&] { EXPECT_EQ(file.GetFloatFromBlockTag(b, "n"), 0.0); }, "B \"n\" [Float: wrong type: null]"},
      {[&] { EXPECT_EQ(file.GetFloatFromBlockTag(b, "tab"), 0.0); }, "B \"tab\" [Float: wrong type: table]"},
      {[&] { EXPECT_EQ(file.GetFloatFromBlockTag(b, "x", false, "list"), 0.0); },
       "B \"list\" [Float: wrong type: list]"},
      {[&] { EXPECT_EQ(file.GetIntegerFromBlockTag(b, "list"), 0); }, "B \"list\" [Integer: wrong type: list]"},
      {[&] { EXPECT_EQ(file.GetStringFromBlockTag(b, "list"), ""); }, "B \"list\" [String: wrong type: list]"},
      {[&] { EXPECT_EQ(file.GetStringFromBlockTag(b, "n"), ""); }, "B \"n\" [String: wrong type: null]"},
      {[&] { EXPECT_EQ(file.GetIndexFromBlockTag(b, "tab", words, 1), 1); },
       "B \"tab\" [Index: wrong type: table]"},
      {[&] {
         EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "r", values), 0);
         EXPECT_EQ(values, std::vector<double>{0});
       },
       "B \"r\" [FloatArray: wrong type: number]"},
      {[&] {
         EXPECT_EQ(file.GetStringArrayFromBlockTag(b, "a", texts), 0);
         EXPECT_EQ(texts, std::vector<std::string>{""});
       },
       "B \"a\" [StringArray: wrong type: text]"},
      {[&] {
         EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "mixed", values), 4);
         EXPECT_EQ(values, (std::vector<double>{1, 0, 0, 3}));
       },
       "B \"mixed\" [FloatArray: wrong type: null]"},
      {[&] {
         EXPECT_EQ(file.GetIndexArrayFromBlockTag(b, "words", words, codes), 2);
         EXPECT_EQ(codes, (std::vector<int16_t>{1, 0}));
       },
       "B \"words\" [IndexArray: wrong type: table]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    file.ClearParserErrors();
    EXPECT_EQ(ErrorNumberOf(c.read), 0);
    EXPECT_EQ(file.GetParserErrors(), c.line);
  }
}

// A text where a number belongs that does not begin with one reads as 0 and
// is listed with its tag; texts that begin with a number, and the empty
// text (a value the file left out), read as before without a line.
TEST_F(JsonAccessors, TextsThatAreNoNumberAreListed) {
  auto& b = Load(R"({"B": {"len": "abc", "beam": " 12.5 m", "draft": "", "cnt": "n/a",
                    "alt": "-x", "list": [1, "2", "", "x1", "y"], "ok": [1, "-.5"]}})");
  file.SetErrorMessageGroupString("Hull");
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "len"), 0.0);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "beam"), 12.5);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "draft"), 0.0);
  EXPECT_EQ(file.GetIntegerFromBlockTag(b, "cnt"), 0);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "missing", false, "alt"), 0.0);
  std::vector<double> values;
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "list", values), 5);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 0, 0, 0}));
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "ok", values), 2);
  EXPECT_EQ(file.GetParserErrors(),
            "Hull \"len\" [Float: not a number: abc]\r\n"
            "Hull \"cnt\" [Integer: not a number: n/a]\r\n"
            "Hull \"alt\" [Float: not a number: -x]\r\n"
            "Hull \"list\" [FloatArray: not a number: x1]");
  // Hidden missing tags hide no values that are there.
  file.ClearParserErrors();
  file.LetHideError(true);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "len"), 0.0);
  EXPECT_EQ(file.GetParserErrors(), "Hull \"len\" [Float: not a number: abc]");
}

TEST_F(JsonAccessors, NumbersInFilesDoNotFollowTheUsersLocale) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  auto& b = Load(R"({"B": {"t": "1.5", "g": "1.234", "r": 0.25}})");
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "t"), 1.5);
  EXPECT_EQ(file.GetFloatFromBlockTag(b, "g"), 1.234);
  EXPECT_EQ(file.GetStringFromBlockTag(b, "r"), "0.25");
  SetCurrentLocale(NumberLocale::Invariant());
}

TEST_F(JsonAccessors, StringsCanComeBackEscaped) {
  auto& b = Load(R"({"B": {"s": "{\u0416}"}})");
  EXPECT_EQ(file.GetStringFromBlockTag(b, "s"), "{\u0416}");
  EXPECT_EQ(file.GetStringFromBlockTag(b, "s", true), "\\u007B\\u0416\\u007D");
}

TEST_F(JsonAccessors, SetsReplaceInPlaceOrAppend) {
  auto& b = Load("{\"B\": {\"a\": 1, /* kept */ \"b\": 2}}");
  file.SetFloatToBlockTag(b, "A", 1.5, false);  // the stored key, any case
  file.SetStringToBlockTag(b, "c", "x", true);
  file.SetIntegerToBlockTag(b, "d", 3, false);
  EXPECT_EQ(b.Keys(), (Words{"a", "b", "c"}));
  EXPECT_EQ(b.Item("a").AsReal(), 1.5);
  EXPECT_EQ(b.Comment("a"), "/* kept */");
  EXPECT_EQ(file.GetParserErrors(), " \"d\" [Integer]");
  const std::vector<std::string> texts{"p", "q"};
  file.SetStringArrayToBlockTag(b, "b", texts, false);  // a list replaces whatever was there
  std::vector<std::string> read;
  EXPECT_EQ(file.GetStringArrayFromBlockTag(b, "b", read), 2);
  EXPECT_EQ(read, texts);
  EXPECT_EQ(b.Keys(), (Words{"a", "b", "c"}));
}

TEST_F(JsonAccessors, ArraysAndTheirExpectedCount) {
  auto& b = Load(R"({"B": {"Four": [1, 2.5, "3", true], "None": [], "Texts": ["a", 1]}})");
  file.SetErrorMessageGroupString("G");
  std::vector<double> values{9, 9};
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "Four", values, -1), 4);
  EXPECT_EQ(values, (std::vector<double>{1, 2.5, 3, -1}));
  EXPECT_TRUE(services.messages.messages.empty());

  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "Four", values, 5), 4);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Unexpected number of data in array");
  EXPECT_EQ(services.messages.messages[0].text,
            "The amount of data in the Four float array differs from the expected value.\r\n"
            "Expected: 5 Actual: 4");
  services.messages.messages.clear();

  // An empty list reads like a missing tag, without a failure or a box.
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "None", values, 5), 0);
  EXPECT_EQ(values, std::vector<double>{0});
  std::vector<std::string> texts;
  EXPECT_EQ(file.GetStringArrayFromBlockTag(b, "None", texts, 3), 0);
  EXPECT_EQ(texts, std::vector<std::string>{""});
  std::vector<int16_t> codes;
  EXPECT_EQ(file.GetIndexArrayFromBlockTag(b, "None", Words{"a"}, codes, 3), 0);
  EXPECT_EQ(codes, std::vector<int16_t>{0});
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_FALSE(file.ErrorsFound());

  // A missing tag: a line, one element, and the count box against 1.
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(b, "Gone", values, 3), 0);
  EXPECT_EQ(values, std::vector<double>{0});
  EXPECT_EQ(file.GetParserErrors(), "G \"Gone\" [FloatArray]");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text,
            "The amount of data in the Gone float array differs from the expected value.\r\n"
            "Expected: 3 Actual: 1");
  // ... but nothing at all while errors are hidden.
  file.LetHideError(true);
  EXPECT_EQ(file.GetStringArrayFromBlockTag(b, "Gone", texts, 3), 0);
  EXPECT_EQ(services.messages.messages.size(), 1u);

  EXPECT_EQ(file.GetStringArrayFromBlockTag(b, "Texts", texts), 2);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "1"}));
}

TEST_F(JsonAccessors, Objects) {
  auto& b = Load(R"({"B": {"T": {"x": 1}, "n": 2}})");
  JsonTablePtr object;
  EXPECT_EQ(file.GetObjectFromBlockTag(b, "T", object), object);
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->Exists("x"));
  EXPECT_EQ(file.GetObjectFromBlockTag(b, "Gone", object), nullptr);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(file.GetParserErrors(), "Object: Gone not found. Set to [Nothing].");
  EXPECT_EQ(ErrorNumberOf([&] { file.GetObjectFromBlockTag(b, "n", object); }), kErrTypeMismatch);
  auto table = std::make_shared<clsMVHashTable>();
  file.SetObjectToBlockTag(b, "New", table, true);
  EXPECT_EQ(b.Item("New").TableIf(), table.get());
}

TEST_F(JsonAccessors, TheErrorList) {
  file.AddError("first");
  file.AddError("second");
  EXPECT_EQ(file.GetParserErrors(), "first\r\nsecond");
  EXPECT_TRUE(file.ErrorsFound());
  EXPECT_TRUE(file.ErrorsFound()) << "asking changes nothing";
  EXPECT_EQ(file.ClearParserErrors(), "");
  EXPECT_FALSE(file.ErrorsFound());
  // A reader line ends in CR LF, so the next line leaves an empty one between.
  file.ParseDocument("{\"a\" 1}");
  file.AddError("mine");
  EXPECT_EQ(file.GetParserErrors(), "Invalid Key at position 6 : a\r\n\r\nmine");
}

TEST_F(JsonAccessors, TheRootOfBlocksMustBeATable) {
  file.ParseDocument("[1]");
  EXPECT_EQ(ErrorNumberOf([&] { file.ParsedTable(); }), kErrTypeMismatch);
  file.ResetParsed();
  EXPECT_EQ(file.ParsedTable()->count(), 0);
  file.ParsedTable()->Add("Hull", JsonValue());
  EXPECT_FALSE(file.ParsedTable()->Exists("HULL")) << "a new document compares keys exactly";
}

}  // namespace
}  // namespace varnel
