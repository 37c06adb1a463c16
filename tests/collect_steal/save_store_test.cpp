/*
 * Checks how the save store turns calls into stored preferences, and how it reads back values that
 * are out of range, damaged or in an older form. A test builds a Store, whose game holds one
 * SaveManagerEscape, and reaches that manager through its static Instance. Keys begin with the
 * game id, so with the default "Beach" a test can plant raw values in Preferences, past the limits
 * of the save methods, and then load them. In the other direction it saves and compares the raw
 * text.
 */
#include "collect_steal/saving/save_manager_escape.h"

#include <cmath>
#include <limits>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace tumble::collect_steal {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

/// A scene with only the store, under a game id.
struct Store {
  // The builder lambda holds its own copy of the id, so it does not depend on the constructor's
  // parameter, which is gone once construction ends.
  explicit Store(std::string id = "Beach") {
    game.emplace([id](Scene& scene) {
      auto& store = scene.Add("Saves").Add<SaveManagerEscape>();
      store.gameId = id;
      store.enableLogging = false;
    });
  }
  SaveManagerEscape& operator*() const { return *SaveManagerEscape::Instance; }
  SaveManagerEscape* operator->() const { return &**this; }

  std::optional<support::TestGame> game;
};

TEST(SaveStore, PrefixesEveryKeyWithTheTrimmedGameIdOrTheDefault) {
  // An id of spaces trims to nothing and so counts as no id: it falls back to the default prefix
  // just as the empty one does.
  const std::pair<const char*, const char*> cases[] = {
      {"   ", "RuvoriZozerer_"}, {" Lava ", "Lava_"}, {"", "RuvoriZozerer_"}};
  for (const auto& [id, prefix] : cases) {
    Store store(id);
    EXPECT_EQ(store->Key("HouseFloors"), std::string(prefix) + "HouseFloors");
  }
  Store lava("SurviveLava");
  lava->SaveHouseFloors(3);
  // Reads the literal key instead of Key(), so a change in the key's form, which would cut players
  // off from existing saves, fails here.
  EXPECT_EQ(Preferences::GetInt("SurviveLava_HouseFloors"), 3);
}

TEST(SaveStore, ASecondStoreInTheSceneGoesAndTheFirstStays) {
  Store store;
  SaveManagerEscape& first = *store;
  Scene::Active().Add("Again").Add<SaveManagerEscape>();
  // Gives the second store time to remove itself. Its whole object goes, not just the component,
  // hence the search by object name.
  store.game->Frames();
  EXPECT_EQ(SaveManagerEscape::Instance.Get(), &first);
  EXPECT_FALSE(Scene::Active().FindNamed("Again"));
}

TEST(SaveStore, RefusesValuesOutOfRangeAndWritesTheirFloor) {
  Store store;
  store->SaveHouseFloors(0);
  store->SavePlayerSpeed(-4);
  store->SaveRebirthMultiplier(0.5f);
  store->SaveJumpPoints(-1);
  EXPECT_EQ(store->LoadHouseFloors(), 1);
  EXPECT_EQ(store->LoadPlayerSpeed(), 0);
  EXPECT_EQ(store->LoadRebirthMultiplier(), 1);
  EXPECT_EQ(store->LoadJumpPoints(), 0);
  // The warning is logged although Store switches enableLogging off, so that flag does not silence
  // refusals.
  EXPECT_TRUE(store.game->Logged("Invalid floor count: 0. Setting to 1."));
}

TEST(SaveStore, ReadsWhatPlayCannotReachAsTheNearestEndAndADamagedFloatAsItsDefault) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Most = SaveManagerEscape;
  Store store;
  // Lambdas without captures convert to plain function pointers, so one table can pair a key with
  // its loader. A multiplier that is too large, infinite or NaN reads as the default 1, not as an
  // upper limit, while 3.375 passes unchanged.
  const struct {
    const char* key;
    float stored;
    float (*read)(SaveManagerEscape&);
    float expected;
  } floats[] = {
      {"RebirthMultiplier", 3.4e38f, [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 1},
      {"RebirthMultiplier", kInfinity, [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 1},
      {"RebirthMultiplier", -kInfinity, [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 1},
      {"RebirthMultiplier", std::nanf(""), [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 1},
      {"RebirthMultiplier", 0.5f, [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 1},
      {"RebirthMultiplier", 3.375f, [](SaveManagerEscape& s) { return s.LoadRebirthMultiplier(); }, 3.375f},
      {"Money", -3, [](SaveManagerEscape& s) { return s.LoadMoney(); }, 0},
      {"Money", std::nanf(""), [](SaveManagerEscape& s) { return s.LoadMoney(); }, 0},
  };
  for (const auto& each : floats) {
    Preferences::SetFloat(fmt::format("Beach_{}", each.key), each.stored);
    EXPECT_EQ(each.read(*store), each.expected) << each.key << " " << each.stored;
  }
  // Integers are held to a range, not replaced by a default: INT_MAX comes back as the constant
  // for that field, INT_MIN or -1 as its floor, which is 1 for house floors and 0 for the others
  // tested here.
  const struct {
    const char* key;
    int stored;
    int (*read)(SaveManagerEscape&);
    int expected;
  } ints[] = {
      {"PlayerSpeed", INT_MAX, [](SaveManagerEscape& s) { return s.LoadPlayerSpeed(); }, Most::kMostSpeedPoints},
      {"PlayerSpeed", INT_MIN, [](SaveManagerEscape& s) { return s.LoadPlayerSpeed(); }, 0},
      {"PlayerSpeed", 75, [](SaveManagerEscape& s) { return s.LoadPlayerSpeed(); }, 75},
      {"SpeedPurchases", INT_MAX, [](SaveManagerEscape& s) { return s.LoadSpeedPurchases(); },
       Most::kMostSpeedPurchases},
      {"RebirthCount", INT_MAX, [](SaveManagerEscape& s) { return s.LoadRebirthCount(); }, Most::kMostRebirths},
      {"RequiredSpeedForRebirth", -1, [](SaveManagerEscape& s) { return s.LoadRequiredSpeedForRebirth(); }, 0},
      {"JumpPoints", INT_MAX, [](SaveManagerEscape& s) { return s.LoadJumpPoints(); }, Most::kMostJumpPoints},
      {"HouseFloors", INT_MIN, [](SaveManagerEscape& s) { return s.LoadHouseFloors(); }, 1},
  };
  for (const auto& each : ints) {
    Preferences::SetInt(fmt::format("Beach_{}", each.key), each.stored);
    EXPECT_EQ(each.read(*store), each.expected) << each.key << " " << each.stored;
  }
  EXPECT_TRUE(store.game->Logged("[SaveManagerEscape] Stored rebirth multiplier inf is damaged; reading 1"));

  // The slot record: its level, coins, rarity and income.
  Preferences::SetString("Beach_StoragePointFull_7", "Rare_x|2147483647|-5|x|99|1e30|-4");
  // The fields run id, level, coins, picture, rarity, income, save time. The rarity 99 falls to
  // the last valid index and the income 1e30 to its maximum, while the coins -5 and the time -4
  // rise to 0.
  const SlotRecord record = store->LoadStoragePointFull(7);
  EXPECT_EQ(record.level, Most::kMostSlotLevel);
  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.rarity, kRarityCount - 1);
  EXPECT_EQ(record.baseIncome, Most::kMostBaseIncome);
  EXPECT_EQ(record.saveTime, 0);
}

TEST(SaveStore, FlagsAreTrueOnlyForOneAndTheSpeedModeStartsAtMax) {
  Store store;
  // With no key stored, the speed mode reads true. A stored 2 reads false, so the true default
  // serves a missing key and not an odd value.
  EXPECT_TRUE(store->LoadSpeedMode());
  EXPECT_FALSE(store->LoadVIPStatus());
  Preferences::SetInt("Beach_SpeedMode", 2);
  Preferences::SetInt("Beach_VIPStatus", 2);
  EXPECT_FALSE(store->LoadSpeedMode());
  EXPECT_FALSE(store->LoadVIPStatus());
  store->SaveVIPStatus(true);
  EXPECT_TRUE(store->LoadVIPStatus());
}

TEST(SaveStore, ASlotRecordRoundTripsAndReadsItsOlderForms) {
  Store store;
  store->SaveStoragePointFull(650372, "Rare_ladle", 3, 12.5f, "ladle", 2, 7.25f, 1'800'000'000);
  EXPECT_EQ(Preferences::GetString("Beach_StoragePointFull_650372"), "Rare_ladle|3|12.5|ladle|2|7.25|1800000000");
  const SlotRecord read = store->LoadStoragePointFull(650372);
  EXPECT_EQ(read.brainrotId, "Rare_ladle");
  EXPECT_EQ(read.level, 3);
  EXPECT_EQ(read.money, 12.5f);
  EXPECT_EQ(read.rarity, 2);
  EXPECT_EQ(read.baseIncome, 7.25f);
  EXPECT_EQ(read.saveTime, 1'800'000'000);

  struct Case {
    const char* text;
    const char* id;
    int level;
    float money;
    int64_t time;
  };
  // Two fields are accepted as id and level, six as a record without a time, and what follows the
  // seventh is ignored. Three or five fields, or a level that does not parse, give a wholly empty
  // record with level 1, so no part of a rejected text is kept.
  const Case cases[] = {
      {"abc_x|3", "abc_x", 3, 0, 0},                  // the oldest form
      {"a_k|2|40|k|1|2", "a_k", 2, 40, 0},            // no save time
      {"a_k|2|40|k|1|2|99|extra", "a_k", 2, 40, 99},  // more fields than it knows
      {"a_k|2|12,5|k|1|2|99", "a_k", 2, 12.5f, 99},   // written where the comma is the decimal mark
      {"a_k|2|40", "", 1, 0, 0},                      // three fields
      {"a_k|2|40|k|1", "", 1, 0, 0},                  // five
      {"a_k|two|40|k|1|2|99", "", 1, 0, 0},           // a level that is no number
  };
  for (const Case& each : cases) {
    Preferences::SetString("Beach_StoragePointFull_7", each.text);
    const SlotRecord record = store->LoadStoragePointFull(7);
    EXPECT_EQ(record.brainrotId, each.id) << each.text;
    EXPECT_EQ(record.level, each.level) << each.text;
    EXPECT_EQ(record.money, each.money) << each.text;
    EXPECT_EQ(record.saveTime, each.time) << each.text;
  }
  EXPECT_TRUE(store.game->Logged("[SaveManagerEscape] Error loading storage point full: 'two' is not a whole number"));
  store.game->TakeFaults();

  // A negative slot id writes nothing. An empty brainrot id is still written, as an empty slot;
  // the call leaves out the save time, so the check stops at the bar before it.
  store->SaveStoragePointFull(-5, "x", 1, 0, "k", 0, 1);
  EXPECT_FALSE(Preferences::Has("Beach_StoragePointFull_-5"));
  store->SaveStoragePointFull(8, "", 1, 0, "", 0, 0);
  EXPECT_THAT(Preferences::GetString("Beach_StoragePointFull_8"), HasSubstr("|1|0||0|0|"));
}

TEST(SaveStore, PreloadsEachPictureOfAFilledSlotOnce) {
  Store store;
  store->SaveStoragePointFull(1, "Common_sock", 1, 0, "sock", 0, 1);
  store->SaveStoragePointFull(2, "Common_sock", 2, 0, "sock", 0, 1);
  store->SaveStoragePointFull(3, "", 1, 0, "", 0, 0);
  store->SaveStoragePointFull(4, "Rare_yak", 1, 0, "yak", 2, 6);
  // Slots 1 and 2 share a picture, 3 is saved empty and 5 has no record, which leaves two keys in
  // the order of the ids.
  const int ids[] = {1, 2, 3, 4, 5};
  EXPECT_THAT(store->GetImageKeysForPreload(ids), ElementsAre("sock", "yak"));
}

TEST(SaveStore, KeepsTheAlbumInOrderEachIdOnce) {
  Store store;
  // Reading trims the names and drops empty and repeated ones. The stored text stays untidy until
  // an id is really added; then the whole list is written anew.
  Preferences::SetString("Beach_CollectedBrainrots", " a ,,b,a");
  EXPECT_THAT(store->LoadCollectedBrainrots(), ElementsAre("a", "b"));
  store->SaveCollectedBrainrot("b");
  EXPECT_EQ(Preferences::GetString("Beach_CollectedBrainrots"), " a ,,b,a") << "a listed id writes nothing";
  store->SaveCollectedBrainrot("c");
  EXPECT_EQ(Preferences::GetString("Beach_CollectedBrainrots"), "a,b,c");
  EXPECT_EQ(store->LoadCollectedUniqueCount(), 3);

  // An entry splits at its first two colons, so a picture key may hold colons itself, as img:blue
  // does. Rare_y lacks its third field and is skipped.
  Preferences::SetString("Beach_CollectionData", "Rare_x:2:img:blue|Rare_y:2||Common_z:0:z");
  auto data = store->LoadCollectionData();
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data.Find("Rare_x")->imageKey, "img:blue");
  EXPECT_EQ(data.Find("Rare_x")->rarity, 2);
  // Saving rewrites the collection from what was read: Rare_x is replaced in its place, Mystic_m
  // goes to the end, the skipped Rare_y disappears and the empty id adds nothing.
  store->SaveCollectionEntry("Rare_x", 3, "new");
  store->SaveCollectionEntry("Mystic_m", 3, "m");
  store->SaveCollectionEntry("", 3, "m");
  EXPECT_EQ(Preferences::GetString("Beach_CollectionData"), "Rare_x:3:new|Common_z:0:z|Mystic_m:3:m");

  Preferences::SetString("Beach_CollectionData", "Rare_x:2:a|Bad:x:b|Rare_y:2:c");
  EXPECT_EQ(store->LoadCollectionData().size(), 2u) << "all but the broken entry";
  EXPECT_TRUE(store.game->Logged("Error loading collection data"));
  store.game->TakeFaults();
}

TEST(SaveStore, ReadsTheHouseUnlocksAndRefusesThemWhole) {
  Store store;
  store->SaveHouseUnlockedStorage({{1, 8}, {2, 3}}, 11);
  EXPECT_EQ(Preferences::GetString("Beach_HouseUnlockedStorage"), "1:8,2:3");
  // The total is kept apart from the list: after this edit the floors add up to 4, yet 11 is read.
  Preferences::SetString("Beach_HouseUnlockedStorage", "2:3,3:1,bad");
  HouseUnlocks read = store->LoadHouseUnlockedStorage();
  EXPECT_THAT(read.perFloor, ElementsAre(Pair(2, 3), Pair(3, 1)));
  EXPECT_EQ(read.total, 11);
  // A count that is no number discards the whole result, total included, unlike the collection
  // data, which loses just the broken entry.
  Preferences::SetString("Beach_HouseUnlockedStorage", "2:x");
  read = store->LoadHouseUnlockedStorage();
  EXPECT_TRUE(read.perFloor.empty());
  EXPECT_EQ(read.total, 0);
  store.game->TakeFaults();
}

TEST(SaveStore, TheShortRecordAndTheDeletions) {
  Store store;
  store->SaveStoragePoint(4, "Common_a", 2);
  store->SaveStoragePoint(5, "Common_a", -1);
  EXPECT_EQ(store->LoadStoragePoint(4), std::pair(std::string("Common_a"), 2));
  EXPECT_EQ(store->LoadStoragePoint(5), std::pair(std::string(), 0));
  store->SaveStoragePointFull(4, "Common_a", 2, 0, "a", 0, 1);
  store->SaveStoragePointFull(9, "Common_a", 2, 0, "a", 0, 1);
  // Slot 4 has both a short and a full record by now, and one deletion removes the two.
  store->DeleteStoragePoint(4);
  EXPECT_FALSE(Preferences::Has("Beach_StoragePoint_4") || Preferences::Has("Beach_StoragePointFull_4"));
  store->DeleteAllStoragePoints(10);
  EXPECT_FALSE(Preferences::Has("Beach_StoragePointFull_9"));
  store->SavePlayerSpeed(5);
  store->SaveRebirthCount(2);
  store->ResetAll();
  EXPECT_EQ(store->LoadPlayerSpeed(), 0);
  EXPECT_EQ(store->LoadRebirthCount(), 2) << "not one of the eight keys";
}

}  // namespace
}  // namespace tumble::collect_steal
