#pragma once

#include <span>

#include "platform/core/color.h"
#include "platform/scene/scene.h"
#include "shell/wallet/money_manager.h"

namespace tumble {
class Rect;
}
namespace tumble::shell {
class PrizeWheel;
}

namespace tumble::kits {

/// How one sector of a wheel shows its prize.
struct WheelSector {
  Color color;
  const char* emoji;
  std::string caption;
};

/// A wheel's disc with its pointer and hub on the left of `body`, and its free, paid and ad spins on the right.
void AddWheelFace(Rect& body, shell::PrizeWheel& wheel, std::span<const WheelSector> sectors, shell::Wallet& wallet);

/// The prize wheel's panel and the round button that opens it. It becomes the wallet's wheel.
void AddPrizeWheel(Scene& scene, shell::MoneyManager& wallet);

}  // namespace tumble::kits
