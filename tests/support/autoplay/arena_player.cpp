#include "platform/graphics/camera.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/on_screen_controls.h"
#include "platform/ui/group.h"
#include "platform/ui/rect.h"
#include "support/autoplay/autoplayer.h"
#include "support/autoplay/hands.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/menus.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

namespace tumble::support {
namespace {

using wizard_arena::AbilitySystem;
using wizard_arena::BackSettings;
using wizard_arena::EnemyAI;
using wizard_arena::PlayerPosition;

constexpr int kFireFinger = 3;
constexpr float kTooClose = 1.6f;  ///< Metres: nearer than this it backs off while it blasts.
constexpr float kInReach = 5;      ///< Metres: the blast reaches from the feet to six ahead.
constexpr float kWallMargin = 6;   ///< Metres from a wall at which it turns back into the field.

/// Taps a button where the player sees it. False when it cannot be pressed.
bool Press(Driver& game, const Ref<Button>& button) {
  if (!button) return false;
  const auto buttons = game.Buttons();
  const auto found = std::ranges::find(buttons, Ref<Object>(button->object()), &PressableButton::object);
  if (found == buttons.end()) return false;
  game.Tap(found->point);
  return true;
}

/// Fights the arena's crowd after the countdown: it turns to the nearest enemy and holds the staff's button while it
/// walks up to blasting reach, backing off from what comes too close. At the first full mana bar it takes the first
/// card; at a death it plays again from the menu.
class ArenaPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    if (!spells_) spells_ = Scene::Active().Find<AbilitySystem>(Search::IncludeInactive);
    if (!menu_) menu_ = Scene::Active().Find<BackSettings>(Search::IncludeInactive);
    if (!wizard_) wizard_ = Scene::Active().Find<PlayerPosition>(Search::IncludeInactive);
    if (CardsShown()) {
      LetGo(game);
      const size_t owned = spells_->playerArsenal.size();
      if (Press(game, spells_->_firstButton)) game.Frames(2);
      chosen_ = spells_->playerArsenal.size() > owned;
      return game.Frames();
    }
    if (menu_ && menu_->_canvasMainMenu && menu_->_canvasMainMenu->IsActive()) {
      LetGo(game);
      deaths_ += Press(game, menu_->_startGame);
      return game.Wait(0.5f);
    }
    if (Time::Scale() == 0) return LetGo(game), game.Frames();
    Fight(game);
    game.Frames();
  }

  bool IsFinished() const override { return chosen_; }
  int Deaths() const override { return deaths_; }
  void Stop(Driver& game) override { LetGo(game); }

 private:
  bool CardsShown() const {
    return spells_ && spells_->_canvasGroup && spells_->_canvasGroup->interactable &&
           spells_->_canvasGroup->alpha() > 0;
  }

  Vec3 Position() const { return wizard_->transform().position(); }

  Ref<EnemyAI> Nearest() const {
    Ref<EnemyAI> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : Scene::Active().FindAll<EnemyAI>()) {
      const float distance = Distance(Flat(enemy->transform().position()), Flat(Position()));
      if (distance < best) best = distance, nearest = enemy;
    }
    return nearest;
  }

  void Fight(Driver& game) {
    HoldFire();
    const Ref<EnemyAI> quarry = Nearest();
    if (!quarry) return hands_.Run(game, Homeward());
    const Vec3 toQuarry = Flat(quarry->transform().position() - Position());
    hands_.Look(toQuarry);
    const float distance = Length(toQuarry);
    const bool facing = Angle(Flat(Camera::Main()->transform().forward()), toQuarry) < 30;
    Vec3 walk{};
    if (distance < kTooClose)
      walk = -Normalized(toQuarry);
    else if (distance > kInReach || !facing)
      walk = Normalized(toQuarry) * (facing ? 1.0f : 0.3f);
    hands_.Run(game, walk + Homeward() * 0.5f);
  }

  /// Back towards the middle when a wall is near, so that it is never pinned in a corner.
  Vec3 Homeward() const {
    const Vec3 at = Flat(Position());
    const float x = std::abs(at.x), z = std::abs(at.z);
    const float halfX = 36 - kWallMargin, halfZ = (Scene::Active().name() == "ArenaMapTwo" ? 50 : 36) - kWallMargin;
    return x > halfX || z > halfZ ? Normalized(-at) : Vec3();
  }

  void HoldFire() {
    if (fireFinger_) return;
    for (const auto& control : Scene::Active().FindAll<ScreenButton>()) {
      if (control->button != "Fire") continue;
      const auto point = control->rect().ToScreen(control->rect().area().Center());
      if (!point) return;
      Input::Post(TouchEvent{kFireFinger, TouchPhase::Began, *point});
      fireFinger_ = *point;
      return;
    }
  }

  void LetGo(Driver& game) {
    if (fireFinger_) Input::Post(TouchEvent{kFireFinger, TouchPhase::Ended, *std::exchange(fireFinger_, std::nullopt)});
    hands_.LetGo(game);
  }

  Hands hands_;
  Ref<AbilitySystem> spells_;
  Ref<BackSettings> menu_;
  Ref<PlayerPosition> wizard_;
  std::optional<Vec2> fireFinger_;
  bool chosen_ = false;
  int deaths_ = 0;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeArenaPlayer() { return std::make_unique<ArenaPlayer>(); }

}  // namespace tumble::support
