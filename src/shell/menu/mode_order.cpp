/*
 * Turns a comma-separated list of ids into sibling indices for the mode tiles. ApplyOrder finds
 * tiles through the map, so BuildModeMap must run before it, and again after modeItems changes.
 */
#include "shell/menu/mode_order.h"

#include <set>

#include "platform/core/text.h"
#include "services/remote_settings.h"

namespace tumble::shell {

using services::FirebaseManager;

void MainMenuModeOrderController::BuildModeMap() {
  modeMap_.clear();
  for (const auto& [id, tile] : modeItems) {
    // When two tiles share a trimmed id, emplace keeps the first.
    if (tile && !Trim(id).empty()) modeMap_.emplace(Trim(id), tile);
  }
}

void MainMenuModeOrderController::ApplyOrder() {
  const auto remote = FirebaseManager::IfReady();
  const std::string order = remote ? remote->MainMenuModeOrder() : FirebaseManager::kDefaultModeOrder;
  if (order.empty()) return Say("Order string is empty.");

  int position = 0;
  std::set<std::string, std::less<>> named;
  for (const std::string& piece : Split(order, ',')) {
    const std::string_view id = Trim(piece);
    // Unknown ids use up no position: for "A,X,B" without a tile X, A gets 0 and B gets 1.
    if (const auto found = modeMap_.find(id); found != modeMap_.end()) {
      found->second->SetSiblingIndex(position);
      named.emplace(id);
      // The position advances inside the log arguments, which are evaluated even with logging off.
      // Without this call the next tile would get the same index.
      Say(fmt::format("Set mode '{}' to sibling index {}", id, position++));
    } else if (!id.empty()) {
      Say(fmt::format("Mode id not found in scene: {}", id));
    }
  }
  for (const auto& [modeId, tile] : modeItems) {
    const std::string_view id = Trim(modeId);
    if (!tile || id.empty() || named.contains(id)) continue;
    tile->SetSiblingIndex(position);
    Say(fmt::format("Appended unspecified mode '{}' to sibling index {}", id, position++));
  }
}

void MainMenuModeOrderController::OnStart() {
  if (applyOnStart) StartRoutine(ApplyWhenReady());
}

Routine MainMenuModeOrderController::ApplyWhenReady() {
  co_await FirebaseManager::WaitUntilReady();
  BuildModeMap();
  ApplyOrder();
}

void MainMenuModeOrderController::Say(std::string_view text) const {
  if (enableDebugLogs) Log::Info("[MainMenuModeOrderController] {}", text);
}

}  // namespace tumble::shell
