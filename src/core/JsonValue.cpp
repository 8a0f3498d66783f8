#include "core/JsonValue.h"

#include <cmath>
#include <cstring>
#include <new>

#include "core/VbError.h"
#include "core/clsMVHashTable.h"

namespace varnel {
namespace {

const std::string kEmptyText;

[[noreturn]] void Mismatch() { RaiseError(kErrTypeMismatch); }

}  // namespace

JsonValue JsonValue::BoxedPointer(uint64_t tag, const void* pointer) {
  const auto address = reinterpret_cast<uintptr_t>(pointer);
  // User-space addresses of the platforms the program runs on take 47 bits.
  if ((static_cast<uint64_t>(address) & ~kPayloadMask) != 0) throw std::bad_alloc();
  return Boxed(tag, static_cast<uint64_t>(address));
}

JsonValue::JsonValue(JsonTablePtr table) {
  if (!table) return;
  auto holder = std::make_unique<JsonTablePtr>(std::move(table));
  *this = BoxedPointer(kTagTable, holder.get());
  holder.release();
}

JsonValue::JsonValue(JsonListPtr list) {
  if (!list) return;
  auto holder = std::make_unique<JsonListPtr>(std::move(list));
  *this = BoxedPointer(kTagList, holder.get());
  holder.release();
}

JsonValue::JsonValue(const JsonValue& other) {
  if (!other.IsBoxed() || other.Payload() == 0) {
    bits_ = other.bits_;
    return;
  }
  switch (other.Tag()) {
    case kTagText: *this = MakeText(*other.Pointer<std::string>()); break;
    case kTagList: *this = JsonValue(*other.Pointer<JsonListPtr>()); break;
    case kTagTable: *this = JsonValue(*other.Pointer<JsonTablePtr>()); break;
    default: bits_ = other.bits_; break;
  }
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) *this = JsonValue(other);
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  if (this != &other) {
    Release();
    bits_ = other.bits_;
    other.bits_ = kEmptyBits;
  }
  return *this;
}

void JsonValue::Release() noexcept {
  if (IsBoxed() && Payload() != 0) {
    switch (Tag()) {
      case kTagText: delete Pointer<std::string>(); break;
      case kTagList: delete Pointer<JsonListPtr>(); break;
      case kTagTable: delete Pointer<JsonTablePtr>(); break;
      default: break;
    }
  }
  bits_ = kEmptyBits;
}

JsonValue JsonValue::MakeReal(double v) {
  JsonValue value;
  if (std::isnan(v)) {
    value.bits_ = 0x7FF8'0000'0000'0000ULL;
  } else {
    std::memcpy(&value.bits_, &v, sizeof v);
  }
  return value;
}

JsonValue JsonValue::MakeText(std::string v) {
  // The empty text owns nothing.
  if (v.empty()) return Boxed(kTagText, 0);
  auto text = std::make_unique<std::string>(std::move(v));
  JsonValue value = BoxedPointer(kTagText, text.get());
  text.release();
  return value;
}

JsonValue JsonValue::MakeList() { return JsonValue(std::make_shared<JsonList>()); }

JsonValue JsonValue::MakeTable() { return JsonValue(std::make_shared<clsMVHashTable>()); }

bool JsonValue::AsBoolean() const {
  if (!HasTag(kTagBoolean)) Mismatch();
  return Payload() != 0;
}

int16_t JsonValue::AsWhole16() const {
  if (!HasTag(kTagWhole16)) Mismatch();
  return static_cast<int16_t>(static_cast<uint16_t>(Payload()));
}

int32_t JsonValue::AsWhole32() const {
  if (!HasTag(kTagWhole32)) Mismatch();
  return static_cast<int32_t>(static_cast<uint32_t>(Payload()));
}

double JsonValue::AsReal() const {
  if (IsBoxed()) Mismatch();
  double v;
  std::memcpy(&v, &bits_, sizeof v);
  return v;
}

const std::string& JsonValue::AsText() const {
  const std::string* text = TextIf();
  if (!text) Mismatch();
  return *text;
}

const JsonListPtr& JsonValue::AsList() const {
  if (!HasTag(kTagList)) Mismatch();
  return *Pointer<JsonListPtr>();
}

const JsonTablePtr& JsonValue::AsTable() const {
  if (!HasTag(kTagTable)) Mismatch();
  return *Pointer<JsonTablePtr>();
}

const std::string* JsonValue::TextIf() const {
  if (!HasTag(kTagText)) return nullptr;
  return Payload() == 0 ? &kEmptyText : Pointer<std::string>();
}

JsonList* JsonValue::ListIf() const {
  return HasTag(kTagList) ? Pointer<JsonListPtr>()->get() : nullptr;
}

clsMVHashTable* JsonValue::TableIf() const {
  return HasTag(kTagTable) ? Pointer<JsonTablePtr>()->get() : nullptr;
}

size_t JsonValue::OwnedBytes() const {
  if (!IsBoxed() || Payload() == 0) return 0;
  switch (Tag()) {
    case kTagText: {
      const std::string& text = *Pointer<std::string>();
      // The string's own block, and its characters when they outgrow it.
      return sizeof(std::string) + (text.capacity() > 15 ? text.capacity() + 1 : 0);
    }
    case kTagList:
    case kTagTable: return sizeof(JsonListPtr);
    default: return 0;
  }
}

}  // namespace varnel
