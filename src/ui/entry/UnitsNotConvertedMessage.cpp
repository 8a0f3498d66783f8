#include "ui/entry/UnitsNotConvertedMessage.h"

#include <string>

#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "ui/entry/UnitsTableRows.h"

namespace varnel {

namespace {

// A unit's label, with the power of a volume or area in the length unit ("m3").
std::string PoweredLabel(const clsMVUnits& units, const UnitConversionError& value, int32_t index) {
  std::string label = units.GetUnitLabel(value.Quantity(), index);
  if (value.Power() > 1) label += std::to_string(value.Power());
  return label;
}

// "the Power value 1E+306 hp cannot be expressed in W", labels from `from`
// and `to`; or how converting the object stopped.
std::string RefusalReason(const UnitsNotConverted& refusal, const clsMVUnits& from, const clsMVUnits& to) {
  if (const std::optional<UnitConversionError>& value = refusal.value) {
    return "the " + std::string(UnitsTableRow(UnitsTableRowOf(value->Quantity())).caption) + " value " +
           FormatGeneral(value->Value()) + " " + PoweredLabel(from, *value, value->FromIndex()) +
           " cannot be expressed in " + PoweredLabel(to, *value, value->ToIndex());
  }
  return "converting the " + std::string(refusal.object) + " stopped with run-time error " +
         std::to_string(refusal.error.Number()) + ": " + refusal.error.Description();
}

}  // namespace

void ShowUnitsNotConverted(const UnitsNotConverted& refusal, const clsMVUnits& units) {
  std::string text = "The units were not changed: ";
  if (refusal.value) text += "in the " + std::string(refusal.object) + ", ";
  text += RefusalReason(refusal, units, units) + ".\r\n\r\nNothing was converted.";
  ShowMessage("Units Change Error", text, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ShowEngineNotTaken(const UnitsNotConverted& refusal, const clsMVUnits& editorUnits,
                        const clsMVUnits& projectUnits) {
  std::string text = "The edited engine was not taken into the project: " +
                     RefusalReason(refusal, editorUnits, projectUnits);
  if (refusal.value) text += ", the project's unit";
  text += ".\r\n\r\nThe project's engine stays as it was.";
  ShowMessage("Engine data", text, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace varnel
