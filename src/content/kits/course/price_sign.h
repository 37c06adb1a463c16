#pragma once

#include "content/art/ui_theme.h"
#include "shell/wallet/money_manager.h"

namespace tumble::kits {

struct ForSale {
  const char* shopType;  ///< What the wallet calls it.
  const char* title;
  const char* pitch;
};

/// A price over `site`, and an offer for whoever stands before it, on its -z side. Hiding `site` ends both.
void AddPriceSign(Object& site, Rect& hud, shell::MoneyManager& wallet, const ForSale& goods);

}  // namespace tumble::kits
