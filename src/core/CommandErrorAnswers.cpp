#include "core/CommandErrorAnswers.h"

namespace varnel {
namespace {

// Commands run on the thread of the windows only.
thread_local CommandErrorAnswers* innermost = nullptr;

}  // namespace

CommandErrorAnswers::CommandErrorAnswers() : outer_(innermost) { innermost = this; }

CommandErrorAnswers::~CommandErrorAnswers() { innermost = outer_; }

CommandErrorAnswers* CommandErrorAnswers::Innermost() { return innermost; }

CommandErrorAnswers::Key CommandErrorAnswers::KeyOf(const std::string& location, const VbError& error) {
  return {location, error.Number(), error.Description()};
}

std::optional<int16_t> CommandErrorAnswers::AnswerOf(const std::string& location, const VbError& error) const {
  const auto found = answers_.find(KeyOf(location, error));
  if (found == answers_.end()) return std::nullopt;
  return found->second;
}

void CommandErrorAnswers::Keep(const std::string& location, const VbError& error, int16_t answer) {
  answers_.emplace(KeyOf(location, error), answer);
}

}  // namespace varnel
