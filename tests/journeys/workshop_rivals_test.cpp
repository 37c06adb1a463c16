#include <fmt/format.h>

#include <map>

#include "plane_flight/part_markers.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/rivals/airplane_assembler.h"
#include "plane_flight/rivals/bot_block.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "plane_flight/rivals/plane_variants.h"
#include "plane_flight/rivals/spawn_manager.h"
#include "platform/physics/collider.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using plane_flight::BotBlock;
using support::ParkGame;

constexpr std::array kRivalPlots{0, 4, 5};

/// The workshop entered from the menu, on a coarse clock: a tenth of a second a frame, the longest there is.
struct RivalWatch {
  RivalWatch() : game({.framesPerSecond = 10}) {
    game.TapWhenThere("Plane");
    game.Wait(0.5f);
  }

  static std::vector<Ref<BotBlock>> Alive(int plot) {
    std::vector<Ref<BotBlock>> alive;
    for (const Ref<BotBlock>& rival : Scene::Active().FindAll<BotBlock>()) {
      if (rival->object().name == fmt::format("BlockBot_{}", plot) && !rival->object().IsDoomed()) {
        alive.push_back(rival);
      }
    }
    return alive;
  }
  static int Shown(const plane_flight::AirplaneAssembler& assembler) {
    if (!assembler.descriptor) return 0;
    int shown = 0;
    for (const Ref<Object>& part : assembler.descriptor->buildOrder) shown += part && part->activeSelf() ? 1 : 0;
    return shown;
  }
  /// Every object of the scene but the rivals themselves: what their crashes leave behind shows up here.
  static int ObjectsBesideTheRivals() {
    int count = 0;
    for (const Object* root : Scene::Active().roots()) {
      // A visit ends where its visitor says no, so each root is visited on its own.
      if (!root->Get<BotBlock>()) root->Visit(Search::IncludeInactive, [&](Object&) { return ++count, true; });
    }
    return count;
  }

  ParkGame game;
};

/// What one rival did while it was watched.
struct Life {
  int plot = 0;
  float born = 0;
  float crashed = -1;
  int parts = 0;
  std::vector<int> growth;  ///< The count of parts shown, each time that it changed.
  bool flew = false;
  float leftmost = 1e9f, rightmost = -1e9f;  ///< Of its flight.
};

TEST(WorkshopRivals, TenMinutesUnattendedEachRivalGrowsFliesCrashesAndHasExactlyOneSuccessor) {
  RivalWatch watch;
  // The first visit is the player's alone, from where the walker starts.
  const Vec3 start = watch.game.Player()->transform().position();
  watch.game.Wait(5);
  EXPECT_TRUE(Scene::Active().FindAll<BotBlock>().empty());
  EXPECT_LT(Distance(watch.game.Player()->transform().position(), start), 0.01f) << "the player was not moved";
  // Each later visit has three, one after another, up to 2 s apart.
  watch.game.LoadScene(1);
  ASSERT_TRUE(watch.game.WaitUntil([] { return Scene::Active().FindAll<BotBlock>().size() == 3; }, 5));
  // At most one crash's parts tumbling on each plot, each gone before the plot's next rival can crash.
  const int besides = RivalWatch::ObjectsBesideTheRivals();
  constexpr int kMostScattered = 3 * 26;
  constexpr int kPassing = 4;  // a sound or a puff that clears itself away
  float lastCrash = -10;

  std::map<uint64_t, Life> lives;
  constexpr float kStep = 0.5f;
  for (float now = 0; now < 600; now += kStep) {
    watch.game.Wait(kStep);
    for (const int plot : kRivalPlots) {
      const auto alive = RivalWatch::Alive(plot);
      ASSERT_LE(alive.size(), 1u) << "two rivals on plot " << plot << " at " << now << " s";
      for (const Ref<BotBlock>& rival : alive) {
        auto [it, fresh] = lives.try_emplace(rival->serial(), Life{.plot = plot, .born = now});
        Life& life = it->second;
        const bool crashed = rival->_state == BotBlock::State::Crashed;
        const int shown = RivalWatch::Shown(*rival->assembler);
        if (!crashed && shown != (life.growth.empty() ? 0 : life.growth.back())) life.growth.push_back(shown);
        if (rival->assembler->descriptor)
          life.parts = static_cast<int>(rival->assembler->descriptor->buildOrder.size());
        if (rival->flight->_inFlight) {
          life.flew = true;
          const float x = rival->flight->transform().position().x;
          life.leftmost = std::min(life.leftmost, x);
          life.rightmost = std::max(life.rightmost, x);
        }
        if (crashed && life.crashed < 0) lastCrash = life.crashed = now;
      }
    }
    // Thrown-off parts go 6 s after their crash, and a crash leaves nothing else behind.
    const int beside = RivalWatch::ObjectsBesideTheRivals();
    ASSERT_LE(beside, besides + kMostScattered) << "at " << now << " s";
    if (now - lastCrash > 7) {
      ASSERT_LE(beside, besides + kPassing) << "at " << now << " s, long after a crash";
    }
  }
  EXPECT_EQ(watch.game.faults(), 0);

  std::map<int, std::vector<const Life*>> byPlot;
  for (const auto& [serial, life] : lives) byPlot[life.plot].push_back(&life);
  bool weaved = false;
  for (const int plot : kRivalPlots) {
    SCOPED_TRACE(plot);
    auto& plotLives = byPlot[plot];
    std::ranges::sort(plotLives, {}, &Life::born);
    ASSERT_GE(plotLives.size(), 4u) << "a plot sees rival after rival";
    for (size_t i = 0; i < plotLives.size(); ++i) {
      const Life& life = *plotLives[i];
      const bool last = i + 1 == plotLives.size();
      if (last && life.crashed < 0) continue;
      SCOPED_TRACE(life.born);
      // Seen twice a second, a part or two may come between two looks; never a step back, and never all at once.
      EXPECT_TRUE(std::ranges::is_sorted(life.growth)) << "it grows, and never loses a part before it flies";
      EXPECT_GE(life.growth.size(), static_cast<size_t>(life.parts / 2));
      EXPECT_EQ(life.growth.back(), life.parts);
      EXPECT_TRUE(life.flew);
      ASSERT_GE(life.crashed, 0) << "every rival but the latest has crashed";
      weaved |= life.rightmost - life.leftmost > 10;
      if (!last) {
        EXPECT_NEAR(plotLives[i + 1]->born - life.crashed, 8, 1) << "its one successor, 8 s after the crash";
      } else {
        EXPECT_GT(life.crashed, 600 - 9) << "a crash without a successor";
      }
    }
  }
  EXPECT_TRUE(weaved) << "rivals weave down the canyon";
  EXPECT_LE(RivalWatch::ObjectsBesideTheRivals(), besides + kMostScattered);
}

TEST(WorkshopRivals, FiveSilhouettesFitTheirStandAndFlyAsRivals) {
  RivalWatch watch;
  const auto& library = *ParkGame::The<plane_flight::SpawnManager>().planeVariantLibrary;
  const std::map<std::string, size_t> parts{
      {"Glider", 10}, {"Biplane", 14}, {"TwinBoom", 18}, {"Delta", 22}, {"Bomber", 26}};
  ASSERT_EQ(library.variants.size(), parts.size());
  for (const Template& variant : library.variants) {
    SCOPED_TRACE(variant.name);
    ASSERT_TRUE(parts.contains(variant.name));
    const Vec3 at{0, 500, 0};
    Object& plane = Spawn(variant, {.position = at});
    const auto& order = plane.Get<plane_flight::PlaneVariantDescriptor>()->buildOrder;
    EXPECT_EQ(order.size(), parts.at(variant.name));
    Bounds whole;
    int seats = 0;
    for (const Ref<Object>& part : order) {
      ASSERT_TRUE(part && part->parent() == plane) << "the build order names the plane's own parts";
      const auto box = part->Get<BoxCollider>();
      ASSERT_TRUE(box) << part->name;
      whole.Include(box->bounds());
      if (const auto pilot = part->Get<plane_flight::PlayerMeshController>())
        seats += part->name == "BotSeat" && pilot->isBot;
    }
    EXPECT_EQ(seats, 1);
    // A metre above the deck, nothing behind the stand, and no wider than the probes and the plots allow.
    EXPECT_GE(whole.min.y, at.y);
    EXPECT_GE(whole.min.z, at.z - 2);
    EXPECT_LE(whole.max.z - whole.min.z, 10);
    EXPECT_LE(whole.max.x - whole.min.x, 14);
    const Vec3 last = order.back()->Get<BoxCollider>()->size();
    EXPECT_LE(last.x * last.y * last.z, 1) << "the last part, which never scatters, is a small one";
    // Neither the player's coins nor the player's returns may take a rival's parts or pilot.
    plane.Visit(Search::IncludeInactive, [](Object& each) {
      EXPECT_FALSE(each.Get<plane_flight::PlayerPart>()) << each.name;
      EXPECT_NE(each.tag, "Part");
      EXPECT_NE(each.tag, "PlayerMesh");
      return true;
    });
    plane.DestroyNow();
  }
}

}  // namespace
}  // namespace tumble
