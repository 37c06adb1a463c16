#include "plane_flight/flight_controller.h"

#include "plane_flight/airfield.h"

namespace tumble::plane_flight {
namespace {

using testing::Airfield;

int PartsOn(const Object& plane) {
  return static_cast<int>(std::ranges::count_if(
      plane.children(), [](const Object* child) { return static_cast<bool>(child->Get<plane_build::PlacedPart>()); }));
}

TEST(FlightController, FliesThroughAFenceLosingItsNoseCrashesAtACliffBanksAndComesBackWhole) {
  Airfield field([](Airfield&, Scene& scene) {
    Airfield::Wall(scene, "Fence", 80, 84, false);
    Airfield::Wall(scene, "Cliff", 220, 230, true);
    Airfield::Floor(scene);
  });
  field.Add(plane_build::parts::kCube, {0, 0, 4});
  const auto whole = field.Parts();
  ASSERT_EQ(whole.size(), 6u);
  const int coins = field.wallet->Bucks;

  field.flight->StartFlight();
  EXPECT_TRUE(field.flight->isFlying);
  EXPECT_TRUE(field.flight->planeAway);
  EXPECT_FALSE(field.walker->activeSelf()) << "the walker is in the seat";
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kTakeoff), 0.01f);
  field.game.Wait(0.4f);
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kTakeoff), 0.01f) << "hangs still at first";

  ASSERT_TRUE(field.game.WaitUntil([&] { return field.Z() > 90; }, 6)) << field.Z();
  EXPECT_TRUE(field.flight->isFlying) << "a lost part is no crash";
  EXPECT_EQ(PartsOn(*field.plane), 5) << "the nose met the fence first and broke off";
  EXPECT_NEAR(field.stats->forwardSpeed, 20, 1e-4f);

  ASSERT_TRUE(field.game.WaitUntil([&] { return !field.flight->isFlying; }, 12)) << field.Z();
  EXPECT_TRUE(field.flight->HasCrashed());
  EXPECT_GT(field.flight->distanceFlown, 180);
  EXPECT_LT(field.Z(), 221);
  ASSERT_TRUE(field.game.WaitUntil([&] { return field.flight->CrushUi->activeSelf(); }, 4));
  EXPECT_EQ(PartsOn(*field.plane), 0) << "every part scattered";
  EXPECT_EQ(field.flight->crashDistanceText->text(), fmt::format("{} m", RoundToInt(field.flight->distanceFlown)));
  EXPECT_EQ(field.flight->crashRecordText->text(), field.flight->crashDistanceText->text())
      << "a first flight is a record";
  const int earned = field.wallet->GetPendingTotal();
  EXPECT_EQ(earned, FloorToInt(field.flight->distanceFlown / 16));
  EXPECT_EQ(field.flight->crashEarnedText->text(), std::to_string(earned));
  EXPECT_FLOAT_EQ(Preferences::GetFloat("Record"), field.flight->distanceFlown);

  field.flight->AddMoneylazy();
  field.game.Wait(1.1f);
  EXPECT_EQ(field.wallet->Bucks, coins + earned);
  field.flight->ReturnToBuild();
  ASSERT_TRUE(field.WaitForReturn()) << field.flight->planeAway << field.hud->buildUI->activeSelf()
                                     << field.body->isKinematic() << field.record->isLoading;
  EXPECT_EQ(field.Parts(), whole) << "back on the platform, whole";
  EXPECT_EQ(field.StoredParts(), whole);
  EXPECT_LT(Distance(field.plane->transform().position(), Airfield::kPlatform), 0.01f);
  EXPECT_TRUE(field.walker->activeSelf());
  EXPECT_FALSE(field.flight->CrushUi->activeSelf());
}

}  // namespace
}  // namespace tumble::plane_flight
