// How the estimate routines write their rows: each method runs as its own
// step under the critical error handler, so a fault in one method leaves it
// listed by name as not computed and the others as computed. When the
// handler says leave, or the inputs could not be read, every later method is
// listed as not computed.
//
// A method whose formula takes a hull entry that is missing (not above 0),
// or whose formula cannot take the hull's values, gives no value either: its
// row is listed as not computed with a note that says why, and a list entry
// is offered without a value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ErrorTrap.h"
#include "platform/modMVControlsPopupList.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMVHullEstimatesFormulas.h"

namespace varnel {

class clsMVHull;
class clsMVUnits;

// The hull entries an estimate is formed from, one bit each; a coefficient
// stands for the entries it is formed from. Entries that are 0 by design
// (transom, bulb, stern shape) are no inputs in this sense.
using EstimateInputs = uint32_t;
enum EstimateInput : EstimateInputs {
  kInputLength = 1u << 0,
  kInputBeam = 1u << 1,
  kInputDraft = 1u << 2,
  kInputDisplacement = 1u << 3,
  kInputWaterDensity = 1u << 4,
  kInputLcb = 1u << 5,
  kInputSectionArea = 1u << 6,
  kInputWaterplaneArea = 1u << 7,
};
constexpr EstimateInputs kInputVolume = kInputDisplacement | kInputWaterDensity;
constexpr EstimateInputs kInputCb = kInputLength | kInputBeam | kInputDraft | kInputVolume;
constexpr EstimateInputs kInputCp = kInputLength | kInputVolume | kInputSectionArea;
constexpr EstimateInputs kInputCx = kInputSectionArea | kInputBeam | kInputDraft;
constexpr EstimateInputs kInputCw = kInputWaterplaneArea | kInputLength | kInputBeam;
constexpr EstimateInputs kInputLcbRatio = kInputLcb | kInputLength;
// L/B, B/T and L/T; the slenderness L/VOL^(1/3).
constexpr EstimateInputs kInputRatios = kInputLength | kInputBeam | kInputDraft;
constexpr EstimateInputs kInputSlenderness = kInputLength | kInputVolume;

// "Not computed: missing Length on WL, Displacement.": the inputs that are
// not above 0, by their captions in the hull table; "" when all are there.
std::string MissingInputsNote(const clsMVHull& hull, EstimateInputs inputs);
// "Not computed: Cp 0.240 is outside the method."
std::string OutsideMethodNote(const OutOfReach& reach);

struct EstimateMethod {
  std::string_view label;
  int32_t helpContextId = -1;
  int32_t methodCheckId = -1;
  EstimateInputs inputs = 0;
};

// The two texts of a computed row; an empty dimensional text for a value
// with one form only. A method that gives no value for this hull has a note
// instead, which says why (empty: that it could not be computed).
struct EstimateTexts {
  std::string coefText;
  std::string dimText;
  bool noValue = false;
  std::string note;

  static EstimateTexts Value(std::string coefText, std::string dimText = {}) {
    return {std::move(coefText), std::move(dimText), false, {}};
  }
  static EstimateTexts NoValue(std::string note) { return {{}, {}, true, std::move(note)}; }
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
  // The hull is the one whose entries the methods' inputs name.
  EstimateRowWriter(EstimateWindow& window, const clsMVHull& hull, std::string location)
      : window_(window), hull_(hull), steps_(std::move(location)) {}
  bool Inputs(const std::function<void()>& read) { return steps_.Inputs(read); }
  // Computes the method when its inputs are there.
  void Row(int16_t row, const EstimateMethod& method, const std::function<EstimateTexts()>& compute);
  // A step that decides which methods are listed; true when it ran through.
  bool Step(const std::function<void()>& step) { return steps_.Method(step); }

 private:
  EstimateWindow& window_;
  const clsMVHull& hull_;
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
  // An entry with the value text computed, or without a value when the
  // computation gives none.
  void Entry(std::string_view label, const std::function<std::optional<std::string>()>& valueText);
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
