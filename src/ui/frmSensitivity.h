// The "Parameter influence" window: the influence of thirteen hull
// parameters on the bare-hull resistance at the design speed, read-only,
// with a note and the name of the prediction method. Every showing runs the
// analysis afresh on copies; the project is never changed.
#pragma once

class QWidget;

namespace varnel {

struct ProjectSet;

// Runs the analysis and shows the window modally (through the modal runner).
void ShowSensitivityWindow(ProjectSet& set, QWidget* parent = nullptr);

}  // namespace varnel
