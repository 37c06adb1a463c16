/*
 * Sells levels that strengthen the slingshot and shows the result on the upgrade button, pips and
 * labels. The saved level is the one source of truth: values, rope material, price and pips are
 * all worked out from it afresh, so applying them again changes nothing. OnStart loads the level
 * and pushes its values into the slingshot; a paid click raises and saves it, then repeats the
 * same two steps of applying and redrawing. The celebration runs in separate routines that touch
 * only looks.
 */
#include "plane_flight/launch/slingshot_upgrades.h"

#include <cmath>
#include <numbers>

#include "plane_build/economy/plane_wallet.h"
#include "plane_flight/launch/slingshot.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "shell/wallet/goods.h"

namespace tumble::plane_flight {
namespace {

constexpr int kLevelsPerRope = 5;
constexpr int kPips = 5;
constexpr float kFlashHalf = 0.2f;  ///< Seconds to white, and as many back.
constexpr float kParticleLife = 3;  ///< Seconds.

}  // namespace

// Counts from the base value, never from the current one, so repeated calls do not add up. A base
// of 5 with steps of 0.5 and a most of 10 gives 8.5 at level 7 and stays at 10 from level 10 on. A
// parameter that is switched off keeps its base.
float UpgradeParameter::GetValueAtLevel(int level) const {
  if (!enableUpgrade) return baseValue;
  return Clamp(baseValue + upgradeStep * static_cast<float>(level), baseValue, maxValue);
}

bool UpgradeParameter::IsAtMax(int level) const {
  // Steps such as 0.01 add up to a hair under the most, which still counts as reaching it.
  return !enableUpgrade || GetValueAtLevel(level) >= maxValue - std::abs(upgradeStep) * 1e-3f;
}

void SlingshotUpgradeSystem::OnStart() {
  // Five levels to each rope material, so three materials give 15 levels. Set before ApplyUpgrades
  // and UpdateUI, which both rely on it.
  maxLevel = ropeMaterials.empty() ? 25 : kLevelsPerRope * static_cast<int>(ropeMaterials.size());
  // Taken before any pulse can change the scale, as every pulse starts from it and returns to it.
  if (upgradeButton) buttonOriginalScale = upgradeButton->transform().localScale();
  if (buttonImage) flashResting_ = buttonImage->color();
  // A level above the ladder keeps its values, each held at its most; one below it is never written.
  currentLevel = std::max(Preferences::GetInt(kLevelKey, 0), 0);
  ApplyUpgrades();
  UpdateUI();
  if (upgradeButton) upgradeButton->onClick.Subscribe(*this, &SlingshotUpgradeSystem::OnUpgradeButtonClicked);
}

void SlingshotUpgradeSystem::ApplyUpgrades() {
  if (!slingshotController) return;
  SlingshotController& slingshot = *slingshotController;
  const int level = currentLevel;
  // Level 7 picks rope 7 / 5 = 1. The top level, 25 of 25, is held at 24 and picks rope 4, the
  // last one, where 25 / 5 would run past the end.
  const int rope = Clamp(level, 0, maxLevel - 1) / kLevelsPerRope;
  if (rope >= 0 && rope < static_cast<int>(ropeMaterials.size()) && ropeMaterials[rope])
    slingshot.SetRopeMaterial(ropeMaterials[rope]);

  const auto apply = [level](UpgradeParameter& parameter, auto&& push) {
    // A parameter that is switched off is not pushed at all, so the slingshot keeps its own
    // setting.
    if (!parameter.enableUpgrade) return;
    const float value = parameter.GetValueAtLevel(level);
    push(value);
    parameter.SetCurrentValue(value);
  };
  apply(maxPullBackDistanceParam, [&](float value) { slingshot.SetMaxPullBackDistance(value); });
  apply(launchForceMultiplierParam, [&](float value) { slingshot.SetLaunchForceMultiplier(value); });
  apply(springForceParam, [&](float value) { slingshot.SetSpringForce(value); });
  // The slingshot takes both ends of the range in one call, so they are worked out together under
  // the shortest one's switch. The longest gives its base value when its own upgrade is off.
  if (boostDurationMinParam.enableUpgrade) {
    const float shortest = boostDurationMinParam.GetValueAtLevel(level);
    const float longest = boostDurationMaxParam.GetValueAtLevel(level);
    slingshot.SetBoostDurationRange(shortest, longest);
    boostDurationMinParam.SetCurrentValue(shortest);
    boostDurationMaxParam.SetCurrentValue(longest);
  }
  apply(ropeWidthParam, [&](float value) { slingshot.SetRopeWidth(value); });
}

int SlingshotUpgradeSystem::GetUpgradeCost() const {
  // The price of the next level grows by the multiplier with each level owned: a base of 100 and a
  // multiplier of 1.5 give 337.5 at level 3.
  const float cost = static_cast<float>(baseUpgradeCost) * std::pow(costMultiplier, static_cast<float>(currentLevel));
  // To the nearest coin, a half to the even one: 337.5 costs 338.
  return RoundToInt(cost);
}

bool SlingshotUpgradeSystem::CanAffordUpgrade() const {
  // Without a wallet nothing is affordable, which also lets the click handler use moneyManager
  // after this check.
  return moneyManager && moneyManager->Bucks >= GetUpgradeCost();
}

bool SlingshotUpgradeSystem::HasAnyUpgradeableParameter() const {
  // The saved level may be as large as an int can hold, where a plain addition would overflow.
  const int next = SaturatedSum(currentLevel, 1);
  for (const UpgradeParameter* parameter : {&maxPullBackDistanceParam, &launchForceMultiplierParam, &springForceParam,
                                            &boostDurationMinParam, &boostDurationMaxParam, &ropeWidthParam}) {
    if (parameter->enableUpgrade && !parameter->IsAtMax(next)) return true;
  }
  return false;
}

std::string SlingshotUpgradeSystem::PriceText(int cost) { return shell::CoinsText(cost); }

void SlingshotUpgradeSystem::UpdateUI() {
  // The pips count within the current group of five: level 7 lights two, and level 5 lights none
  // because a new group begins.
  const int lit = currentLevel % kPips;
  for (size_t i = 0; i < upgradeImages.size(); ++i) {
    if (upgradeImages[i]) upgradeImages[i]->SetColor(static_cast<int>(i) < lit ? activeColor : inactiveColor);
  }
  // The top level reads as the last one, not one past it.
  if (levelText) levelText->SetText(fmt::format("{}/{}", std::min(SaturatedSum(currentLevel, 1), maxLevel), maxLevel));
  if (priceText) priceText->SetText(PriceText(GetUpgradeCost()));
  if (upgradeButton)
    upgradeButton->SetInteractable(CanAffordUpgrade() && currentLevel < maxLevel && HasAnyUpgradeableParameter());
}

void SlingshotUpgradeSystem::OnUpgradeButtonClicked() {
  // Checked again at the click, as the wallet may have changed since the button was last updated.
  if (CanAffordUpgrade() && currentLevel < maxLevel) {
    // Paid before the level rises, because the price depends on the level.
    moneyManager->RemoveCurrency(GetUpgradeCost());
    ++currentLevel;
    // Written and flushed before the effects, so the paid level is stored even if the game closes
    // during the celebration.
    Preferences::SetInt(kLevelKey, currentLevel);
    Preferences::Flush();
    ApplyUpgrades();
    UpdateUI();
    Celebrate();
  } else if (moneyManager && moneyManager->NotEnoughMoney) {
    moneyManager->ShowNotEnoughMoney();
  }
}

// The celebration.

void SlingshotUpgradeSystem::Celebrate() {
  if (enableScaleEffect && upgradeButton) {
    // A quick second click restarts the pulse from the resting size, so two pulses never fight
    // over the scale.
    pulse_.Stop();
    upgradeButton->transform().SetLocalScale(buttonOriginalScale);
    pulse_ = StartRoutine(Pulse());
  }
  if (enableSoundEffect && audioSource && upgradeSound) audioSource->PlayOnce(upgradeSound);
  if (enableFlashEffect && buttonImage) {
    // A flash still running would be taken for the resting colour.
    if (flash_.IsRunning()) {
      flash_.Stop();
      buttonImage->SetColor(flashResting_);
    }
    flashResting_ = buttonImage->color();
    flash_ = StartRoutine(Flash(flashResting_));
  }
  if (enableParticleEffect && particleEffectPrefab && upgradeButton) {
    Spawn(particleEffectPrefab, {.position = upgradeButton->transform().position(), .rotation = Quat(1, 0, 0, 0)})
        .Destroy(kParticleLife);
  }
  if (uiEffectParent && !effectSprites.empty() && maxSprites >= 1) {
    // The upper bound of the draw is exclusive, hence the + 1. The clamp gives at least one sprite
    // and keeps to the most even if minSprites is larger.
    const int count = Clamp(Random::Int(minSprites, maxSprites + 1), 1, maxSprites);
    for (int i = 0; i < count; ++i) StartRoutine(RiseSprite());
  }
}

// Grows for half the duration and shrinks for the other half. With an amount of 1.2, the scale is
// 1.1 midway through each half. A duration of zero skips both.
Routine SlingshotUpgradeSystem::Pulse() {
  const float half = scaleEffectDuration / 2;
  for (const bool rising : {true, false}) {
    float elapsed = 0;
    while (elapsed < half) {
      elapsed += Time::Delta();
      const float t = half > 0 ? Clamp01(elapsed / half) : 1;
      const float factor = rising ? Lerp(1.0f, scaleEffectAmount, t) : Lerp(scaleEffectAmount, 1.0f, t);
      if (upgradeButton) upgradeButton->transform().SetLocalScale(buttonOriginalScale * factor);
      co_await NextFrame();
    }
  }
  if (upgradeButton) upgradeButton->transform().SetLocalScale(buttonOriginalScale);
}

// Fades to white and back to the given colour, about 0.4 seconds in all. Celebrate must pass the
// true resting colour, since that is what stays on the button.
Routine SlingshotUpgradeSystem::Flash(Color resting) {
  for (const bool whitening : {true, false}) {
    float elapsed = 0;
    while (elapsed < kFlashHalf) {
      elapsed += Time::Delta();
      const float t = Clamp01(elapsed / kFlashHalf);
      if (buttonImage) buttonImage->SetColor(whitening ? Lerp(resting, kWhite, t) : Lerp(kWhite, resting, t));
      co_await NextFrame();
    }
  }
  if (buttonImage) buttonImage->SetColor(resting);
}

Routine SlingshotUpgradeSystem::RiseSprite() {
  const int pick = Random::Int(0, static_cast<int>(effectSprites.size()));
  Rect& rect = AddRect(uiEffectParent->object(), "UpgradeSprite");
  auto& image = rect.object().Add<Image>();
  const float angle = Random::Range(0, 2 * std::numbers::pi_v<float>);
  // The square root spreads the sprites evenly over the disc; without it they would crowd the
  // middle. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
  const float reach = spawnRadius * std::sqrt(Random::Value());
  rect.SetOffset({std::cos(angle) * reach, std::sin(angle) * reach});
  // The second sprite in the list has its own base scale and growth; the others share startScale.
  const bool second = effectSprites.size() >= 2 && pick == 1;
  const Vec3 base = second ? secondSpriteBaseScale : Vec3(startScale);
  rect.transform().SetLocalScale(base);
  image.SetSprite(effectSprites[pick]);
  image.SetColor(startColor);

  // Held as references because the sprite may be destroyed between frames, for instance along with
  // its parent; the loop then ends.
  const Ref<Rect> sprite = rect;
  const Ref<Image> picture = image;
  float elapsed = 0;
  while (elapsed < lifeTime && sprite && picture) {
    const float step = Time::Delta();
    elapsed += step;
    const float t = lifeTime > 0 ? Clamp01(elapsed / lifeTime) : 1;
    sprite->SetOffset(sprite->offset() + Vec2(0, moveUpSpeed * step));
    // Grows evenly from the base to its multiple: a startScale of 0.5 with a multiplier of 2 is
    // 0.75 at half its life.
    sprite->transform().SetLocalScale(second ? base + (base * secondSpriteScaleMultiplier - base) * t
                                             : Vec3(startScale + (startScale * maxScaleMultiplier - startScale) * t));
    // The fade replaces the alpha of startColor, so from the first step on it depends on age
    // alone.
    picture->SetColor(startColor.WithAlpha(1 - t));
    co_await NextFrame();
  }
  if (sprite) sprite->object().Destroy();
}

}  // namespace tumble::plane_flight
