// Private helpers shared by the source files of DataGrid.
#pragma once

#include <algorithm>

#include "platform/DataGrid.h"

namespace varnel {

// Calls every handler added, in order. A handler removed by an earlier one
// is not called. While handlers run, a box one of them shows borrows the
// focus (see UserLostFocus).
template <class F>
void DataGrid::Raise(F&& f) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  } running(handlerDepth_);
  const std::vector<DataGridEvents*> snapshot = events_;
  for (DataGridEvents* events : snapshot)
    if (std::find(events_.begin(), events_.end(), events) != events_.end()) f(*events);
}

template <class F>
void DataGrid::Notify(F&& f) {
  const std::vector<DataGridObserver*> snapshot = observers_;
  for (DataGridObserver* observer : snapshot)
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) f(*observer);
}

// Marks a user action; key strokes posted during it are handled when the
// outermost action finishes.
class DataGrid::ActionScope {
 public:
  explicit ActionScope(DataGrid& grid) : grid_(grid) { ++grid_.actionDepth_; }
  ~ActionScope() {
    if (!finished_) --grid_.actionDepth_;
  }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

  void Finish() {
    finished_ = true;
    if (--grid_.actionDepth_ == 0) grid_.DrainPostedKeys();
  }

 private:
  DataGrid& grid_;
  bool finished_ = false;
};

}  // namespace varnel
