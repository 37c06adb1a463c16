// The guided first flight: from the walker's start to the plot, one crate bought, picked and attached, and the plane
// off the slingshot, each step pointed at by a hand or an arrow while the rest of the build controls wait.
#include "content/art/sounds.h"
#include "content/kits/screen_order.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/launch/slingshot.h"
#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "platform/scene/layer.h"
#include "shell/widgets/button_3d_clicker.h"
#include "tutorial/analytics.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_objects.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using namespace tutorial;

/// Box 8 x 3 x 4, 6 m before the plot's middle: the walker starts 14 m short of it.
constexpr Vec3 kZoneAt{0, kDeckY + 1.5f, kPlotAt.z - 6};
constexpr Vec3 kZoneSize{8, 3, 4};
constexpr float kPlusSize = 90;  ///< Units, at 100 a metre, when seen from close by.
constexpr Color kDim = kInk.WithAlpha(0.45f);
constexpr Color kCue = kCoin.WithAlpha(0.6f);

Button& ButtonIn(const Object& root, std::string_view name) {
  Ref<Button> found;
  root.Visit(Search::IncludeInactive, [&](Object& each) {
    if (each.name == name) found = each.Get<Button>();
    return !found;
  });
  if (!found) throw std::runtime_error(fmt::format("the workshop has no button {}", name));
  return *found;
}

/// What the guide can point at, and every build control that waits while it points elsewhere.
struct Controls {
  Button& shop;
  Button& buyCube;
  Button& closeShop;
  Button& pickCube;
  Button& place;
  Button& start;
  std::vector<Ref<Object>> building;

  /// All but the target. A control that holds the target, as a shop's row holds its buy button, gives its other
  /// buttons instead, for one that is listed holds back everything inside it.
  std::vector<Ref<Object>> AllBut(const Object* target) const {
    std::vector<Ref<Object>> blocked;
    for (const Ref<Object>& control : building) {
      if (!target || !target->IsWithin(*control)) {
        blocked.push_back(control);
        continue;
      }
      for (const Ref<Button>& inside : control->GetAllBelow<Button>(Search::IncludeInactive)) {
        if (&inside->object() != target && !target->IsWithin(inside->object())) blocked.emplace_back(inside->object());
      }
    }
    return blocked;
  }
};

Controls FindControls(const Site& site) {
  Object& view = *site.panels.buildUI;
  Object& hud = site.hud.object();
  Object& shopPanel = *hud.Find("Part shop");
  Object& tray = *view.Find("Tray");
  Controls controls{ButtonIn(view, "PartShop"),
                    ButtonIn(shopPanel, "Buy Cube"),
                    ButtonIn(shopPanel, "Close"),
                    ButtonIn(tray, "Cube"),
                    ButtonIn(view, "Place"),
                    ButtonIn(view, "StartFlight"),
                    {}};
  for (const char* name : {"StartFlight", "Bin", "Slots", "OpenWheel", "PartShop", "Slingshot"}) {
    controls.building.emplace_back(ButtonIn(view, name).object());
  }
  // The shop's rows are the cards that hold its buy buttons.
  for (const Ref<Button>& button : shopPanel.GetAllBelow<Button>(Search::IncludeInactive)) {
    if (button->object().name.starts_with("Buy ")) controls.building.push_back(button->object().parent());
  }
  controls.building.emplace_back(controls.closeShop.object());
  for (const Ref<Button>& part : tray.GetAllBelow<Button>(Search::IncludeInactive)) {
    controls.building.emplace_back(part->object());
  }
  // The coins' panel gives coins for an ad, and the offer of free parts plays one.
  controls.building.emplace_back(ButtonIn(hud, "Coins").object());
  controls.building.emplace_back(site.wallet.RewBanner);
  return controls;
}

/// A line at the top of the screen, over the world, shown while its step is the one in hand.
Object& AddCaption(Rect& captions, int index, std::string_view text) {
  Image& card = ui::AddCard(captions, fmt::format("Caption{}", index), Spot::Fill(), kInk.WithAlpha(0.8f));
  card.takesHits = false;
  card.SetBox({.corner = BoxStyle::kRound});
  ui::AddHeadline(card, text, Spot::Fill(24, 4, 24, 4), 48).takesHits = false;
  card.object().SetActive(false);
  return card.object();
}

/// Grows a sign in the world, never below its authored scale, so that it stands at least `least` canvas units across on
/// the screen: from the walk up to the plot a button on it stays the size of a fingertip.
class KeepsTouchSize : public Component {
 public:
  float least = ui::kRoundSize.x;

 private:
  void OnCreate() override { authored_ = transform().localScale(); }

  void OnLateFrame() override {
    const Ref<Rect> rect = object().Get<Rect>();
    const std::optional<float> across = AcrossOnScreen(*rect);
    if (!across || *across <= 0) return;
    const float grown = std::max(1.0f, transform().localScale().x / authored_.x * least / *across);
    transform().SetLocalScale(authored_ * grown);
  }

  /// Canvas units of the wider of the sign's two middle lines as the camera sees them.
  static std::optional<float> AcrossOnScreen(const Rect& rect) {
    const Area area = rect.area();
    const Vec2 middle = (area.min + area.max) * 0.5f;
    const auto length = [&](Vec2 from, Vec2 to) -> std::optional<float> {
      const std::optional<Vec2> a = rect.ToScreen(from), b = rect.ToScreen(to);
      if (!a || !b) return std::nullopt;
      return Distance(*a, *b);
    };
    const std::optional<float> wide = length({area.min.x, middle.y}, {area.max.x, middle.y});
    const std::optional<float> high = length({middle.x, area.min.y}, {middle.x, area.max.y});
    if (!wide || !high) return std::nullopt;
    return std::max(*wide, *high) * Canvas::kHeight / static_cast<float>(Screen::Size().y);
  }

  Vec3 authored_{1};
};

/// The "+" in the plot's first cell, just behind the fuel can: a tap on it shows the chosen part there.
Button& AddPlusButton(const Site& site) {
  Object& plot = *site.builder.spawnZone;
  const Vec3 middle = (Vec3(0.5f) * site.builder.cellSize);
  Rect& sign = ui::AddSign(plot, "PlusSign", middle, Vec2(kPlusSize));
  // Seen through the plane's parts, which would otherwise hide it from the walker.
  sign.object().Get<Canvas>()->drawnOnTop = true;
  sign.object().Add<KeepsTouchSize>();
  Button& plus = ui::AddRoundButton(sign, "PlusButton", "➕", Spot::Fill(), kGo);
  plus.object().Add<shell::Button3DClicker>();
  plus.Bind(site.builder, &plane_build::Build_Manager::SpawnPreviewFromCanvasButton);
  site.builder.canvasButton3D = sign.object();
  sign.object().SetActive(false);
  return plus;
}

/// Ends the guide's last step once the slingshot holds no plane: it has been let go, or the start was refused (a plane
/// without a seat or a propeller never reaches it), which would otherwise leave the guide waiting for good.
class LetGoWatch : public Component {
 public:
  Ref<TutorialManager> runner;
  int step = 0;
  Ref<plane_flight::SlingshotController> slingshot;
  std::shared_ptr<Event<>> letGo = std::make_shared<Event<>>();

 private:
  void OnFrame() override {
    if (runner->isRunning && runner->currentStepIndex == step && !slingshot->isSlingshotActive) letGo->Raise();
  }
};

Object& AddZone(Scene& scene) {
  Object& zone = scene.Add("TutorialZone", kZoneAt);
  zone.SetLayer(plane_build::layers::IgnoreRaycast());
  zone.Add<BoxCollider>(kZoneSize).SetTrigger(true);
  zone.Add<TutorialTriggerZone>();
  return zone;
}

/// A press on `button`, with the hand on it and everything else that builds held back.
TutorialStep Press(const Controls& controls, std::string name, Button& button, HighlightAnimationType cue) {
  return {.stepName = std::move(name),
          .highlightUI = true,
          .targetUIElement = button.rect(),
          .animationType = cue,
          .highlightColor = kCue,
          .targetButton = button,
          .handSprite = ui::PointingHand(),
          .handOffset = {6, -6},
          .completionSound = sounds::Click(),
          .soundVolume = 0.8f,
          .blockedUIElements = controls.AllBut(&button.object()),
          .dimColor = kDim};
}

}  // namespace

void AddTutorial(const Site& site) {
  const Controls controls = FindControls(site);
  Object& zone = AddZone(site.scene);
  Button& plus = AddPlusButton(site);

  // Near the top between the way home and the coins, clear of the panels and below the flight's gauges, which show
  // while the last caption does; Skip below the way home.
  Rect& screen = ui::AddScreen(site.scene, "Guide", kits::order::kGuide);
  Rect& captions = AddRect(screen.object(), "Captions", Spot::At(anchor::kTop, {-40, -284}, {520, 76}));
  Button& skip =
      ui::AddButton(screen, "Skip", Spot::At(anchor::kTopLeft, {kBannerCorner.x, -170}, {200, 110}), ui::Role::Plain);

  // After the autosave, whose first run gives the plane and the coins that the guide spends.
  Object& guide = site.scene.Add("Tutorial");
  auto& runner = guide.Add<TutorialManager>();
  runner.enableAnalytics = true;
  runner.continueFromSavedStep = false;  // Neither a choice of part nor an open panel is kept across a restart.
  auto& objects = guide.Add<TutorialObjectsManager>();
  objects.skipTutorialButton = skip;
  objects.tutorialManager = runner;
  runner.tutorialObjectsManager = objects;
  guide.Add<TutorialHelper>().tutorialManager = runner;
  guide.Add<TutorialExample>().tutorialManager = runner;
  site.builder.tutorialManager = runner;

  TutorialStep walk{.stepName = "Walk",
                    .use3DPointer = true,
                    .target3D = zone,
                    .player = site.walker,
                    .pointerType = PointerType::Arrow,
                    .pointerColor = kCoin,
                    .pointerWidth = 0.18f,
                    .actionType = ActionType::ReachTrigger,
                    .targetTriggerZone = zone,
                    .completionSound = sounds::Checkpoint(),
                    .soundVolume = 0.6f,
                    .blockedUIElements = controls.AllBut(nullptr),
                    .dimColor = kClear};
  TutorialStep preview = Press(controls, "Preview", plus, HighlightAnimationType::Wave);
  preview.use3DPointer = true;
  preview.target3D = plus.object();
  preview.player = site.walker;
  preview.pointerColor = kGo;
  preview.dimColor = kClear;
  preview.handScale = {0.6f, 0.6f};
  TutorialStep place = Press(controls, "Place", controls.place, HighlightAnimationType::Particles);
  // Without a crate left, as on a second run, the preview never comes: the step ends by itself.
  place.autoCompleteAfterDelay = true;
  place.autoCompleteDelay = 20;
  // Over when the plane is let go: the slingshot holds it for as long as the player takes.
  auto& watch = guide.Add<LetGoWatch>();
  watch.runner = runner;
  watch.slingshot = site.panels.flightController->slingshotController;
  TutorialStep pull{.stepName = "Pull",
                    .actionType = ActionType::FunctionCall,
                    .targetEvent = watch.letGo,
                    .completionSound = sounds::Whoosh(),
                    .soundVolume = 0.6f,
                    .dimColor = kClear};
  runner.steps = {std::move(walk),
                  Press(controls, "OpenShop", controls.shop, HighlightAnimationType::Pulse),
                  Press(controls, "BuyCube", controls.buyCube, HighlightAnimationType::Glow),
                  Press(controls, "CloseShop", controls.closeShop, HighlightAnimationType::Bounce),
                  Press(controls, "PickCube", controls.pickCube, HighlightAnimationType::Shine),
                  std::move(preview),
                  std::move(place),
                  Press(controls, "Fly", controls.start, HighlightAnimationType::Neon),
                  std::move(pull)};
  watch.step = static_cast<int>(runner.steps.size()) - 1;

  constexpr std::array kCaptions{"Walk to your plane", "Open the shop",  "Buy a block",
                                 "Close the shop",     "Pick the block", "Tap the plus",
                                 "Attach it",          "Time to fly!",   "Drag back and let go"};
  std::vector<Ref<Object>> lines;
  for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i)
    lines.emplace_back(AddCaption(captions, i, kCaptions[i]));
  const Ref<Object> first = lines.front();
  const Ref<Object> goal = site.panels.buildUI->Find("Goal");
  runner.onTutorialStart.Subscribe(runner, [first, goal] {
    first->SetActive(true);
    if (goal) goal->SetActive(false);
  });
  for (size_t i = 0; i < lines.size(); ++i) {
    const Ref<Object> shown = lines[i];
    const Ref<Object> next = i + 1 < lines.size() ? lines[i + 1] : nullptr;
    runner.steps[i].onStepCompleted.Subscribe(runner, [shown, next] {
      shown->SetActive(false);
      if (next) next->SetActive(true);
    });
  }
  const Ref<Object> sign = site.builder.canvasButton3D;
  runner.steps[4].onStepCompleted.Subscribe(runner, [sign] { sign->SetActive(true); });
  runner.steps[5].onStepCompleted.Subscribe(runner, [sign] { sign->SetActive(false); });

  objects.tutorialObjects = {captions.object(), zone, sign};
}

}  // namespace tumble::scenes::workshop
