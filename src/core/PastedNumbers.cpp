#include "core/PastedNumbers.h"

#include <algorithm>

#include "core/VbError.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

bool IsBlankField(const std::string& field) { return field.find_first_not_of(" \t\r\n") == std::string::npos; }

// The field as a whole number of `locale`. Texts from elsewhere group with
// blanks whatever the locale groups with, so a blank (a no-break or narrow
// no-break space alike) also groups, between groups placed as the locale
// groups or in threes. A number too large for a double raises the overflow.
bool TryParsePastedField(const std::string& field, double& value, const NumberLocale& locale) {
  if (TryParseLocaleNumber(field, value, locale)) return true;
  NumberLocale blankGroups = locale;
  blankGroups.groupSeparator.assign(1, ' ');
  return TryParseLocaleNumber(field, value, blankGroups);
}

// Whether the field is a whole number of `locale`, too large or not.
bool ReadsIn(const std::string& field, const NumberLocale& locale) {
  double value = 0;
  try {
    return TryParsePastedField(field, value, locale);
  } catch (const VbError&) {
    return true;  // a number, too large for a double
  }
}

// The first field that `locale` does not read; none when it reads them all.
std::optional<size_t> FirstNotReadIn(std::span<const std::string> fields, const NumberLocale& locale) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (!IsBlankField(fields[i]) && !ReadsIn(fields[i], locale)) return i;
  return std::nullopt;
}

}  // namespace

PastedNumbers ReadPastedNumbers(std::span<const std::string> fields) {
  static const NumberLocale kPoint = NumberLocale::Invariant();
  PastedNumbers read;
  const NumberLocale* convention = nullptr;
  const std::optional<size_t> notUser = FirstNotReadIn(fields, CurrentLocale());
  const std::optional<size_t> notPoint = notUser ? FirstNotReadIn(fields, kPoint) : std::nullopt;
  if (!notUser) {
    convention = &CurrentLocale();
  } else if (!notPoint) {
    convention = &kPoint;
  } else {
    read.refusal = PastedNumbers::Refusal::MixedConventions;
    read.refusedField = *notUser;
    read.otherField = *notPoint;
    for (size_t i = 0; i < fields.size(); ++i)
      if (!IsBlankField(fields[i]) && !ReadsIn(fields[i], CurrentLocale()) && !ReadsIn(fields[i], kPoint)) {
        read.refusal = PastedNumbers::Refusal::NotANumber;
        read.refusedField = i;
        break;
      }
    return read;
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (IsBlankField(fields[i])) {
      read.values.emplace_back();
      continue;
    }
    double value = 0;
    try {
      TryParsePastedField(fields[i], value, *convention);
    } catch (const VbError&) {
      read.values.clear();
      read.refusal = PastedNumbers::Refusal::OutOfRange;
      read.refusedField = i;
      return read;
    }
    read.values.emplace_back(value == 0.0 ? 0.0 : value);  // no negative zero
  }
  return read;
}

size_t PastedLineCount(std::span<const std::vector<std::string>> block) {
  size_t count = block.size();
  while (count > 0 && std::all_of(block[count - 1].begin(), block[count - 1].end(), IsBlankField)) --count;
  return count;
}

std::string PastedFieldInUserConvention(const std::string& field, double value) {
  double local = 0;
  try {
    if (TryParseLocaleNumber(field, local) && local == value) return field;
  } catch (const VbError&) {
    // too large in the user's convention: written afresh below
  }
  return FormatGeneral(value);
}

}  // namespace varnel
