#include "core/clsMVHashTable.h"

#include "core/KeyedHash.h"
#include "core/VbError.h"

namespace varnel {

// --- Case folding --------------------------------------------------------------

namespace {

void UpperCaseInPlace(std::string& out) {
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
}

}  // namespace

void UpperCaseKeyInto(std::string_view text, std::string& out) {
  out.assign(text);
  UpperCaseInPlace(out);
}

void FileKeyInto(std::string_view text, std::string& out) {
  out.clear();
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  }
  UpperCaseInPlace(out);
}

std::string UpperCaseKey(std::string_view text) {
  std::string out;
  UpperCaseKeyInto(text, out);
  return out;
}

JsonComment ProgramComment(std::string_view text) {
  JsonComment comment;
  comment.text = "/* ";
  for (const char c : text) {
    if (c != '*' && c != '/' && c != '\r' && c != '\n') comment.text += c;
  }
  comment.text += " */";
  return comment;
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

clsMVHashTable::Located clsMVHashTable::Locate(std::string_view key) const {
  if (!ignoreCase_) {
    const auto hash = static_cast<uint32_t>(KeyedHash(key));
    return {hash, index_.Find(hash, [&](size_t i) { return members_[i].key == key; })};
  }
  // Scratch texts of this thread: keys are folded without an allocation
  // once the texts have grown to the longest key.
  thread_local std::string folded;
  thread_local std::string stored;
  FileKeyInto(key, folded);
  const auto hash = static_cast<uint32_t>(KeyedHash(folded));
  return {hash, index_.Find(hash, [&](size_t i) {
            if (members_[i].key.size() < folded.size()) return false;
            FileKeyInto(members_[i].key, stored);
            return stored == folded;
          })};
}

clsMVHashTable::Located clsMVHashTable::LocateExact(std::string_view key) const {
  const auto hash = static_cast<uint32_t>(KeyedHash(key));
  return {hash, exactIndex_.Find(hash, [&](size_t i) { return members_[i].key == key; })};
}

size_t clsMVHashTable::IndexOf(std::string_view key) const {
  return key.empty() ? kNoIndex : Locate(key).position;
}

clsMVHashTable::Member& clsMVHashTable::Append(std::string_view key, Located found, JsonValue value) {
  members_.push_back(Member{std::string(key), std::move(value), {}, {}});
  const size_t position = members_.size() - 1;
  if (key.empty()) {
    ++emptyKeys_;
    return members_.back();
  }
  // Only the first of the keys that compare alike is found; the others are
  // known by their very key.
  if (found.position == kNoIndex) {
    index_.Insert(found.hash, position);
  } else {
    exactIndex_.Insert(static_cast<uint32_t>(KeyedHash(key)), position);
  }
  return members_.back();
}

bool clsMVHashTable::Exists(std::string_view key) const { return IndexOf(key) != kNoIndex; }

namespace {

[[noreturn]] void KeyAlreadyExists() {
  throw VbError(kErrKeyAlreadyExists, "clsMVHashTable",
                "This key is already associated with an element of this collection");
}

}  // namespace

void clsMVHashTable::Add(std::string_view key, JsonValue value, std::string_view comment) {
  Located found{0, kNoIndex};
  if (!key.empty()) found = Locate(key);
  const bool present = key.empty() ? emptyKeys_ > 0 : found.position != kNoIndex;
  if (present) KeyAlreadyExists();
  Member& member = Append(key, found, std::move(value));
  if (!comment.empty()) member.after.push_back(ProgramComment(comment));
}

void clsMVHashTable::AddAsRead(std::string_view key, JsonValue value) {
  if (!ignoreCase_ || key.empty()) {
    Add(key, std::move(value));
    return;
  }
  const Located found = Locate(key);
  // The very key is there when it is the one found or one of those after it.
  if (found.position != kNoIndex && (members_[found.position].key == key || LocateExact(key).position != kNoIndex)) {
    KeyAlreadyExists();
  }
  Append(key, found, std::move(value));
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
  const Located found = Locate(key);
  if (found.position == kNoIndex) {
    Append(key, found, std::move(value));
  } else {
    members_[found.position].value = std::move(value);
  }
}

void clsMVHashTable::Remove(std::string_view key) {
  const size_t i = IndexOf(key);
  if (i == kNoIndex) RaiseError(kErrInvalidProcedureCall, "clsMVHashTable");
  const std::string removed = std::move(members_[i].key);
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
  index_.RemovePosition(i);
  if (!ignoreCase_) return;
  exactIndex_.RemovePosition(i);
  // The next member whose key compares alike is the one found now.
  std::string folded;
  std::string other;
  FileKeyInto(removed, folded);
  for (size_t j = i; j < members_.size(); ++j) {
    if (members_[j].key.empty()) continue;
    FileKeyInto(members_[j].key, other);
    if (other == folded) {
      index_.Insert(Locate(members_[j].key).hash, j);
      return;
    }
  }
}

void clsMVHashTable::RemoveAll() {
  members_.clear();
  index_.Clear();
  exactIndex_.Clear();
  emptyKeys_ = 0;
  closing_.clear();
}

std::vector<std::string> clsMVHashTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(members_.size());
  for (const Member& m : members_) keys.push_back(m.key);
  return keys;
}

std::string clsMVHashTable::Comment(std::string_view key) const {
  const size_t i = IndexOf(key);
  std::string text;
  if (i == kNoIndex) return text;
  for (const JsonComment& comment : members_[i].after) text += (text.empty() ? "" : " ") + comment.text;
  return text;
}

void clsMVHashTable::LetComment(std::string_view comment, std::string_view key) {
  if (key.empty()) return;
  const Located found = Locate(key);
  Member& member = found.position == kNoIndex ? Append(key, found, JsonValue()) : members_[found.position];
  member.after.assign(1, ProgramComment(comment));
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

size_t clsMVHashTable::StorageBytes() const {
  return sizeof(*this) + members_.capacity() * sizeof(Member) + index_.Bytes() + exactIndex_.Bytes();
}

}  // namespace varnel
