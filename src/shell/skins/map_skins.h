#pragma once

#include <map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class Button;
}

namespace tumble::shell {

class AccessoriesSkin;
class Animation_Manager;
class SoundManager;

/// Holds the number of the skin in use.
inline constexpr const char* kLastSkinKey = "lastSkin";

/// Dresses the player of a level in the skin and accessories chosen in the menu.
class MapSkinManager : public Component {
 public:
  Ref<Object> SkinsParent;                   ///< Its only children are the skins, in shop order.
  Ref<Animation_Manager> animation_Manager;  ///< Optional.
  std::map<int, Ref<Button>> storeButtons;   ///< By skin, for the three that the store sells: each starts a purchase.
  Event<> dressed;                           ///< A skin has been put on, for whoever animates it.

  /// Collects the skins and dresses the player, a frame later.
  void BeginGame();
  /// A saved skin that is not owned gives way to the lowest that is.
  void ApplyLastSkinAndAccessories();
  /// Puts on a skin that is owned, and offers one that the store sells.
  void PurchaseAndApply(int skinIndex);

 private:
  void OnStart() override { BeginGame(); }

  Routine BeginGameSafe();
  Routine DressWhenReady();
  int ChosenSkin() const;

  std::vector<Ref<Object>> skins_;
  Ref<AccessoriesSkin> accessories_;  ///< Of the skin that shows.
};

/// A pad that puts a skin on the player, or offers it.
class BuySkinTrigger : public Component {
 public:
  Ref<MapSkinManager> mapSkinManager;  ///< Found in the scene when empty.
  int skinIndex = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// A zone that gives the player three skins and three accessories. The first flag that is set names the mode.
class GetVipSkins : public Component {
 public:
  bool FastParcour = false;
  bool WithoutJump = false;  ///< Gives skins 8 to 10 and accessories 3 to 5; the others give 5 to 7 and 0 to 2.
  bool Shlepki = false;
  bool TowerOfHell = false;
  Ref<shell::SoundManager> SoundManager;  ///< Optional.
  Ref<tumble::AudioClip> AudioClip;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::shell
