// The number locale the program runs under, taken from a system locale.
#pragma once

#include "core/VbFormat.h"

class QLocale;

namespace varnel {

// The decimal and group separators of `locale` and the sizes of its digit
// groups; month names stay English, as the program's date patterns expect.
NumberLocale NumberLocaleOf(const QLocale& locale);

}  // namespace varnel
