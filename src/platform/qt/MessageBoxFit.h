// Message boxes no taller than the screen: a box sizes itself to its whole
// text, so a long list (a file's every faulty key) would push its buttons
// below the screen's edge. Such a text scrolls inside the box instead; the
// title, icon and buttons stay as they are and in sight.
#pragma once

class QMessageBox;

namespace varnel {

// Puts the box's text into a scrolled area as high as the screen's
// available height leaves room for (the window frame counted), when the
// box is taller than that, and moves the box onto the screen; a box that
// fits is left as it is. For a shown box, after it has sized itself.
void FitMessageBoxToScreen(QMessageBox& box);

}  // namespace varnel
