#pragma once

#include <nlohmann/json.hpp>

#include "support/driver.h"
#include "words.h"

namespace tumble::playtest {

/// Carries out the driver's commands, one a line.
class Console {
 public:
  using Json = nlohmann::ordered_json;

  explicit Console(support::DriverOptions options) : monkeySeed_(options.seed), game_(std::move(options)) {}

  /// The answer, as one line of JSON.
  std::string Run(std::string_view line);
  /// Quits the game. True when every command succeeded and no fault was counted.
  bool Finish();

 private:
  Json Set(Words& words);
  Json Get(Words& words);
  Json LoadScene(Words& words);
  Json Wait(Words& words);
  Json Tap(Words& words);
  Json Touch(Words& words);
  Json PressKey(Words& words);
  Json Stick(Words& words);
  Json Place(Words& words);
  Json Autoplay(Words& words);
  Json Monkey(Words& words);
  Json Home(Words& words);
  Json Background(Words& words);
  Json State(Words& words);
  Json Texts(Words& words);
  Json Buttons(Words& words);
  Json Objects(Words& words);
  Json LogLines(Words& words);
  Json Events(Words& words);
  Json Push(Words& words);
  Json Calls(Words& words);
  Json Shot(Words& words);
  Json Aids(Words& words);
  Json Bench(Words& words);

  uint64_t monkeySeed_;
  support::Driver game_;
  size_t linesTold_ = 0;
  size_t eventsTold_ = 0;
  size_t callsTold_ = 0;
  bool failed_ = false;
};

}  // namespace tumble::playtest
