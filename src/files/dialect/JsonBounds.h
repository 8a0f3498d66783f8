// What a JSON document may hold for the program's reader to take it: the
// memory its values take, counted the same way whatever the text's layout
// (blanks, line ends and comments between values cost nothing), and how
// deeply its tables and lists nest. The reader stops where a text passes a
// bound; the writer refuses a document that would pass one, so that every
// file the program writes reads back whole.
#pragma once

#include <cstddef>
#include <string>

#include "core/JsonValue.h"
#include "core/clsMVHashTable.h"

namespace varnel {

// The memory a document's values may take as JsonCost counts it. The
// largest files the program writes take less than a tenth of it (a project
// of 32,767 speeds with all its results: some 30 MB).
inline constexpr size_t kJsonMemoryBound = size_t{256} << 20;
// Tables and lists nested deeper than this are not read.
inline constexpr int kJsonMaxDepth = 512;

// The costs the reader charges, each for what the value holds.
namespace json_cost {
// What the allocator adds to a block, counted generously.
inline constexpr size_t kBlockOverhead = 16;
// An element of a list (the value itself).
inline constexpr size_t kElement = sizeof(JsonValue);
// The heap memory of a key, comment or text of `length` bytes beside its
// string object (short ones live inside it).
inline size_t TextBytes(size_t length) { return length > 15 ? length + 1 + kBlockOverhead : 0; }
// A text value: its string object on the heap and the text's own bytes.
inline size_t TextValue(size_t length) {
  return length == 0 ? 0 : sizeof(std::string) + kBlockOverhead + TextBytes(length);
}
// A list or table beyond its elements or members.
size_t List();
size_t Table();
// A member of a table beyond its key, value and comments.
size_t Member();
// A comment of `length` bytes kept with a member or a table (the room of
// its entry in a list of comments counted twice).
inline size_t Comment(size_t length) { return 2 * sizeof(JsonComment) + TextBytes(length); }
// The comments of a list.
size_t Comments(const JsonComments& comments);
}  // namespace json_cost

// The memory the document `root` takes as the reader counts it, and whether
// it nests within kJsonMaxDepth; false as soon as it passes either bound.
bool JsonWithinReadBounds(const JsonValue& root);

}  // namespace varnel
