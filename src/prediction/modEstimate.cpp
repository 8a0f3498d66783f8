#include "prediction/modEstimate.h"

#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "model/clsMVHull.h"
#include "prediction/modEstimateRows.h"

namespace varnel {

namespace {

int32_t gEstimateDialogResult = kEstimateCancel;
double gEstimateDialogValue = 0;
bool gShowAsCoefs = false;

}  // namespace

int32_t EstimateDialogResult() { return gEstimateDialogResult; }
void LetEstimateDialogResult(int32_t result) { gEstimateDialogResult = result; }
double EstimateDialogValue() { return gEstimateDialogValue; }
void LetEstimateDialogValue(double value) { gEstimateDialogValue = value; }
bool ShowAsCoefs() { return gShowAsCoefs; }
void LetShowAsCoefs(bool show) { gShowAsCoefs = show; }

bool EstimateSteps::Inputs(const std::function<void()>& read) {
  if (leaving_) return false;
  bool done = false;
  const bool goOn = trap_.Run([&] {
    read();
    done = true;
  });
  // Inputs only partly read would give every method a wrong value.
  if (!done || !goOn) leaving_ = true;
  return done;
}

bool EstimateSteps::Method(const std::function<void()>& compute) {
  if (leaving_) return false;
  bool done = false;
  const bool goOn = trap_.Run([&] {
    compute();
    done = true;
  });
  if (!goOn) leaving_ = true;
  return done;
}

namespace {

// "  Length on WL:" as the note names it: "Length on WL".
std::string CaptionOf(std::string_view fieldName) {
  const size_t first = fieldName.find_first_not_of(' ');
  fieldName.remove_prefix(first == std::string_view::npos ? fieldName.size() : first);
  if (!fieldName.empty() && fieldName.back() == ':') fieldName.remove_suffix(1);
  return std::string(fieldName);
}

}  // namespace

std::string MissingInputsNote(const clsMVHull& hull, EstimateInputs inputs) {
  // In the order of the hull table.
  static constexpr struct {
    EstimateInput input;
    double (clsMVHull::*value)(int32_t) const;
    std::string (clsMVHull::*fieldName)() const;
  } kHullEntries[] = {
      {kInputLength, &clsMVHull::LengthWL, &clsMVHull::LengthWLFieldName},
      {kInputBeam, &clsMVHull::BeamWLMax, &clsMVHull::BeamWLMaxFieldName},
      {kInputDraft, &clsMVHull::DraftSubmergedMax, &clsMVHull::DraftSubmergedMaxFieldName},
      {kInputDisplacement, &clsMVHull::Displacement, &clsMVHull::DisplacementFieldName},
      {kInputLcb, &clsMVHull::XBuoyancyFwdTr, &clsMVHull::XBuoyancyFwdTrFieldName},
      {kInputSectionArea, &clsMVHull::AreaSectMax, &clsMVHull::AreaSectMaxFieldName},
      {kInputWaterplaneArea, &clsMVHull::AreaWaterplane, &clsMVHull::AreaWaterplaneFieldName},
  };
  std::vector<std::string> missing;
  for (const auto& entry : kHullEntries) {
    if ((inputs & entry.input) && !((hull.*entry.value)(-1) > 0))
      missing.push_back(CaptionOf((hull.*entry.fieldName)()));
  }
  // The displaced volume also takes the density of the water, an entry of
  // the condition: without it a displacement gives no volume.
  if ((inputs & kInputWaterDensity) && hull.Displacement() > 0 && !(hull.DisplacementVolume() > 0))
    missing.emplace_back("Water density");
  if (missing.empty()) return {};
  std::string note = "Not computed: missing " + missing.front();
  for (size_t i = 1; i < missing.size(); ++i) note += ", " + missing[i];
  return note + ".";
}

std::string OutsideMethodNote(const OutOfReach& reach) {
  return "Not computed: " + std::string(reach.symbol) + " " + FormatNumber(reach.value, "0.000") +
         " is outside the method.";
}

void EstimateRowWriter::Row(int16_t row, const EstimateMethod& method,
                            const std::function<EstimateTexts()>& compute) {
  const bool computed = steps_.Method([&] {
    std::string missing = MissingInputsNote(hull_, method.inputs);
    const EstimateTexts texts = missing.empty() ? compute() : EstimateTexts::NoValue(std::move(missing));
    if (texts.noValue)
      window_.SetMethodRowNotComputed(row, method.label, method.helpContextId, method.methodCheckId,
                                      texts.note);
    else
      window_.SetMethodRow(row, method.label, texts.coefText, texts.dimText, method.helpContextId,
                           method.methodCheckId);
  });
  if (!computed)
    window_.SetMethodRowNotComputed(row, method.label, method.helpContextId, method.methodCheckId);
}

void EstimateEntryWriter::Entry(std::string_view label,
                                const std::function<std::optional<std::string>()>& valueText) {
  std::optional<std::string> value;
  const bool computed = steps_.Method([&] { value = valueText(); });
  if (!computed)
    entries_.push_back({std::string(), NotComputedLabel(label)});
  else if (value)
    entries_.push_back({std::move(*value), std::string(label)});
  else
    NoValue(label);
}

void EstimateEntryWriter::NoValue(std::string_view label) {
  entries_.push_back({std::string(), std::string(label) + " ---"});
}

std::string NotComputedLabel(std::string_view label) {
  return std::string(label) + " (not computed)";
}

const clsMVUnits& HullUnits(const clsMVHull& hull) {
  if (!hull.Units()) RaiseError(kErrObjectNotSet, "clsMVHull");
  return *hull.Units();
}

}  // namespace varnel
