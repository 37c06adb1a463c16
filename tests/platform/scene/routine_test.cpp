/*
 * Runs coroutines, tweens and delayed calls on one component through simulated frames and checks
 * how far they get. The fixture's routines append a word to a shared list after their waits, so
 * the list shows which of them ran on and in what order. A test starts work on the actor, advances
 * the game by frames or seconds, then compares the list, the actor's counters or its transform.
 */
#include <gmock/gmock.h>

#include "platform/scene/tween.h"
#include "support/test_game.h"

namespace tumble {
namespace {

using support::TestGame;
using ::testing::ElementsAre;

class Actor : public Component {
 public:
  int calls = 0;
  int otherCalls = 0;

  void Call() { ++calls; }
  void OtherCall() { ++otherCalls; }
};

struct Routines : ::testing::Test {
  Ref<Actor> actor;
  // The lambda assigns `actor`, which is declared first so that it is already constructed when the
  // game runs the setup.
  TestGame game{[this](Scene& scene) { actor = scene.Add("Stage").AddChild("Actor").Add<Actor>(); }};
  std::vector<std::string> notes;

  // Takes its arguments by value: a coroutine's frame copies those, whereas a reference parameter
  // could dangle by the time the wait is over.
  Routine Note(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }
  // "ran on" shows that the deed did not cut the routine short at once; "resumed" appears only if
  // the routine is woken again after it.
  Routine DoThenWait(std::function<void()> deed) {
    co_await NextFrame();
    deed();
    notes.push_back("ran on");
    co_await NextFrame();
    notes.push_back("resumed");
  }
  Routine Nested(std::function<void()> deed) {
    co_await DoThenWait(deed);
    notes.push_back("outer");
  }
  Routine Follow(RoutineHandle other) {
    co_await other;
    co_await Tween::MoveTo(actor->transform(), {4, 0, 0}, 0.5f);
    notes.push_back("followed");
  }
};

TEST_F(Routines, OneWhoseObjectDiesUnderItRunsToItsNextWaitAndNoFurther) {
  // Destroying the parent takes the actor along while its routine is on the stack. The lambda and
  // the notes belong to the fixture, so they outlive it.
  const RoutineHandle handle = actor->StartRoutine(Nested([this] { actor->object().parent()->DestroyNow(); }));
  game.Frames(5);
  EXPECT_THAT(notes, ElementsAre("ran on"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, DisablingSparesThemButDeactivatingEndsThemForGood) {
  actor->StartRoutine(Note(Seconds(0.1f), "disabled"));
  const RoutineHandle late = actor->StartRoutine(Note(Seconds(1), "deactivated"));
  actor->SetEnabled(false);
  game.Wait(0.5f);
  actor->object().SetActive(false);
  EXPECT_FALSE(late.IsRunning());
  EXPECT_FALSE(actor->StartRoutine(Note(NextFrame(), "inactive")).IsRunning());
  actor->object().SetActive(true);
  // Two seconds cover the half second the late routine still had to wait, so its silence means
  // that reactivating does not resume it.
  game.Wait(2);
  EXPECT_THAT(notes, ElementsAre("disabled"));
}

TEST_F(Routines, AllCanBeStoppedFromInsideOne) {
  actor->StartRoutine(Nested([this] { actor->StopRoutines(); }));
  actor->StartRoutine(Note(NextFrame(), "sibling"));
  // The sibling's wait ends on the same frame, but the routine started before it stops it first.
  game.Frames(5);
  EXPECT_THAT(notes, ElementsAre("ran on"));
}

TEST_F(Routines, AThrowInANestedOneIsOneFaultWithThePath) {
  // Using the empty reference throws before "ran on" is noted, and the fault passes through both
  // nested routines but is counted once.
  actor->StartRoutine(Nested([] { Ref<Object>()->SetActive(false); }));
  game.Frames(5);
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_EQ(game.TakeFaults(), 1);
  EXPECT_TRUE(game.Logged("Stage/Actor (Actor): used an empty reference to Object"));
}

TEST_F(Routines, AtTimeScaleZeroOnlyGameTimeAndPhysicsStandStill) {
  Time::SetScale(0);
  actor->StartRoutine(Note(Seconds(0.1f), "game"));
  actor->StartRoutine(Note(NextPhysicsStep(), "step"));
  actor->StartRoutine(Note(RealSeconds(0.1f), "real"));
  actor->StartRoutine(Note(EndOfFrame(), "end"));
  actor->StartRoutine(Note(Seconds(0), "zero"));
  game.Wait(1);
  // A wait of zero seconds needs no game time to pass, so it ends even at scale zero, and before
  // the end of the frame.
  EXPECT_THAT(notes, ElementsAre("zero", "end", "real"));
  Time::SetScale(1);
  game.Wait(0.1f);
  EXPECT_THAT(notes, ElementsAre("zero", "end", "real", "step", "game"));
}

TEST_F(Routines, WaitForAnotherAndForATween) {
  actor->StartRoutine(Follow(actor->StartRoutine(Note(Seconds(1), "first"))));
  // The first wait ends at 1 s and the tween after it at 1.5 s, so 1.3 s falls within the tween
  // and 1.6 s after it.
  game.Wait(1.3f);
  EXPECT_THAT(notes, ElementsAre("first"));
  game.Wait(0.3f);
  EXPECT_THAT(notes, ElementsAre("first", "followed"));
  EXPECT_EQ(actor->transform().position(), Vec3(4, 0, 0));
}

TEST_F(Routines, DelayedCallsStackFireWhileInactiveAndAreCancelledByOperation) {
  actor->CallAfter(0.5f, &Actor::Call);
  actor->CallAfter(1, &Actor::Call);
  actor->CallRepeating(0.1f, 0.2f, &Actor::OtherCall);
  actor->object().SetActive(false);
  game.Wait(0.6f);
  actor->CancelCalls(&Actor::OtherCall);
  game.Wait(1);
  EXPECT_EQ(actor->calls, 2);
  // The calls at 0.1, 0.3 and 0.5 s got through; the one due at 0.7 s was cancelled at 0.6 s.
  EXPECT_EQ(actor->otherCalls, 3);
}

TEST_F(Routines, ASequenceOfTweensStartsEachWhereTheLastEndedAndStopsAsOne) {
  Transform& transform = actor->transform();
  const Tween last = Tween::MoveTo(transform, {2, 0, 0}, 1)
                         .Then(Tween::MoveTo(transform, {2, 2, 0}, 1).With(Ease::Linear))
                         .Then(Tween::ScaleTo(transform, Vec3(5), 1));
  // At 1.5 s the second tween is halfway from y = 0 to y = 2, hence y = 1 below; the scaling has
  // yet to begin. The tolerance allows for the length of a frame.
  game.Wait(1.5f);
  last.Stop();
  game.Wait(2);
  EXPECT_LT(Distance(transform.position(), {2, 1, 0}), 0.05f);
  EXPECT_EQ(transform.localScale(), Vec3(1));
}

}  // namespace
}  // namespace tumble
