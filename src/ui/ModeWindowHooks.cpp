#include "ui/ModeWindowHooks.h"

namespace varnel {
namespace {

GraphState*& ProgramGraphState() {
  static GraphState* state = nullptr;
  return state;
}

}  // namespace

void SetModeWindowGraphState(GraphState* state) { ProgramGraphState() = state; }
GraphState* ModeWindowGraphState() { return ProgramGraphState(); }

}  // namespace varnel
