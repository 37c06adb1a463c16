/*
 * Runs the player's health, death and return to play, largely as routines that share isDead_,
 * road_ and the routine handles. DeathAnim lowers the health, and at zero Die switches the motor
 * off and sends the mesh flying. Respawn starts TurnAndReturn, which undoes the death and then
 * moves the player. WatchForFalls idles while the player is dead or returning. The glass bridge
 * operations do nothing unless CalmarGame is set.
 */
#include "course/player/player_check.h"

#include "collect_steal/carrying/hold_manager.h"
#include "course/checkpoints.h"
#include "course/player/carpet.h"
#include "course/player/distance_money.h"
#include "course/player/rope_climbing.h"
#include "course/player/walking_controller.h"
#include "course/tumbling.h"
#include "course_modes/slap/slap_hands.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "shell/sound.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course {
namespace {

constexpr float kSecondsBetweenOffers = 2;

void Hide(std::initializer_list<Ref<Object>> panels) {
  for (const auto& panel : panels) {
    if (panel) panel->SetActive(false);
  }
}

}  // namespace

void PlayerCheck::OnEnable() {
  isDead_ = false;
  // Puts the last damage far enough back that the wait for regeneration is already over.
  lastDamageTime_ = -regenDelay;
  SetHealth(maxHealth);
  if (damageOverlay) damageOverlay->SetAlpha(0);
  if (!watch_.IsRunning()) watch_ = StartRoutine(WatchForFalls());
}

void PlayerCheck::OnStart() {
  holdManager = object().Get<collect_steal::HoldManager>();
  // Only the collect-and-steal scenes give the player one; elsewhere there is nothing to drop.
  if (!holdManager) Log::Warning("[PlayerCheck] HoldManager not found on the player: nothing carried can be dropped");
  Require(kcm && controller && checkPointsManager, "kcm, controller or checkPointsManager");
  Require(MoneyManager && StartPoint && UiReturn, "MoneyManager, StartPoint or UiReturn");
  // Taken before a death flight can move the mesh; RestoreMesh puts it back here.
  if (Require(MeshPlayer, "MeshPlayer")) meshRestPosition_ = MeshPlayer->transform().localPosition();
  if (!CalmarGame) return;
  Require(PlitkiParentGM && Startpoint && ui, "PlitkiParentGM, Startpoint or ui");
  bridge_.Collect(PlitkiParentGM);
}

void PlayerCheck::OnFrame() {
  // Each hit restarts the wait. With the defaults, a player left at 40 starts to heal after 3
  // seconds and is full 12 seconds later.
  if (isDead_ || currentHealth_ >= maxHealth || Time::Now() - lastDamageTime_ < regenDelay) return;
  SetHealth(currentHealth_ + healthRegenRate * Time::Delta());
}

void PlayerCheck::DeathAnim(int damage) {
  if (isDead_ || IsFlying() || (PlayerCubeController && PlayerCubeController->enabled())) return;
  if (SoundManager) SoundManager->PlaySound(damageSound);
  // Two flashes at once would both write the overlay's alpha, so the newer one takes over.
  flash_.Stop();
  if (damageOverlay) flash_ = StartRoutine(Flash());
  lastDamageTime_ = Time::Now();
  SetHealth(currentHealth_ - static_cast<float>(damage));
  if (currentHealth_ <= 0) Die();
}

void PlayerCheck::MoveToCheck() { checkPointsManager->MoveToCurPoint(); }

void PlayerCheck::GoStartPoint() {
  Log::Info("[PlayerCheck] GoStartPoint called");
  if (holdManager) holdManager->RemoveBrainrot();
  Respawn(Road::StartPoint);
}

void PlayerCheck::MoveToActualPlitka() {
  if (!CalmarGame || !Startpoint) return;
  Hide({ui});
  // A fall keeps its speed through a teleport, and thin glass is no place to land at that speed.
  kcm->baseVelocity = {};
  kcm->SetPosition(bridge_.ReturnSpot(PlatGM, *Startpoint));
}

void PlayerCheck::DestroyNewForPlitas() {
  if (CalmarGame) bridge_.BreakAhead(PlatGM, StartPlatform);
}

void PlayerCheck::DelActual(int row) {
  if (CalmarGame) bridge_.BreakFake(row);
}

bool PlayerCheck::IsFlying() const { return KoverController && KoverController->enabled(); }

void PlayerCheck::SetHealth(float health) {
  // Callers may overshoot either end: 25 damage at 10 health gives 0, not -15. The slider shows a
  // share of maxHealth, which therefore must be above 0.
  currentHealth_ = Clamp(health, 0, maxHealth);
  if (healthSlider) healthSlider->SetValue(currentHealth_ / maxHealth);
}

void PlayerCheck::Die() {
  isDead_ = true;
  // A bar left running would still hand the dead player what they stood in.
  if (holdManager) holdManager->DropEverything();
  if (slapHandManager) slapHandManager->DisableHand();
  kcm->SetEnabled(false);
  if (const auto animator = controller->_animator) {
    animator->Rebind();
    animator->SetFloat("forward", 0);
  }
  Hide({PanelMenu});
  deathFall_ = StartRoutine(FlyAway());
  PutHandAway();
}

void PlayerCheck::PutHandAway() {
  if (!slapHandManager) return;
  slapHandManager->DisableHand();
  // In the slap tower curHandIndex is left alone, and GiveHandBack enables the hand again.
  // Elsewhere the index falls back to the standard hand, which stays disabled after the respawn.
  if (!IsSlapTower) {
    slapHandManager->curHandIndex = course_modes::kStandardHand;
    slapHandManager->DisableHand();
  }
  Hide({slapHandManager->TimerUIReward});
}

void PlayerCheck::GiveHandBack() {
  if (!slapHandManager) return;
  Hide({slapHandManager->TimerUIReward});
  if (IsSlapTower) {
    slapHandManager->EnableHand();
    slapHandManager->ResetPlayerCooldown();
  } else {
    slapHandManager->ResetPlayerCooldown();
    slapHandManager->DisableHand();
  }
}

bool PlayerCheck::BeginFinish(Ref<Object> panel) {
  Hide({panel});
  // Only a return to the start point means that the player has been paid. A finish during any
  // other return still pays, and its GoStartPoint replaces that return.
  return !(IsRespawning() && road_ == Road::StartPoint);
}

void PlayerCheck::Finish(Ref<Object> panel, int coins) {
  if (!BeginFinish(panel)) return;
  MoneyManager->AddCurrency(coins);
  // Starts the return that BeginFinish looks for, so a second press finds it running and pays
  // nothing.
  GoStartPoint();
}

void PlayerCheck::FinishByDistance(int times) {
  if (!BeginFinish(CloseUI)) return;
  if (Require(playerProgressionTracker, "playerProgressionTracker")) {
    if (times == 2) {
      playerProgressionTracker->GiveAccumulatedMoneyX2();
    } else {
      playerProgressionTracker->GiveAccumulatedMoney();
    }
  }
  // Reached without a tracker too: the player then goes back unpaid instead of being stuck at the
  // finish.
  GoStartPoint();
}

void PlayerCheck::Choose(Road road) {
  Hide({UiReturn, PanelMenu});
  Respawn(road);
}

void PlayerCheck::Respawn(Road road) {
  // A player who has been paid goes to the start point, whatever is pressed on the way.
  if (IsRespawning() && road_ == Road::StartPoint) return;
  // The latest choice wins, and its turn starts from the beginning. road_ keeps its value after
  // the routine ends, so it means something only together with IsRespawning().
  respawn_.Stop();
  road_ = road;
  respawn_ = StartRoutine(TurnAndReturn(road));
}

void PlayerCheck::Move(Road road) {
  switch (road) {
    case Road::Last: return isVerticalGame ? checkPointsManager->MoveToCurPointFall() : MoveToCheck();
    case Road::Next: return checkPointsManager->ClickButtonPlusReward();
    case Road::Start: return checkPointsManager->MoveToStartPoint();
    case Road::StartPoint: return kcm->SetPose(StartPoint->transform().position(), StartPoint->transform().rotation());
  }
}

void PlayerCheck::RestoreMesh() {
  MeshPlayer->transform().SetLocalPosition(meshRestPosition_);
  MeshPlayer->transform().SetLocalRotation({});
}

Routine PlayerCheck::Flash() {
  for (float elapsed = 0; elapsed < overlayFadeDuration; elapsed += Time::Delta()) {
    // Rises to maxOverlayAlpha at half time and falls back. With the defaults the alpha is 0.25
    // after 0.125 seconds, 0.5 after 0.25 and 0.25 again after 0.375.
    damageOverlay->SetAlpha(maxOverlayAlpha * PingPong(2 * elapsed / overlayFadeDuration, 1));
    co_await NextFrame();
  }
  // The last step of the loop may land short of the end and leave a faint tint.
  damageOverlay->SetAlpha(0);
}

Routine PlayerCheck::FlyAway() {
  if (SoundManager) SoundManager->PlaySound(AudioClipDeath);
  const Flight flight{.seconds = fallDuration, .distance = fallRadius, .height = peakHeight};
  co_await FlyAndSpin(MeshPlayer, flight);
  MeshPlayer->SetActive(false);
  RestoreMesh();
  // A return chosen during the flight needs no offer. With the defaults, one chosen after 1 second
  // is still turning the player when the flight ends at 2.
  if (!IsRespawning()) UiReturn->SetActive(true);
}

// A dead player stays dead until the turn is over, and so takes no damage and does not regenerate
// meanwhile.
Routine PlayerCheck::TurnAndReturn(Road road) {
  transform().SetRotation(startRotation);
  co_await TurnTo(object(), initialRotation, returnDuration);
  if (IsFlying()) KoverController->EnablePlayerController();
  // Must come before the mesh is restored: a flight still running would move it again and hide it
  // at the end.
  deathFall_.Stop();
  RestoreMesh();
  MeshPlayer->SetActive(true);
  kcm->SetEnabled(true);
  isDead_ = false;
  SetHealth(maxHealth);
  Move(road);
  GiveHandBack();

  // One road keeps the velocity of the fall, which must not count as a new one before the player lands.
  watchFrom_ = Time::Now() + 0.1f;
  // Choose has hidden these already, but ReturnToInitialState and GoStartPoint come here with them
  // still up.
  Hide({UiReturn, PanelMenu});
  if (road == Road::StartPoint) Hide({CloseUI, Rew_CloseUI});
}

Routine PlayerCheck::WatchForFalls() {
  while (true) {
    // Waiting at the top gives every pass its own frame, including those that end in `continue`;
    // otherwise the loop would never let go.
    co_await NextFrame();
    if (isDead_ || IsRespawning() || Time::Now() < watchFrom_) continue;
    // A player below the threshold stays there for many frames. Without the pause, a panel closed
    // by hand would be back in the next frame; an offer at 10 seconds is repeated at 12 at the
    // earliest.
    if (transform().position().y < thresholdY && Time::Now() >= nextOfferTime_) {
      nextOfferTime_ = Time::Now() + kSecondsBetweenOffers;
      if (IsPlusJump) {
        ActivatePlayerToStart();
      } else {
        UiReturn->SetActive(true);
      }
    }
    if (BaseVelocity && kcm->baseVelocity.y < CheckPoints_Manager::kFastFall) {
      checkPointsManager->CheckLevels(checkPointsManager->NearestTo(transform().position()), false);
      if (PanelMenu) PanelMenu->SetActive(true);
    }
    if (Kover && IsFlying()) {
      checkPointsManager->CheckLevels(checkPointsManager->NearestTo(transform().position()), true);
      // The same routine does the checks above, so they wait out this second too.
      co_await Seconds(1);
    }
  }
}

}  // namespace tumble::course
