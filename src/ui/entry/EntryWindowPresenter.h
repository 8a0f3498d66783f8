// How the entry tables show their modal windows: the program's presenter
// shows the Qt window through the modal runner; tests install one that plays
// the user. Without a presenter a window is not shown and counts as cancelled.
#pragma once

namespace varnel {

class EstimateWindow;
class VerticalReferenceWindow;
class AngleReferenceWindow;

class IEntryWindowPresenter {
 public:
  virtual ~IEntryWindowPresenter() = default;
  // Each shows a loaded, filled window modally and returns when it has closed.
  virtual void ShowEstimate(EstimateWindow& window) = 0;
  virtual void ShowVerticalReference(VerticalReferenceWindow& window) = 0;
  virtual void ShowAngleReference(AngleReferenceWindow& window) = 0;
};

// Installs the presenter (not owned; nullptr: none).
void SetEntryWindowPresenter(IEntryWindowPresenter* presenter);
IEntryWindowPresenter* EntryWindowPresenter();

}  // namespace varnel
