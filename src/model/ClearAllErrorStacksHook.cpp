#include "model/ClearAllErrorStacksHook.h"

#include <utility>

namespace varnel {
namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetClearAllErrorStacksHook(std::function<void()> hook) { Hook() = std::move(hook); }

void ClearAllErrorStacks() {
  if (Hook()) Hook()();
}

}  // namespace varnel
