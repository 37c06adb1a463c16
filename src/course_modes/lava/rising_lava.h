#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble::course_modes {

/// Lava that climbs steadily from one height to another, swallowing the bots it reaches until it starts again.
class LavaController : public Component {
 public:
  Ref<Object> startPoint;   ///< Its height is where the lava starts. Without both points the lava stays put.
  Ref<Object> finishPoint;  ///< Its height is where the lava stops.
  float travelTime = 10;    ///< Seconds from the start height to the finish.
  Ref<Object> lavaObject;   ///< The surface that moves; without it, this object.
  Ref<Object> textObject;   ///< Optional warning shown while the lava rises.
  bool autoStart = false;
  std::string botTag = "Bot";
  bool enableBotCollision = true;

  float currentTime = 0;  ///< Seconds since the rise began.
  bool isActive = false;  ///< Rising.
  Vec3 startPosition;
  Vec3 finishPosition;
  std::vector<Ref<Object>> disabledBots;  ///< Swallowed, in order of contact.

  void StartLava();
  /// Freezes the surface where it is.
  void StopLava();
  /// From the start height again, with every swallowed bot back.
  void RestartLava();
  void HandleBotCollision(Ref<Object> bot);
  void RestoreDisabledBots();
  void ClearDisabledBotsList() { disabledBots.clear(); }
  int GetDisabledBotsCount() const { return static_cast<int>(disabledBots.size()); }
  bool IsActive() const { return isActive; }

 private:
  void OnStart() override;
  void OnFrame() override;

  bool HasPoints() const { return startPoint && finishPoint; }
  void TakePoints();
  void SetHeight(float height);
  void ShowText(bool shown);

  Ref<Object> moved_;
};

/// On the lava's trigger volume: hands the bots that touch it to the controller.
class LavaTriggerHandler : public Component {
 public:
  Ref<LavaController> lavaController;  ///< Without it, the scene's first.
  std::string botTag = "Bot";
  bool enableCollision = true;

  void SetLavaController(Ref<LavaController> controller) { lavaController = std::move(controller); }
  void SetCollisionEnabled(bool enabled) { enableCollision = enabled; }

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::course_modes
