// Around the fight: the mana and health bars, the spell cards, the countdown and the controls' text, the gear's
// settings, the end menu with its maps, and the accessory shop.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "course/player/lobby/lobby_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/tween.h"
#include "platform/ui/group.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;
using namespace wizard_arena;

/// A red flash over the view and a thud when an enemy's blow lands, so that a hit from behind is felt.
class HurtCue : public Component {
 public:
  static constexpr float kFlashSeconds = 0.35f;

  Ref<Group> flash;
  Ref<AudioSource> thud;

 private:
  void OnEnable() override { GlobalEventManager::OnPlayerAttacked->Subscribe(*this, &HurtCue::Hurt); }
  void OnDisable() override { GlobalEventManager::OnPlayerAttacked->Unsubscribe(*this); }
  void Hurt(int) {
    if (thud) thud->Play();
    if (!flash) return;
    flash->SetAlpha(1);
    Tween::Run(object(), kFlashSeconds, [group = flash](float t) {
      if (group) group->SetAlpha(1 - t);
    });
  }
};

/// A bar whose inner image fills from the left, with an icon before it.
Image& AddMeter(Rect& parent, std::string name, std::string_view icon, float height, Color color) {
  Image& back = ui::AddCard(parent, std::move(name), Spot::Fill(), kInk.WithAlpha(0.75f));
  back.takesHits = false;
  ui::AddIcon(back, icon, Spot::At(anchor::kLeft, {6, 0}, Vec2(height - 12)));
  Image& fill = ui::AddCard(back, "Fill", Spot::Fill(height + 4, 10, 10, 10), color);
  fill.takesHits = false;
  fill.SetFillDirection(FillDirection::Rightward);
  return fill;
}

struct Card {
  Label& title;
  Label& text;
  Button& button;
};

Card AddCard(Rect& parent, std::string name, Vec2 at) {
  Button& button = ui::AddTile(parent, std::move(name), Spot::At(anchor::kCenter, at, {520, 560}), kPanel);
  Rect& face = *button.face;
  // Text only: a spell is told by its name and what it does.
  Label& title = ui::AddText(face, "", Spot::At(anchor::kTop, {0, -70}, {470, 140}), 58);
  Label& text = ui::AddText(face, "", Spot::At(anchor::kTop, {0, -250}, {450, 220}), 40);
  return {title, text, button};
}

struct Accessory {
  const char* name;
  int price;
  Model look;
};

std::vector<Accessory> Accessories() {
  constexpr Color kLeather = Color::Hex(0x9A5B32);
  Model satchel, cape, quiver, lantern, wings, dragon;
  satchel.Box({0.4f, 0.35f, 0.16f}, {.color = kLeather}, 0.05f)
      .Box({0.42f, 0.12f, 0.18f}, {.at = {0, 0.14f, 0}, .color = Darker(kLeather, 0.2f)}, 0.04f);
  cape.Box({0.8f, 1.1f, 0.06f}, {.at = {0, -0.45f, -0.05f}, .color = kHazard, .turn = {-8, 0, 0}}, 0.03f);
  quiver.Cylinder(0.12f, 0.7f, {.color = kLeather, .turn = {0, 0, 20}}, 0.03f);
  for (int i = 0; i < 3; ++i)
    quiver.Rod({-0.08f + 0.06f * static_cast<float>(i), 0.3f, 0}, {-0.2f + 0.06f * static_cast<float>(i), 0.6f, 0},
               0.015f, kWood);
  lantern.Box({0.2f, 0.28f, 0.2f}, {.color = kInk}, 0.03f)
      .Sphere(0.09f, {.color = kCoin})
      .Ring(0.06f, 0.02f, {.at = {0, 0.2f, 0}, .color = kInk});
  // Three feathers a side, fanned out and up.
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 3; ++i) {
      const float fan = static_cast<float>(i);
      wings.Sphere(0.32f - 0.05f * fan, {.at = {side * (0.3f + 0.16f * fan), 0.18f - 0.12f * fan, -0.1f},
                                         .color = Lerp(kWhite, Color::Hex(0xCFE8FF), fan / 2),
                                         .turn = {0, side * 20, side * (35 - 25 * fan)},
                                         .scale = {1.6f, 0.55f, 0.15f},
                                         .sides = 10});
    }
  }
  dragon.Sphere(0.2f, {.at = {0, 0.35f, 0}, .color = kLeaf})
      .Box({0.3f, 0.2f, 0.45f}, {.color = kLeaf}, 0.08f)
      .Cone(0.06f, 0.2f, {.at = {-0.1f, 0.55f, 0}, .color = kCoin})
      .Cone(0.06f, 0.2f, {.at = {0.1f, 0.55f, 0}, .color = kCoin});
  return {{"Satchel", 500, satchel},     {"Cape", 5'000, cape},       {"Quiver", 50'000, quiver},
          {"Lantern", 250'000, lantern}, {"Wings", 2'000'000, wings}, {"Dragon", 7'000'000, dragon}};
}

void AddShop(const Site& site, Rect& menu, BackSettings& back) {
  Scene& scene = site.scene;
  // At the left, and without dimming the rest, so that the wizard stands in view beside it.
  constexpr Vec2 kShopSize{760, 900};
  const ui::Panel panel =
      ui::AddPanel(site.hud, "Wardrobe", kShopSize, {.band = kVip, .dims = false, .closesItself = false});
  panel.root.Find("Sheet")->Get<Rect>()->Place(Spot::At(anchor::kLeft, {50, -16}, kShopSize));
  auto& shop = scene.Add("Shop").Add<BuyAccs>();
  shop._buyAccs = panel.root;
  shop._spine = site.spine;
  shop._rotationAccs = {0, 0, 0};
  // A second camera behind the wizard, on while the shop is open, so that what it wears is seen.
  // It stands to the wizard's left, so that he shows on the right of the screen, clear of the panel.
  Object& lookBack = site.wizard.AddChild("ShopCamera", {-1.3f, 1.9f, -3});
  lookBack.transform().SetLocalRotation(Euler(12, 0, 0));
  lookBack.Add<Camera>().nearPlane = 0.1f;
  lookBack.SetActive(false);
  // The end menu and the touch controls step aside while the shop is open, and come back when it closes.
  const auto toggle = [&shop, camera = Ref<Object>(lookBack), menu = back._canvasMainMenu,
                       controls = Ref<Object>(site.touch.object()), menuWasOpen = std::make_shared<bool>(false)] {
    shop.ToggleMenu();
    const bool open = shop._buyAccs->activeSelf();
    camera->SetActive(open);
    controls->SetActive(!open);
    if (!menu) return;
    if (open) *menuWasOpen = menu->activeSelf();
    menu->SetActive(!open && *menuWasOpen);
  };
  panel.close.Bind(toggle);
  ui::AddButton(menu, "Shop", Spot::At(anchor::kBottom, {300, 40}, ui::kButtonSize), ui::Role::Store).Bind(toggle);

  Rect& shelf = AddRect(panel.body.object(), "Shelf", Spot::Fill(20));
  shelf.object().Add<CellGrid>(
      GridShape{.cell = {320, 220}, .spacing = {20, 18}, .lanes = 2, .align = anchor::kCenter});
  std::vector<Accessory> stock = Accessories();
  for (size_t i = 0; i < stock.size(); ++i) {
    Accessory& each = stock[i];
    Image& card = ui::AddCard(shelf, each.name, {}, Lighter(kVip, 0.75f));
    ui::AddText(card, each.name, Spot::At(anchor::kTop, {0, -16}, {300, 60}), 44);
    // The price comes first, as the shop writes it.
    Button& buy =
        ui::AddTile(card, std::string("Buy ") + each.name, Spot::At(anchor::kBottom, {0, 16}, {300, 110}), kCoin);
    ui::AddHeadline(*buy.face, "", Spot::Fill(10), 44);
    ui::AddText(*buy.face, each.name, Spot::At(anchor::kBottom, {0, -60}, {10, 10}), 1).object().SetActive(false);
    shop._buyButtons.emplace_back(buy);
    Object& place = site.spine.AddChild(std::string(each.name) + "Place", {0, 0, -0.3f});
    shop._accessories.push_back({.PrefabAccs = {each.name,
                                                [look = each.look](Object& root) {
                                                  root.SetLayer(Layer::Named(kWizardLayer));
                                                  Show(root, look);
                                                }},
                                 .Price = each.price,
                                 .SpinePosition = place});
  }
}

/// The staff's swing, which is how the attack is made: while "Fire" is held its animator loops the cast, and each
/// cast's cue sounds the shot, looses a fireball and sets off the blast. A paused game swings no staff.
class StaffSwing : public Component {
 public:
  Ref<Animator> animator;
  Ref<Shooting> shooting;
  std::string cue = "Cast";
  std::string parameter = "Fire";

 private:
  void OnStart() override {
    if (animator) animator->OnCue(cue).Subscribe(*this, &StaffSwing::Cast);
  }
  void OnFrame() override {
    if (animator) animator->SetBool(parameter, OnScreenInput::Held("Fire"));
  }
  void Cast() {
    if (shooting) shooting->ShootWizardBall();
    ServiceLocator::Current().Get<FireBallPool>()->CreateWizardBall();
    if (shooting) shooting->Explode();
  }
};

/// While "Fire" is held the staff swings, twice a second, and each swing casts at its lowest point.
void AddSwing(const Site& site, Shooting& shooting) {
  AnimationClip swing{.length = 0.5f,
                      .loops = true,
                      .tracks = {{"Staff", Keyed({{0, {.rotation = Quat()}},
                                                  {0.3f, {.rotation = Euler(-55, 0, 0)}},
                                                  {1, {.rotation = Quat()}}})}},
                      .cues = {{0.3f, "Cast"}}};
  AnimationClip still{.length = 1, .loops = true};
  auto& graph = Assets::Create<AnimationGraph>(
      std::vector<AnimationLayer>{
          {.states = {{.name = "Idle", .clip = still}, {.name = "Swing", .clip = swing}},
           .transitions =
               {{.from = "Idle", .to = "Swing", .when = {When::On("Fire")}, .blendTime = 0.05f},
                {.from = "Swing", .to = "Idle", .when = {When::Off("Fire")}, .after = 1, .blendTime = 0.1f}}}},
      AnimationGraph::Parameters{{"Fire", 0}});
  auto& animator = site.view.Add<Animator>(graph);
  auto& caster = site.view.Add<StaffSwing>();
  caster.animator = animator;
  caster.shooting = shooting;
}

}  // namespace

void AddSpells(const Site& site) {
  Scene& scene = site.scene;
  auto& spells = scene.Add("Spells").Add<AbilitySystem>();
  site.bootstrap._abilitySystem = spells;
  // Without the lobby's walker there is no top speed to raise.
  for (const Ref<AbilitiesInfo>& spell : SpellCatalogue()) {
    if (site.map.ownController && spell->name == "SpeedBonus") continue;
    spells.abilities.push_back(spell);
  }
  // Fixed at the origin: under the wizard, shown spells would follow him.
  spells._placeToSpell = scene.Add("PlaceToSpell");

  Rect& canvas = ui::AddScreen(scene, "Cards", 20);
  auto& group = canvas.object().Add<Group>();
  group.SetAlpha(0);
  group.blocksInput = false;
  group.interactable = false;
  spells._canvasGroup = group;
  ui::AddBlocker(canvas, "Dim");
  ui::AddHeadline(canvas, "Choose a spell!", Spot::At(anchor::kTop, {0, -130}, {1000, 110}), 90);
  const Card first = AddCard(canvas, "FirstCard", {-300, 0});
  const Card second = AddCard(canvas, "SecondCard", {300, 0});
  spells._firstCard = first.title;
  spells._firstDescription = first.text;
  spells._firstButton = first.button;
  spells._secondCard = second.title;
  spells._secondDescription = second.text;
  spells._secondButton = second.button;
  spells._randomSpell = ui::AddButton(canvas, "Surprise me", Spot::At(anchor::kBottom, {0, 30}, ui::kButtonSize));
}

namespace {

struct Meters {
  Rect& mana;
  Rect& health;
};

/// The hurt flash, and the bars of mana and health.
Meters AddMeters(const Site& site, LevelOfDifficulty& difficulty) {
  Rect& hud = site.hud;
  // Beyond the screen's edges, so that its rim is never seen.
  Image& redden = ui::AddCard(hud, "Hurt", Spot::Fill(-60), kHazard.WithAlpha(0.28f));
  redden.takesHits = false;
  // Under the bars and buttons, over the world.
  redden.object().SetSiblingIndex(0);
  auto& hurt = redden.object().Add<HurtCue>();
  hurt.flash = redden.object().Add<Group>();
  hurt.flash->SetAlpha(0);
  hurt.flash->blocksInput = false;
  hurt.thud = redden.object().Add<AudioSource>();
  hurt.thud->clip = sounds::Slap();
  hurt.thud->pitch = 0.7f;
  Rect& mana = AddRect(hud.object(), "Mana", Spot::At(anchor::kBottom, {0, 40}, {700, 70}));
  difficulty._image = AddMeter(mana, "ManaBar", "🔮", 70, kVip);
  difficulty._image->SetFill(0);
  Rect& health = AddRect(hud.object(), "Health", Spot::At(anchor::kTopLeft, {30, -30}, {520, 70}));
  site.bootstrap._playerPosition->_image = AddMeter(health, "HealthBar", "❤️", 70, kHazard);
  return {mana, health};
}

/// The staff, whose swing looses the shot, and its fire button.
void AddStaff(const Site& site) {
  auto& shooting = site.wizard.Add<Shooting>();
  shooting.isMobile = true;
  shooting._damage = 50;
  shooting._explosionRadius = 3;
  shooting._rayStart = site.wizard.AddChild("RayStart", {0, 1, 3});
  auto& shot = site.wizard.Add<AudioSource>();
  shot.clip = sounds::Whoosh();
  AddSwing(site, shooting);
  ui::AddRoundButton(site.touch, "Fire", "🔥", Spot::At(anchor::kBottomRight, {-60, 340}, {220, 240}), kHazard)
      .object()
      .Add<ScreenButton>()
      .button = "Fire";
}

/// The settings behind the gear, the countdown and the opening line. Returns the group of texts over the fight.
Rect& AddSettings(const Site& site) {
  Scene& scene = site.scene;
  Rect& hud = site.hud;
  const MapLook& map = site.map;
  auto& settings = scene.Add("Settings").Add<SettingsGame>();
  Rect& group = AddRect(hud.object(), "TextGroup", Spot::Fill());
  const ui::Panel gear = ui::AddPanel(hud, "Settings", {900, 700}, {.band = kBlue, .dims = false});
  settings._container = gear.root;
  settings._hideSettings =
      ui::AddRoundButton(hud, "Gear", "⚙️", Spot::At(anchor::kTopRight, {-40, -30}, ui::kRoundSize));
  ui::AddButton(gear.body, "Music", Spot::At(anchor::kTop, {0, -40}, ui::kButtonSize), ui::Role::Plain)
      .Bind(settings, &SettingsGame::OffMusic);
  settings._backToMainMenu =
      ui::AddButton(gear.body, "Give up", Spot::At(anchor::kTop, {0, -190}, ui::kButtonSize), ui::Role::Plain);
  settings._backToMainMenu->Bind(settings, &SettingsGame::ShowMainMenu);
  auto& touch = scene.Add("Touch").Add<MobileInputManager>();
  touch.mobileInputContainer = site.touch.object().Get<Group>();
  ui::AddButton(gear.body, "Touch controls", Spot::At(anchor::kTop, {0, -340}, ui::kButtonSize), ui::Role::Plain)
      .Bind(touch, &MobileInputManager::ActiveMobileContainer);
  auto& music = scene.Add("Music").Add<AudioSource>();
  music.clip = sounds::Music();
  music.loops = true;
  music.playsWhenEnabled = true;
  music.volume = 0.5f;
  settings._allMusic = {music};
  for (auto [digit, text] : {std::pair{&settings._three, "3"}, {&settings._two, "2"}, {&settings._one, "1"}}) {
    *digit = ui::AddHeadline(group, text, Spot::At(anchor::kCenter, {0, 120}, {400, 400}), 300).object();
    (*digit)->SetActive(false);
  }
  // The hall's own walker has no key for the pointer; Escape frees it everywhere.
  const std::string instructions = fmt::format(
      "WASD or the stick walks, the mouse looks, hold the left button or 🔥 to cast. Space jumps, {} frees the "
      "pointer.",
      map.ownController ? "Escape" : "Tab");
  settings._instructionText =
      ui::AddHeadline(group, instructions, Spot::At(anchor::kTop, {0, -190}, {1150, 125}), 40).object();
  return group;
}

/// The menu after a fall, with the maps and the shop, and the notice of a new map.
void AddEndMenu(const Site& site, LevelOfDifficulty& difficulty, const Meters& meters, Rect& group) {
  Scene& scene = site.scene;
  Rect& hud = site.hud;
  auto& back = scene.Add("BackSettings").Add<BackSettings>();
  site.bootstrap._backSettings = back;
  back._canvasMana = meters.mana.object();
  back._canvasHealth = meters.health.object();
  back._textGroup = group.object();
  back._reqiurementLevelForOneLevel = 1;
  back._reqiurementLevelForTwoLevel = 5;
  const ui::Panel menu = ui::AddPanel(hud, "Wizard Arena", {1200, 780}, {.band = kVip, .closesItself = false});
  menu.close.object().SetActive(false);
  back._canvasMainMenu = menu.root;
  back._startGame = ui::AddButton(menu.body, "Play", Spot::At(anchor::kBottom, {-300, 40}, ui::kButtonSize));
  ui::AddText(menu.body, "The wizard fell! Try again, or a new map:", Spot::At(anchor::kTop, {0, -20}, {1000, 70}), 46);
  back._mapOne =
      ui::AddButton(menu.body, "Snowfield", Spot::At(anchor::kTop, {-240, -140}, ui::kButtonSize), ui::Role::Plain);
  back._mapTwo =
      ui::AddButton(menu.body, "Volcanic hall", Spot::At(anchor::kTop, {240, -140}, ui::kButtonSize), ui::Role::Plain);
  back._mapOne->SetInteractable(false);
  back._mapTwo->SetInteractable(false);
  back._mapOne->Bind(back, &BackSettings::LaunchMapOne);
  back._mapTwo->Bind(back, &BackSettings::LaunchMapTwo);
  ui::AddText(menu.body, "Snowfield from level 1, the hall from level 5", Spot::At(anchor::kTop, {0, -290}, {1000, 60}),
              36);

  // The notice of a new map, and the way there.
  Button& newLocation =
      ui::AddButton(group, "New location!", Spot::At(anchor::kTopRight, {-200, -30}, ui::kButtonSize), ui::Role::Coins);
  newLocation.Bind(back, &BackSettings::CheckAccesMapInGame);
  newLocation.object().SetActive(false);
  difficulty._textNewLocation = newLocation.object();

  AddShop(site, menu.body, back);
}

}  // namespace

void AddPanels(const Site& site) {
  Scene& scene = site.scene;
  const MapLook& map = site.map;

  auto& difficulty = scene.Add("Difficulty").Add<LevelOfDifficulty>();
  site.bootstrap._levelOfDifficulty = difficulty;
  difficulty.Level = map.level;
  difficulty._requirementMana = map.requirementMana;
  difficulty._requirementLevel = map.requirementLevel;
  difficulty._abilitySystem = site.bootstrap._abilitySystem;
  difficulty._spellsCanvas = site.bootstrap._abilitySystem->_canvasGroup;

  const Meters meters = AddMeters(site, difficulty);
  AddStaff(site);
  Rect& group = AddSettings(site);
  AddEndMenu(site, difficulty, meters, group);
}

}  // namespace tumble::scenes::arena
