// How the estimate routines write their rows: each method runs as its own
// step under the critical error handler, so a fault in one method leaves it
// listed by name as not computed and the others as computed. When the
// handler says leave, or the inputs could not be read, every later method is
// listed as not computed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ErrorTrap.h"
#include "platform/modMVControlsPopupList.h"
#include "prediction/modEstimateWindow.h"

namespace varnel {

class clsMVHull;
class clsMVUnits;

struct EstimateMethod {
  std::string_view label;
  int32_t helpContextId = -1;
  int32_t methodCheckId = -1;
};

// The two texts of a computed row; an empty dimensional text for a value
// with one form only.
struct EstimateTexts {
  std::string coefText;
  std::string dimText;
};

class EstimateSteps {
 public:
  explicit EstimateSteps(std::string location) : trap_(std::move(location)) {}

  // Reads the routine's inputs; false when that failed, and then every
  // method after it is not computed.
  bool Inputs(const std::function<void()>& read);
  // Runs one method; true when it was computed.
  bool Method(const std::function<void()>& compute);

 private:
  ErrorTrap trap_;
  bool leaving_ = false;
};

// Writes window rows through EstimateSteps.
class EstimateRowWriter {
 public:
  EstimateRowWriter(EstimateWindow& window, std::string location)
      : window_(window), steps_(std::move(location)) {}
  bool Inputs(const std::function<void()>& read) { return steps_.Inputs(read); }
  void Row(int16_t row, const EstimateMethod& method, const std::function<EstimateTexts()>& compute);
  // A step that decides which methods are listed; true when it ran through.
  bool Step(const std::function<void()>& step) { return steps_.Method(step); }

 private:
  EstimateWindow& window_;
  EstimateSteps steps_;
};

// Appends pop-up list entries through EstimateSteps. An entry not computed
// has an empty value text (picking it stores nothing) and its label says so.
class EstimateEntryWriter {
 public:
  EstimateEntryWriter(std::vector<PopupListItem>& entries, std::string location)
      : entries_(entries), steps_(std::move(location)) {
    entries_.clear();
  }
  bool Inputs(const std::function<void()>& read) { return steps_.Inputs(read); }
  void Entry(std::string_view label, const std::function<std::string()>& valueText);
  // An entry whose input the project lacks: its label followed by "---"
  // (short enough for the list's label column) and no value, so that
  // choosing it stores nothing.
  void NoValue(std::string_view label);

 private:
  std::vector<PopupListItem>& entries_;
  EstimateSteps steps_;
};

// The label of a list entry that could not be computed.
std::string NotComputedLabel(std::string_view label);

// The units object linked to the hull; raises error 91 when it has none.
const clsMVUnits& HullUnits(const clsMVHull& hull);

}  // namespace varnel
