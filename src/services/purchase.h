#pragma once

#include <functional>

#include "platform/sdk/outside.h"

namespace tumble::services {

/// Offers a product of the store. `grant` runs only when it is bought, and while `granter` still exists.
inline void Purchase(const std::string& productId, const Referent& granter, std::function<void()> grant) {
  sdk::Outside::Get().appStore().Purchase(productId, WhileAlive(granter, [grant](bool bought) {
                                            if (bought) grant();
                                          }));
}

}  // namespace tumble::services
