#include "files/dialect/JsonBounds.h"

#include "core/clsMVHashTable.h"

namespace varnel {

namespace json_cost {

size_t List() { return sizeof(JsonListPtr) + sizeof(JsonList) + 16 + 2 * kBlockOverhead; }
// The table's storage when empty, its key index made.
size_t Table() {
  static const size_t empty = clsMVHashTable().StorageBytes();
  return sizeof(JsonTablePtr) + 16 + 2 * kBlockOverhead + empty;
}
// The member in the table's list of members (which may hold twice the room
// it uses) and its slot in a key index.
size_t Member() { return 2 * sizeof(clsMVHashTable::Member) + 16; }

size_t Comments(const JsonComments& comments) {
  size_t bytes = 0;
  for (const JsonComment& comment : comments) bytes += Comment(comment.text.size());
  return bytes;
}

}  // namespace json_cost

namespace {

// Adds what the value holds to `used`; false once past a bound. `depth` is
// the reader's: the root's members and elements are at 1.
bool Add(const JsonValue& value, int depth, size_t& used) {
  switch (value.kind()) {
    case JsonValue::Kind::Text:
      used += json_cost::TextValue(value.TextIf()->size());
      break;
    case JsonValue::Kind::List:
      if (depth > kJsonMaxDepth) return false;
      used += json_cost::List();
      for (const JsonValue& element : *value.ListIf()) {
        used += json_cost::kElement;
        if (!Add(element, depth + 1, used)) return false;
      }
      break;
    case JsonValue::Kind::Table:
      if (depth > kJsonMaxDepth) return false;
      used += json_cost::Table() + json_cost::Comments(value.TableIf()->ClosingComments());
      for (const clsMVHashTable::Member& member : value.TableIf()->Members()) {
        used += json_cost::Member() + json_cost::TextBytes(member.key.size()) +
                json_cost::Comments(member.before) + json_cost::Comments(member.after);
        if (!Add(member.value, depth + 1, used)) return false;
      }
      break;
    default:
      break;
  }
  return used <= kJsonMemoryBound;
}

}  // namespace

bool JsonWithinReadBounds(const JsonValue& root) {
  size_t used = 0;
  return Add(root, 0, used);
}

}  // namespace varnel
