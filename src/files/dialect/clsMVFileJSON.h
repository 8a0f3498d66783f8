// The engine of every JSON file of the program (project, ship object, engine
// and task list files): the lenient JSON dialect with comments, its exact
// layout on writing, one list of reading errors, and typed access to the
// tags of a block.
//
// Files are written as 8-bit Windows-1252 text, one byte per character, and
// read as FileText.h decides (UTF-8 when they are); texts in memory are
// UTF-8. A written text whose bytes would read as UTF-8 begins with a
// comment that says otherwise (CodePageFileBytes), which the reader skips.
// Every file is written so, without a byte-order mark: a character of a
// text, key or comment that the code page cannot hold is written as "\u"
// and four hexadecimal digits, which the reader turns back into the
// character in comments as in texts and keys (a comment that holds such an
// escape as it stands has its backslash written so), so that everything
// reads back as it was. Keys are escaped as JSON asks (quote, backslash,
// every character below 32) and read with the escapes of JSON; any other
// backslash in a key stays a backslash.
//
// What the program does not own is written back as it was read: keys as
// they stand (blanks and letter case; keys that differ only so are all
// kept, and a lookup finds the first), and every comment with its text and
// form ("//" or "/* */") at its place: before or after the root, before or
// after a member of a table (on its line or on lines of their own), after
// the last member. Only comments in a list or between a key and its value
// are not kept: DroppedComments names them.
// Positions in the reader's messages count bytes of the text from 1 (after
// a UTF-8 byte-order mark).
//
// Use: make one engine per file operation; ReadFile (or start from the empty
// document); each data class reads or writes its block through the accessors;
// WriteFile for a save. A stored value of the wrong kind (a list or a null
// where one value belongs, one value where a list belongs) is a reading error
// line naming its tag, and the accessor reads its default; a stored value
// that is not the table a block asks for raises a VbError to the caller's
// error trap.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileRead.h"
#include "core/clsMVHashTable.h"
#include "files/dialect/FileKinds.h"

namespace varnel {

// The place where a text stops being one whole document, and why.
struct TextBreak {
  size_t byte = 0;    // from 1
  size_t line = 0;    // from 1
  size_t column = 0;  // bytes from the start of the line, from 1
  std::string reason;
};

// A comment of the text read that the document cannot keep (in a list,
// between a key and its value): its line (from 1) and its text.
struct DroppedComment {
  size_t line = 0;
  std::string text;
};

class clsMVFileJSON {
 public:
  clsMVFileJSON();

  // The document root: a table whose members are the blocks, or a list when
  // the text's root was an array. A new engine holds an empty table that
  // compares keys exactly.
  JsonValue Parsed;
  // The root as a table (the parent of the blocks). Raises the type-mismatch
  // run-time error (13) when the root is a list.
  JsonTablePtr ParsedTable() const;

  // --- The error list -----------------------------------------------------
  // The group text the accessors put before a tag in their messages.
  void SetErrorMessageGroupString(std::string group) { group_ = std::move(group); }
  bool ErrorsFound() const { return !errors_.empty(); }
  const std::string& GetParserErrors() const { return errors_; }
  // Empties the list; answers the empty text.
  std::string ClearParserErrors();
  // Appends the message as a new line (CR LF between it and the lines before).
  void AddError(std::string_view message);
  // A value of the tag that reads as 0 because the program cannot take it:
  // the line group, blank, the tag in double quotes, blank, "[" kind ": "
  // the reason ": " the text "]" ("not a number", "too large for its units").
  void AddUnreadableValue(std::string_view tag, std::string_view kindWord, std::string_view reason,
                          std::string_view text);
  // While on, the accessors add no message for a missing tag. Off at first.
  void LetHideError(bool hide) { hideError_ = hide; }
  // The one "Loss of data" message of the last text read: the positions of
  // values missing between commas of lists ("" when none). Reading shows it
  // in its own box unless that is switched off (a compare file of the graph
  // names it in the message of the command that read it).
  const std::string& LossOfData() const { return lossOfData_; }
  void LetShowLossOfData(bool show) { showLossOfData_ = show; }

  // --- The document -------------------------------------------------------
  // The root becomes a new empty table with exact key comparison (nothing
  // of the text read is kept: the comments before and after the root and the
  // list of dropped comments go too).
  void ResetParsed();
  // The comments before and after the root of the text read.
  JsonComments& CommentsBeforeRoot() { return rootBefore_; }
  JsonComments& CommentsAfterRoot() { return rootAfter_; }
  // The first comments of the last text read that the document does not
  // keep, and how many there were in all.
  const std::vector<DroppedComment>& DroppedComments() const { return dropped_; }
  size_t DroppedCommentCount() const { return droppedCount_; }
  // The kind of file ReadFile reads and WriteFile writes (a project file
  // unless set): a larger file is refused unread, and never written.
  void SetFileKind(const FileKind& kind) { kind_ = kind; }
  // Reads the file into the document. A missing file, one that is not a
  // regular file, or an empty one changes nothing; a file larger than its
  // kind can be adds FileTooLargeText; a file that cannot be read adds
  // "Parsing file " and the path; a file in UTF-16 or UTF-32 read with
  // errors adds the sentence that names its encoding (WideTextSentence). Only the start of a file whose first
  // character (after blanks, comments and parentheses) is neither "{" nor
  // "[" is read: it gives "Invalid JSON" at once.
  void ReadFile(const std::filesystem::path& path);
  // The sentence naming the encoding of the last file read when it is wide
  // text read with errors (WideTextSentence), else "".
  const std::string& WideTextFound() const { return wideText_; }
  // What the last ReadFile met: the file's fault and size.
  const FileReadResult& LastRead() const { return lastRead_; }
  // Writes the document (atomically: a failed write keeps the old file),
  // in the code page as CodePageFileBytes gives it, when a reader of the
  // file's kind takes it back: no more bytes than the kind's bound
  // (WriteFileOfKind) and no more than the reader's bounds on what a
  // document holds (JsonBounds.h); else it is not written and its largest
  // value named. False, with "Writing file to "
  // and the path added, on failure.
  bool WriteFile(const std::filesystem::path& path);
  // The value of the document (a member that is not a table) whose text
  // takes the most bytes, named by its keys from the root.
  WrittenValue LargestValue() const;

  // Reads a whole text (bytes of the file) as the document: clears the error
  // list and replaces `Parsed` when the root is a table or a list, else the
  // error list becomes "Invalid JSON" and the document stays.
  void ParseDocument(std::string_view bytes);
  // Where the last text read stopped being one whole document: it does not
  // begin with a table or a list, ends inside one, nests too deep, holds
  // more than can be read, or goes on after the root's end. Empty when the
  // text was whole (and before any text was read). A document with a break
  // holds only what was read before it.
  const std::optional<TextBreak>& DocumentBreak() const { return break_; }
  // False when the start of a file already shows it is no document: its
  // first character after a UTF-8 byte-order mark, blanks, line ends,
  // parentheses and comments is there and is neither "{" nor "[".
  static bool DocumentStartAccepted(std::string_view start);
  // Whether a text (UTF-8) opens a document: its first character after
  // blanks, line ends, parentheses and comments opens a table or a list, and
  // the next one after those is no control character (as NUL).
  static bool TextOpensDocument(std::string_view text);
  // The text of a value as the file holds it (Windows-1252 bytes). `escape`
  // sends texts through ConvertUnicodeEscapes.
  std::string SerializeValue(const JsonValue& value, bool escape = true) const;
  // The bytes of a file of the document `value`, as WriteFile writes them:
  // in the code page (see above), with the comments before and after the root.
  std::string FileBytes(const JsonValue& value) const;

  // --- Typed access to the tags of a block --------------------------------
  // Missing tags add the line: group, blank, the tag in double quotes, blank,
  // "[" kind "]" (" (found)" appended when an alternative tag served), unless
  // errors are hidden (and, where there is a report flag, only when it is on).

  // The stored value as text (ConvertUnicodeEscapes applied when `convert`);
  // a missing tag gives the alternative tag's text, else "". Numbers become
  // text with "." as the decimal point.
  std::string GetStringFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                    bool convert = false, std::string_view alternativeTag = {});
  void SetStringToBlockTag(clsMVHashTable& block, std::string_view tag, std::string_view value,
                           bool add = false);

  // The stored value as a double (text read by its leading number, "." as
  // the point); a missing tag gives the alternative tag's number, else 0.
  // A text that does not begin with a number ("abc", read as 0) adds the
  // line of CheckNumberText, and so does one in the integer and float-list
  // accessors: a value the file meant is never taken as 0 unnoticed.
  double GetFloatFromBlockTag(clsMVHashTable& block, std::string_view tag, bool report = false,
                              std::string_view alternativeTag = {});
  void SetFloatToBlockTag(clsMVHashTable& block, std::string_view tag, double value,
                          bool add = false);

  // The stored value as a 16-bit whole number (halves to even); a missing
  // tag gives 0, and so does a value outside the range, with the line: group,
  // blank, the tag in double quotes, blank, "[Integer: Overflow]".
  int16_t GetIntegerFromBlockTag(clsMVHashTable& block, std::string_view tag, bool report = false);
  void SetIntegerToBlockTag(clsMVHashTable& block, std::string_view tag, int16_t value,
                            bool add = false);

  // The position of the stored word in `words` (first equal one, any letter
  // case; 0 and no message when none is equal). A missing tag: the position
  // of the alternative tag's word in `alternativeWords` when the block holds
  // the alternative tag, else `defaultIndex` (0 for -1).
  int16_t GetIndexFromBlockTag(clsMVHashTable& block, std::string_view tag,
                               std::span<const std::string> words, int16_t defaultIndex,
                               bool report = false, std::string_view alternativeTag = {},
                               std::span<const std::string> alternativeWords = {});
  // Stores words[index]; raises subscript out of range (9) outside the words.
  void SetIndexToBlockTag(clsMVHashTable& block, std::string_view tag, int16_t index,
                          std::span<const std::string> words, bool add = false);

  // The array accessors answer the number of values and fill `values` from
  // 0. A missing tag, or an empty list, gives the count 0 and one element
  // (0 or ""). When `expected` is not -1 and differs from the number of
  // elements of a stored list, the user is told in one message box.
  int16_t GetFloatArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                    std::vector<double>& values, int16_t expected = -1);
  void SetFloatArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                               std::span<const double> values, bool add = false);
  int16_t GetStringArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                     std::vector<std::string>& values, int16_t expected = -1);
  void SetStringArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                                std::span<const std::string> values, bool add = false);
  // For each stored word its position in `words` (the last equal one; 0 when
  // none is equal).
  int16_t GetIndexArrayFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                    std::span<const std::string> words,
                                    std::vector<int16_t>& codes, int16_t expected = -1);
  // Stores words[codes[i]] for every code; raises 9 for a code outside the words.
  void SetIndexArrayToBlockTag(clsMVHashTable& block, std::string_view tag,
                               std::span<const int16_t> codes, std::span<const std::string> words,
                               bool add = false);

  // The table stored under the tag (also returned); a missing tag gives
  // nullptr and the message "Object: " tag " not found. Set to [Nothing].".
  // A stored value that is not a table raises type mismatch (13).
  JsonTablePtr GetObjectFromBlockTag(clsMVHashTable& block, std::string_view tag,
                                     JsonTablePtr& object);
  void SetObjectToBlockTag(clsMVHashTable& block, std::string_view tag, JsonTablePtr object,
                           bool add = false);

  // --- Escaping -----------------------------------------------------------
  // The escaped form the writer gives a text (the result stays UTF-8).
  static std::string ConvertUnicodeEscapes(std::string_view text);
  // The second escaping function: also escapes the apostrophe.
  static std::string toUnicode(std::string_view text);

 private:
  // A file read with errors or a break that is wide text (WideTextEncoding):
  // the error list names its encoding last.
  void NameWideText(std::string_view bytes);
  // Stores `value` under the tag (in place, or appended when `add`); else the
  // missing-tag message with `kindWord`.
  void StoreValue(clsMVHashTable& block, std::string_view tag, JsonValue value, bool add,
                  std::string_view kindWord);
  void AddMissingTag(std::string_view tag, std::string_view kindWord, bool found);
  // A stored text read where a number belongs that does not begin with one
  // (it reads as 0): the line group, blank, the tag in double quotes, blank,
  // "[" kind ": not a number: " the text "]".
  void CheckNumberText(const JsonValue& value, std::string_view tag, std::string_view kindWord);
  // False for a stored value an accessor of one value cannot read (a list, a
  // table or a null), with the line group, blank, the tag in double quotes,
  // blank, "[" kind ": wrong type: " the value's kind "]"; the accessor then
  // reads its default, as for a missing tag.
  bool CheckSingleValue(const JsonValue& value, std::string_view tag, std::string_view kindWord);
  // Tells the user when `expected` is not -1 and differs from the number of
  // elements of the stored list (or of the one default element of a missing tag).
  void CheckArrayCount(std::string_view tag, int16_t expected, const JsonList* list);
  // The stored list for an array accessor, or nullptr (missing tag, message
  // added; a value that is not a list, its wrong-type line added).
  const JsonList* ListForArray(clsMVHashTable& block, std::string_view tag,
                               std::string_view kindWord);

  std::string errors_;
  std::optional<TextBreak> break_;
  FileKind kind_ = kProjectFileKind;
  FileReadResult lastRead_;
  std::string group_;
  bool hideError_ = false;
  std::string lossOfData_;
  bool showLossOfData_ = true;
  std::string wideText_;
  JsonComments rootBefore_;
  JsonComments rootAfter_;
  std::vector<DroppedComment> dropped_;
  size_t droppedCount_ = 0;
};

}  // namespace varnel
