// Reading the fields of a pasted text as numbers. A paste comes from
// another program as often as from this one, so its fields are read in one
// convention for all of them: the user's, when every field is a whole
// number there, else the "." convention (decimal point, "," grouping) when
// every field is one there. In either, a blank (a no-break or narrow
// no-break space alike) may group digits placed as the convention groups or
// in threes, as texts from elsewhere group. A field is never read as its
// leading number.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnel {

struct PastedNumbers {
  enum class Refusal { None, NotANumber, OutOfRange, MixedConventions };
  // One per field; none for an empty (or blank) field. Empty when refused.
  std::vector<std::optional<double>> values;
  Refusal refusal = Refusal::None;
  // The field the refusal names: the first that reads in neither
  // convention, the first too large for a double, or for mixed conventions
  // the first that the user's convention does not read...
  size_t refusedField = 0;
  // ...and the first that the "." convention does not read.
  size_t otherField = 0;
};

// The fields read in the user's locale or else in the "." convention.
PastedNumbers ReadPastedNumbers(std::span<const std::string> fields);

// The lines of a pasted block (lines of fields) that ask for a row each:
// all but the empty (or blank) lines at its end, which a copy often ends with.
size_t PastedLineCount(std::span<const std::vector<std::string>> block);

// The field as the user's locale writes it: unchanged when it reads whole
// there, else the value of the "." convention in the locale's general form.
// For a field already read by ReadPastedNumbers, with its value.
std::string PastedFieldInUserConvention(const std::string& field, double value);

}  // namespace varnel
