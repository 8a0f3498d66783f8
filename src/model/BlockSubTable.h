// The nested table of a file block under a key, for blocks that group their
// values in sub-tables (curves, series, impellers).
#pragma once

#include <string_view>

#include "core/clsMVHashTable.h"
#include "dataobjects/DataBlock.h"

namespace varnel {

// The table under the key; added empty when missing. A value of another
// kind raises the type-mismatch error.
inline clsMVHashTable& SubTable(clsMVHashTable& parent, std::string_view key) {
  if (const JsonValue* value = parent.Find(key)) return *value->AsTable();
  JsonValue table = JsonValue::MakeTable();
  parent.LetItem(table, key);
  return *table.AsTable();
}

// SubTable as one step of a block; nullptr when it failed and the handler
// said go on (the keys of the sub-table are then skipped) or leave.
inline clsMVHashTable* SubTableStep(BlockSteps& block, clsMVHashTable& parent,
                                    std::string_view key) {
  clsMVHashTable* table = nullptr;
  block.Step([&] { table = &SubTable(parent, key); });
  return table;
}

}  // namespace varnel
