/*
 * Pins down the order and timing of component callbacks, and how destruction, scene loads, faults,
 * background time and quitting affect them. Witness components append their callbacks to one
 * shared string, so the order across objects can be compared as text, and a test can plant a deed
 * to run inside a chosen callback. Reading the notes also clears them, so each comparison starts
 * from the previous read.
 */
#include <gmock/gmock.h>

#include "platform/core/assets.h"
#include "platform/core/event.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace tumble {
namespace {

using support::TestGame;

/// Notes each callback as "name.callback", and runs a test's deed inside it.
class Witness : public Component {
 public:
  static inline std::string notes;
  static std::string TakeNotes() { return std::exchange(notes, {}); }

  std::map<std::string, std::function<void()>> deeds;
  // Off by default, so that the three callbacks that recur each frame do not drown the lifecycle
  // ones.
  bool notesFrames = false;

 private:
  void Note(const std::string& callback) {
    notes += (notes.empty() ? "" : " ") + object().name + '.' + callback;
    // The deed is taken out of the map before it runs, so it runs once and a deed that triggers
    // its own callback again does not loop. The extracted node also keeps the function alive if
    // the deed destroys this component.
    if (const auto deed = deeds.extract(callback)) deed.mapped()();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { notesFrames ? Note("step") : void(); }
  void OnFrame() override { notesFrames ? Note("frame") : void(); }
  void OnLateFrame() override { notesFrames ? Note("late") : void(); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

struct Lifecycle : ::testing::Test {
  // The notes are static and outlive a test, so whatever the last one left behind is dropped
  // first.
  Lifecycle() { Witness::TakeNotes(); }

  Ref<Witness> a, b;

  void AddTwo(Scene& scene) {
    a = scene.Add("a").Add<Witness>();
    b = scene.Add("b").Add<Witness>();
  }
  TestGame StartWithTwo() {
    return TestGame([this](Scene& scene) { AddTwo(scene); }, {.framesPerSecond = 50});
  }
};

TEST_F(Lifecycle, AllAreCreatedAndEnabledInAuthoredOrderBeforeAnyStarts) {
  TestGame game([this](Scene& scene) {
    AddTwo(scene);
    // A disabled component on an active object is created but neither enabled nor started, and so
    // gets a destroy without a disable. The one on the inactive object below is never created and
    // stays silent to the end.
    a->object().AddChild("c").Add<Witness>().SetEnabled(false);
    Object& hidden = scene.Add("hidden");
    hidden.Add<Witness>();
    hidden.SetActive(false);
  });
  EXPECT_EQ(Witness::TakeNotes(), "a.create a.enable b.create b.enable c.create a.start b.start");
  game.Quit();
  EXPECT_EQ(Witness::TakeNotes(), "a.disable b.disable a.destroy b.destroy c.destroy");
}

TEST_F(Lifecycle, AFrameRunsStepsThenFramesThenLateThenDestruction) {
  TestGame game = StartWithTwo();
  Witness::TakeNotes();
  a->notesFrames = b->notesFrames = true;
  // The destruction is asked for during the step, yet b still takes its frame and late callbacks;
  // it is disabled and destroyed when the frame ends.
  a->deeds["step"] = [this] { b->object().Destroy(); };
  game.Frames();
  EXPECT_EQ(Witness::TakeNotes(), "a.step b.step a.frame b.frame a.late b.late b.disable b.destroy");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->enabled(), std::logic_error);
}

TEST_F(Lifecycle, WhatGoesAtThisFramesEndSaysSoAtOnce) {
  TestGame game = StartWithTwo();
  Object& child = a->object().AddChild("child");
  a->object().Destroy();
  b->object().Destroy(1);
  EXPECT_TRUE(a->object().IsDoomed() && child.IsDoomed());
  EXPECT_FALSE(b->object().IsDoomed()) << "not yet: it has a second to go";
}

TEST_F(Lifecycle, ActivationIsSynchronousAndReentrantButNeverStarts) {
  TestGame game([this](Scene& scene) {
    a = scene.Add("a").Add<Witness>();
    a->object().SetActive(false);
  });
  // The two deeds nest: enabling switches the object off, and disabling switches it on again. The
  // second enable finds no deed left, which ends the chain, all within the one SetActive call
  // below.
  a->deeds["enable"] = [this] { a->object().SetActive(false); };
  a->deeds["disable"] = [this] { a->object().SetActive(true); };
  a->object().SetActive(true);
  EXPECT_EQ(Witness::TakeNotes(), "a.create a.enable a.disable a.enable");
  game.Frames(3);
  EXPECT_EQ(Witness::TakeNotes(), "a.start");
}

TEST_F(Lifecycle, ACloneHasItsParentAndPoseBeforeItsCreation) {
  TestGame game = StartWithTwo();
  a->transform().SetPose({10, 0, 0}, Euler(0, 90, 0));
  Vec3 seen;
  const Template coin{"Coin", [&](Object& root) {
                        root.Add<Witness>().deeds["create"] = [&] { seen = root.transform().localPosition(); };
                      }};
  const Object& first = Spawn(coin, {.parent = a->object(), .position = Vec3(12, 1, 0)});
  // The spawn point is (2, 1, 0) from the parent. The parent's quarter turn points its forward
  // along world x, so those 2 m become local z.
  EXPECT_LT(Distance(seen, {0, 1, 2}), 1e-4f);
  EXPECT_EQ(first.Path(), "a/Coin(Clone)");
  EXPECT_TRUE(Clone(first).Get<Witness>()->IsLive());
}

TEST_F(Lifecycle, AThrowOrANonFinitePoseIsAFaultAndTheFrameGoesOn) {
  TestGame game = StartWithTwo();
  a->notesFrames = b->notesFrames = true;
  // Using an empty ref throws. The fault is counted and b's frame callback still runs, adding the
  // second fault with its NaN position, which is refused so that the old one stays.
  a->deeds["frame"] = [] { Ref<Object>()->Destroy(); };
  b->deeds["frame"] = [this] { b->transform().SetPosition({NAN, 0, 0}); };
  game.Frames();
  EXPECT_EQ(game.TakeFaults(), 2);
  EXPECT_TRUE(game.Logged("Fault in b: refused a pose"));
  EXPECT_EQ(b->transform().position(), Vec3());
}

TEST_F(Lifecycle, AnEventSurvivesWhatItsHandlersDo) {
  TestGame game = StartWithTwo();
  Event<int> event;
  int sum = 0;
  event.Subscribe(*a, [&](int) {
    event.Unsubscribe(*a);
    b->DestroyNow();
    throw std::runtime_error("oops");
  });
  event.Subscribe(*b, [&](int) { sum += 100; });
  event.Subscribe(a->object(), [&](int value) { sum += value; });
  // The first handler unsubscribes itself, destroys b and throws. The handler owned by b is then
  // skipped and the last one adds 1; the second raise adds 2. A sum above 100 would mean that a
  // dead owner was called.
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(game.TakeFaults(), 1);
}

TEST_F(Lifecycle, TheLastLoadWinsAndOnlyWhatIsKeptOutlastsIt) {
  const auto empty = [](Scene&) {};
  TestGame game({.scenes = {{"First", [this](Scene& scene) { AddTwo(scene); }}, {"Second", empty}, {"Third", empty}}});
  game.Boot();
  a->object().KeepAcrossScenes();
  const Ref<Asset> ofScene = Assets::Create<Asset>();
  const auto make = []() -> Asset& { return Assets::Create<Asset>(); };
  const Ref<Asset> cached = Assets::Cached("key", make);
  const Ref<Asset> shared = Assets::Shared("key", make);
  EXPECT_NE(shared.Get(), cached.Get());
  EXPECT_EQ(&Assets::Shared("key", make), shared.Get());
  Scene::Load(1);
  // Replaces the load requested just before it, so the second scene never becomes active. Until
  // Allow is called the first scene stays, with progress resting at 0.9.
  SceneLoad held = Scene::LoadHeldBack(2);
  game.Frames(3);
  EXPECT_EQ(held.Progress(), 0.9f);
  EXPECT_EQ(Scene::Active().name(), "First");
  held.Allow();
  game.Frames();
  EXPECT_EQ(Scene::Active().name(), "Third");
  EXPECT_TRUE(a && cached);
  EXPECT_FALSE(b || ofScene || shared);
  EXPECT_EQ(&Assets::Cached("key", make), cached.Get());
  // The earlier shared asset went with its scene, so the same key now has to yield a live asset
  // again.
  EXPECT_TRUE(Ref<Asset>(Assets::Shared("key", make)));
}

TEST_F(Lifecycle, TimeInTheBackgroundIsRealTimeButNotFrameTime) {
  TestGame game = StartWithTwo();
  b->DestroyNow();
  Witness::TakeNotes();
  const float before = Time::Now();
  game.Background(100);
  EXPECT_EQ(Witness::TakeNotes(), "a.blur a.pause a.resume a.focus");
  EXPECT_FLOAT_EQ(Time::Now() - before, 0.02f);
  // The 100 s away plus two frames of 0.02 s; frame time moved on by a single frame across the
  // same gap.
  EXPECT_FLOAT_EQ(Time::Real(), 100.04f);
}

TEST_F(Lifecycle, QuittingSavesWhatDestructionWritesAndResetsStaticState) {
  static PerGame<int> count;
  TestGame game = StartWithTwo();
  *count = 5;
  // Runs while the old game is being torn down. Reading 5 after the restart shows that the value
  // was written before preferences were saved and before the per-game count was reset.
  a->deeds["destroy"] = [] { Preferences::SetInt("last words", *count); };
  game.Restart();
  EXPECT_EQ(Preferences::GetInt("last words"), 5);
  EXPECT_EQ(*count, 0);
}

}  // namespace
}  // namespace tumble
