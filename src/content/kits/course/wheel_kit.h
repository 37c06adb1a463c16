#pragma once

#include "platform/ui/rect.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

/// The prize wheel's panel and the round button that opens it. It becomes the wallet's wheel.
void AddPrizeWheel(Rect& hud, shell::MoneyManager& wallet);

}  // namespace tumble::kits
