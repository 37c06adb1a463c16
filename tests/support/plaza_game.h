#pragma once

#include "shell/wallet/money_manager.h"
#include "support/park_game.h"

namespace tumble::support {

/// A player who has just come to the plaza of a course with that many coins.
class PlazaGame : public ParkGame {
 public:
  explicit PlazaGame(int coins = 0) {
    Preferences::SetInt("Bucks", coins);
    Enter();
  }

  void Enter() {
    TapWhenThere("Hell");
    Wait(0.5f);
  }
  void WatchAd(std::string_view button) {
    TapWhenThere(button);
    TapWhenThere("Collect");
  }
  static shell::MoneyManager& wallet() { return The<shell::MoneyManager>(); }
};

}  // namespace tumble::support
