#include "ui/UnitsNotConvertedMessage.h"

#include <string>

#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "ui/UnitsEditor.h"

namespace varnel {

namespace {

// A unit's label, with the power of a volume or area in the length unit ("m3").
std::string PoweredLabel(const clsMVUnits& units, const UnitConversionError& value, int32_t index) {
  std::string label = units.GetUnitLabel(value.Quantity(), index);
  if (value.Power() > 1) label += std::to_string(value.Power());
  return label;
}

// Why the units stayed as they were, naming the value that could not be converted.
std::string UnitsNotConvertedText(const UnitsNotConverted& refusal, const clsMVUnits& units) {
  std::string text = "The units were not changed: ";
  if (const std::optional<UnitConversionError>& value = refusal.value) {
    text += "in the " + std::string(refusal.object) + ", the " +
            UnitsTableRow(UnitsTableRowOf(value->Quantity())).caption + " value " +
            FormatGeneral(value->Value()) + " " + PoweredLabel(units, *value, value->FromIndex()) +
            " cannot be expressed in " + PoweredLabel(units, *value, value->ToIndex()) + ".";
  } else {
    text += "converting the " + std::string(refusal.object) + " stopped with run-time error " +
            std::to_string(refusal.error.Number()) + ": " + refusal.error.Description() + ".";
  }
  return text + "\r\n\r\nNothing was converted.";
}

}  // namespace

void ShowUnitsNotConverted(const UnitsNotConverted& refusal, const clsMVUnits& units) {
  ShowMessage("Units Change Error", UnitsNotConvertedText(refusal, units), MessageButtons::Ok,
              MessageIcon::Exclamation);
}

}  // namespace varnel
