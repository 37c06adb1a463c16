#pragma once

#include "platform/physics/character_body.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "wizard_arena/pool.h"
#include "wizard_arena/services.h"

namespace tumble {
class AudioSource;
class Group;
class Image;
}  // namespace tumble

// The wizard: its walk and look, its health, its blast and fireballs, the health that lies about, and the puff that an
// enemy leaves.
namespace tumble::wizard_arena {

class MobileInputManager;

/// Walks a capsule body by the move axes, jumps on "Jump" and looks by the look axes, in the first person.
class PlayerController : public Component, public IService {
 public:
  Ref<Object> cameraPosition;            ///< Turned up and down.
  Ref<MobileInputManager> InputManager;  ///< Nothing reads it.
  float mouseSensitivity = 5;            ///< Degrees a unit of look.
  float playerSpeed = 5;                 ///< Metres a second.
  float jumpHeight = 2;                  ///< Metres.
  float verticalAngle = 0, horizontalAngle = 0;
  float verticalSpeed = 0;
  Ref<CharacterBody> characterController;

  /// Takes its body. Its start calls it, so that it moves from its first frame.
  void Init();
  void HandleMovement();
  void HandleMouseLook();

 private:
  /// Metres a second downwards that a body on the ground keeps, so that walking off an edge starts a fall afresh.
  static constexpr float kGroundedFall = 2;

  void OnStart() override { Init(); }
  void OnFrame() override;
};

/// The wizard's health and its bar. Enemies chase it, and spells pop up around it.
class PlayerPosition : public Component, public IService {
 public:
  int Health = 100;
  int MaxHealth = 100;  ///< Only for the bar: health has no cap.
  Ref<Image> _image;

  void UpdateInformation(int damage) { ChangeHealth(damage); }
  /// At none left the game ends, again at every later hit.
  void ChangeHealth(int damage);
  void UpdateHealth();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Shows the on-screen controls, or hides them, at a toggle.
class MobileInputManager : public Component {
 public:
  static inline Ref<MobileInputManager> Instance;  ///< Nothing sets it.
  Ref<Group> mobileInputContainer;
  bool TestInIspector = false;
  bool activeContainer = false;
  bool Mobile = false;
  int FirstCheckMobile = 0;

  void ActiveMobileContainer();
  bool IsMobileDevice();

 private:
  void OnStart() override;
};

/// The staff's blast, which hurts every enemy in reach; the sound of each shot.
class Shooting : public Component {
 public:
  bool isMobile = false;  ///< Fires by the on-screen "Fire" rather than the mouse.
  int _damage = 0;
  int _explosionRadius = 0;  ///< Metres.
  Ref<Object> _rayStart;
  Ref<AudioSource> _audioSource;
  LayerMask _layerMask;

  void ShootWizardBall();
  void Explode();

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// A fireball: back in its pool after its life. Its `flight` slides out along the ball's own up axis over that life;
/// the ball is placed turned a quarter about its x, so up is where the staff points.
class WizardBall : public Component {
 public:
  int _lifeTime = 1;  ///< Seconds.
  Ref<Object> flight;
  float travel = 20;  ///< Metres over its life.

  void Deactivate() { object().SetActive(false); }

 private:
  void OnEnable() override;
  Routine Expire();
};

/// Health on the ground, taken by walking into it.
class RandomPickup : public Component {
 public:
  static constexpr int kHealth = 20;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// The puff that a dead enemy leaves; it has no behaviour of its own.
class Disappearance : public Component {};

class DeathPool : public Component, public IService {
 public:
  int _poolCount = 3;
  bool _autoExpand = false;
  Template _effectDeath;
  std::optional<PoolMono<Disappearance>> pool;

  void Init();
  /// A puff there for a second of game time.
  void CreateParticle(Vec3 positionEnemy);

 private:
  static Routine PutBack(Ref<Disappearance> effect);
};

class FireBallPool : public Component, public IService {
 public:
  int _poolCount = 3;
  bool _autoExpand = false;
  Template _fireBall;
  Ref<Object> _pointToShoot;
  std::optional<PoolMono<WizardBall>> pool;

  void Init();
  /// A ball at the staff's point, facing along it, turned a quarter about its own x.
  void CreateWizardBall();
};

class PickUpPool : public Component, public IService {
 public:
  static constexpr float kEvery = 60;  ///< Seconds of game time.

  int _poolCount = 3;
  bool _autoExpand = false;
  Template _pickUp;
  float _height = 0;
  std::optional<PoolMono<RandomPickup>> pool;

  /// Also starts the clock of pickups.
  void Init();
  void CreatePickUp();

 private:
  Routine EveryMinute();
};

}  // namespace tumble::wizard_arena
