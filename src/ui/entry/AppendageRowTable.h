// The number rows of the appendage entry table: for each value or estimate
// row its member (caption, text, store), its unit and the rule by which it
// applies. Shared by the table's layout and its editing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/clsMVAppendage.h"

namespace varnel {

enum class AppendageUnit : int32_t { None, Length, Area, PropLength, Degrees, Percent };

// Which rows apply: by the definition, the hull's data set, or a group's count
// (and for the skeg and keel rows also the skeg/keel type).
enum class AppendageRule : int32_t {
  Percentage,   // the definition is Percentage
  HullDataSet,  // the hull's data set is not ITTC-78
  ShaftLine,    // Simple, or Component with shaft lines
  Shafting, Strut, Rudder, Skeg, Keel, SkegKeel, Stabilizer, BilgeKeel, Tunnel, Sonar, Misc,
};

struct AppendageNumberRow {
  int32_t row;
  bool estimate;  // with the "..." button
  AppendageUnit unit;
  AppendageRule rule;
  std::string (*caption)(const clsMVAppendage&);
  std::string (*text)(const clsMVAppendage&);
  void (*store)(clsMVAppendage&, double);  // a value in current units
};

std::span<const AppendageNumberRow> AppendageNumberRows();
// The row `row` of the kind asked; nullptr when there is none (row 36 has
// one of each kind: the foil t/c estimate and the plate thickness value).
const AppendageNumberRow* FindAppendageNumberRow(int32_t row, bool estimate);

}  // namespace varnel
