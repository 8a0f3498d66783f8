// The reader of the JSON dialect: a lenient superset of JSON with comments,
// bare and single-quoted keys, unquoted texts, optional commas and
// parentheses taken as blanks. It never stops the program: what it cannot
// take in goes to the error list, and the reading goes on or ends early
// with what was built.
#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1252.h"
#include "core/FileText.h"
#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/JsonBounds.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Characters quoted from the text in a message.
constexpr size_t kExcerptLength = 20;
// Lines the reader adds to the error list at most (the last one says so).
constexpr size_t kMaxMessages = 100;
// Positions listed in the one "Loss of data" message.
constexpr size_t kMaxLossPositions = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Appends bytes of the file to a UTF-8 text: as they are in a UTF-8 file,
// else from Windows-1252.
void AppendFileBytes(std::string& out, std::string_view bytes, bool utf8) {
  if (utf8) {
    out.append(bytes);
    return;
  }
  size_t plain = 0;
  while (plain < bytes.size() && static_cast<unsigned char>(bytes[plain]) < 0x80) ++plain;
  if (plain == bytes.size()) {
    out.append(bytes);
  } else {
    out.append(bytes.substr(0, plain));
    out += Cp1252ToUtf8(bytes.substr(plain));
  }
}

// The four hexadecimal digits at `at`, as a number; nullopt when they are not.
std::optional<char32_t> Hex4At(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  char32_t code = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const char h = text[i];
    int v = -1;
    if (h >= '0' && h <= '9') v = h - '0';
    else if (h >= 'a' && h <= 'f') v = h - 'a' + 10;
    else if (h >= 'A' && h <= 'F') v = h - 'A' + 10;
    if (v < 0) return std::nullopt;
    code = code * 16 + static_cast<char32_t>(v);
  }
  return code;
}

// A key or comment with each "\u" and four hexadecimal digits turned into
// its character (a pair of them into one beyond 16 bits), as the writer
// writes a character the code page cannot hold. Any other backslash, and
// half a pair, stand as they are.
std::string WithKeyEscapesRead(std::string text) {
  if (text.find("\\u") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const std::optional<char32_t> code =
        text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'u' ? Hex4At(text, i + 2) : std::nullopt;
    if (!code || (*code >= 0xDC00 && *code <= 0xDFFF)) {
      out += text[i++];
      continue;
    }
    if (*code < 0xD800 || *code > 0xDBFF) {
      AppendUtf8(out, *code);
      i += 6;
      continue;
    }
    const std::optional<char32_t> low =
        i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' ? Hex4At(text, i + 8) : std::nullopt;
    if (!low || *low < 0xDC00 || *low > 0xDFFF) {
      out += text[i++];
      continue;
    }
    AppendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
    i += 12;
  }
  return out;
}

class Parser {
 public:
  Parser(std::string_view text, std::string& errors, bool utf8 = false)
      : text_(text), errors_(errors), utf8_(utf8) {}

  // Whether the root begins at the first character after the leading
  // blanks and comments; nullopt when the text ends before one.
  std::optional<bool> RootStartsHere() {
    Skip(nullptr);
    if (AtEnd()) return std::nullopt;
    return Cur() == '{' || Cur() == '[';
  }

  // Whether the text opens a document: a table or a list begins after the
  // leading blanks and comments, and what follows its bracket (after blanks
  // and comments) is no control character.
  bool OpensDocument() {
    Skip(nullptr);
    if (AtEnd() || (Cur() != '{' && Cur() != '[')) return false;
    ++pos_;
    Skip(nullptr);
    return AtEnd() || static_cast<unsigned char>(Cur()) >= 0x20;
  }

  // The root at the position after the leading blanks and comments.
  bool AtRoot(bool& isTable) {
    Skip(nullptr);
    if (AtEnd() || (Cur() != '{' && Cur() != '[')) {
      Break("it does not begin with a table or a list");
      return false;
    }
    isTable = Cur() == '{';
    return true;
  }
  // The root, and what follows it: nothing but blanks and comments.
  JsonValue ParseRoot(bool isTable) {
    JsonValue root = isTable ? JsonValue(ParseObject(0)) : JsonValue(ParseArray(0));
    if (!stop_) {
      Skip(nullptr);
      if (!AtEnd()) Break("more text follows the end of the document");
    }
    return root;
  }

  // Where the text stops being one whole document, when it does.
  const std::optional<TextBreak>& BreakFound() const { return break_; }
  // Running out of memory at the current position.
  void OutOfMemory() { Break("there is not enough memory to read it"); }

  // The first positions of values missing between commas, and how many there were.
  const std::vector<size_t>& LossPositions() const { return lossPositions_; }
  size_t LossCount() const { return lossCount_; }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Cur() const { return text_[pos_]; }
  char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
  // The position of the file as the messages count it (from 1).
  std::string Position() const { return std::to_string(pos_ + 1); }
  std::string Excerpt() const {
    size_t length = std::min(kExcerptLength, text_.size() - pos_);
    // Not into the middle of a character of a UTF-8 file.
    while (utf8_ && pos_ + length < text_.size() &&
           (static_cast<unsigned char>(text_[pos_ + length]) & 0xC0) == 0x80) {
      ++length;
    }
    return Decoded(text_.substr(pos_, length));
  }
  // Bytes of the file as UTF-8 text.
  std::string Decoded(std::string_view bytes) const {
    return utf8_ ? std::string(bytes) : Cp1252ToUtf8(bytes);
  }

  // Lines beyond kMaxMessages are summed up in one, so that a text of
  // garbage gives a list a person can read.
  void AddMessage(std::string_view message) {
    ++messages_;
    if (messages_ > kMaxMessages + 1) return;
    errors_.append(messages_ > kMaxMessages ? std::string_view("More errors not listed") : message);
    errors_.append(kCrLf);
  }

  // The text is not one whole document from the current position on; the
  // first place found is kept.
  void Break(std::string reason) {
    if (break_) return;
    TextBreak b;
    b.byte = pos_ + 1;
    b.line = 1 + static_cast<size_t>(std::count(text_.begin(), text_.begin() + pos_, '\n'));
    const size_t lineStart = text_.rfind('\n', pos_ == 0 ? 0 : pos_ - 1);
    b.column = pos_ == 0 || lineStart == std::string_view::npos ? pos_ + 1 : pos_ - lineStart;
    b.reason = std::move(reason);
    break_ = std::move(b);
  }

  // The reading ends here with what was built.
  void Stop(std::string_view message, std::string reason) {
    if (stop_) return;
    AddMessage(std::string(message) + Position());
    Break(std::move(reason));
    stop_ = true;
  }

  // The text ended inside a table or a list (a truncated file).
  void Truncated() { Stop("Unexpected end of text at position ", "the text ends inside a table or a list"); }

  // Blanks, line ends, parentheses and comments before a token; the comment
  // text met (without blanks, "/" and "*") goes to `comment` when given.
  void Skip(std::string* comment) {
    while (!AtEnd()) {
      const char c = Cur();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++pos_;
      } else if (c == '/' || c == '*' || c == '(' || c == ')') {
        SkipComments(comment);
        return;
      } else {
        return;
      }
    }
  }

  void SkipComments(std::string* comment) {
    bool block = false;       // inside a "/*" comment
    bool pending = false;     // a "/" or "*" not yet resolved
    bool collecting = false;  // the characters belong to a comment
    std::string collected;
    for (; !AtEnd(); ++pos_) {
      const char c = Cur();
      if (c == '*') {
        if (pending) {
          pending = false;
          block = true;
          collecting = true;
        } else {
          pending = true;
        }
      } else if (!block) {
        if (c == '\r' || c == '\n') {
          pending = collecting = false;
        } else if (c == '\t' || c == ' ' || c == '(' || c == ')') {
          // blanks between tokens
        } else if (c == '/') {
          collecting = pending;
          pending = !pending;
        } else if (collecting) {
          collected += c;
        } else {
          break;
        }
      } else if (c == '/') {
        if (pending) block = pending = collecting = false;
      } else if (c != '\r' && c != '\n' && c != '\t' && c != ' ' && c != '(' && c != ')') {
        collected += c;
      }
    }
    if (comment) {
      std::string text;
      AppendFileBytes(text, collected, utf8_);
      *comment += WithKeyEscapesRead(std::move(text));
    }
  }

  // Counts memory the document is about to take (JsonBounds.h); past the
  // bound the reading ends with what was built.
  bool Charge(size_t bytes) {
    used_ += bytes;
    if (used_ <= kJsonMemoryBound) return true;
    Stop("Too many values to read at position ", "it holds more values than can be read");
    return false;
  }
  // Elements the rest of the bound has room for.
  size_t ElementsLeft() const {
    return used_ < kJsonMemoryBound ? (kJsonMemoryBound - used_) / json_cost::kElement : 0;
  }

  // Appends to a list, the element charged first. The list's room grows by
  // doubling, never past what the bound leaves, so that a list at the bound
  // takes no more memory than it is charged.
  bool Push(JsonList& list, JsonValue value) {
    if (!Charge(json_cost::kElement)) return false;
    if (list.size() == list.capacity()) {
      const size_t doubled = std::max<size_t>(4, list.capacity() * 2);
      list.reserve(std::max(list.size() + 1, std::min(doubled, list.size() + 1 + ElementsLeft())));
    }
    list.push_back(std::move(value));
    return true;
  }

  // The number of elements of the list that begins after the position,
  // as far as a quick look can tell: the commas up to its "]", or up to the
  // first text, table, list or comment in it (then a lower bound).
  size_t ElementsAhead() const {
    size_t commas = 0;
    bool anything = false;
    for (size_t i = pos_; i < text_.size(); ++i) {
      switch (text_[i]) {
        case ']': return commas + (anything ? 1 : 0);
        case ',': ++commas; break;
        case '[': case '{': case '"': case '/': case '*': return commas;
        case ' ': case '\t': case '\r': case '\n': break;
        default: anything = true; break;
      }
    }
    return commas;
  }

  void NoteLoss() {
    if (lossPositions_.size() < kMaxLossPositions) lossPositions_.push_back(pos_ + 1);
    ++lossCount_;
  }

  bool TooDeep(int depth) {
    if (depth <= kJsonMaxDepth) return false;
    Stop("Nesting too deep at position ", "tables and lists are nested too deeply");
    return true;
  }

  JsonValue ParseValue(int depth) {
    Skip(nullptr);
    if (AtEnd()) return JsonValue();
    const char c = Cur();
    if (IsDigit(c) || ((c == '-' || c == '.') && IsDigit(At(pos_ + 1))) ||
        (c == '-' && At(pos_ + 1) == '.' && IsDigit(At(pos_ + 2)))) {
      return ParseNumber();
    }
    if (LowerMatch("true") || LowerMatch("false")) return ParseBoolean();
    if (LowerMatch("null")) return ParseNull();
    if ((c == '{' || c == '[') && TooDeep(depth)) return JsonValue();
    if (c == '{') return JsonValue(ParseObject(depth));
    if (c == '[') return JsonValue(ParseArray(depth));
    // A bracket where a value should be: the value is missing; the table or
    // list around decides what the bracket means.
    if (c == '}' || c == ']') return JsonValue::MakeText({});
    return ParseString();
  }

  bool LowerMatch(std::string_view word) const {
    if (text_.size() - pos_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      if (Lower(text_[pos_ + i]) != word[i]) return false;
    }
    return true;
  }

  JsonTablePtr ParseObject(int depth) {
    auto table = std::make_shared<clsMVHashTable>();
    table->LetIgnoreCase(true);
    Charge(json_cost::Table());
    Skip(nullptr);
    if (AtEnd() || Cur() != '{') {
      if (!AtEnd()) AddMessage("Invalid Object at position " + Position() + " : " + Excerpt());
      return table;
    }
    ++pos_;
    size_t last = static_cast<size_t>(-1);  // the member read last
    for (;;) {
      Skip(nullptr);
      if (AtEnd()) {
        Truncated();
        return table;
      }
      if (Cur() == ',') {
        // The comment after a comma belongs to the member before it. More
        // commas in a row count as one.
        std::string comment;
        while (!AtEnd() && Cur() == ',') {
          ++pos_;
          Skip(&comment);
        }
        if (!Charge(json_cost::TextBytes(comment.size()))) return table;
        if (last < static_cast<size_t>(table->count())) table->MemberAt(last).comment = std::move(comment);
        if (AtEnd()) {
          Truncated();
          return table;
        }
      }
      if (Cur() == '}') {
        ++pos_;
        return table;
      }
      if (Cur() == ']') {
        // Taken as the closing bracket mistyped.
        AddMessage("Invalid Object at position " + Position() + " : " + Excerpt());
        ++pos_;
        return table;
      }
      std::string key = ParseKey();
      if (!Charge(json_cost::Member() + json_cost::TextBytes(key.size()))) return table;
      JsonValue value;
      try {
        value = ParseValue(depth + 1);
      } catch (const VbError& e) {
        // A number that does not convert: the member gets the empty value.
        AddMessage(e.Description() + ": " + key);
      }
      AddMember(*table, key, std::move(value), last);
      if (stop_) return table;
    }
  }

  void AddMember(clsMVHashTable& table, const std::string& key, JsonValue value, size_t& last) {
    try {
      table.Add(key, std::move(value));
      last = static_cast<size_t>(table.count() - 1);
    } catch (const VbError& e) {
      AddMessage(e.Description() + ": " + key);
      last = static_cast<size_t>(-1);
    }
  }

  std::string ParseKey() {
    Skip(nullptr);
    bool doubleQuoted = false;
    bool singleQuoted = false;
    std::string bytes;
    while (!AtEnd()) {
      const char c = Cur();
      if (c == '"' || c == '\'') {
        bool& flag = c == '"' ? doubleQuoted : singleQuoted;
        flag = !flag;
        ++pos_;
        if (!flag) {
          // A closing quote: the key ends at the ":" that must follow.
          Skip(nullptr);
          if (!AtEnd()) {
            if (Cur() == ':') {
              ++pos_;
            } else {
              std::string key;
              AppendFileBytes(key, bytes, utf8_);
              AddMessage("Invalid Key at position " + Position() + " : " + key);
            }
          }
          break;
        }
      } else if (c == ':' && !doubleQuoted && !singleQuoted) {
        ++pos_;
        break;
      } else {
        if (c != '\r' && c != '\n' && c != '\t' && c != ' ') bytes += c;
        ++pos_;
      }
    }
    std::string key;
    AppendFileBytes(key, bytes, utf8_);
    return WithKeyEscapesRead(std::move(key));
  }

  JsonValue ParseString() {
    Skip(nullptr);
    if (AtEnd()) return JsonValue::MakeText({});
    const bool quoted = Cur() == '"';
    if (quoted) ++pos_;
    std::string out;
    while (!AtEnd()) {
      // A run of plain characters at once.
      size_t run = pos_;
      while (run < text_.size()) {
        const auto b = static_cast<unsigned char>(text_[run]);
        if (b == '\\' || b == '"' || b >= 0x80) break;
        if (!quoted && (b == ',' || b == '\r' || b == '\n' || b == '}' || b == ']')) break;
        ++run;
      }
      out.append(text_.substr(pos_, run - pos_));
      pos_ = run;
      if (AtEnd()) break;
      const char c = Cur();
      if (c == '"') {
        ++pos_;
        return MakeText(quoted ? std::move(out) : TrimEnd(std::move(out)));
      }
      if (c == '\\') {
        ReadEscape(out);
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        size_t end = pos_;
        while (end < text_.size() && static_cast<unsigned char>(text_[end]) >= 0x80) ++end;
        out += Decoded(text_.substr(pos_, end - pos_));
        pos_ = end;
      } else {
        // The end of an unquoted text: a comma is consumed, a line end or a
        // bracket stays for what follows.
        if (c == ',') ++pos_;
        return MakeText(TrimEnd(std::move(out)));
      }
    }
    // The text ended inside the text: what was read is dropped.
    return JsonValue::MakeText({});
  }

  // A text value, its memory charged (the empty text owns none).
  JsonValue MakeText(std::string text) {
    Charge(json_cost::TextValue(text.size()));
    return JsonValue::MakeText(std::move(text));
  }

  static std::string TrimEnd(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
  }

  // At a backslash: appends the character of the escape.
  void ReadEscape(std::string& out) {
    const size_t backslash = pos_;
    ++pos_;
    if (AtEnd()) return;
    const char e = Cur();
    switch (e) {
      case '"': case '\\': case '/': case '\'': out += e; ++pos_; return;
      case 'b': out += '\b'; ++pos_; return;
      case 'f': out += '\f'; ++pos_; return;
      case 'n': out += '\n'; ++pos_; return;
      case 'r': out += '\r'; ++pos_; return;
      case 't': out += '\t'; ++pos_; return;
      case 'u': break;
      default: return;  // the backslash is dropped, the character read again
    }
    ++pos_;
    int digits = 0;
    char32_t code = ReadHex4(digits);
    if (digits < 4) {
      // Only the hexadecimal digits belong to the escape; what follows them
      // (a closing quote above all) is read as it stands. At the end of the
      // text the text is cut short, which the caller reports.
      if (!AtEnd()) {
        AddMessage("Invalid escape at position " + std::to_string(backslash + 1) + " : " +
                   Decoded(text_.substr(backslash, pos_ - backslash + 1)));
      }
      if (digits > 0) AppendUtf8(out, code);
      return;
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A pair of escapes for a character beyond the 16-bit range.
      if (At(pos_) == '\\' && At(pos_ + 1) == 'u') {
        const size_t save = pos_;
        pos_ += 2;
        int lowDigits = 0;
        const char32_t low = ReadHex4(lowDigits);
        if (lowDigits == 4 && low >= 0xDC00 && low <= 0xDFFF) {
          AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
          return;
        }
        pos_ = save;
      }
      code = 0xFFFD;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }

  // Up to four hexadecimal digits as a number; moves past the digits only
  // and tells how many there were.
  char32_t ReadHex4(int& digits) {
    char32_t code = 0;
    for (digits = 0; digits < 4 && !AtEnd(); ++digits, ++pos_) {
      const char h = Cur();
      int v = -1;
      if (h >= '0' && h <= '9') v = h - '0';
      else if (h >= 'a' && h <= 'f') v = h - 'a' + 10;
      else if (h >= 'A' && h <= 'F') v = h - 'A' + 10;
      if (v < 0) break;
      code = code * 16 + static_cast<char32_t>(v);
    }
    return code;
  }

  JsonValue ParseNumber() {
    Skip(nullptr);
    const size_t begin = pos_;
    while (!AtEnd()) {
      const char c = Cur();
      if (!IsDigit(c) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') break;
      ++pos_;
    }
    if (AtEnd()) return JsonValue();
    const std::string_view s = text_.substr(begin, pos_ - begin);
    if (s.size() > 9 || s.find_first_of(".eE") != std::string_view::npos) {
      double value = 0;
      const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
      if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return JsonValue::MakeReal(value);
      return JsonValue::MakeReal(LeadingNumber(s));  // raises overflow for a huge number
    }
    // A whole number: an optional "-" and digits, nothing else.
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) RaiseError(kErrTypeMismatch);
    int32_t value = 0;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i])) RaiseError(kErrTypeMismatch);
      value = value * 10 + (s[i] - '0');
    }
    return JsonValue::MakeWhole32(s[0] == '-' ? -value : value);
  }

  JsonListPtr ParseArray(int depth) {
    Charge(json_cost::List());
    auto list = std::make_shared<JsonList>();
    Skip(nullptr);
    if (AtEnd() || Cur() != '[') {
      if (!AtEnd()) AddMessage("Invalid Array at position " + Position() + " : " + Excerpt());
      return list;
    }
    ++pos_;
    // Most lists are of numbers: their room is made once. A list too large
    // for the bound grows as it is read, up to where the bound ends.
    const size_t ahead = ElementsAhead();
    if (ahead <= ElementsLeft()) list->reserve(ahead);
    size_t commas = 0;
    for (;;) {
      Skip(nullptr);
      while (!AtEnd() && (Cur() == ']' || Cur() == ',')) {
        if (Cur() == ']') {
          ++pos_;
          return list;
        }
        ++pos_;
        ++commas;
        while (list->size() < commas) {
          NoteLoss();
          if (!Push(*list, JsonValue::MakeText({}))) return list;
        }
        Skip(nullptr);
      }
      if (AtEnd()) {
        Truncated();
        return list;
      }
      if (Cur() == '}') {
        // Taken as the closing bracket mistyped.
        AddMessage("Invalid Array at position " + Position() + " : " + Excerpt());
        ++pos_;
        return list;
      }
      JsonValue value;
      try {
        value = ParseValue(depth + 1);
      } catch (const VbError& e) {
        // A number that does not convert: the empty value takes its place.
        AddMessage(e.Description() + ": " + Excerpt());
      }
      if (!Push(*list, std::move(value)) || stop_) return list;
    }
  }

  JsonValue ParseBoolean() {
    Skip(nullptr);
    if (text_.substr(pos_, 4) == "true") {
      pos_ += 4;
      return JsonValue::MakeBoolean(true);
    }
    if (text_.substr(pos_, 5) == "false") {
      pos_ += 5;
      return JsonValue::MakeBoolean(false);
    }
    AddMessage("Invalid Boolean at position " + Position() + " : " + Excerpt());
    ++pos_;
    return JsonValue::MakeBoolean(false);
  }

  JsonValue ParseNull() {
    Skip(nullptr);
    if (text_.substr(pos_, 4) == "null") {
      pos_ += 4;
      return JsonValue::MakeNull();
    }
    AddMessage("Invalid null value at position " + Position() + " : " + Excerpt());
    ++pos_;
    return JsonValue();
  }

  std::string_view text_;
  size_t pos_ = 0;  // from 0
  std::string& errors_;
  bool utf8_;  // the text is UTF-8, else Windows-1252
  bool stop_ = false;  // the reading ends (truncated text, nesting too deep)
  size_t messages_ = 0;
  std::vector<size_t> lossPositions_;  // the first kMaxLossPositions
  size_t lossCount_ = 0;
  size_t used_ = 0;  // memory the document takes, as JsonBounds.h counts it
  std::optional<TextBreak> break_;
};

// The one message for all values missing between commas of lists.
std::string LossOfDataText(const std::vector<size_t>& positions, size_t count) {
  if (positions.empty()) return {};
  std::string text = "Possible loss of data while importing file at position";
  if (count > 1) text += 's';
  text += ' ';
  for (size_t i = 0; i < positions.size() && i < kMaxLossPositions; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(positions[i]);
  }
  if (count > positions.size()) {
    text += " and " + std::to_string(count - positions.size()) + " more";
  }
  return text;
}

}  // namespace

bool clsMVFileJSON::DocumentStartAccepted(std::string_view start) {
  std::string unused;
  Parser parser(DecideFileText(start).text, unused);
  return parser.RootStartsHere().value_or(true);
}

bool clsMVFileJSON::TextOpensDocument(std::string_view text) {
  std::string unused;
  Parser parser(text, unused);
  return parser.OpensDocument();
}

void clsMVFileJSON::ParseDocument(std::string_view bytes) {
  errors_.clear();
  lossOfData_.clear();
  const FileTextBytes text = DecideFileText(bytes);
  Parser parser(text.text, errors_, text.utf8);
  bool isTable = false;
  if (!parser.AtRoot(isTable)) {
    errors_ = "Invalid JSON";
    break_ = parser.BreakFound();
    return;
  }
  try {
    Parsed = parser.ParseRoot(isTable);
  } catch (...) {
    // Only running out of memory gets here; the earlier document stays.
    AddError(CurrentExceptionAsVbError().Description());
    parser.OutOfMemory();
  }
  break_ = parser.BreakFound();
  lossOfData_ = LossOfDataText(parser.LossPositions(), parser.LossCount());
  if (showLossOfData_ && !lossOfData_.empty()) {
    ShowMessage("Loss of data", lossOfData_, MessageButtons::Ok, MessageIcon::Information);
  }
}

}  // namespace varnel
