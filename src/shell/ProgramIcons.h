// The program's own pictures for toolbar buttons, menu items and the task
// tables, drawn once per key: a small rounded tile in the command's colour
// with a short sign.
#pragma once

#include <QIcon>
#include <QList>

#include <string_view>

namespace varnel {

// The picture of an image key of the toolbars' image lists ("Calculate",
// "NeedCalculate", "EditHull", ...); an empty icon for an unknown key.
QIcon ProgramIcon(std::string_view key);

// The menu icon with that index of the main window's menu-icon list; an
// empty icon for an index without one.
QIcon MenuIcon(int index);

// The task table's images in index order: 1 done, 2 to do, 3 blank.
QList<QIcon> TaskListImages();

}  // namespace varnel
