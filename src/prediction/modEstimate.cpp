#include "prediction/modEstimate.h"

#include "core/VbError.h"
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

void EstimateRowWriter::Row(int16_t row, const EstimateMethod& method,
                            const std::function<EstimateTexts()>& compute) {
  const bool computed = steps_.Method([&] {
    const EstimateTexts texts = compute();
    window_.SetMethodRow(row, method.label, texts.coefText, texts.dimText, method.helpContextId,
                         method.methodCheckId);
  });
  if (!computed)
    window_.SetMethodRowNotComputed(row, method.label, method.helpContextId, method.methodCheckId);
}

void EstimateEntryWriter::Entry(std::string_view label,
                                const std::function<std::string()>& valueText) {
  std::string value;
  const bool computed = steps_.Method([&] { value = valueText(); });
  if (computed)
    entries_.push_back({std::move(value), std::string(label)});
  else
    entries_.push_back({std::string(), NotComputedLabel(label)});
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
