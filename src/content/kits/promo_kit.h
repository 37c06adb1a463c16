#pragma once

#include "content/art/ui_theme.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

/// The six store offers that take turns in one spot, which is at least 660 by 140.
void AddPromoBanners(Object& screen, const Spot& spot, shell::MoneyManager& wallet);

}  // namespace tumble::kits
