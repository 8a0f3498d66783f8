// Every document the writer writes reads back to the same document: random
// documents from fixed seeds, with keys, texts and comments of any
// character (controls, quotes, backslashes, "\u" as it stands, blanks,
// letters of the code page and beyond it), keys that differ only in letter
// case or blanks, and comments of both forms before, after and between members.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "files/dialect/clsMVFileJSON.h"
#include "support/SeededNumbers.h"

namespace varnel {
namespace {

using Generator = test::SeededNumbers;

class DocumentMaker {
 public:
  explicit DocumentMaker(uint64_t seed) : g_(seed) {}

  std::string Text(size_t longest) {
    static const std::vector<std::string> kPieces = {"\\u0041", "\\u005C", "\\", "\"", "'", "/", "*", "*/",
                                                     "/*", "//", "{", "}", ":", ",", " ", "\t", "\r\n",
                                                     "\\\"", "\\n"};
    std::string text;
    const size_t length = g_.Below(longest + 1);
    for (size_t i = 0; i < length; ++i) {
      if (g_.OneIn(5)) {
        text += kPieces[g_.Below(kPieces.size())];
        continue;
      }
      char32_t c;
      switch (g_.Below(6)) {
        case 0: c = static_cast<char32_t>(g_.Below(0x20)); break;                  // controls
        case 1: c = static_cast<char32_t>(0x80 + g_.Below(0x80)); break;           // Latin-1 and C1
        case 2: c = g_.OneIn(2) ? U'\u20AC' : U'\u0152'; break;                    // letters of the code page
        case 3: {
          static const char32_t kBeyond[] = {0x03A3, 0x4E00, 0xFEFF, 0xFFFD, 0xFFFE, 0xFFFF, 0x1F600, 0x10FFFF};
          c = kBeyond[g_.Below(std::size(kBeyond))];
          break;
        }
        default: c = static_cast<char32_t>(0x20 + g_.Below(0x5F)); break;          // ASCII
      }
      AppendUtf8(text, c);
    }
    return text;
  }

  // A key new to the table: often one that differs from a key there only
  // in letter case or blanks.
  std::string Key(const std::set<std::string>& taken) {
    for (;;) {
      std::string key;
      if (!taken.empty() && g_.OneIn(3)) {
        auto it = taken.begin();
        std::advance(it, g_.Below(taken.size()));
        key = *it;
        if (g_.OneIn(2)) {
          // A blank between two characters (not inside one of several bytes).
          size_t at = g_.Below(key.size() + 1);
          while (at > 0 && at < key.size() && (static_cast<unsigned char>(key[at]) & 0xC0) == 0x80) --at;
          key.insert(at, 1, ' ');
        } else {
          for (char& c : key) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
          }
        }
      } else {
        key = g_.OneIn(2) ? std::string("Key") + static_cast<char>('a' + g_.Below(3)) : Text(6);
      }
      if (!taken.contains(key)) return key;
    }
  }

  JsonValue Value(int depth, bool inList) {
    switch (g_.Below(depth > 2 ? 5 : 7)) {
      case 0: return JsonValue::MakeText(Text(12));
      case 1: return JsonValue::MakeWhole32(static_cast<int32_t>(g_.Next()));
      case 2: {
        // 15 significant digits at most: what the writer keeps of a real.
        const auto mantissa = static_cast<int64_t>(g_.Below(999'999'999'999'999)) * (g_.OneIn(2) ? -1 : 1);
        return JsonValue::MakeReal(std::stod(std::to_string(mantissa) + "e" + std::to_string(int(g_.Below(60)) - 40)));
      }
      case 3: return JsonValue::MakeBoolean(g_.OneIn(2));
      case 4: return JsonValue::MakeNull();
      case 5: {
        JsonValue list = JsonValue::MakeList();
        const size_t n = g_.Below(4);
        for (size_t i = 0; i < n; ++i) list.ListIf()->push_back(Value(depth + 1, true));
        return list;
      }
      default: return Table(depth + 1, inList);
    }
  }

  // A table; outside a list its members carry comments (a table in a list
  // keeps none).
  JsonValue Table(int depth, bool inList) {
    JsonValue value = JsonValue::MakeTable();
    clsMVHashTable& table = *value.TableIf();
    table.LetIgnoreCase(true);
    std::set<std::string> taken;
    const size_t n = g_.Below(6);
    for (size_t i = 0; i < n; ++i) {
      const std::string key = Key(taken);
      taken.insert(key);
      table.AddAsRead(key, Value(depth, inList));
      if (inList) continue;
      clsMVHashTable::Member& member = table.MemberAt(table.Members().size() - 1);
      member.before = Comments(true);
      member.after = Comments(false);
    }
    if (!inList) table.ClosingComments() = Comments(true);
    return value;
  }

  // Comments on lines of their own (`ownLines`) or after a member on its
  // line: there a "//" comment can only be the last.
  JsonComments Comments(bool ownLines) {
    JsonComments comments;
    const size_t n = g_.OneIn(2) ? 0 : g_.Below(3);
    for (size_t i = 0; i < n; ++i) {
      JsonComment comment;
      comment.line = ownLines ? g_.OneIn(2) : i + 1 == n && g_.OneIn(2);
      comment.ownLine = ownLines && (i == 0 || comments.back().line || g_.OneIn(2));
      comment.text = (comment.line ? "//" : "/*") + Text(10) + (comment.line ? "" : "*/");
      comments.push_back(std::move(comment));
    }
    return comments;
  }

 private:
  Generator g_;
};

std::vector<std::string> CommentTexts(const JsonComments& comments) {
  std::vector<std::string> texts;
  for (const JsonComment& comment : comments) texts.push_back((comment.line ? "line " : "block ") + comment.text);
  return texts;
}

// The same document: the same keys in the same order, the same texts and
// comments, the same numbers (a whole real may read back as a whole number).
void ExpectSame(const JsonValue& written, const JsonValue& read, const std::string& where) {
  if (written.IsNumber()) {
    ASSERT_TRUE(read.IsNumber()) << where;
    const auto number = [](const JsonValue& v) {
      return v.kind() == JsonValue::Kind::Real ? v.AsReal() : double(v.AsWhole32());
    };
    EXPECT_EQ(number(written), number(read)) << where;
    return;
  }
  ASSERT_EQ(written.kind(), read.kind()) << where;
  switch (written.kind()) {
    case JsonValue::Kind::Text: EXPECT_EQ(written.AsText(), read.AsText()) << where; break;
    case JsonValue::Kind::Boolean: EXPECT_EQ(written.AsBoolean(), read.AsBoolean()) << where; break;
    case JsonValue::Kind::List: {
      const JsonList& a = *written.ListIf();
      const JsonList& b = *read.ListIf();
      ASSERT_EQ(a.size(), b.size()) << where;
      for (size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + " [" + std::to_string(i) + "]");
      break;
    }
    case JsonValue::Kind::Table: {
      const auto& a = written.TableIf()->Members();
      const auto& b = read.TableIf()->Members();
      ASSERT_EQ(a.size(), b.size()) << where;
      for (size_t i = 0; i < a.size(); ++i) {
        const std::string at = where + " > " + a[i].key;
        ASSERT_EQ(a[i].key, b[i].key) << where;
        EXPECT_EQ(CommentTexts(a[i].before), CommentTexts(b[i].before)) << at;
        EXPECT_EQ(CommentTexts(a[i].after), CommentTexts(b[i].after)) << at;
        ExpectSame(a[i].value, b[i].value, at);
      }
      EXPECT_EQ(CommentTexts(written.TableIf()->ClosingComments()), CommentTexts(read.TableIf()->ClosingComments()))
          << where;
      break;
    }
    default: break;
  }
}

TEST(JsonRoundTrip, RandomDocumentsReadBackAsWritten) {
  for (const uint64_t seed : {1, 2, 3, 20261218}) {
    DocumentMaker maker(seed);
    for (int n = 0; n < 500; ++n) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", document " + std::to_string(n));
      clsMVFileJSON file;
      file.Parsed = maker.Table(0, false);
      file.CommentsBeforeRoot() = maker.Comments(true);
      file.CommentsAfterRoot() = maker.Comments(false);
      const std::string bytes = file.FileBytes(file.Parsed);

      clsMVFileJSON again;
      again.ParseDocument(bytes);
      ASSERT_EQ(again.GetParserErrors(), "") << bytes;
      ASSERT_FALSE(again.DocumentBreak()) << bytes;
      EXPECT_EQ(again.DroppedCommentCount(), 0u) << bytes;
      ExpectSame(file.Parsed, again.Parsed, "root");
      EXPECT_EQ(CommentTexts(again.CommentsBeforeRoot()), CommentTexts(file.CommentsBeforeRoot())) << bytes;
      EXPECT_EQ(CommentTexts(again.CommentsAfterRoot()), CommentTexts(file.CommentsAfterRoot())) << bytes;
      // Written again, the same bytes.
      EXPECT_EQ(again.FileBytes(again.Parsed), bytes);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace varnel
