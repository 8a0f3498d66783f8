// Message boxes that show their whole text on the screen. A box sizes itself
// to its whole text, so a long list (a file's every faulty key) would push
// its buttons below the screen's edge: such a text scrolls inside the box
// instead, the title, icon and buttons staying as they are and in sight.
// And a box's own label cuts a word wider than the box (a long path) at
// its edge: the text is shown wrapped there too (MessageBoxText).
#pragma once

class QMessageBox;

namespace varnel {

// Shows the box's text as a MessageBoxText in its label's place and sizes
// the box to it; when the box is taller than the screen's available height
// leaves room for (the window frame counted), the text goes into a scrolled
// area that leaves that room, and the box is kept on the screen. For a
// shown box, after it has sized itself to its label.
void FitMessageBoxToScreen(QMessageBox& box);

// Undoes FitMessageBoxToScreen: the box's own label back in its place, for
// the box to size itself anew (shown again, or its style or font changed).
void UnfitMessageBox(QMessageBox& box);

}  // namespace varnel
