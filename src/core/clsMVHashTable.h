// The string-keyed table of the file dialects: members keep the order in
// which they were added and carry a comment text each. Every JSON object of
// a document is one table; the data classes find, add and change their file
// blocks through it.
//
// Lookups go through an index placed by a keyed hash (core/KeyedHash.h), so
// no file can choose keys that make them slow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonValue.h"
#include "core/KeyIndex.h"

namespace varnel {

// A comment of a file as it stood there: its text with its marks ("//" to
// the end of its line, or "/*" to "*/"), and whether a line break came
// before it (else it stood on the line of what came before it).
struct JsonComment {
  std::string text;
  bool line = false;     // "//": a line break must follow it
  bool ownLine = false;  // a line break came before it
  bool operator==(const JsonComment&) const = default;
};
using JsonComments = std::vector<JsonComment>;

// A comment the program sets: "/* text */" on the line of its member, the
// text without the marks and line breaks that would end it early.
JsonComment ProgramComment(std::string_view text);

// Error numbers of the table.
inline constexpr int32_t kErrKeyAlreadyExists = 457;
inline constexpr int32_t kErrHashTableNotEmpty = 1001;

// Make tables with std::make_shared (JsonValue::MakeTable does): `Item` of
// the empty key answers the table itself, which needs the shared owner.
class clsMVHashTable : public std::enable_shared_from_this<clsMVHashTable> {
 public:
  struct Member {
    std::string key;  // as added (as read from a file)
    JsonValue value;
    JsonComments before;  // the comments on the lines before the member
    JsonComments after;   // the comments after it on its line
  };

  clsMVHashTable();

  // While on, lookups find a key as a file's key is read (the table of a
  // file): without regard to letter case, and with blanks, TABs and line
  // breaks left out ("Design Speed" finds DesignSpeed); the first member that
  // answers is found. Off for a new table (keys compare exactly). Changing
  // it raises error 1001 "The Hash Table isn't empty" when the table holds a
  // member, and then changes nothing.
  bool IgnoreCase() const { return ignoreCase_; }
  void LetIgnoreCase(bool newValue);

  // Empties the table and prepares room for `listSize` members; a size below
  // 1 keeps the previous one. `hashSize` and `chunkSize` are kept for the
  // interface's sake: room grows as needed.
  void SetSize(int32_t hashSize, int32_t listSize, int32_t chunkSize);

  // False for the empty key.
  bool Exists(std::string_view key) const;
  // Appends a member at the end of the key order. Raises 457 when the key is
  // already there (as a lookup finds it). A comment given is the member's
  // (ProgramComment). The empty key is stored (and written back) but never
  // found by a lookup.
  void Add(std::string_view key, JsonValue value, std::string_view comment = {});
  // Appends a member as a file holds it: raises 457 only when the very same
  // key is there. Keys that differ in letter case or blanks are all kept; a
  // lookup finds the first of them.
  void AddAsRead(std::string_view key, JsonValue value);

  // The value of the key (tables and lists by reference); the empty value for
  // a missing key; the table itself for the empty key (when a shared pointer
  // owns the table, else the empty value).
  JsonValue Item(std::string_view key) const;
  // Replaces the value of an existing member in place; a new key is appended
  // at the end of the key order (as Add would).
  void LetItem(JsonValue value, std::string_view key);
  void SetItem(JsonTablePtr table, std::string_view key) { LetItem(JsonValue(std::move(table)), key); }

  // Raises error 5 when the key is missing; the other members keep their order.
  void Remove(std::string_view key);
  void RemoveAll();
  // The same as Remove: the whole member goes.
  void RemoveComment(std::string_view key) { Remove(key); }

  int32_t count() const { return static_cast<int32_t>(members_.size()); }
  // The keys in order, spelled as first added.
  std::vector<std::string> Keys() const;

  // The texts of the member's comments after it, blank between them; the
  // empty text for a missing key.
  std::string Comment(std::string_view key) const;
  // Sets the comment after a member (ProgramComment); a new key is appended
  // with the empty value.
  void LetComment(std::string_view comment, std::string_view key);
  // The comments after the last member (or in an empty table), on lines of
  // their own before the closing bracket.
  JsonComments& ClosingComments() { return closing_; }
  const JsonComments& ClosingComments() const { return closing_; }

  // Direct access for the reader, the writer and the accessors.
  const std::vector<Member>& Members() const { return members_; }
  // The member at a position of the key order (0 to count - 1, unchecked).
  Member& MemberAt(size_t position) { return members_[position]; }
  Member* FindMember(std::string_view key);
  const Member* FindMember(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  const JsonValue* Find(std::string_view key) const;

  // Slots of the index visited by lookups and additions so far: the work
  // the keys have cost.
  uint64_t IndexProbes() const { return index_.Probes() + exactIndex_.Probes(); }
  // The memory of the table, its member array and its index (the keys' and
  // comments' own characters and what the values own aside).
  size_t StorageBytes() const;

 private:
  static constexpr size_t kNoIndex = KeyIndex::kNone;
  struct Located {
    uint32_t hash;
    size_t position;  // or kNoIndex
  };
  // The hash of the key as compared, and the (first) member that has it.
  Located Locate(std::string_view key) const;
  // The same for the very key (tables of a file only).
  Located LocateExact(std::string_view key) const;
  size_t IndexOf(std::string_view key) const;
  // `found`: the key's hash as compared and the member a lookup finds now.
  Member& Append(std::string_view key, Located found, JsonValue value);

  bool ignoreCase_ = false;
  std::vector<Member> members_;
  // Every member but those of the empty key; in a table of a file only the
  // first member of each key as compared.
  KeyIndex index_;
  // A table of a file: the members after the first of their key as
  // compared, by their very key (and one that became the first when the
  // first went).
  KeyIndex exactIndex_;
  size_t emptyKeys_ = 0;  // members under the empty key (never found by a lookup)
  JsonComments closing_;
};

// The upper-case form used to compare keys without regard to case: ASCII and
// the Latin letters of Windows-1252 (UTF-8 in, UTF-8 out, of the same length).
std::string UpperCaseKey(std::string_view text);
// The same into `out` (its room is reused).
void UpperCaseKeyInto(std::string_view text, std::string& out);
// A key as a table of a file compares it: upper case, without blanks, TABs
// and line breaks.
void FileKeyInto(std::string_view text, std::string& out);

}  // namespace varnel
