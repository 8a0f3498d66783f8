// The string-keyed table of the file dialects: members keep the order in
// which they were added and carry a comment text each. Every JSON object of
// a document is one table; the data classes find, add and change their file
// blocks through it.
//
// JsonValue is the value a member (or a list element) holds: one of the
// kinds of the JSON dialect. Tables and lists are held by reference, so a
// block taken out of a document and changed is changed in the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace varnel {

class clsMVHashTable;
class JsonValue;

using JsonList = std::vector<JsonValue>;
using JsonListPtr = std::shared_ptr<JsonList>;
using JsonTablePtr = std::shared_ptr<clsMVHashTable>;

// Error numbers of the table.
inline constexpr int32_t kErrKeyAlreadyExists = 457;
inline constexpr int32_t kErrHashTableNotEmpty = 1001;

class JsonValue {
 public:
  // The order is the order of the alternatives below.
  enum class Kind : uint8_t { Empty, Null, Boolean, Whole16, Whole32, Real, Text, List, Table };

  JsonValue() = default;  // the empty value
  // A table or a list converts freely; a null pointer gives the empty value.
  JsonValue(JsonTablePtr table) {  // NOLINT(google-explicit-constructor)
    if (table) value_ = std::move(table);
  }
  JsonValue(JsonListPtr list) {  // NOLINT(google-explicit-constructor)
    if (list) value_ = std::move(list);
  }

  static JsonValue MakeNull() { return JsonValue(std::nullptr_t{}); }
  static JsonValue MakeBoolean(bool v) { return JsonValue(v); }
  static JsonValue MakeWhole16(int16_t v) { return JsonValue(v); }
  static JsonValue MakeWhole32(int32_t v) { return JsonValue(v); }
  static JsonValue MakeReal(double v) { return JsonValue(v); }
  static JsonValue MakeText(std::string v) { return JsonValue(std::move(v)); }
  // A new empty list or table (the table compares keys exactly).
  static JsonValue MakeList();
  static JsonValue MakeTable();

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool IsEmpty() const { return kind() == Kind::Empty; }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsTable() const { return kind() == Kind::Table; }
  bool IsList() const { return kind() == Kind::List; }
  bool IsText() const { return kind() == Kind::Text; }
  bool IsNumber() const {
    return kind() == Kind::Whole16 || kind() == Kind::Whole32 || kind() == Kind::Real;
  }

  // The stored value of the kind asked for; any other kind raises the
  // type-mismatch run-time error (13).
  bool AsBoolean() const;
  int16_t AsWhole16() const;
  int32_t AsWhole32() const;
  double AsReal() const;
  const std::string& AsText() const;
  const JsonListPtr& AsList() const;
  const JsonTablePtr& AsTable() const;

  // Without a check: nullptr when the value is of another kind.
  const std::string* TextIf() const { return std::get_if<std::string>(&value_); }
  JsonList* ListIf() const;
  clsMVHashTable* TableIf() const;

 private:
  template <class T>
  explicit JsonValue(T v) : value_(std::move(v)) {}

  std::variant<std::monostate, std::nullptr_t, bool, int16_t, int32_t, double, std::string,
               JsonListPtr, JsonTablePtr>
      value_;
};

// Make tables with std::make_shared (JsonValue::MakeTable does): `Item` of
// the empty key answers the table itself, which needs the shared owner.
class clsMVHashTable : public std::enable_shared_from_this<clsMVHashTable> {
 public:
  struct Member {
    std::string key;  // as first added
    JsonValue value;
    std::string comment;
  };

  clsMVHashTable();

  // Keys compare without regard to letter case while on; off for a new
  // table. Changing it raises error 1001 "The Hash Table isn't empty" when
  // the table holds a member, and then changes nothing.
  bool IgnoreCase() const { return ignoreCase_; }
  void LetIgnoreCase(bool newValue);

  // Empties the table and prepares room for `listSize` members; a size below
  // 1 keeps the previous one. `hashSize` and `chunkSize` are kept for the
  // interface's sake: room grows as needed.
  void SetSize(int32_t hashSize, int32_t listSize, int32_t chunkSize);

  // False for the empty key.
  bool Exists(std::string_view key) const;
  // Appends a member at the end of the key order. Raises 457 when the key is
  // already there. The empty key is stored (and written back) but never
  // found by a lookup.
  void Add(std::string_view key, JsonValue value, std::string comment = {});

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

  // The member's comment; the empty text for a missing key.
  std::string Comment(std::string_view key) const;
  // Sets the comment of a member; a new key is appended with the empty value.
  void LetComment(std::string comment, std::string_view key);

  // Direct access for the reader, the writer and the accessors.
  const std::vector<Member>& Members() const { return members_; }
  // The member at a position of the key order (0 to count - 1, unchecked).
  Member& MemberAt(size_t position) { return members_[position]; }
  Member* FindMember(std::string_view key);
  const Member* FindMember(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  const JsonValue* Find(std::string_view key) const;

 private:
  std::string FoldKey(std::string_view key) const;
  // The position of the member in `members_`, or npos.
  size_t IndexOf(std::string_view key) const;
  void RebuildIndex();
  Member& Append(std::string_view key, JsonValue value, std::string comment);

  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  // Below this many members a lookup walks the members; above it a map of
  // the folded keys serves.
  static constexpr size_t kLinearLimit = 12;

  bool ignoreCase_ = false;
  std::vector<Member> members_;
  std::vector<std::string> foldedKeys_;  // per member: the key as compared
  std::unordered_map<std::string, size_t> index_;  // folded key -> position, when large
  size_t emptyKeys_ = 0;  // members under the empty key (never found by a lookup)
};

// The upper-case form used to compare keys without regard to case: ASCII and
// the Latin letters of Windows-1252 (UTF-8 in, UTF-8 out).
std::string UpperCaseKey(std::string_view text);

}  // namespace varnel
