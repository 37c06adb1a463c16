#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class AudioSource;
class Label;
class MeshRenderer;
}  // namespace tumble

namespace tumble::course_modes {

class LavaModule;

/// The one clock of a level's flooding zones: wait, warn, flood, drain, again. It shows the countdown and the
/// difficulty for the zone nearest the player, switches far zones off, and swaps the music inside a zone.
class LavaManager : public Component {
 public:
  enum class LavaPhase { Wait, PreviewRise, PreviewHold, LavaUpHold, LavaDescent };
  enum class LavaDifficulty { Easy, Medium, Hard };

  Ref<Object> player;  ///< Without it, the object tagged "Player".
  std::vector<Ref<LavaModule>> lavaModules;
  Ref<Object> previewCountdownUI;  ///< Shown while the warning lasts.
  Ref<Label> previewCountdownText;
  Ref<Object> lavaUI;  ///< Shown while the zone is flooded.
  Ref<Object> lavaPhaseObjectEasy;
  Ref<Object> lavaPhaseObjectMedium;
  Ref<Object> lavaPhaseObjectHard;
  LavaDifficulty currentDifficulty = LavaDifficulty::Medium;  ///< Drawn again each cycle.
  float lavaHeightPercentEasy = 0.5f;                         ///< Of a zone's heights, 0..1.
  float lavaHeightPercentMedium = 0.7f;
  float lavaHeightPercentHard = 1;
  float waitTimeMin = 8;  ///< Seconds between floods.
  float waitTimeMax = 16;
  float previewMoveTime = 5;  ///< Seconds the warning takes to rise,
  float previewHoldTime = 5;  ///< and stands before the lava comes.
  float lavaHoldTime = 12;    ///< Seconds the lava stands high,
  float lavaMoveTime = 5;     ///< and takes to drain.
  bool enableDistanceOptimization = true;
  float activationDistance = 30;    ///< Metres across the ground. Zones nearer run,
  float deactivationDistance = 35;  ///< farther ones stop; in between they keep what they were doing.
  Ref<AudioSource> defaultBackgroundMusic;
  Ref<AudioSource> lavaZoneMusic;  ///< Made to loop.

  void PlayerEnteredLavaZone();
  void PlayerExitedLavaZone();
  void SetPlayer(Ref<Object> target) { player = std::move(target); }
  /// Takes every module of the scene again.
  void RefreshModules();

  float GetWaitTime() const { return waitTime_; }
  float GetPreviewMoveTime() const { return previewMoveTime; }
  float GetPreviewHoldTime() const { return previewHoldTime; }
  float GetLavaHoldTime() const { return lavaHoldTime; }
  float GetLavaMoveTime() const { return lavaMoveTime; }
  LavaPhase GetCurrentPhase() const { return phase_; }
  float GetPhaseStartTime() const { return phaseStart_; }
  float GetPhaseDuration() const { return phaseDuration_; }
  int GetCycleIndex() const { return cycleIndex_; }
  float GetLavaHeightMultiplier() const;
  /// The zone whose countdown and banner are shown; empty only without modules.
  Ref<LavaModule> PlayerModule() const { return playerModule_; }
  int PlayerZoneCount() const { return zonesEntered_; }

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine Timeline();
  Wait Enter(LavaPhase phase, float duration);
  void SwitchByDistance();
  void ShowInterface();
  void ShowCountdown(const LavaModule& module);
  void ShowLava();
  void HideAll();
  Ref<Object> Banner(LavaDifficulty difficulty) const;

  LavaPhase phase_ = LavaPhase::Wait;
  float phaseStart_ = 0;
  float phaseDuration_ = 0;
  int cycleIndex_ = 0;
  float waitTime_ = 0;
  Ref<LavaModule> playerModule_;
  int zonesEntered_ = 0;
  bool previewShown_ = false;
  bool lavaShown_ = false;
  int lastCountdown_ = -1;
  std::optional<LavaDifficulty> lastDifficulty_;
};

/// One flooding zone: a warning surface that rises to show how high the lava will come, then the lava itself. It
/// follows the scene's manager, or without one runs its own, eased cycle. What the lava does to a player is up to what
/// stands on the surface.
class LavaModule : public Component {
 public:
  Ref<Object> preview;  ///< Both rise along their own up axis.
  Ref<Object> lava;
  Ref<LavaManager> lavaManager;  ///< Without it, the scene's.
  float previewHeight = 1;       ///< Metres of rise.
  float lavaHeight = 1;
  float previewMoveTime = 5;  ///< Seconds; these four are used only without a manager.
  float previewHoldTime = 5;
  float lavaMoveTime = 5;
  float previewSpeedMultiplier = 1;
  float lavaSpeedMultiplier = 1;
  int everyXCycles = 3;       ///< The bonus cycle's period; 0 or less, never.
  float bonusHeightK = 0.5f;  ///< Metres added to both heights in a bonus cycle.

  bool debugIsPreviewPhase = false;
  bool debugIsLavaPhase = false;

  /// Off hides both surfaces and leaves the clock alone.
  void SetActiveLogic(bool active);
  bool IsActiveLogic() const { return active_; }
  bool IsBonusCycle();
  float CurrentPreviewHeight();
  float CurrentLavaHeight();
  bool IsPreviewPhase() const { return debugIsPreviewPhase; }
  bool IsLavaPhase() const { return debugIsLavaPhase; }
  float PreviewCountdownSeconds() const { return previewSecondsLeft_; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void FollowManager();
  Routine OwnCycle();
  int CycleIndex() const;
  void ShowPreview(bool shown);
  void Place(const Ref<Object>& surface, Vec3 start, float offset);

  Vec3 previewStart_;
  Vec3 lavaStart_;
  Ref<MeshRenderer> previewRenderer_;
  bool lookedForManager_ = false;
  int ownCycleIndex_ = 0;
  bool active_ = true;
  std::optional<LavaManager::LavaPhase> syncedPhase_;
  std::optional<std::pair<int, bool>> bonus_;  ///< The decision, with the cycle it was taken for.
  float previewSecondsLeft_ = 0;
  float ownPreviewTotal_ = 0;
  float ownPreviewStart_ = 0;
};

/// On a zone's volume: tells the manager when the player comes in and goes out, for the music.
class LavaZoneTrigger : public Component {
 public:
  Ref<LavaManager> lavaManager;  ///< Without it, the scene's.
  std::string playerTag = "Player";

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace tumble::course_modes
