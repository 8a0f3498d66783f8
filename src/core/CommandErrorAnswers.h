// The answers the user gave to error windows during one command. The program
// opens one for each event it delivers (a click, a key, a timer): within it
// the handler does not ask again about an error it was answered for at the
// same place, and gives the first answer instead. Scopes nest (a modal
// window's events run inside the command that opened it); the innermost
// one keeps the answers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/VbError.h"

namespace varnel {

class CommandErrorAnswers {
 public:
  CommandErrorAnswers();
  ~CommandErrorAnswers();
  CommandErrorAnswers(const CommandErrorAnswers&) = delete;
  CommandErrorAnswers& operator=(const CommandErrorAnswers&) = delete;

  // The innermost scope open; nullptr outside every command.
  static CommandErrorAnswers* Innermost();

  // The answer given to this error at this place, if one was kept.
  std::optional<int16_t> AnswerOf(const std::string& location, const VbError& error) const;
  void Keep(const std::string& location, const VbError& error, int16_t answer);

 private:
  using Key = std::tuple<std::string, int32_t, std::string>;
  static Key KeyOf(const std::string& location, const VbError& error);

  std::map<Key, int16_t> answers_;
  CommandErrorAnswers* outer_;
};

}  // namespace varnel
