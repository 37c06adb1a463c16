/*
 * Drives a CharacterBody through small scenes on a simulated clock and checks where it ends up. A
 * walker component turns a walk velocity and its own fall speed into one Move a frame; the tests
 * set those fields between waits, then read position, velocity and grounded state back. Tests that
 * walk or rise first wait 0.3 s, so that the body has met the floor before anything is measured.
 */
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/test_game.h"

namespace tumble {
namespace {

/// Moves its body as a first-person walker does: a walk and its own fall, by offsets once a frame.
class OffsetWalker : public Component {
 public:
  Vec3 walk;  ///< Metres a second.
  float fall = 0;
  bool falls = true;

 private:
  void OnFrame() override {
    CharacterBody& body = *object().Get<CharacterBody>();
    // On the ground a falling speed is held at -2 rather than 0, so that each Move still presses
    // towards the floor while the speed does not build up. The fall < 0 test lets an upward speed
    // set by a test survive a frame that begins grounded.
    if (falls) fall = body.isGrounded() && fall < 0 ? -2 : fall + Physics::Gravity().y * Time::Delta();
    body.Move((walk + kUp * (falls ? fall : 0)) * Time::Delta());
  }
};

struct Field {
  Ref<CharacterBody> body;
  Ref<OffsetWalker> walker;
  // Declared after the two refs because its constructor builds the scene, which fills them in, and
  // members are initialised in declaration order.
  support::TestGame game;

  explicit Field(int framesPerSecond = 60, Vec3 start = {})
      : game(
            [this, start](Scene& scene) {
              scene.Add("Floor", {0, -2, 0}).Add<BoxCollider>(Vec3(100, 4, 100));
              Object& character = scene.Add("Character", start);
              body = character.Add<CharacterBody>();
              walker = character.Add<OffsetWalker>();
            },
            {.framesPerSecond = framesPerSecond}) {}

  Vec3 position() const { return body->transform().position(); }
};

TEST(CharacterBody, TravelsEveryOffsetItIsGivenAtAnyFrameRate) {
  for (const int framesPerSecond : {30, 60, 144}) {
    Field field(framesPerSecond);
    field.game.Wait(0.3f);
    field.walker->walk = {0, 0, 3};
    field.game.Wait(2);
    EXPECT_NEAR(field.position().z, 6, 0.15f) << framesPerSecond;
    EXPECT_NEAR(field.position().y, 0, 0.02f) << framesPerSecond;
    EXPECT_TRUE(field.body->isGrounded()) << framesPerSecond;
    EXPECT_NEAR(field.body->velocity().z, 3, 0.3f) << framesPerSecond;
  }
}

TEST(CharacterBody, FallsOnToTheGroundAndStandsThere) {
  Field field(60, {0, 3, 0});
  field.game.Frames(2);
  EXPECT_FALSE(field.body->isGrounded());
  EXPECT_TRUE(field.game.WaitUntil([&] { return field.body->isGrounded(); }, 2));
  field.game.Wait(1);
  EXPECT_NEAR(field.position().y, 0, 0.02f);
  EXPECT_TRUE(field.body->isGrounded());
}

TEST(CharacterBody, SlidesAlongAWallInsteadOfStopping) {
  Field field;
  Scene::Active().Add("Wall", {1.5f, 2, 0}).Add<BoxCollider>(Vec3(1, 4, 60));
  field.game.Wait(0.3f);
  field.walker->walk = {3, 0, 3};
  field.game.Wait(2);
  // The wall's near face is at x = 1, so the centre has to stop at least 0.45 m short of it.
  EXPECT_LT(field.position().x, 0.55f);
  EXPECT_GT(field.position().z, 4);
}

TEST(CharacterBody, ARiseLetsGoOfTheGroundAndItComesBackDown) {
  Field field;
  field.game.Wait(0.3f);
  ASSERT_TRUE(field.body->isGrounded());
  field.walker->fall = 6;
  float highest = 0;
  bool leftTheGround = false;
  for (int frame = 0; frame < 120; ++frame, field.game.Frames()) {
    highest = std::max(highest, field.position().y);
    leftTheGround |= !field.body->isGrounded();
  }
  EXPECT_TRUE(leftTheGround);
  // v² / 2g with the scene's gravity.
  EXPECT_NEAR(highest, 36 / (2 * std::abs(Physics::Gravity().y)), 0.15f);
  EXPECT_NEAR(field.position().y, 0, 0.02f);
  EXPECT_TRUE(field.body->isGrounded());
}

TEST(CharacterBody, TurnsAtOnce) {
  Field field;
  field.game.Frames();
  field.body->SetRotation(Euler(0, 90, 0));
  field.game.Frames();
  EXPECT_LT(Distance(field.body->transform().forward(), Vec3(1, 0, 0)), 0.001f);
}

}  // namespace
}  // namespace tumble
