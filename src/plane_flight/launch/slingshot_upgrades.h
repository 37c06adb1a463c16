#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Label;
class Material;
class Rect;
}  // namespace tumble
namespace tumble::plane_build {
class MoneyManagerBP;
}

namespace tumble::plane_flight {

class SlingshotController;

/// One value that the slingshot's level raises, from its base by a step a level up to its most.
struct UpgradeParameter {
  std::string parameterName;
  bool enableUpgrade = true;  ///< Off, the value stays at its base and counts as at its most.
  float baseValue = 0;
  float maxValue = 100;
  float upgradeStep = 1;
  float currentValue = 0;  ///< The value last given to the slingshot.

  float GetValueAtLevel(int level) const;
  bool IsAtMax(int level) const;
  void SetCurrentValue(float value) { currentValue = value; }
};

/// The slingshot's upgrade card: each press of its button buys a level for coins, which pulls further, launches
/// faster and longer and thickens the ropes, with a new rope every five levels. The level is kept on the device. The
/// card shows the level, five pips, the price and whether the player can pay it, and celebrates a purchase.
class SlingshotUpgradeSystem : public Component {
 public:
  static constexpr std::string_view kLevelKey = "SlingshotUpgradeLevel";

  Ref<SlingshotController> slingshotController;
  Ref<plane_build::MoneyManagerBP> moneyManager;

  // The card.
  std::vector<Ref<Image>> upgradeImages = std::vector<Ref<Image>>(5);  ///< The level pips.
  Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
  Color activeColor{0, 1, 0, 1};
  Ref<Label> levelText;
  Ref<Button> upgradeButton;
  Ref<Label> priceText;
  std::vector<Ref<Material>> ropeMaterials;  ///< One for each five levels; their count sets the top level.

  UpgradeParameter maxPullBackDistanceParam{"Max Pull Back Distance", true, 5, 15, 0.5f};
  UpgradeParameter launchForceMultiplierParam{"Launch Force Multiplier", true, 50, 200, 5};
  UpgradeParameter springForceParam{"Spring Force", true, 100, 500, 10};
  UpgradeParameter boostDurationMinParam{"Boost Duration Min", true, 5, 15, 0.2f};
  UpgradeParameter boostDurationMaxParam{"Boost Duration Max", true, 10, 30, 0.3f};
  UpgradeParameter ropeWidthParam{"Rope Width", true, 0.1f, 0.3f, 0.01f};

  int baseUpgradeCost = 100;
  float costMultiplier = 1.5f;  ///< The price's growth a level.

  // The celebration.
  bool enableScaleEffect = true, enableSoundEffect = true, enableFlashEffect = true, enableParticleEffect = true;
  Ref<AudioClip> upgradeSound;
  Ref<AudioSource> audioSource;
  Template particleEffectPrefab;
  Ref<Image> buttonImage;            ///< What flashes white.
  float scaleEffectDuration = 0.3f;  ///< Seconds of the button's pulse,
  float scaleEffectAmount = 1.2f;    ///< which peaks at this scale.
  Ref<Rect> uiEffectParent;          ///< Where the burst's sprites rise.
  std::vector<Sprite> effectSprites;
  int minSprites = 3, maxSprites = 7;
  float spawnRadius = 50;  ///< Canvas units.
  float moveUpSpeed = 50;  ///< Canvas units a second.
  float lifeTime = 0.7f;   ///< Seconds.
  float startScale = 1;
  float maxScaleMultiplier = 1.1f;
  Color startColor{1, 1, 1, 1};
  Vec3 secondSpriteBaseScale{1, 1, 1};  ///< The second sprite of the list grows on its own terms.
  Vec3 secondSpriteScaleMultiplier{1.1f, 1.1f, 1.1f};

  // What it is doing.
  int currentLevel = 0;  ///< Levels bought.
  int maxLevel = 25;
  Vec3 buttonOriginalScale{1, 1, 1};

  /// Redraws the card; the wallet calls it on every change of the balance.
  void RefreshUI() { UpdateUI(); }
  void OnUpgradeButtonClicked();

  int GetUpgradeCost() const;
  bool CanAffordUpgrade() const;
  bool HasAnyUpgradeableParameter() const;
  void UpdateUI();
  void ApplyUpgrades();
  /// Coins as the price label shows them: "338", "1.71K", "2.53M".
  static std::string PriceText(int cost);

 private:
  void OnStart() override;

  void Celebrate();
  Routine Pulse();
  Routine Flash(Color resting);
  Routine RiseSprite();

  RoutineHandle pulse_;
  RoutineHandle flash_;
  Color flashResting_;
};

}  // namespace tumble::plane_flight
