// JsonValue: the value a member of a table (or an element of a list) holds,
// one of the kinds of the JSON dialect. Tables and lists are held by
// reference, so a block taken out of a document and changed is changed in
// the document.
//
// A value takes eight bytes, so that a list of numbers takes little more
// memory than its text: a real is stored as itself; every other kind sits in
// the space of the "not a number" reals (a NaN real is kept as the one
// canonical NaN), a text, list or table as a pointer to its heap object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varnel {

class clsMVHashTable;
class JsonValue;

using JsonList = std::vector<JsonValue>;
using JsonListPtr = std::shared_ptr<JsonList>;
using JsonTablePtr = std::shared_ptr<clsMVHashTable>;

class JsonValue {
 public:
  enum class Kind : uint8_t { Empty, Null, Boolean, Whole16, Whole32, Real, Text, List, Table };

  JsonValue() noexcept = default;  // the empty value
  // A table or a list converts freely; a null pointer gives the empty value.
  JsonValue(JsonTablePtr table);  // NOLINT(google-explicit-constructor)
  JsonValue(JsonListPtr list);    // NOLINT(google-explicit-constructor)
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept : bits_(other.bits_) { other.bits_ = kEmptyBits; }
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue() { Release(); }

  static JsonValue MakeNull() { return Boxed(kTagNull, 0); }
  static JsonValue MakeBoolean(bool v) { return Boxed(kTagBoolean, v ? 1 : 0); }
  static JsonValue MakeWhole16(int16_t v) { return Boxed(kTagWhole16, static_cast<uint16_t>(v)); }
  static JsonValue MakeWhole32(int32_t v) { return Boxed(kTagWhole32, static_cast<uint32_t>(v)); }
  static JsonValue MakeReal(double v);
  static JsonValue MakeText(std::string v);
  // A new empty list or table (the table compares keys exactly).
  static JsonValue MakeList();
  static JsonValue MakeTable();

  Kind kind() const noexcept {
    return IsBoxed() ? kTagKinds[(bits_ >> kTagShift) & 7] : Kind::Real;
  }
  bool IsEmpty() const { return bits_ == kEmptyBits; }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsTable() const { return kind() == Kind::Table; }
  bool IsList() const { return kind() == Kind::List; }
  bool IsText() const { return kind() == Kind::Text; }
  bool IsNumber() const {
    const Kind k = kind();
    return k == Kind::Whole16 || k == Kind::Whole32 || k == Kind::Real;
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
  const std::string* TextIf() const;
  JsonList* ListIf() const;
  clsMVHashTable* TableIf() const;

  // The heap memory the value itself owns beside its eight bytes (its text,
  // or the shared holder of its list or table, not their contents).
  size_t OwnedBytes() const;

 private:
  // Bits 63 to 51 all set: a boxed value; bits 50 to 48 its tag; bits 47 to 0
  // its payload.
  static constexpr uint64_t kBoxMask = 0xFFF8'0000'0000'0000ULL;
  static constexpr int kTagShift = 48;
  static constexpr uint64_t kPayloadMask = (uint64_t{1} << kTagShift) - 1;
  static constexpr uint64_t kTagEmpty = 0, kTagNull = 1, kTagBoolean = 2, kTagWhole16 = 3,
                            kTagWhole32 = 4, kTagText = 5, kTagList = 6, kTagTable = 7;
  static constexpr uint64_t kEmptyBits = kBoxMask;
  static constexpr Kind kTagKinds[8] = {Kind::Empty,   Kind::Null, Kind::Boolean,
                                        Kind::Whole16, Kind::Whole32, Kind::Text,
                                        Kind::List,    Kind::Table};

  static JsonValue Boxed(uint64_t tag, uint64_t payload) {
    JsonValue v;
    v.bits_ = kBoxMask | (tag << kTagShift) | payload;
    return v;
  }
  static JsonValue BoxedPointer(uint64_t tag, const void* pointer);
  bool IsBoxed() const noexcept { return (bits_ & kBoxMask) == kBoxMask; }
  uint64_t Tag() const noexcept { return (bits_ >> kTagShift) & 7; }
  bool HasTag(uint64_t tag) const noexcept { return IsBoxed() && Tag() == tag; }
  uint64_t Payload() const noexcept { return bits_ & kPayloadMask; }
  template <class T>
  T* Pointer() const noexcept {
    return reinterpret_cast<T*>(static_cast<uintptr_t>(Payload()));
  }
  // Frees what the value owns; the value is left empty.
  void Release() noexcept;

  uint64_t bits_ = kEmptyBits;
};

static_assert(sizeof(JsonValue) == 8);

}  // namespace varnel
