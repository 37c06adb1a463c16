/*
 * Walks and turns the wizard, keeps its health, and runs its blast, fireballs, pickups and death
 * puffs. Damage arrives as a global event, lowers the health and redraws the bar; at zero or below
 * the end menu is called through the service registry. Each pool must have had its `Init` before a
 * copy is asked of it. A copy is then taken by activation and handed back by deactivation: a ball
 * by its own timer, a puff by its pool's routine, a pickup by being walked into.
 */
#include "wizard_arena/player.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/tween.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/field.h"
#include "wizard_arena/menus.h"

namespace tumble::wizard_arena {
namespace {

// Short of 90, so that the view cannot tip over the vertical.
constexpr float kSteepestLook = 89;  ///< Degrees up or down.
constexpr float kDeathEffectSeconds = 1;

}  // namespace

// Walking and looking.

void PlayerController::Init() { characterController = object().GetOrAdd<CharacterBody>(); }

// The step comes before the turn, so it follows the heading set in the frame before.
void PlayerController::OnFrame() {
  if (!characterController) return;
  HandleMovement();
  HandleMouseLook();
}

void PlayerController::HandleMovement() {
  Vec3 direction(OnScreenInput::Axis("Horizontal"), 0, OnScreenInput::Axis("Vertical"));
  // Any tilt walks at full speed.
  direction = Normalized(direction);  // Zero when there is no input.
  // The body carries only the turn about the vertical, the tilt being the camera's, so looking up
  // or down does not slow the walk.
  direction = transform().rotation() * direction;

  const float gravity = Physics::Gravity().y;
  const bool grounded = characterController->isGrounded();
  // The take-off speed that just reaches `jumpHeight`, from v² = 2gh: 2 metres under a gravity of
  // -9.81 need about 6.26 metres a second.
  if (grounded && OnScreenInput::Pressed("Jump")) verticalSpeed = std::sqrt(2 * jumpHeight * std::abs(gravity));
  verticalSpeed += gravity * Time::Delta();
  // On the ground the fall does not gather, or stepping off an edge after a long stand would be a plunge.
  if (grounded && verticalSpeed < -kGroundedFall) verticalSpeed = -kGroundedFall;

  characterController->Move(direction * playerSpeed * Time::Delta() + kUp * (verticalSpeed * Time::Delta()));
}

void PlayerController::HandleMouseLook() {
  horizontalAngle += OnScreenInput::Axis("LookX") * mouseSensitivity;
  // A positive turn about x looks down, hence the subtraction. From 88, a look of -1 at
  // sensitivity 5 would give 93 and is held at 89.
  verticalAngle = Clamp(verticalAngle - OnScreenInput::Axis("LookY") * mouseSensitivity, -kSteepestLook, kSteepestLook);
  characterController->SetRotation(Euler(0, horizontalAngle, 0));
  if (cameraPosition) cameraPosition->transform().SetLocalRotation(Euler(verticalAngle, 0, 0));
}

// Health.

void PlayerPosition::OnEnable() {
  GlobalEventManager::OnPlayerAttacked->Subscribe(*this, &PlayerPosition::UpdateInformation);
  // A pickup adds its health before it raises this event, so only the bar is left to redraw.
  GlobalEventManager::OnPlayerPickped->Subscribe(*this, &PlayerPosition::UpdateHealth);
}

void PlayerPosition::OnDisable() {
  GlobalEventManager::OnPlayerAttacked->Unsubscribe(*this);
  GlobalEventManager::OnPlayerPickped->Unsubscribe(*this);
}

void PlayerPosition::ChangeHealth(int damage) {
  Health -= damage;
  UpdateHealth();
  if (Health <= 0) ServiceLocator::Current().Get<BackSettings>()->GameEndStartMenu();
}

void PlayerPosition::UpdateHealth() {
  // Cast before dividing, for whole numbers would give 0 for anything below the maximum. 80 of 100
  // fills 0.8, and 120 of 100 passes on 1.2.
  if (_image && MaxHealth > 0) _image->SetFill(static_cast<float>(Health) / static_cast<float>(MaxHealth));
}

// Touch controls.

void MobileInputManager::OnStart() {
  Mobile = true;
  ActiveMobileContainer();
}

void MobileInputManager::ActiveMobileContainer() {
  // The flag flips even without a container. It begins as false, so the call from the start shows
  // the controls.
  activeContainer = !activeContainer;
  if (!mobileInputContainer) return;
  mobileInputContainer->SetAlpha(activeContainer ? 1 : 0);
  mobileInputContainer->interactable = activeContainer;
  mobileInputContainer->blocksInput = activeContainer;
}

bool MobileInputManager::IsMobileDevice() {
  // The first call settles `Mobile` from `TestInIspector`, over whatever the start had set; later
  // calls return the stored value.
  if (FirstCheckMobile == 0) {
    FirstCheckMobile = 1;
    if (TestInIspector) Input::SetPointerLocked(false);
    Mobile = TestInIspector;
  }
  return Mobile;
}

// The staff.

void Shooting::OnStart() {
  _layerMask = LayerMask(Layer::Named("Damageable"));
  _audioSource = object().Get<AudioSource>();
}

void Shooting::OnFrame() {
  // Only the sound hangs on this press; neither the ball nor the blast is started here.
  const bool fired = isMobile ? OnScreenInput::Pressed("Fire") : Input::Pressed(MouseButton::Left);
  if (fired && _audioSource) _audioSource->Play();
}

void Shooting::ShootWizardBall() {
  if (_audioSource) _audioSource->Play();
}

void Shooting::Explode() {
  if (!_rayStart) return;
  const Vec3 centre = _rayStart->transform().position();
  for (const Ref<Collider>& hit :
       Physics::OverlapSphere(centre, static_cast<float>(_explosionRadius), {.layers = _layerMask})) {
    // The list is gathered before any damage is dealt, so a collider may be gone by its turn.
    if (!hit) continue;
    if (const Ref<EnemySystem> enemy = hit->object().Get<EnemySystem>()) enemy->TakeDamage(_damage);
  }
}

void WizardBall::OnEnable() {
  if (flight) {
    // Each activation begins a new flight, and the last one left this object `travel` away. At the
    // defaults it covers 20 metres in 1 second.
    flight->transform().SetLocalPosition({});
    Tween::MoveLocalTo(flight->transform(), kUp * travel, static_cast<float>(_lifeTime));
  }
  StartRoutine(Expire());
}

Routine WizardBall::Expire() {
  co_await Seconds(static_cast<float>(_lifeTime));
  Deactivate();
}

void RandomPickup::OnTriggerEnter(Collider& other) {
  if (other.object().name != "PlayerController") return;
  ServiceLocator::Current().Get<PlayerPosition>()->Health += kHealth;
  // Raised after the health is added, because the bar's listener reads the new value.
  GlobalEventManager::SendPlayerPickped();
  object().SetActive(false);
}

// The pools of the wizard's things.

void DeathPool::Init() {
  pool.emplace(_effectDeath, _poolCount, object());
  pool->autoExpand = _autoExpand;
}

// With three copies and no growth, a fourth puff within the same second makes `GetFreeElement`
// throw.
void DeathPool::CreateParticle(Vec3 positionEnemy) {
  Disappearance& effect = pool->GetFreeElement();
  effect.transform().SetPosition(positionEnemy);
  StartRoutine(PutBack(effect));
}

Routine DeathPool::PutBack(Ref<Disappearance> effect) {
  co_await Seconds(kDeathEffectSeconds);
  // The copy may have been destroyed during the wait, so the reference is tested again.
  if (effect) effect->object().SetActive(false);
}

void FireBallPool::Init() {
  pool.emplace(_fireBall, _poolCount, object());
  pool->autoExpand = _autoExpand;
}

void FireBallPool::CreateWizardBall() {
  WizardBall& ball = pool->GetFreeElement();
  if (!_pointToShoot) return;
  const Transform& point = _pointToShoot->transform();
  // The ball was activated before it is placed here. Its flight runs in local space, so it still
  // follows this pose.
  ball.transform().SetPose(point.position(), point.rotation() * Euler(90, 0, 0));
}

void PickUpPool::Init() {
  pool.emplace(_pickUp, _poolCount, object());
  pool->autoExpand = _autoExpand;
  // Started once the pool exists, since the routine draws from it. The wait comes first, so the
  // first pickup appears after a full minute.
  StartRoutine(EveryMinute());
}

Routine PickUpPool::EveryMinute() {
  while (true) {
    co_await Seconds(kEvery);
    CreatePickUp();
  }
}

// A pickup nobody takes stays in use, so the pool's size also limits how many can lie about when
// it may not grow.
void PickUpPool::CreatePickUp() {
  RandomPickup& pickup = pool->GetFreeElement();
  pickup.transform().SetPosition({static_cast<float>(kField.Pick()), _height, static_cast<float>(kField.Pick())});
}

}  // namespace tumble::wizard_arena
