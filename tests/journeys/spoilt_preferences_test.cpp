#include <limits>
#include <regex>

#include "content/scenes/scene_table.h"
#include "course/player/distance_money.h"
#include "plane_flight/launch/slingshot_upgrades.h"
#include "platform/ui/label.h"
#include "shell/prizes/trail_shop.h"
#include "shell/skins/accessories.h"
#include "shell/wallet/goods.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using support::ParkGame;
using Value = Preferences::Value;
using Kind = size_t;  ///< A value's index in `Value`.
constexpr Kind kInt = 0, kFloat = 1, kText = 2;

/// Every key that the park reads, with the type it reads it as: those that a round of every scene writes, and those
/// that only a purchase, a prize or a later day would.
std::map<std::string, Kind> KeysThatTheParkReads() {
  std::map<std::string, Kind> keys;
  {
    ParkGame game;
    for (int scene = 0; scene < std::ssize(scenes::ParkScenes()); ++scene) {
      game.LoadScene(scene);
      support::Autoplay(game, 60);
    }
    for (const auto& [key, value] : Preferences::All()) keys[key] = value.index();
  }
  for (int each = 0; each < 64; ++each) {
    for (const std::string& key : {shell::SkinKey(each), shell::AccessoryKey(each), shell::WornAccessoryKey(each),
                                   shell::TrailShop::PurchaseKey(each), fmt::format("rec{}", each),
                                   fmt::format("AccessoryBought_{}", each), fmt::format("SaveSlot_{}", each)}) {
      keys.emplace(key, key.starts_with("SaveSlot") ? kText : kInt);
    }
  }
  for (const shell::AdFreeMode& mode : shell::kAdFreeModes) keys.emplace(mode.key, kInt);
  for (const std::string_view mode : {"RuvoriZozerer_", "SurviveLava_"}) {
    for (const auto& [name, kind] : {std::pair{"RebirthMultiplier", kFloat},
                                     {"RebirthCount", kInt},
                                     {"RequiredSpeedForRebirth", kInt},
                                     {"JumpPoints", kInt},
                                     {"VIPStatus", kInt},
                                     {"SpeedMode", kInt},
                                     {"Money", kFloat},
                                     {"HeldBrainrot", kText}}) {
      keys.emplace(fmt::format("{}{}", mode, name), kind);
    }
  }
  // A slot's short record, beside each full one.
  for (const auto& [key, kind] : std::map(keys)) {
    if (const size_t full = key.find("StoragePointFull"); full != std::string::npos) {
      keys.emplace(std::string(key).replace(full, 16, "StoragePoint"), kText);
    }
  }
  for (const auto& [key, kind] : std::initializer_list<std::pair<std::string, Kind>>{
           {"SoundVolume", kFloat},
           {"lastTrail", kInt},
           {"LastRouletteSpinTime", kInt},
           {"PlusToJump_Tower3_Unlocked", kInt},
           {"SaveSlotsUnlocked", kText},
           {"CurrentReward", kInt},
           {"Record", kFloat},
           {"flightcounter", kInt},
           {std::string(plane_flight::SlingshotUpgradeSystem::kLevelKey), kInt},
           {std::string(course::PlayerProgressionTracker::kProgressKey), kFloat},
           {"Tutorial_MainTutorial_Completed", kInt},
           {"ReviewNextAllowedSession", kInt},
           {"ReviewNextAllowedTime", kText},
           {"ReviewCompletedOrAccepted", kInt},
       }) {
    keys.emplace(key, kind);
  }
  for (const auto& scene : scenes::ParkScenes()) keys.emplace(scene.name + "_Completed", kInt);
  return keys;
}

/// One way to spoil a value, for each type that the game may read it as.
struct Spoiling {
  const char* name;
  Value asInt, asFloat, asText;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

const Spoiling kSpoilings[]{
    {"garbage text", "garbage", "garbage", "g@rb@ge ☃ )]}>"},
    {"a wrong type", 1.5f, 7, 1},
    {"huge", kMost, kLargest, std::string(10'000, '9')},
    {"negative", kLeast, -kLargest, "-1"},
    {"not a number", "NaN", kNaN, "NaN"},
    {"infinite", "inf", kInfinity, "1e999"},
    {"separators", "|", -0.0f, "|,:;||,,::|\n"},
    {"broken bytes", std::string("\xff\xfe\x00\x80", 4), std::string("\xc3", 1), std::string("\xff\xfe\x00\x80", 4)},
};

void Spoil(const std::map<std::string, Kind>& keys, const Spoiling& spoiling) {
  for (const auto& [key, kind] : keys) {
    const Value& value = kind == kInt ? spoiling.asInt : kind == kFloat ? spoiling.asFloat : spoiling.asText;
    std::visit(
        [&](const auto& spoilt) {
          using T = std::decay_t<decltype(spoilt)>;
          if constexpr (std::is_same_v<T, int>) Preferences::SetInt(key, spoilt);
          if constexpr (std::is_same_v<T, float>) Preferences::SetFloat(key, spoilt);
          if constexpr (std::is_same_v<T, std::string>) Preferences::SetString(key, spoilt);
        },
        value);
  }
}

/// Texts, shown or on a hidden panel, with a figure that no play could produce: not a number, an infinity, a negative
/// count or a figure of nine digits and more, which the game would have shortened.
std::vector<std::string> ImpossibleFigures() {
  static const std::regex impossible(R"((^|[^A-Za-z])-?(inf|nan)([^a-z]|$)|(^|[^0-9A-Za-z])-[0-9]|[0-9]{9})");
  std::vector<std::string> found;
  for (const Ref<Label>& label : Scene::Active().FindAll<Label>(Search::IncludeInactive)) {
    if (std::regex_search(label->text(), impossible)) found.push_back(label->text() + " on " + label->object().Path());
  }
  return found;
}

/// Opens each scene as a tile would, plays it a little, and goes back to the menu.
void PlayEachScene(ParkGame& game, std::string_view spoiling) {
  for (int scene = 1; scene < std::ssize(scenes::ParkScenes()); ++scene) {
    SCOPED_TRACE(fmt::format("{} in scene {}", spoiling, scene));
    game.LoadScene(scene);
    ASSERT_EQ(Scene::Active().buildIndex(), scene);
    support::Autoplay(game, 3);
    EXPECT_THAT(ImpossibleFigures(), ::testing::IsEmpty());
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, scene));
    EXPECT_THAT(ImpossibleFigures(), ::testing::IsEmpty()) << "in the menu";
    EXPECT_TRUE(ParkGame::IsRunning());
    EXPECT_EQ(game.TakeFaults(), 0);
  }
}

// Half the spoilings a test, so that the work spreads over two cores without finding the keys more than twice.
class SpoiltPreferences : public testing::TestWithParam<int> {};

TEST_P(SpoiltPreferences, EachKeyFilledWithGarbageStillGivesAGameThatStartsAndPlays) {
  // Found by a game of its own, which must be over before the next starts.
  const std::map<std::string, Kind> keys = KeysThatTheParkReads();
  for (size_t each = GetParam(); each < std::size(kSpoilings); each += 2) {
    const Spoiling& spoiling = kSpoilings[each];
    ParkGame game;
    Spoil(keys, spoiling);
    game.Boot();
    ASSERT_EQ(Scene::Active().buildIndex(), 0) << spoiling.name;
    PlayEachScene(game, spoiling.name);
    // Again, on what the spoilt store kept through a flush and a restart.
    game.Restart();
    PlayEachScene(game, spoiling.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Halves, SpoiltPreferences, testing::Values(0, 1));

}  // namespace
}  // namespace tumble
