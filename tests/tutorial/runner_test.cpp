/*
 * Runs whole tutorials against TutorialManager and checks how steps end, what they block, what is
 * stored and what is reported. A test calls Guide to make the manager and its steps, then runs a
 * frame, in which the manager decides whether to start, and then acts through touches, events,
 * movement or time. The listeners write into heard in the order they are called, and Reports reads
 * the analytics back from the log. Progress is kept in Preferences and so outlives a guide, which
 * is why tests that make a second one reset or set it first.
 */
#include "tutorial/tutorial_manager.h"

#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/group.h"
#include "support/interface_test.h"
#include "tutorial/analytics.h"
#include "tutorial/blocker.h"
#include "tutorial/tutorial_objects.h"

namespace tumble::tutorial {
namespace {

using support::InterfaceTest;

/// A screen with two buttons and a zone, and a guide that is set up by each test before it is created.
struct Guiding : InterfaceTest {
  Button& first = AddButton("First", {-400, 0});
  Button& second = AddButton("Second", {400, 0});
  Object& zone = AddZone();
  Object& walker = AddWalker();
  // Null until Guide is called, and then the guide made last.
  TutorialManager* runner = nullptr;
  std::vector<std::string> heard;

  Button& AddButton(std::string name, Vec2 at) {
    return Box(screen, std::move(name), Spot::Centered(at, {240, 140})).Add<Button>();
  }
  static Object& AddZone() {
    Object& zone = Scene::Active().Add("Zone", {20, 0, 0});
    zone.Add<BoxCollider>(Vec3(2));
    zone.Add<TutorialTriggerZone>();
    return zone;
  }
  static Object& AddWalker() {
    Object& walker = Scene::Active().Add("Walker", {0, 0, 0});
    walker.tag = "Player";
    walker.Add<CapsuleCollider>();
    return walker;
  }

  /// The guide, with its steps; it starts by itself unless told not to.
  TutorialManager& Guide(std::vector<TutorialStep> steps, const std::function<void(TutorialManager&)>& more = {}) {
    // Without this entry a guide with default options does not start by itself. A test that wants
    // it missing must delete it after this call and before the next frame.
    Preferences::SetInt("FirstLaunchDone", 1);
    // It lives until the method returns, so the steps, options and listeners are all in place
    // before the guide wakes.
    const Authoring authoring;
    TutorialManager& made = Scene::Active().Add("Guide").Add<TutorialManager>();
    made.steps = std::move(steps);
    made.enableAnalytics = true;
    // Runs after the defaults above, so a test can override them.
    if (more) more(made);
    made.onTutorialStart.Subscribe(made, [this] { heard.push_back("start"); });
    made.onTutorialComplete.Subscribe(made, [this] { heard.push_back("complete"); });
    made.onStepChanged.Subscribe(made, [this](int step) { heard.push_back(std::to_string(step)); });
    runner = &made;
    return made;
  }
  // The touch goes through the screen, so a blocked or covered button does not get it. Click, used
  // in other tests, calls on the button directly.
  void Press(const Button& button) {
    Finger(TouchPhase::Began, *button.rect().ToScreen({}));
    Finger(TouchPhase::Ended, *button.rect().ToScreen({}));
  }
  std::vector<std::string> Reports() const {
    std::vector<std::string> lines;
    for (const LogLine& line : game.history()) {
      // The prefix with its space is 12 characters long, so what is left is the bare message.
      if (line.text.starts_with("[Analytics] ")) lines.push_back(line.text.substr(12));
    }
    return lines;
  }
  // The action type is left at its default, which waits for a press of the target button. The step
  // takes the button's name, which then shows up in the reports.
  static TutorialStep ClickOn(Button& button) { return {.stepName = button.object().name, .targetButton = button}; }
};

TEST_F(Guiding, EndsEachStepItsOwnWayAndReportsAsItGoes) {
  const auto event = std::make_shared<Event<>>();
  Guide({ClickOn(first),
         {.stepName = "Event", .actionType = ActionType::FunctionCall, .targetEvent = event},
         {.stepName = "Manual", .actionType = ActionType::Manual},
         {.stepName = "Zone", .actionType = ActionType::ReachTrigger, .targetTriggerZone = zone},
         {.stepName = "Timer",
          .actionType = ActionType::Manual,
          .autoCompleteAfterDelay = true,
          .autoCompleteDelay = 1}});
  game.Frames();
  ASSERT_TRUE(runner->isRunning);
  // The event belongs to step 1 while step 0 is running. It must be neither obeyed now nor
  // remembered for later.
  event->Raise();
  EXPECT_EQ(runner->currentStepIndex, 0) << "an event of a later step ends nothing";
  Press(first);
  // No frame runs between the press and this event, so step 1 must be listening as soon as step 0
  // ends.
  event->Raise();
  EXPECT_EQ(runner->currentStepIndex, 2);
  // The helper reaches the guide although this test never hands it over.
  TutorialHelper::CompleteStep();
  EXPECT_EQ(runner->currentStepIndex, 3);
  // The zone is switched on for its own step only. The check after the walk finds it off again.
  EXPECT_TRUE(zone.Get<TutorialTriggerZone>()->isActive);
  walker.transform().SetPosition({20, 0, 0});
  game.Frames(3);
  EXPECT_EQ(runner->currentStepIndex, 4);
  EXPECT_FALSE(zone.Get<TutorialTriggerZone>()->isActive);
  game.Wait(1.1f);

  EXPECT_FALSE(runner->isRunning);
  // A finished guide stands one past its last step, at 5, while the store keeps 4, the last step
  // that was begun.
  EXPECT_EQ(runner->GetCurrentStepIndex(), 5);
  EXPECT_THAT(heard, testing::ElementsAre("start", "0", "1", "2", "3", "4", "complete"));
  EXPECT_TRUE(TutorialProgressSaver().IsCompleted());
  EXPECT_EQ(TutorialProgressSaver().GetCurrentStep(), 4);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 12u);
  EXPECT_EQ(reports[0], "Tutorial Started: MainTutorial");
  EXPECT_EQ(reports[1], "Step Started: MainTutorial - Step 0: First");
  EXPECT_THAT(reports[2], testing::StartsWith("Step Completed: MainTutorial - Step 0: First, Time: "));
  EXPECT_EQ(reports[10], "Step Completed: MainTutorial - Step 4: Timer, Time: 1.0s");
  EXPECT_THAT(reports[11], testing::MatchesRegex("Tutorial Completed: MainTutorial, Time: [0-9.]+s"));
}

TEST_F(Guiding, AButtonEndsOnlyItsOwnStepOnceAndItsTimerDiesWithIt) {
  TutorialStep timed = ClickOn(first);
  timed.autoCompleteAfterDelay = true;
  timed.autoCompleteDelay = 1;
  // Steps 0 and 1 want the same button. If step 1 were to hear the press that ended step 0, one
  // press would finish both.
  Guide({timed, ClickOn(first), ClickOn(second), {.stepName = "Last", .actionType = ActionType::Manual}});
  game.Frames();
  Press(first);
  EXPECT_EQ(runner->currentStepIndex, 1) << "one press, one step, though the next step wants the same button";
  // The wait outlasts the first step's timer of one second, which would end step 1 if it were
  // still alive.
  game.Wait(1.5f);
  EXPECT_EQ(runner->currentStepIndex, 1) << "the first step's timer went with it";
  Press(second);
  EXPECT_EQ(runner->currentStepIndex, 1);
  Press(first);
  // The first of these presses ends step 1. The second falls on step 2, which wants the other
  // button, and changes nothing.
  Press(first);
  EXPECT_EQ(runner->currentStepIndex, 2) << "a finished step's button completes nothing";
  Press(second);
  EXPECT_EQ(runner->currentStepIndex, 3);
}

TEST_F(Guiding, BlocksTheListedControlsOnlyWhileItsStepLasts) {
  TutorialStep step = ClickOn(first);
  step.blockedUIElements = {second.object()};
  Guide({step, {.stepName = "Free", .actionType = ActionType::Manual, .enableDimming = false}});
  game.Frames();
  int presses = 0;
  // Counts what really reaches the button: nothing while the step blocks it, then one press after
  // the step has ended.
  second.onClick.Subscribe(second, [&] { ++presses; });
  Press(second);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(runner->uiBlocker->blockingPanel);
  Press(first);
  Press(second);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(runner->uiBlocker->blockingPanel);
}

TEST_F(Guiding, ASkipCountsAsCompletionAndLeavesNothingBehind) {
  TutorialStep delayed = ClickOn(second);
  delayed.delayBeforeStart = 2;
  delayed.highlightUI = true;
  delayed.targetUIElement = second.rect();
  delayed.blockedUIElements = {first.object()};
  Guide({ClickOn(first), delayed});
  game.Frames();
  Press(first);
  // Step 1 is already current, but its cues wait for 2 seconds. The skip comes at 0.5, and the
  // wait after it runs to 2.5, past the moment they were due.
  game.Wait(0.5f);
  runner->SkipTutorial();
  game.Wait(2);
  EXPECT_FALSE(runner->isRunning);
  // A skip leaves the index at the step it broke off, unlike a normal finish, which moves past the
  // end.
  EXPECT_EQ(runner->GetCurrentStepIndex(), 1);
  EXPECT_FALSE(runner->uiHighlighter->highlightOverlay) << "the cues of a step still waiting never come";
  EXPECT_FALSE(runner->uiBlocker->blockingPanel);
  EXPECT_TRUE(first.IsUsable());
  EXPECT_TRUE(TutorialProgressSaver().IsCompleted());
  // Listeners hear a skip as a completion. Only the analytics tell the two apart.
  EXPECT_THAT(heard, testing::ElementsAre("start", "0", "1", "complete"));
  EXPECT_THAT(Reports().back(), "Tutorial Skipped: MainTutorial, Last Step: 1");
}

TEST_F(Guiding, AListenerThatSkipsFromAStepsEndStartsNoFurtherStep) {
  TutorialStep step = ClickOn(first);
  Guide({step, {.stepName = "Held", .actionType = ActionType::Manual, .blockedUIElements = {second.object()}}});
  // The guide holds its own copy of the step, so the listener goes on that copy. It skips from
  // inside the step's completion, and the guide must see this before it moves on.
  runner->steps[0].onStepCompleted.Subscribe(*runner, [this] { runner->SkipTutorial(); });
  game.Frames();
  Press(first);
  EXPECT_FALSE(runner->isRunning);
  // The index stays at 0, and the blocked list of the next step is never applied.
  EXPECT_EQ(runner->currentStepIndex, 0);
  EXPECT_FALSE(runner->uiBlocker->blockingPanel);
  EXPECT_TRUE(second.IsUsable());
}

TEST_F(Guiding, StartsByItselfOnlyWhenTheWorkshopIsSetUpAndTheGuideNotDone) {
  struct Case {
    bool setUp, done, skipIfCompleted, starts;
  };
  // The last case starts although the first launch is not done and the guide is completed: with
  // skipIfCompleted off, neither holds it back.
  for (const Case& each : {Case{true, false, true, true}, Case{false, false, true, false},
                           Case{true, true, true, false}, Case{false, true, false, true}}) {
    SCOPED_TRACE(testing::Message() << each.setUp << each.done << each.skipIfCompleted);
    // The guide of the round before must be gone at once, or two would share the scene and the
    // stored progress.
    if (runner) runner->object().DestroyNow();
    TutorialProgressSaver().Reset();
    Guide({ClickOn(first)}, [&](TutorialManager& made) { made.skipIfCompleted = each.skipIfCompleted; });
    // Guide has just written this entry, so it can only be removed here. The frame below is where
    // the guide reads it.
    if (!each.setUp) Preferences::Delete("FirstLaunchDone");
    if (each.done) TutorialProgressSaver().MarkAsCompleted();
    game.Frames();
    EXPECT_EQ(runner->isRunning, each.starts);
  }
}

TEST_F(Guiding, ResumesFromTheStoredStepWhenAsked) {
  // The key carries the tutorial's name. A stored 1 means the second of the two steps.
  Preferences::SetInt("Tutorial_MainTutorial_CurrentStep", 1);
  Guide({ClickOn(first), ClickOn(second)}, [](TutorialManager& made) { made.continueFromSavedStep = true; });
  game.Frames();
  EXPECT_EQ(runner->currentStepIndex, 1);

  // Past the end, it is over at once.
  runner->object().DestroyNow();
  // The fixture keeps this list from one guide to the next, so it is emptied before the second one
  // is heard.
  heard.clear();
  // Five lies past a list of one step. Start and completion are both heard, with no step between
  // them.
  Preferences::SetInt("Tutorial_MainTutorial_CurrentStep", 5);
  Guide({ClickOn(first)}, [](TutorialManager& made) { made.continueFromSavedStep = true; });
  game.Frames();
  EXPECT_FALSE(runner->isRunning);
  EXPECT_THAT(heard, testing::ElementsAre("start", "complete"));
}

TEST_F(Guiding, ARestartForgetsTheProgressAndRunsAgainFromTheFirstStep) {
  Guide({ClickOn(first), ClickOn(second)});
  game.Frames();
  Press(first);
  Press(second);
  ASSERT_TRUE(TutorialProgressSaver().IsCompleted());
  // No frame follows: the restart clears the stored completion and begins step 0 within the call,
  // with both buttons armed again.
  runner->RestartTutorial();
  EXPECT_FALSE(TutorialProgressSaver().IsCompleted());
  EXPECT_TRUE(runner->isRunning);
  EXPECT_EQ(runner->currentStepIndex, 0);
  Press(first);
  Press(second);
  EXPECT_TRUE(TutorialProgressSaver().IsCompleted());
}

TEST_F(Guiding, AnEmptyListOrAMissingButtonWaitsQuietlyAndAHiddenOneUntilItShows) {
  // With no steps the guide does not start at all, so not even the start is heard.
  Guide({});
  game.Frames();
  EXPECT_FALSE(runner->isRunning);
  EXPECT_TRUE(heard.empty());

  runner->object().DestroyNow();
  second.object().SetActive(false);
  // The first step has no button, so it logs this and waits. It can only be moved on by hand.
  Guide({{.stepName = "Nothing"}, ClickOn(second), {.stepName = "Manual", .actionType = ActionType::Manual}});
  game.Frames();
  EXPECT_TRUE(game.Logged("[TutorialManager] Target button is null for step 'Nothing'!"));
  runner->CompleteStepManually();
  EXPECT_TRUE(game.Logged("[TutorialManager] Target button 'Second' is not active in hierarchy for step 'Second'!"));
  // Click is used because a touch cannot land on a hidden button. The step has not armed it yet,
  // so the call must do nothing.
  second.Click();
  EXPECT_EQ(runner->currentStepIndex, 1) << "a hidden button ends nothing";
  // Shown later, as a control that comes up a moment after its step began, it is armed and ends the step once.
  second.object().SetActive(true);
  game.Frames();
  second.Click();
  EXPECT_EQ(runner->currentStepIndex, 2);
  second.Click();
  EXPECT_EQ(runner->currentStepIndex, 2);
}

TEST_F(Guiding, TheHelperAndTheExampleReachTheGuide) {
  // Called before there is a guide, to show that the helper makes itself and copes with finding
  // none.
  TutorialHelper::CompleteStep();
  EXPECT_TRUE(Scene::Active().Find<TutorialHelper>()) << "made on demand, with no guide to reach";
  Guide({ClickOn(first), ClickOn(second), ClickOn(first)});
  TutorialHelper::Instance().tutorialManager = *runner;
  auto& example = Scene::Active().Add("Example").Add<TutorialExample>();
  example.tutorialManager = *runner;
  example.skipButton = second;
  game.Frames();
  // The example ends the current step itself, though that step waits for a press of the first
  // button.
  example.OnItemPickedUp();
  EXPECT_EQ(TutorialHelper::Instance().GetCurrentStep(), 1);
  example.OnPlaneBuilt();
  EXPECT_EQ(runner->currentStepIndex, 2);
  // Step 2 waits for the first button, so this click can only act as the skip button of the
  // example.
  second.Click();
  EXPECT_FALSE(TutorialHelper::IsRunning());
}

TEST_F(Guiding, TheObjectsManagerHidesTheGuidesObjectsOnceItIsDone) {
  Object& sign = Scene::Active().Add("Sign");
  Guide({ClickOn(first)}, [&](TutorialManager& made) {
    auto& objects = made.object().Add<TutorialObjectsManager>();
    objects.skipTutorialButton = second;
    objects.AddTutorialObject(sign);
    // Added twice on purpose: the list must hold the sign once.
    objects.AddTutorialObject(sign);
    made.tutorialObjectsManager = objects;
  });
  game.Frames();
  auto& objects = *runner->tutorialObjectsManager;
  EXPECT_EQ(objects.tutorialObjects.size(), 1u);
  // The skip ends the guide and hides the sign, and the skip button goes with it.
  second.Click();
  EXPECT_FALSE(runner->isRunning);
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_FALSE(second.object().activeSelf());
  // The reset undoes both effects: the sign is shown again and the stored completion is cleared.
  objects.ResetTutorialProgress();
  EXPECT_TRUE(sign.activeSelf());
  EXPECT_FALSE(objects.IsTutorialCompleted());
}

}  // namespace
}  // namespace tumble::tutorial
