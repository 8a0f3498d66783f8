// A press of the mouse that would take the focus from a grid's open cell
// edit to another widget of the same window (another table, a button, a
// box to type in) ends the edit first. When the grid refuses the text, the
// editor stays open on it, selected, and the press is not delivered: the
// focus stays, and the click neither moves another table's current cell
// nor presses a button. The grid's own clicks are the grid's (a click on
// another of its cells is refused there the same way).
#pragma once

class QEvent;
class QObject;

namespace varnel {

// False when the press is to be dropped; true for any other event.
bool PressMayLeaveOpenEdit(QObject* receiver, QEvent* event);

}  // namespace varnel
