#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/text.h"

namespace tumble::playtest {

/// A command line, taken from left to right. What is missing or malformed throws.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string Word() {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
  }
  /// All that is left, blanks included, without the quotes that may surround it.
  std::string Rest() {
    const std::string_view rest = std::exchange(rest_, {});
    const bool quoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
  }
  float Number() {
    const std::string word = Word();
    if (const auto number = ParseFloat(word)) return *number;
    throw std::invalid_argument("not a number: " + word);
  }
  int Integer() {
    const std::string word = Word();
    if (const auto number = ParseInteger(word); number && std::in_range<int>(*number)) return static_cast<int>(*number);
    throw std::invalid_argument("not an integer: " + word);
  }
  float Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    return seconds;
  }
  /// Which of the choices the next word is.
  size_t OneOf(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) throw std::invalid_argument("unexpected word: " + word);
    return found - choices.begin();
  }

 private:
  std::string_view rest_;
};

}  // namespace tumble::playtest
