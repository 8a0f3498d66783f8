// The writer of the JSON dialect: the exact layout of the program's files,
// tables member by member in their order with the comments the reader kept.
#include <string>
#include <string_view>

#include "core/Cp1252.h"
#include "core/VbError.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Deeper trees (only a table that holds itself gets there) are not written.
constexpr int kMaxWriteDepth = 1000;
constexpr int kErrOutOfStackSpace = 28;

void AppendHex4(std::string& out, unsigned code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

// A character as "\u" escapes: one, or beyond 16 bits the two halves of
// its pair.
void AppendCharacterEscape(std::string& out, char32_t cp) {
  if (cp < 0x10000) {
    AppendHex4(out, cp);
    return;
  }
  const char32_t v = cp - 0x10000;
  AppendHex4(out, 0xD800 + (v >> 10));
  AppendHex4(out, 0xDC00 + (v & 0x3FF));
}

// The quote, the backslash and the control characters JSON gives a short
// escape: written so, and true; any other character is left to the caller.
bool AppendShortEscape(std::string& out, char32_t cp) {
  switch (cp) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\b': out += "\\b"; return true;
    case '\f': out += "\\f"; return true;
    case '\n': out += "\\n"; return true;
    case '\r': out += "\\r"; return true;
    case '\t': out += "\\t"; return true;
    default: return false;
  }
}

// The escaped form of a text. With `toFile` the result is Windows-1252
// bytes: the characters 128 to 159 that the code page cannot hold are
// escaped as well, so that nothing turns into "?"; else it stays UTF-8.
void AppendEscaped(std::string& out, std::string_view text, bool toFile) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (AppendShortEscape(out, cp)) continue;
    if (cp == '{' || cp == '}') {
      AppendHex4(out, cp);
      continue;
    }
    if (cp >= 32 && cp <= 255) {
      if (!toFile) {
        out.append(text.substr(start, i - start));
      } else if (cp < 0x80 || cp >= 0xA0 || cp == 0x81 || cp == 0x8D || cp == 0x8F ||
                 cp == 0x90 || cp == 0x9D) {
        out += static_cast<char>(cp);
      } else {
        AppendHex4(out, cp);
      }
    } else {
      AppendCharacterEscape(out, cp);
    }
  }
}

// A text written without escapes (when escaping is off): its bytes in the
// code page.
void AppendPlain(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      out += Utf8ToCp1252(text);
      return;
    }
  }
  out.append(text);
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A character of a key or comment in the code page: its byte when the code
// page has one, else "\u" and four hexadecimal digits (two such for one
// beyond 16 bits), which the reader turns back into the character.
void AppendCodePageCharacter(std::string& out, std::string_view utf8, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  const std::string byte = Utf8ToCp1252(utf8);
  if (byte.size() == 1 && byte != "?") {
    out += byte;
  } else {
    AppendCharacterEscape(out, cp);
  }
}

// A key as JSON asks: a double quote, a backslash and every character below
// 32 escaped; every other character as it stands (in the code page).
void AppendKeyText(std::string& out, std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (AppendShortEscape(out, cp)) continue;
    if (cp < 0x20) {
      AppendHex4(out, cp);
    } else {
      AppendCodePageCharacter(out, text.substr(start, i - start), cp);
    }
  }
}

// Whether a "\u" escape of four hexadecimal digits begins at `at`.
bool EscapeAt(std::string_view text, size_t at) {
  return text.size() >= at + 6 && text[at] == '\\' && text[at + 1] == 'u' && IsHexDigit(text[at + 2]) &&
         IsHexDigit(text[at + 3]) && IsHexDigit(text[at + 4]) && IsHexDigit(text[at + 5]);
}

// A comment as read, in its form: "//" and its text, or "/*", its text and
// "*/". A character the code page cannot hold, a backslash that begins a
// "\u" escape itself, a line break in a "//" comment, the "*" of a "*/"
// inside a "/* */" comment and the control characters but TAB and the line
// breaks are written as "\u" escapes, which the reader turns back.
void AppendComment(std::string& out, const JsonComment& comment) {
  const std::string_view text = comment.text;
  std::string_view body = text.size() >= 2 ? text.substr(2) : std::string_view();
  if (!comment.line && body.size() >= 2 && body.ends_with("*/")) body.remove_suffix(2);
  out += comment.line ? "//" : "/*";
  size_t i = 0;
  while (i < body.size()) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(body, i);
    const bool lineBreak = cp == '\r' || cp == '\n';
    if ((cp == '\\' && EscapeAt(body, start)) || (lineBreak && comment.line) ||
        (cp < 0x20 && cp != '\t' && !lineBreak) || (!comment.line && cp == '*' && i < body.size() && body[i] == '/')) {
      AppendHex4(out, cp);
    } else {
      AppendCodePageCharacter(out, body.substr(start, i - start), cp);
    }
  }
  if (!comment.line) out += "*/";
}

// A comment's room in the written text at most.
size_t CommentBound(const JsonComments& comments, size_t line) {
  size_t size = 0;
  for (const JsonComment& comment : comments) size += line + 6 + 6 * comment.text.size();
  return size;
}

// At least the size of the written text (a reasonable bound, not a tight
// one), so that the text is allocated once: growing a text of megabytes step
// by step, each step a fresh block of memory, costs more than writing it.
size_t SizeBound(const JsonValue& value, size_t depth) {
  if (depth > kMaxWriteDepth) return 0;  // the writer refuses it
  // A line break and the indent of a line at this depth.
  const size_t line = 2 + depth + 2;
  switch (value.kind()) {
    case JsonValue::Kind::Text:
      return 2 + 6 * value.TextIf()->size();  // "\uXXXX" for a byte at most
    case JsonValue::Kind::List: {
      size_t size = 2 + 2 * line;
      for (const JsonValue& element : *value.ListIf()) size += 1 + SizeBound(element, depth + 1);
      return size;
    }
    case JsonValue::Kind::Table: {
      size_t size = 4 + 2 * line + CommentBound(value.TableIf()->ClosingComments(), line);
      for (const clsMVHashTable::Member& m : value.TableIf()->Members()) {
        // A key character takes at most six times its UTF-8 bytes ("\u001F").
        size += line + 6 * m.key.size() + 5 + CommentBound(m.before, line) + CommentBound(m.after, line) +
                SizeBound(m.value, depth + 1);
      }
      return size;
    }
    default:
      return 24;  // the longest number: -1.79769313486231E+308
  }
}

class Writer {
 public:
  explicit Writer(bool escape) : escape_(escape) {}

  void Value(const JsonValue& value, int depth) {
    if (depth > kMaxWriteDepth) RaiseError(kErrOutOfStackSpace);
    switch (value.kind()) {
      case JsonValue::Kind::Empty: out += "\"\""; break;  // reads back as 0 or ""
      case JsonValue::Kind::Null: out += "null"; break;
      case JsonValue::Kind::Boolean: out += value.AsBoolean() ? "true" : "false"; break;
      case JsonValue::Kind::Whole16: AppendWholeText(out, value.AsWhole16()); break;
      case JsonValue::Kind::Whole32: AppendWholeText(out, value.AsWhole32()); break;
      case JsonValue::Kind::Real: AppendRealText(out, value.AsReal()); break;
      case JsonValue::Kind::Text:
        out += '"';
        if (escape_) {
          AppendEscaped(out, value.AsText(), true);
        } else {
          AppendPlain(out, value.AsText());
        }
        out += '"';
        break;
      case JsonValue::Kind::List: List(*value.ListIf(), depth); break;
      case JsonValue::Kind::Table: Table(*value.TableIf(), depth); break;
    }
  }

  std::string out;

 private:
  // The members of a table; with `ownLines` each on a line of its own with
  // its comments (a table inside a list has none), and the comments after
  // the last member.
  void Members(const clsMVHashTable& table, int depth, bool ownLines) {
    const auto& members = table.Members();
    for (size_t i = 0; i < members.size(); ++i) {
      if (i > 0) {
        out += ',';
        if (ownLines) Comments(members[i - 1].after, false);
      }
      if (ownLines) {
        Comments(members[i].before, true);
        out += kCrLf;
        out += indent_;
      }
      out += '"';
      AppendKeyText(out, members[i].key);
      out += "\": ";
      Value(members[i].value, depth + 1);
    }
    if (!ownLines) return;
    if (!members.empty()) Comments(members.back().after, false);
    Comments(table.ClosingComments(), true);
  }

 public:
  // Comments in a row: the first on a line of its own (at the indentation)
  // or after what comes before it on its line; each further one where it
  // stood, and always on a new line after a "//" comment.
  void Comments(const JsonComments& comments, bool firstOnOwnLine) {
    bool lineEnds = false;
    for (size_t k = 0; k < comments.size(); ++k) {
      if (k == 0 ? firstOnOwnLine : comments[k].ownLine || lineEnds) {
        out += kCrLf;
        out += indent_;
      } else {
        out += k == 0 ? '\t' : ' ';
      }
      AppendComment(out, comments[k]);
      lineEnds = comments[k].line;
    }
  }

 private:
  void Table(const clsMVHashTable& table, int depth) {
    if (inList_) {
      // Inside a list: one line of its own, beginning with a blank.
      out += kCrLf;
      out += indent_;
      out += " {";
      Members(table, depth, false);
      out += '}';
      tableInList_ = true;
      return;
    }
    out += '{';
    indent_ += '\t';
    Members(table, depth, true);
    if (!indent_.empty()) indent_.pop_back();
    out += kCrLf;
    out += indent_;
    out += '}';
  }

  void List(const JsonList& list, int depth) {
    if (!inList_) {
      inList_ = true;
    } else {
      out += kCrLf;
      out += indent_;
      ++openLists_;
    }
    out += '[';
    indent_ += '\t';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      Value(list[i], depth + 1);
    }
    if (!indent_.empty()) indent_.pop_back();
    if (tableInList_) {
      out += kCrLf;
      out += indent_;
    }
    out += ']';
    if (openLists_ > 0) {
      --openLists_;
    } else {
      inList_ = false;
    }
    tableInList_ = false;
  }

  bool escape_;
  std::string indent_;        // a run of TABs
  bool inList_ = false;       // a list is being written
  int openLists_ = 0;         // lists open inside the outermost list
  bool tableInList_ = false;  // a table was written inside the current list
};

}  // namespace

std::string clsMVFileJSON::SerializeValue(const JsonValue& value, bool escape) const {
  Writer writer(escape);
  writer.out.reserve(SizeBound(value, 0));
  writer.Value(value, 0);
  return std::move(writer.out);
}

std::string clsMVFileJSON::FileBytes(const JsonValue& value) const {
  // The comments before the root on the lines before it, those after it
  // where they stood.
  Writer before(true);
  before.Comments(rootBefore_, true);
  std::string text = before.out.empty() ? std::string() : before.out.substr(kCrLf.size()) + std::string(kCrLf);
  text += SerializeValue(value);
  Writer after(true);
  if (!rootAfter_.empty()) after.Comments(rootAfter_, rootAfter_.front().ownLine);
  text += after.out;
  text += kCrLf;
  return CodePageFileBytes(std::move(text), kJsonComment);
}

std::string clsMVFileJSON::ConvertUnicodeEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text, false);
  return out;
}

std::string clsMVFileJSON::toUnicode(std::string_view text) {
  const std::string bytes = Utf8ToCp1252(text);
  std::string out;
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    switch (code) {
      case 8: out += "\\b"; break;
      case 9: out += "\\t"; break;
      case 10: out += "\\n"; break;
      case 12: out += "\\f"; break;
      case 13: out += "\\r"; break;
      case 34: out += "\\\""; break;
      case 39: out += "\\'"; break;
      case 92: out += "\\\\"; break;
      case 123: out += "\\u007B"; break;
      case 125: out += "\\u007D"; break;
      default:
        if (code < 32) {
          AppendHex4(out, code);
        } else {
          out += Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
  }
  return out;
}

}  // namespace varnel
