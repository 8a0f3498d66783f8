#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/dialect/clsMVFileJSON.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Keys = std::vector<std::string>;

// The root table of a text read by a fresh engine.
JsonTablePtr Read(clsMVFileJSON& file, std::string_view text) {
  file.ParseDocument(text);
  return file.Parsed.IsTable() ? file.Parsed.AsTable() : nullptr;
}

TEST(JsonReader, RootsAndInvalidTexts) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  EXPECT_EQ(Read(file, "{}")->count(), 0);
  file.ParseDocument(" [ ] ");
  ASSERT_TRUE(file.Parsed.IsList());
  EXPECT_TRUE(file.Parsed.AsList()->empty());

  Read(file, R"({"Keep": 1})");
  for (const std::string_view text : {std::string_view("12"), std::string_view("\xFF\xFE{\0}\0"),
                                      std::string_view("   "), std::string_view("\"x\"")}) {
    file.ParseDocument(text);
    EXPECT_EQ(file.GetParserErrors(), "Invalid JSON") << text;
    ASSERT_TRUE(file.Parsed.IsTable());
    EXPECT_TRUE(file.Parsed.AsTable()->Exists("Keep")) << "the earlier document stays";
  }
  // The UTF-8 byte-order mark opens a UTF-8 document; its texts and keys
  // come in as written, as do those of one without the mark, while bytes
  // that form no UTF-8 are the code page's.
  const struct {
    std::string_view text;
    const char* key;
    const char* value;
  } texts[] = {
      {"\xEF\xBB\xBF{\"\u00C4\": \"\u00DF \u20AC\"}", "\u00C4", "\u00DF \u20AC"},
      {"{\"\u00C4\": \"\u00DF \u20AC\"}", "\u00C4", "\u00DF \u20AC"},
      {"{\"\xC4\": \"\xDF \x80\"}", "\u00C4", "\u00DF \u20AC"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    file.ParseDocument(t.text);
    EXPECT_EQ(file.GetParserErrors(), "");
    ASSERT_TRUE(file.Parsed.IsTable());
    const JsonValue* value = file.Parsed.AsTable()->Find(t.key);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->AsText(), t.value);
  }
}

TEST(JsonReader, KeysInDoubleQuotesSingleQuotesAndBare) {
  clsMVFileJSON file;
  const auto t = Read(file, R"({"a": 1, 'b': 2, c: 3, "Design Speed": 4, "x:y": 5, bare key : 6, "it's": 7, 'say "x"': 8})");
  EXPECT_EQ(t->Keys(), (Keys{"a", "b", "c", "Design Speed", "x:y", "bare key", "it's", "say \"x\""}));
  EXPECT_EQ(file.GetParserErrors(), "");
  // Keys are found as the program reads them: any letter case, no blanks.
  EXPECT_TRUE(t->Exists("A"));
  EXPECT_EQ(t->Item("DESIGNSPEED").AsWhole32(), 4);
  EXPECT_EQ(t->Item("barekey").AsWhole32(), 6);
}

// Keys read the escapes of JSON and are written with them where JSON needs
// them, so that every key reads back as it was; a backslash that starts no
// escape stays a backslash (as keys of earlier releases were written).
TEST(JsonReader, KeysReadTheEscapesOfJsonAndReadBack) {
  const struct {
    std::string_view text;  // the key as the file holds it
    std::string key;        // as read
    std::string_view written;
  } cases[] = {
      {R"("x\u0020")", "x ", R"("x ")"},
      {R"("a\\u0041")", "a\\u0041", R"("a\\u0041")"},
      {R"("q\"q")", "q\"q", R"("q\"q")"},
      {R"("t\u0009\u000d\n")", "t\t\r\n", R"("t\t\r\n")"},
      {R"("s\/\b\f\u0001")", "s/\b\f\x01", R"("s/\b\f\u0001")"},
      {R"("C:\x")", "C:\\x", R"("C:\\x")"},
      {R"("u\u12")", "u\\u12", R"("u\\u12")"},
      {R"("old\u005Cu0041")", "old\\u0041", R"("old\\u0041")"},
      {R"("\u03A3 \uD83D\uDE00")", "\u03A3 \U0001F600", R"("\u03A3 \uD83D\uDE00")"},
      {R"(bare\u0041)", "bareA", R"("bareA")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    clsMVFileJSON file;
    const auto t = Read(file, "{" + std::string(c.text) + ": 1}");
    EXPECT_EQ(file.GetParserErrors(), "");
    ASSERT_EQ(t->Keys(), Keys{c.key});
    const std::string written = file.SerializeValue(file.Parsed);
    EXPECT_EQ(written, "{\r\n\t" + std::string(c.written) + ": 1\r\n}");
    clsMVFileJSON again;
    EXPECT_EQ(Read(again, written)->Keys(), Keys{c.key});
  }
}

TEST(JsonReader, AKeyWithoutColonIsReportedAndStillRead) {
  clsMVFileJSON file;
  const auto t = Read(file, R"({ "a" 1 })");
  EXPECT_EQ(file.GetParserErrors(), "Invalid Key at position 7 : a\r\n");
  EXPECT_EQ(t->Item("a").AsWhole32(), 1);
}

// The very same key twice: the first is kept. Keys that differ only in
// letter case or blanks are all kept; the first of them is found.
TEST(JsonReader, ADuplicateKeyKeepsTheFirstAndReadsOn) {
  clsMVFileJSON file;
  auto t = Read(file, R"({"A": 1, "A": 2, "b": 3})");
  EXPECT_EQ(file.GetParserErrors(),
            "This key is already associated with an element of this collection: A\r\n");
  EXPECT_EQ(t->Keys(), (Keys{"A", "b"}));
  EXPECT_EQ(t->Item("a").AsWhole32(), 1);

  t = Read(file, R"({"m": 0.001, "M": 1000000, "Length WL": 1, "LengthWL": 2, "lengthwl": 3})");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(t->Keys(), (Keys{"m", "M", "Length WL", "LengthWL", "lengthwl"}));
  EXPECT_EQ(t->Item("M").AsReal(), 0.001);
  EXPECT_EQ(t->Item("LengthWL").AsWhole32(), 1);
  // When the first goes, the next of them is found.
  t->Remove("LENGTHWL");
  EXPECT_EQ(t->Item("LengthWL").AsWhole32(), 2);
  t->Remove("LENGTHWL");
  EXPECT_EQ(t->Item("LengthWL").AsWhole32(), 3);
}

TEST(JsonReader, Numbers) {
  clsMVFileJSON file;
  const auto t = Read(file, "{w: 12, n: -7, ten: 1234567890, e: 1.5e3, p: .5, m: -.5, mp: -.25,"
                            " plus: +5, big: 123456789012345678, z: 0}");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(t->Item("w").kind(), JsonValue::Kind::Whole32);
  EXPECT_EQ(t->Item("w").AsWhole32(), 12);
  EXPECT_EQ(t->Item("n").AsWhole32(), -7);
  EXPECT_EQ(t->Item("ten").kind(), JsonValue::Kind::Real);
  EXPECT_EQ(t->Item("ten").AsReal(), 1234567890.0);
  EXPECT_EQ(t->Item("e").AsReal(), 1500.0);
  EXPECT_EQ(t->Item("p").AsReal(), 0.5);
  EXPECT_EQ(t->Item("m").AsReal(), -0.5);
  EXPECT_EQ(t->Item("mp").AsReal(), -0.25);
  EXPECT_EQ(t->Item("plus").AsText(), "+5");
  EXPECT_EQ(t->Item("big").AsReal(), 123456789012345678.0);
  EXPECT_EQ(t->Item("z").AsWhole32(), 0);
}

TEST(JsonReader, NumbersThatDoNotConvertGiveTheEmptyValueAndALine) {
  clsMVFileJSON file;
  const auto t = Read(file, "{x: 5-3, y: 1e999, z: 1.5.2, after: 1}");
  EXPECT_EQ(file.GetParserErrors(), "Type mismatch: x\r\nOverflow: y\r\n");
  EXPECT_TRUE(t->Item("x").IsEmpty());
  EXPECT_TRUE(t->Item("y").IsEmpty());
  EXPECT_EQ(t->Item("z").AsReal(), 1.5);  // the leading number
  EXPECT_EQ(t->Item("after").AsWhole32(), 1);
  const auto list = Read(file, "{l: [1, 2-, 3]}")->Item("l").AsList();
  EXPECT_EQ(file.GetParserErrors(), "Type mismatch: , 3]}\r\n");
  ASSERT_EQ(list->size(), 3u);
  EXPECT_TRUE((*list)[1].IsEmpty());
}

TEST(JsonReader, Texts) {
  clsMVFileJSON file;
  const auto t = Read(file,
                      "{a: \"a\\u00e9\\/b\", q: \"a\\qb\", c: \"x, y\", s: \"\\ud83d\\ude00\","
                      " lone: \"\\ud83dz\", ctl: \"\\b\\f\\n\\r\\t\\'\","
                      " bytes: \"\x80\xE9\", u: abc , sq: 'it'}");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(t->Item("a").AsText(), "a\u00E9/b");
  EXPECT_EQ(t->Item("q").AsText(), "aqb");
  EXPECT_EQ(t->Item("c").AsText(), "x, y");
  EXPECT_EQ(t->Item("s").AsText(), "\U0001F600");
  EXPECT_EQ(t->Item("lone").AsText(), "\uFFFDz");
  EXPECT_EQ(t->Item("ctl").AsText(), "\b\f\n\r\t'");
  EXPECT_EQ(t->Item("bytes").AsText(), "\u20AC\u00E9");  // Windows-1252 bytes
  EXPECT_EQ(t->Item("u").AsText(), "abc");
  EXPECT_EQ(t->Item("sq").AsText(), "'it'");
}

// A \u escape with fewer than four hexadecimal digits takes only its digits:
// the closing quote and what follows are read as they stand.
TEST(JsonReader, AShortUnicodeEscapeTakesOnlyItsDigitsAndSaysSo) {
  clsMVFileJSON file;
  auto t = Read(file, "{a: \"x\\u41\", b: 2, c: \"\\u4x_y\", d: \"\\u\", e: \"\\ud83d\\u12\"}");
  EXPECT_EQ(file.GetParserErrors(),
            "Invalid escape at position 7 : \\u41\"\r\n"
            "Invalid escape at position 24 : \\u4x\r\n"
            "Invalid escape at position 37 : \\u\"\r\n"
            "Invalid escape at position 52 : \\u12\"\r\n");
  EXPECT_EQ(t->Keys(), (Keys{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(t->Item("a").AsText(), "xA");
  EXPECT_EQ(t->Item("b").AsWhole32(), 2);
  EXPECT_EQ(t->Item("c").AsText(), "\x04x_y");
  EXPECT_EQ(t->Item("d").AsText(), "");
  EXPECT_EQ(t->Item("e").AsText(), "\uFFFD\x12");
}

TEST(JsonReader, UnquotedTextEndsAtTheCommaTheLineOrTheBracket) {
  clsMVFileJSON file;
  const auto t = Read(file, "{\"Hull\": {x: abc}, \"Units\": {y: two words\r\n z: 3},"
                            " \"L\": [p, q r]}");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(t->Keys(), (Keys{"Hull", "Units", "L"}));
  EXPECT_EQ(t->Item("Hull").AsTable()->Item("x").AsText(), "abc");
  EXPECT_EQ(t->Item("Units").AsTable()->Item("y").AsText(), "two words");
  EXPECT_EQ(t->Item("Units").AsTable()->Item("z").AsWhole32(), 3);
  const auto list = t->Item("L").AsList();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].AsText(), "q r");
}

TEST(JsonReader, LiteralsInTheWrongCaseQuoteAShortExcerpt) {
  clsMVFileJSON file;
  const std::string tail(5000, ' ');
  const auto t = Read(file, R"({"x": True, "y": 2})" + tail);
  EXPECT_EQ(file.GetParserErrors(), "Invalid Boolean at position 7 : True, \"y\": 2}       \r\n");
  EXPECT_FALSE(t->Item("x").AsBoolean());
  EXPECT_EQ(t->Item("rue,y").AsWhole32(), 2);

  const auto n = Read(file, R"({"x": NULL, "y": 2})" + tail);
  EXPECT_EQ(file.GetParserErrors(), "Invalid null value at position 7 : NULL, \"y\": 2}       \r\n");
  EXPECT_TRUE(n->Item("x").IsEmpty());
}

std::vector<std::string> Texts(const JsonComments& comments) {
  std::vector<std::string> texts;
  for (const JsonComment& c : comments) texts.push_back(c.text);
  return texts;
}

// Every comment is kept as it stands, with its marks, at its place: before
// the root, before a member (on lines of their own), after a member on its
// line (also after the comma), after the last member and after the root.
TEST(JsonReader, CommentsAreKeptAsTheyStandAtTheirPlace) {
  clsMVFileJSON file;
  const auto t = Read(file,
                      "// file comment\r\n{ /* first */ \"a\": 1, /* note */ \"b\": 2, // Design speed (kn)\r\n"
                      "  /* before c */\r\n // also before c\r\n \"c\": 3 /* after c */, \"d\": (4) // end\r\n"
                      "  /* closing */ }  /* after the root */");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(Texts(file.CommentsBeforeRoot()), std::vector<std::string>{"// file comment"});
  EXPECT_EQ(Texts(t->Members()[0].before), std::vector<std::string>{"/* first */"});
  EXPECT_EQ(t->Comment("a"), "/* note */");
  EXPECT_EQ(t->Comment("b"), "// Design speed (kn)");
  EXPECT_EQ(Texts(t->Members()[2].before), (std::vector<std::string>{"/* before c */", "// also before c"}));
  EXPECT_EQ(t->Comment("c"), "/* after c */");
  EXPECT_EQ(t->Comment("d"), "// end");
  EXPECT_EQ(t->Item("d").AsWhole32(), 4);
  EXPECT_EQ(Texts(t->ClosingComments()), std::vector<std::string>{"/* closing */"});
  EXPECT_EQ(Texts(file.CommentsAfterRoot()), std::vector<std::string>{"/* after the root */"});
  EXPECT_EQ(file.DroppedCommentCount(), 0u);

  // Comments in a list or between a key and its value are not kept: named
  // by line and text.
  Read(file, "{\"a\" /* k */: /* v */ 1,\r\n \"l\": [1, // one\r\n 2, {\"x\": 1 /* in */}]}");
  EXPECT_EQ(file.GetParserErrors(), "");
  ASSERT_EQ(file.DroppedComments().size(), 4u);
  EXPECT_EQ(file.DroppedComments()[0].line, 1u);
  EXPECT_EQ(file.DroppedComments()[0].text, "/* k */");
  EXPECT_EQ(file.DroppedComments()[2].line, 2u);
  EXPECT_EQ(file.DroppedComments()[2].text, "// one");
  EXPECT_EQ(file.DroppedComments()[3].text, "/* in */");
}

TEST(JsonReader, CommentQuirksOfTheSkipper) {
  clsMVFileJSON file;
  // A "*" inside a block comment does not keep it open; a stray "*/" is
  // passed like blanks.
  auto t = Read(file, "{a: 1, /* x * y */ b: 2 */ c: 3}");
  EXPECT_EQ(t->Keys(), (Keys{"a", "b", "c"}));
  EXPECT_EQ(t->Comment("a"), "/* x * y */");
  // A single "/" before a token is consumed.
  t = Read(file, "{a: /path}");
  EXPECT_EQ(t->Item("a").AsText(), "path");
}

TEST(JsonReader, ListGapsGiveEmptyTextsAndOneMessage) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  auto list = Read(file, "{l: [1,,2], m: [,3,,,4,]}");
  ASSERT_TRUE(list);
  const auto l = list->Item("l").AsList();
  ASSERT_EQ(l->size(), 3u);
  EXPECT_EQ((*l)[1].AsText(), "");
  EXPECT_EQ((*l)[2].AsWhole32(), 2);
  const auto m = list->Item("m").AsList();
  ASSERT_EQ(m->size(), 5u);
  EXPECT_EQ((*m)[0].AsText(), "");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Loss of data");
  EXPECT_EQ(services.messages.messages[0].text,
            "Possible loss of data while importing file at positions 9, 18, 21, 22");
  EXPECT_EQ(services.messages.messages[0].icon, MessageIcon::Information);

  services.messages.messages.clear();
  Read(file, "[1,2,]");
  EXPECT_TRUE(services.messages.messages.empty());
  ASSERT_EQ(file.Parsed.AsList()->size(), 2u);
}

TEST(JsonReader, StrayCommasAndBracketsDoNotSwallowTheRest) {
  clsMVFileJSON file;
  // A comma before "}" and a double comma in a table are taken like the
  // same commas in a list; the blocks after them are read as blocks.
  auto t = Read(file, "{\"Hull\": {\"a\": 1,}, \"Units\": {\"b\": 2,, \"c\": 3}, \"Next\": 4}");
  EXPECT_EQ(file.GetParserErrors(), "");
  EXPECT_EQ(t->Keys(), (Keys{"Hull", "Units", "Next"}));
  EXPECT_EQ(t->Item("Hull").AsTable()->Keys(), Keys{"a"});
  EXPECT_EQ(t->Item("Units").AsTable()->Keys(), (Keys{"b", "c"}));

  // A bracket of the wrong kind closes the table or list, with a message.
  t = Read(file, "{\"l\": [1, 2}, \"a\": 1}");
  EXPECT_EQ(file.GetParserErrors(), "Invalid Array at position 12 : }, \"a\": 1}\r\n");
  EXPECT_EQ(t->Item("l").AsList()->size(), 2u);
  EXPECT_EQ(t->Item("a").AsWhole32(), 1);
  t = Read(file, "{\"t\": {\"x\": 1], \"a\": 1}");
  EXPECT_EQ(file.GetParserErrors(), "Invalid Object at position 14 : ], \"a\": 1}\r\n");
  EXPECT_TRUE(t->Item("t").AsTable()->Exists("x"));
  EXPECT_EQ(t->Item("a").AsWhole32(), 1);
  // A missing value before a bracket is the empty text.
  t = Read(file, "{\"a\": }");
  EXPECT_EQ(t->Item("a").AsText(), "");
}

// Texts that end early or nest without bound stop with a message and keep
// what was read.
TEST(JsonReader, TruncatedTextsAndDeepNestingStop) {
  test::ScopedTestServices services;
  struct Case {
    std::string text;
    Keys keys;
  };
  const Case cases[] = {
      {"{\"a\": 1, \"b\": \"unterminated", {"a", "b"}},
      {"{\"a\": 1, \"b\": [1, 2", {"a", "b"}},
      {"{\"a\": 1, \"b\": 12", {"a", "b"}},
      {"{\"a\": 1, \"b", {"a", "b"}},
      {"{\"a\": 1, /* open comment", {"a"}},
      {"{\"a\": 1, \"b\": tru", {"a", "b"}},
      {"{\"a\": \"x\\", {"a"}},
      {"{\"a\": \"\\u12", {"a"}},
      {"{\"a\": {\"b\": [{", {"a"}},
  };
  for (const Case& c : cases) {
    clsMVFileJSON file;
    const auto t = Read(file, c.text);
    EXPECT_EQ(file.GetParserErrors(),
              "Unexpected end of text at position " + std::to_string(c.text.size() + 1) + "\r\n")
        << c.text;
    EXPECT_EQ(t->Keys(), c.keys) << c.text;
  }

  clsMVFileJSON file;
  file.ParseDocument(std::string(100000, '['));
  EXPECT_EQ(file.GetParserErrors(), "Nesting too deep at position 514\r\n");
  std::string tables = "{";
  for (int i = 0; i < 600; ++i) tables += "\"b\": {";
  file.ParseDocument(tables);
  // The "{" of the table at depth 513 is byte 1 + 512 * 6 + 6 of the text.
  EXPECT_EQ(file.GetParserErrors(), "Nesting too deep at position 3079\r\n");
}

// Where a text stops being one whole document: the first such place, as
// byte, line and column; none for a whole document, comments and blanks
// after its end included.
TEST(JsonReader, TheBreakOfATextThatIsNoWholeDocument) {
  test::ScopedTestServices services;
  struct Case {
    std::string text;
    size_t byte, line, column;  // 0: whole
    std::string reason;
  };
  const std::string cut = "the text ends inside a table or a list";
  const Case cases[] = {
      {"{\"a\": 1}", 0, 0, 0, ""},
      {"{\"a\": 1}\r\n  /* saved */\r\n", 0, 0, 0, ""},
      {"{a: {b: 1,\r\n c: [1,", 20, 2, 8, cut},
      {"{a: {b: 1}\r\n", 13, 2, 1, cut},
      {"{\"a\": \"x", 9, 1, 9, cut},
      {"{\"a\": 1}\r\n}", 11, 2, 1, "more text follows the end of the document"},
      {"{\"a\": x}, \"b\": 2}", 9, 1, 9, "more text follows the end of the document"},
      {"\r\n  12", 5, 2, 3, "it does not begin with a table or a list"},
      {std::string(600, '['), 514, 1, 514, "tables and lists are nested too deeply"},
  };
  for (const Case& c : cases) {
    clsMVFileJSON file;
    file.ParseDocument(c.text);
    const std::optional<TextBreak>& at = file.DocumentBreak();
    if (c.byte == 0) {
      EXPECT_FALSE(at) << c.text;
      continue;
    }
    ASSERT_TRUE(at) << c.text;
    EXPECT_EQ(at->byte, c.byte) << c.text;
    EXPECT_EQ(at->line, c.line) << c.text;
    EXPECT_EQ(at->column, c.column) << c.text;
    EXPECT_EQ(at->reason, c.reason) << c.text;
  }
  // A whole text read after a broken one has no break.
  clsMVFileJSON file;
  file.ParseDocument("{");
  file.ParseDocument("{}");
  EXPECT_FALSE(file.DocumentBreak());
}

TEST(JsonReader, AFloodOfFaultsGivesAReadableList) {
  clsMVFileJSON file;
  std::string text = "[";
  for (int i = 0; i < 1000; ++i) text += "True,";
  text += "1]";
  file.ParseDocument(text);
  const std::string errors = file.GetParserErrors();
  EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
            "Invalid Boolean at position 2 : True,True,True,True,\r\n");
  EXPECT_EQ(errors.substr(errors.size() - 24), "More errors not listed\r\n");
  EXPECT_LT(errors.size(), 10000u);
  ASSERT_TRUE(file.Parsed.IsList());
  EXPECT_EQ(file.Parsed.AsList()->back().AsWhole32(), 1) << "the reading went on";
}

TEST(JsonReader, PositionsCountBytesOfTheFile) {
  clsMVFileJSON file;
  // "\xE9" is one byte of the file, two in memory.
  Read(file, "{\"caf\xE9\" 1}");
  EXPECT_EQ(file.GetParserErrors(), "Invalid Key at position 9 : caf\u00E9\r\n");
}

TEST(JsonReader, EachReadStartsANewErrorList) {
  clsMVFileJSON file;
  file.AddError("old");
  Read(file, "{\"a\" 1}");
  Read(file, "{\"a\": 1}");
  EXPECT_EQ(file.GetParserErrors(), "");
}

}  // namespace
}  // namespace varnel
