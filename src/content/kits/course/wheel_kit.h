#pragma once

#include "platform/scene/scene.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

/// The prize wheel's panel and the round button that opens it. It becomes the wallet's wheel.
void AddPrizeWheel(Scene& scene, shell::MoneyManager& wallet);

}  // namespace tumble::kits
