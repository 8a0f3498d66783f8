#include "ui/ModeWindowHooks.h"

#include <utility>

namespace varnel {
namespace {

ModeWindowHooks& Hooks() {
  static ModeWindowHooks hooks;
  return hooks;
}

GraphState*& ProgramGraphState() {
  static GraphState* state = nullptr;
  return state;
}

}  // namespace

void SetModeWindowHooks(ModeWindowHooks hooks) { Hooks() = std::move(hooks); }
const ModeWindowHooks& CurrentModeWindowHooks() { return Hooks(); }

void SetModeWindowGraphState(GraphState* state) { ProgramGraphState() = state; }
GraphState* ModeWindowGraphState() { return ProgramGraphState(); }

}  // namespace varnel
