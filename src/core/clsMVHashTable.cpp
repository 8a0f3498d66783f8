#include "core/clsMVHashTable.h"

#include "core/VbError.h"

namespace varnel {

// --- JsonValue ---------------------------------------------------------------

JsonValue JsonValue::MakeList() { return JsonValue(std::make_shared<JsonList>()); }

JsonValue JsonValue::MakeTable() { return JsonValue(std::make_shared<clsMVHashTable>()); }

namespace {

// The alternative T of a value; any other kind is a type mismatch.
template <class T, class Variant>
const T& Stored(const Variant& value) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  RaiseError(kErrTypeMismatch);
}

}  // namespace

bool JsonValue::AsBoolean() const { return Stored<bool>(value_); }
int16_t JsonValue::AsWhole16() const { return Stored<int16_t>(value_); }
int32_t JsonValue::AsWhole32() const { return Stored<int32_t>(value_); }
double JsonValue::AsReal() const { return Stored<double>(value_); }
const std::string& JsonValue::AsText() const { return Stored<std::string>(value_); }
const JsonListPtr& JsonValue::AsList() const { return Stored<JsonListPtr>(value_); }
const JsonTablePtr& JsonValue::AsTable() const { return Stored<JsonTablePtr>(value_); }

JsonList* JsonValue::ListIf() const {
  const JsonListPtr* v = std::get_if<JsonListPtr>(&value_);
  return v ? v->get() : nullptr;
}

clsMVHashTable* JsonValue::TableIf() const {
  const JsonTablePtr* v = std::get_if<JsonTablePtr>(&value_);
  return v ? v->get() : nullptr;
}

// --- Case folding --------------------------------------------------------------

std::string UpperCaseKey(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if ((c == 0xC3 || c == 0xC5) && i + 1 < out.size()) {
      // The lower-case letters of the code page are all two-byte sequences
      // led by 0xC3 or 0xC5; other bytes of a sequence are never 'a' to 'z',
      // 0xC3 or 0xC5, so they are passed one at a time.
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
        out[i + 1] = static_cast<char>(next - 0x20);  // à..þ -> À..Þ
      } else if (c == 0xC3 && next == 0xBF) {
        out[i] = static_cast<char>(0xC5), out[i + 1] = static_cast<char>(0xB8);  // ÿ -> Ÿ
      } else if (c == 0xC5 && (next == 0xA1 || next == 0x93 || next == 0xBE)) {
        out[i + 1] = static_cast<char>(next - 1);  // š œ ž -> Š Œ Ž
      }
      if ((next & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

// --- clsMVHashTable ------------------------------------------------------------

clsMVHashTable::clsMVHashTable() = default;

void clsMVHashTable::LetIgnoreCase(bool newValue) {
  if (!members_.empty()) {
    throw VbError(kErrHashTableNotEmpty, "clsMVHashTable", "The Hash Table isn't empty");
  }
  ignoreCase_ = newValue;
}

void clsMVHashTable::SetSize(int32_t /*hashSize*/, int32_t listSize, int32_t /*chunkSize*/) {
  RemoveAll();
  if (listSize >= 1) members_.reserve(static_cast<size_t>(listSize));
}

std::string clsMVHashTable::FoldKey(std::string_view key) const {
  return ignoreCase_ ? UpperCaseKey(key) : std::string(key);
}

size_t clsMVHashTable::IndexOf(std::string_view key) const {
  if (key.empty()) return kNoIndex;
  const std::string folded = FoldKey(key);
  if (!index_.empty()) {
    const auto it = index_.find(folded);
    return it == index_.end() ? kNoIndex : it->second;
  }
  for (size_t i = 0; i < foldedKeys_.size(); ++i) {
    if (foldedKeys_[i] == folded) return i;
  }
  return kNoIndex;
}

void clsMVHashTable::RebuildIndex() {
  index_.clear();
  if (members_.size() <= kLinearLimit) return;
  index_.reserve(members_.size() * 2);
  for (size_t i = 0; i < foldedKeys_.size(); ++i) {
    if (!foldedKeys_[i].empty()) index_.emplace(foldedKeys_[i], i);
  }
}

clsMVHashTable::Member& clsMVHashTable::Append(std::string_view key, JsonValue value,
                                                std::string comment) {
  members_.push_back(Member{std::string(key), std::move(value), std::move(comment)});
  foldedKeys_.push_back(FoldKey(key));
  if (key.empty()) ++emptyKeys_;
  if (!index_.empty()) {
    if (!foldedKeys_.back().empty()) index_.emplace(foldedKeys_.back(), members_.size() - 1);
  } else if (members_.size() > kLinearLimit) {
    RebuildIndex();
  }
  return members_.back();
}

bool clsMVHashTable::Exists(std::string_view key) const { return IndexOf(key) != kNoIndex; }

void clsMVHashTable::Add(std::string_view key, JsonValue value, std::string comment) {
  const bool present = key.empty() ? emptyKeys_ > 0 : IndexOf(key) != kNoIndex;
  if (present) {
    throw VbError(kErrKeyAlreadyExists, "clsMVHashTable",
                  "This key is already associated with an element of this collection");
  }
  Append(key, std::move(value), std::move(comment));
}

JsonValue clsMVHashTable::Item(std::string_view key) const {
  if (key.empty()) {
    // The table itself, when it is owned by a shared pointer.
    return JsonValue(std::const_pointer_cast<clsMVHashTable>(weak_from_this().lock()));
  }
  const size_t i = IndexOf(key);
  return i == kNoIndex ? JsonValue() : members_[i].value;
}

void clsMVHashTable::LetItem(JsonValue value, std::string_view key) {
  if (key.empty()) return;
  const size_t i = IndexOf(key);
  if (i == kNoIndex) {
    Append(key, std::move(value), {});
  } else {
    members_[i].value = std::move(value);
  }
}

void clsMVHashTable::Remove(std::string_view key) {
  const size_t i = IndexOf(key);
  if (i == kNoIndex) RaiseError(kErrInvalidProcedureCall, "clsMVHashTable");
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
  foldedKeys_.erase(foldedKeys_.begin() + static_cast<std::ptrdiff_t>(i));
  RebuildIndex();
}

void clsMVHashTable::RemoveAll() {
  members_.clear();
  foldedKeys_.clear();
  index_.clear();
  emptyKeys_ = 0;
}

std::vector<std::string> clsMVHashTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(members_.size());
  for (const Member& m : members_) keys.push_back(m.key);
  return keys;
}

std::string clsMVHashTable::Comment(std::string_view key) const {
  const size_t i = IndexOf(key);
  return i == kNoIndex ? std::string() : members_[i].comment;
}

void clsMVHashTable::LetComment(std::string comment, std::string_view key) {
  if (key.empty()) return;
  const size_t i = IndexOf(key);
  if (i == kNoIndex) {
    Append(key, JsonValue(), std::move(comment));
  } else {
    members_[i].comment = std::move(comment);
  }
}

clsMVHashTable::Member* clsMVHashTable::FindMember(std::string_view key) {
  const size_t i = IndexOf(key);
  return i == kNoIndex ? nullptr : &members_[i];
}

const clsMVHashTable::Member* clsMVHashTable::FindMember(std::string_view key) const {
  const size_t i = IndexOf(key);
  return i == kNoIndex ? nullptr : &members_[i];
}

JsonValue* clsMVHashTable::Find(std::string_view key) {
  Member* m = FindMember(key);
  return m ? &m->value : nullptr;
}

const JsonValue* clsMVHashTable::Find(std::string_view key) const {
  const Member* m = FindMember(key);
  return m ? &m->value : nullptr;
}

}  // namespace varnel
