#pragma once

#include <array>

#include "platform/scene/object.h"

namespace tumble::shell {

class MoneyManager;
class SkinsManager;

/// Holds the local time at which the menu last started.
inline constexpr const char* kLastLoginKey = "LastLogin";

struct DailyGift {
  enum class Kind { Accessory, Coins, Skin };

  Kind kind;
  int value;  ///< Its number, or the amount.
};

inline constexpr std::array<DailyGift, 7> kDailyGifts{{{DailyGift::Kind::Accessory, 34},
                                                       {DailyGift::Kind::Coins, 500},
                                                       {DailyGift::Kind::Accessory, 0},
                                                       {DailyGift::Kind::Coins, 2'500},
                                                       {DailyGift::Kind::Accessory, 42},
                                                       {DailyGift::Kind::Coins, 5'000},
                                                       {DailyGift::Kind::Skin, 2}}};

/// Seven gifts, claimed in order and once for good. The next is offered when the menu starts one to seven whole days
/// after it last did. It sits on its panel, which is authored active, and hides that when today is no such day.
class DailyRewards : public Component {
 public:
  /// Both are authored hidden.
  struct Card {
    Ref<Object> claimButton;
    Ref<Object> receivedMark;
  };

  std::array<Card, kDailyGifts.size()> cards;  ///< Day 1 first.
  Ref<MoneyManager> moneyManager;
  Ref<SkinsManager> skinsManager;

  /// Claims a day, counted from 1, unless it has been claimed.
  void Get(int day);

  void CheckLoginDays();
  /// Shows the marks of the days claimed, and the button of the next if it is due.
  void Check();
  void SaveCurrentLogin();

 private:
  void OnStart() override;

  void Grant(const DailyGift& gift);

  bool can_ = false;  ///< Today is a day to claim.
};

}  // namespace tumble::shell
