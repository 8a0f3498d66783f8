// The picture of the toolbar's print command: a printer with a sheet in its
// paper feed and one coming out. The style's standard pictures have none.
#pragma once

#include <QIcon>

namespace varnel {

QIcon PrinterIcon();

}  // namespace varnel
