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
// Comments a document cannot keep that are listed by their text.
constexpr size_t kMaxDroppedComments = 20;
constexpr size_t kNoMember = static_cast<size_t>(-1);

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

// A comment with each "\u" and four hexadecimal digits turned into its
// character (a pair of them into one beyond 16 bits), as the writer writes
// a character the code page cannot hold (or one that would end the comment
// early). Any other backslash, and half a pair, stand as they are.
std::string WithCommentEscapesRead(std::string text) {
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

// The program's own first line of a file whose bytes would read as UTF-8
// (CodePageFileBytes): not the user's, so not kept as a comment.
bool IsCodePageNote(const JsonComment& comment) { return comment.text == CodePageNoteText(kJsonComment); }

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

  // The root at the position after the leading blanks and comments (which
  // are kept as the comments before the root).
  bool AtRoot(bool& isTable) {
    Skip(&rootBefore_);
    if (!rootBefore_.empty() && IsCodePageNote(rootBefore_.front())) rootBefore_.erase(rootBefore_.begin());
    if (AtEnd() || (Cur() != '{' && Cur() != '[')) {
      Break("it does not begin with a table or a list");
      return false;
    }
    isTable = Cur() == '{';
    return true;
  }
  // The root, and what follows it: nothing but blanks and comments.
  JsonValue ParseRoot(bool isTable) {
    JsonValue root = isTable ? JsonValue(ParseObject(0, true)) : JsonValue(ParseArray(0));
    if (!stop_) {
      bool lineBreak = false;
      Skip(&rootAfter_, &lineBreak);
      if (!AtEnd()) Break("more text follows the end of the document");
    }
    return root;
  }

  // Where the text stops being one whole document, when it does.
  const std::optional<TextBreak>& BreakFound() const { return break_; }
  // Running out of memory at the current position.
  void OutOfMemory() { Break("there is not enough memory to read it"); }

  // The comments before and after the root.
  JsonComments& RootBefore() { return rootBefore_; }
  JsonComments& RootAfter() { return rootAfter_; }
  // The first comments that were read where the document keeps none (in a
  // list, between a key and its value), and how many there were.
  const std::vector<DroppedComment>& Dropped() const { return dropped_; }
  size_t DroppedCount() const { return droppedCount_; }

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

  // Blanks, line ends, parentheses and comments before a token. The
  // comments met are kept in `comments` when given, else noted as dropped;
  // each says whether a line break came between it and what stood before it
  // (the token or comment before). `lineBreak` (when given) carries that
  // from one call to the next. A lone "/" or "*" is passed like a blank.
  void Skip(JsonComments* comments, bool* lineBreak = nullptr) {
    bool broke = lineBreak && *lineBreak;
    while (!AtEnd()) {
      const char c = Cur();
      if (c == '\r' || c == '\n') {
        broke = true;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '(' || c == ')') {
        ++pos_;
      } else if (c == '/' && (At(pos_ + 1) == '/' || At(pos_ + 1) == '*')) {
        const size_t start = pos_;
        JsonComment comment = ReadComment();
        comment.ownLine = broke;
        Keep(comments, std::move(comment), start);
        broke = false;
      } else if (c == '/' || c == '*') {
        ++pos_;
      } else {
        break;
      }
    }
    if (lineBreak) *lineBreak = broke;
  }

  // At "//" or "/*": the comment as it stands, to the end of its line (the
  // line break not included) or to its "*/" (to the end of the text when it
  // has none).
  JsonComment ReadComment() {
    const size_t start = pos_;
    JsonComment comment;
    comment.line = At(pos_ + 1) == '/';
    size_t end;
    if (comment.line) {
      end = text_.find_first_of("\r\n", start);
    } else {
      end = text_.find("*/", start + 2);
      if (end != std::string_view::npos) end += 2;
    }
    if (end == std::string_view::npos) end = text_.size();
    pos_ = end;
    AppendFileBytes(comment.text, text_.substr(start, end - start), utf8_);
    comment.text = WithCommentEscapesRead(std::move(comment.text));
    return comment;
  }

  // A comment that began at `start`: kept in `comments`, or noted as dropped.
  void Keep(JsonComments* comments, JsonComment comment, size_t start) {
    if (comments) {
      if (Charge(json_cost::Comment(comment.text.size()))) comments->push_back(std::move(comment));
      return;
    }
    if (dropped_.size() < kMaxDroppedComments) {
      dropped_.push_back({1 + static_cast<size_t>(std::count(text_.begin(), text_.begin() + start, '\n')),
                          std::move(comment.text)});
    }
    ++droppedCount_;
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

  // `keep`: the value is no element of a list (nor inside one), so its
  // tables keep their comments.
  JsonValue ParseValue(int depth, bool keep) {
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
    if (c == '{') return JsonValue(ParseObject(depth, keep));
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

  // A table; with `keep` its comments are kept with its members (else, in
  // a list, they are noted as dropped).
  JsonTablePtr ParseObject(int depth, bool keep) {
    auto table = std::make_shared<clsMVHashTable>();
    table->LetIgnoreCase(true);
    Charge(json_cost::Table());
    Skip(nullptr);
    if (AtEnd() || Cur() != '{') {
      if (!AtEnd()) AddMessage("Invalid Object at position " + Position() + " : " + Excerpt());
      return table;
    }
    ++pos_;
    size_t last = kNoMember;  // the member read last
    // The comments since the value of the member read last (or the "{"),
    // and whether a line break came since.
    JsonComments gap;
    bool lineBreak = false;
    JsonComments* const kept = keep ? &gap : nullptr;
    for (;;) {
      Skip(kept, &lineBreak);
      // More commas in a row count as one.
      while (!AtEnd() && Cur() == ',') {
        ++pos_;
        Skip(kept, &lineBreak);
      }
      if (AtEnd()) {
        PlaceComments(*table, last, kNoMember, gap);
        Truncated();
        return table;
      }
      if (Cur() == '}' || Cur() == ']') {
        // "]": taken as the closing bracket mistyped.
        if (Cur() == ']') AddMessage("Invalid Object at position " + Position() + " : " + Excerpt());
        PlaceComments(*table, last, kNoMember, gap);
        ++pos_;
        return table;
      }
      std::string key = ParseKey();
      if (!Charge(json_cost::Member() + json_cost::TextBytes(key.size()))) return table;
      JsonValue value;
      try {
        value = ParseValue(depth + 1, keep);
      } catch (const VbError& e) {
        // A number that does not convert: the member gets the empty value.
        AddMessage(e.Description() + ": " + key);
      }
      const size_t added = AddMember(*table, key, std::move(value));
      if (added != kNoMember) {
        PlaceComments(*table, last, added, gap);
        last = added;
        lineBreak = false;
      }
      if (stop_) return table;
    }
  }

  // The comments of a gap between members: those on the line of the member
  // before go after it, the others before the member that follows (at the
  // end: on lines of their own before the closing bracket). Comments before
  // the first member all go before it.
  static void PlaceComments(clsMVHashTable& table, size_t before, size_t next, JsonComments& gap) {
    auto own = gap.begin();
    if (before != kNoMember) {
      while (own != gap.end() && !own->ownLine) ++own;
      auto& after = table.MemberAt(before).after;
      after.insert(after.end(), std::make_move_iterator(gap.begin()), std::make_move_iterator(own));
    }
    auto& target = next != kNoMember ? table.MemberAt(next).before : table.ClosingComments();
    target.insert(target.end(), std::make_move_iterator(own), std::make_move_iterator(gap.end()));
    gap.clear();
  }

  // The position of the member added, or kNoMember when the key was there already.
  size_t AddMember(clsMVHashTable& table, const std::string& key, JsonValue value) {
    try {
      table.AddAsRead(key, std::move(value));
      return static_cast<size_t>(table.count() - 1);
    } catch (const VbError& e) {
      AddMessage(e.Description() + ": " + key);
      return kNoMember;
    }
  }

  // A key as it stands: between quotes every character (blanks and letter
  // case too); bare, the characters up to the ":" without the blanks after
  // them. The escapes of JSON are read in every key (\" \\ \/ \b \f \n \r
  // \t \uXXXX); any other backslash stays a backslash.
  std::string ParseKey() {
    Skip(nullptr);
    bool doubleQuoted = false;
    bool singleQuoted = false;
    std::string key;     // UTF-8
    std::string blanks;  // blanks after bare characters: kept when more follow
    while (!AtEnd()) {
      const char c = Cur();
      const bool quoted = doubleQuoted || singleQuoted;
      if ((c == '"' && !singleQuoted) || (c == '\'' && !doubleQuoted)) {
        bool& flag = c == '"' ? doubleQuoted : singleQuoted;
        flag = !flag;
        ++pos_;
        blanks.clear();
        if (!flag) {
          // A closing quote: the key ends at the ":" that must follow.
          Skip(nullptr);
          if (!AtEnd()) {
            if (Cur() == ':') {
              ++pos_;
            } else {
              AddMessage("Invalid Key at position " + Position() + " : " + key);
            }
          }
          break;
        }
        continue;
      }
      if (c == ':' && !quoted) {
        ++pos_;
        break;
      }
      if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
        blanks += c;
        ++pos_;
        continue;
      }
      if (!quoted && !key.empty()) key += blanks;
      blanks.clear();
      if (c == '\\') {
        ReadKeyEscape(key);
      } else {
        AppendFileBytes(key, text_.substr(pos_, 1), utf8_);
        ++pos_;
      }
    }
    return key;
  }

  // At a backslash in a key: the character of its escape, or the backslash
  // itself when it starts none (the characters after it are read as they stand).
  void ReadKeyEscape(std::string& key) {
    const char e = At(pos_ + 1);
    char plain = 0;
    switch (e) {
      case '"': case '\\': case '/': plain = e; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': {
        const std::optional<char32_t> code = Hex4At(text_, pos_ + 2);
        if (!code) break;
        pos_ += 6;
        AppendUtf8(key, SurrogateTail(*code));
        return;
      }
      default: break;
    }
    if (plain) {
      key += plain;
      pos_ += 2;
    } else {
      key += '\\';
      ++pos_;
    }
  }

  // The character of a "\u" escape whose four digits are read: the first
  // half of a pair takes the second half's escape that follows it; half a
  // pair alone gives U+FFFD.
  char32_t SurrogateTail(char32_t code) {
    if (code >= 0xDC00 && code <= 0xDFFF) return 0xFFFD;
    if (code < 0xD800 || code > 0xDBFF) return code;
    if (At(pos_) == '\\' && At(pos_ + 1) == 'u') {
      const std::optional<char32_t> low = Hex4At(text_, pos_ + 2);
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
        pos_ += 6;
        return 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
      }
    }
    return 0xFFFD;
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
    const char32_t code = ReadHex4(digits);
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
    AppendUtf8(out, SurrogateTail(code));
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
        value = ParseValue(depth + 1, false);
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
  JsonComments rootBefore_;
  JsonComments rootAfter_;
  std::vector<DroppedComment> dropped_;  // the first kMaxDroppedComments
  size_t droppedCount_ = 0;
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
  dropped_.clear();
  droppedCount_ = 0;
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
    rootBefore_ = std::move(parser.RootBefore());
    rootAfter_ = std::move(parser.RootAfter());
  } catch (...) {
    // Only running out of memory gets here; the earlier document stays.
    AddError(CurrentExceptionAsVbError().Description());
    parser.OutOfMemory();
  }
  break_ = parser.BreakFound();
  dropped_ = parser.Dropped();
  droppedCount_ = parser.DroppedCount();
  lossOfData_ = LossOfDataText(parser.LossPositions(), parser.LossCount());
  if (showLossOfData_ && !lossOfData_.empty()) {
    ShowMessage("Loss of data", lossOfData_, MessageButtons::Ok, MessageIcon::Information);
  }
}

}  // namespace varnel
