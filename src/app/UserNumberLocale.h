// The number separators the program takes from the user's locale at start-up.
#pragma once

#include <QLocale>

#include "core/VbFormat.h"

namespace varnel {

// The decimal and group separators of `locale`; month names stay English,
// as the program's date patterns expect.
NumberLocale UserNumberLocale(const QLocale& locale = QLocale());

}  // namespace varnel
