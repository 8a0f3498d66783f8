#include "model/clsMVAppendage.h"

#include "core/UserMessages.h"
#include "core/VbError.h"

namespace varnel {

namespace {

std::weak_ptr<clsMVITTC78Expansion>& ProjectExpansionSlot() {
  static std::weak_ptr<clsMVITTC78Expansion> slot;
  return slot;
}

// Two middle dots, character 183 of the Windows code page.
constexpr const char* kTCRatioRangeText =
    "Entry is outside of valid range [0.0\xC2\xB7\xC2\xB7"
    "0.3]";

}  // namespace

// ---- The open project's expansion settings ----

void clsMVAppendage::SetProjectITTC78Expansion(std::weak_ptr<clsMVITTC78Expansion> expansion) {
  ProjectExpansionSlot() = std::move(expansion);
}

clsMVITTC78Expansion& clsMVAppendage::ProjectITTC78Expansion() {
  const std::shared_ptr<clsMVITTC78Expansion> expansion = ProjectExpansionSlot().lock();
  if (!expansion) RaiseError(kErrObjectNotSet, "gITTC78Expansion");
  return *expansion;
}

int32_t clsMVAppendage::RudderLocation() const { return ProjectITTC78Expansion().RudderLocation(); }

void clsMVAppendage::LetRudderLocation(int32_t intValue) {
  ProjectITTC78Expansion().LetRudderLocation(intValue);
}

std::string clsMVAppendage::RudderLocationLabel(int32_t intIndex) const {
  return ProjectITTC78Expansion().RudderLocationLabel(intIndex);
}

// ---- Thickness-chord ratios ----

void clsMVAppendage::LetTCRatio(const Number& item, double dblValue) {
  const bool firstEntry = this->*item.field == 0;
  if (firstEntry && !(dblValue >= 0 && dblValue <= 0.3)) {
    ShowWarningMessage(WarningKind::DataError, "Data entry error", kTCRatioRangeText);
  }
  this->*item.field = dblValue;
}

// ---- Forwarded to the linked hull ----

clsMVHull& clsMVAppendage::LinkedHull() const {
  if (!hull_) RaiseError(kErrObjectNotSet, "MyHull");
  return *hull_;
}

int16_t clsMVAppendage::PropulsorCountPerHull() const {
  const int16_t count = LinkedHull().PropulsorCountPerHull();
  if (count < 1) LetErrors("Appendage shaft count");
  return count;
}

void clsMVAppendage::LetPropulsorCountPerHull(int16_t intValue) {
  LinkedHull().LetPropulsorCountPerHull(intValue);
}

std::string clsMVAppendage::PropulsorCountPerHullFormatted() const {
  return FormatValue(PropulsorCountPerHull(), Dim::None, "0");
}

// An angle outside the hull's range is recorded here as on the propulsion
// object: the appendage drag reads the angle through this object.
double clsMVAppendage::AngleShaftDeg() const {
  const clsMVHull& hull = LinkedHull();
  const std::string rangeError = hull.AngleShaftDegRangeError();
  if (!rangeError.empty()) LetErrors(rangeError);
  return hull.AngleShaftDeg();
}

void clsMVAppendage::LetAngleShaftDeg(double dblValue) { LinkedHull().LetAngleShaftDeg(dblValue); }

std::string clsMVAppendage::AngleShaftDegFieldName() const {
  return LinkedHull().AngleShaftDegFieldName();
}

double clsMVAppendage::PropellerDiameterMax(int32_t intUnitIndex) const {
  return LinkedHull().PropellerDiameterMax(intUnitIndex);
}

void clsMVAppendage::LetPropellerDiameterMax(double dblValue, int32_t intUnitIndex) {
  LinkedHull().LetPropellerDiameterMax(dblValue, intUnitIndex);
}

}  // namespace varnel
