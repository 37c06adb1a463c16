// The build view: a tray of the player's parts with their counters, the confirm button, the bin and delete-all.
#include "content/scenes/plane_workshop/catalogue.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "platform/core/screen.h"
#include "platform/graphics/baking/model_sprite.h"
#include "platform/scene/tween.h"
#include "platform/ui/group.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using namespace plane_build;
namespace keys = parts;

constexpr Vec2 kTile{150, 168};
constexpr float kAboveBanner = 104;  ///< Units from the bottom: the banner ad takes the middle below.
constexpr float kAboveTray = kAboveBanner + kTile.y + 58;
/// Above the jump button and beside the camera's column, where neither the walker nor its plane is.
constexpr Vec2 kConfirmSize{300, 124};
const Spot kConfirmSpot = Spot::At(anchor::kBottomRight, {-150, 384}, kConfirmSize);
const Spot kAboveConfirmSpot = Spot::At(anchor::kBottomRight, {-150, 524}, kConfirmSize);

struct PartButton {
  std::string_view key;
  Ref<Label> InventoryUI::*counter;
  Ref<Object> InventoryUI::*badge;
};

/// The tray's order: what a first plane needs comes first.
constexpr std::array<PartButton, 14> kButtons{{
    {keys::kSeat, &InventoryUI::SitText, &InventoryUI::SitTextB},
    {keys::kCube, &InventoryUI::cubeCountText, &InventoryUI::cubeCountTextB},
    {keys::kPropeller1, &InventoryUI::propellerCountText1, &InventoryUI::propellerCountText1B},
    {keys::kBenzin1, &InventoryUI::benzText1, &InventoryUI::benzText1B},
    {keys::kKrilo1, &InventoryUI::kriloText1, &InventoryUI::kriloText1B},
    {keys::kKil1, &InventoryUI::kilText1, &InventoryUI::kilText1B},
    {keys::kBenzin2, &InventoryUI::benzText2, &InventoryUI::benzText2B},
    {keys::kKrilo2, &InventoryUI::kriloText2, &InventoryUI::kriloText2B},
    {keys::kKil2, &InventoryUI::kilText2, &InventoryUI::kilText2B},
    {keys::kBenzin3, &InventoryUI::benzText3, &InventoryUI::benzText3B},
    {keys::kPropeller2, &InventoryUI::propellerCountText2, &InventoryUI::propellerCountText2B},
    {keys::kKompensator, &InventoryUI::kompText, &InventoryUI::kompTextB},
    {keys::kTurbo, &InventoryUI::turboText, &InventoryUI::turboTextB},
    {keys::kRocket, &InventoryUI::rocketText, &InventoryUI::rocketTextB},
}};

/// The part that the walker carries while it is chosen, held out in front at chest height.
Ref<Object> AddCarried(Object& walker, std::string_view key) {
  Object& hands = *walker.Find("MeshRoot");
  Object& held = hands.AddChild(std::string(key) + " in hand", {0, 1.15f, 0.75f});
  PartPicture(key).build(held);
  held.transform().SetLocalScale(Vec3(keys::IsWing(key) ? 0.35f : 0.5f));
  held.SetActive(false);
  return held;
}

void AddPartButton(const Site& site, Rect& tray, const PartButton& part) {
  Button& tile = ui::AddTile(tray, std::string(part.key), {.size = kTile}, kPanel);
  tile.Bind(site.builder, &Build_Manager::SelectItem, std::string(part.key));
  Image& outline = ui::AddCard(tile, "Outline", Spot::Fill(-7), kGo);
  outline.object().SetSiblingIndex(0);
  outline.takesHits = false;
  outline.SetEnabled(false);
  ui::AddPicture(*tile.face, "Picture", Spot::Fill(10, 34, 10, 6), PartSprite(part.key));
  ui::AddText(*tile.face, TitleOf(part.key), Spot::At(anchor::kBottom, {0, 4}, {140, 34}), 26).takesHits = false;

  Image& badge = ui::AddCard(*tile.face, "Count", Spot::At(anchor::kTopRight, {6, 6}, {70, 48}), kCoin);
  badge.takesHits = false;
  Label& count = ui::AddHeadline(badge, "x0", Spot::Fill(4), 34);
  count.takesHits = false;
  site.counters.*part.counter = count;
  site.counters.*part.badge = badge.object();

  Label& pointer = ui::AddIcon(*tile.face, "👆", Spot::At(anchor::kTopLeft, {4, -4}, {50, 50}));
  pointer.takesHits = false;
  pointer.object().SetActive(false);
  site.builder.itemUIList.push_back(
      {std::string(part.key), AddCarried(site.walker, part.key), pointer.object(), outline});
}

Object& AddWarning(Rect& view, std::string name, std::string_view emoji, std::string_view text) {
  Image& card = ui::AddCard(view, std::move(name), Spot::At(anchor::kTop, {0, -150}, {900, 110}), kPanel);
  card.takesHits = false;
  ui::AddIcon(card, emoji, Spot::At(anchor::kLeft, {16, 0}, {90, 90}));
  ui::AddText(card, text, Spot::Fill(120, 10, 20, 10), 46);
  card.object().SetActive(false);
  return card.object();
}

void AddGoal(Rect& view) {
  // Both lines end above the top of "Fly!", which on a 4:3 screen reaches in under the second.
  Rect& lines = AddRect(view.object(), "Goal", Spot::At(anchor::kTop, {0, -116}, {1000, 110}));
  ui::AddHeadline(lines, "Pick a part, tap the platform, press Place!", Spot::At(anchor::kTop, {}, {900, 62}), 50);
  if (!Screen::IsMobile()) {
    ui::AddHeadline(lines, "WASD walks, Space jumps, click to aim, drag on the right to look",
                    Spot::At(anchor::kTop, {0, -62}, {1000, 46}), 34);
  }
  Object& object = lines.object();
  Group& group = object.Add<Group>();
  Tween::Pause(object, 8).Then(Tween::Run(object, 0.6f, [&object, &group](float t) {
    group.SetAlpha(1 - t);
    object.SetActive(t < 1);
  }));
}

}  // namespace

void AddBuildPanel(const Site& site) {
  // Under what the slingshot will show and hide while it is pulled, and hidden until the builder starts.
  Rect& mobile = AddRect(site.hud.object(), "MobileUI", Spot::Fill());
  Rect& view = AddRect(mobile.object(), "BuildUI", Spot::Fill());
  view.object().SetActive(false);
  site.panels.buildUI = view.object();
  AddGoal(view);

  // Between the stick and the jump button, scrolling sideways on a narrow screen.
  const Spot traySpot{.anchorMin = anchor::kBottomLeft,
                      .anchorMax = anchor::kBottomRight,
                      .pivot = anchor::kBottom,
                      .offset = {(440.0f - 320.0f) / 2, kAboveBanner},
                      .size = {-(440.0f + 320.0f), kTile.y + 40}};
  Image& tray = ui::AddCard(view, "Tray", traySpot, Darker(kBlue, 0.2f).WithAlpha(0.85f));
  site.Blocks(tray);
  Rect& parts = ui::AddScrollList(tray, "Parts", Spot::Fill(12, 14, 12, 14),
                                  {.cell = kTile, .spacing = {12, 0}, .lanes = 1, .sideways = true});
  for (const PartButton& part : kButtons) AddPartButton(site, parts, part);

  Button& place = ui::AddButton(view, "Place", kConfirmSpot);
  place.Bind(site.builder, &Build_Manager::ConfirmPlace);
  site.builder.SpawnGM = place.object();
  site.Blocks(place);

  Button& bin =
      ui::AddRoundButton(view, "Bin", "🗑", Spot::At(anchor::kBottomLeft, {450, kAboveTray + 6}, ui::kRoundSize));
  bin.Bind(site.builder, &Build_Manager::SetDeleteMode, true);
  site.Blocks(bin);

  // Shown in delete mode only, where the confirm button stands otherwise: the way out beside the way to clear all.
  Rect& deleting = AddRect(view.object(), "DeleteMode", Spot::Fill());
  Button& done = ui::AddButton(deleting, "Done", kConfirmSpot);
  done.Bind(site.builder, &Build_Manager::SetDeleteMode, false);
  Button& clear = ui::AddButton(deleting, "Delete all", kAboveConfirmSpot, ui::Role::Plain);
  clear.Bind(site.builder, &Build_Manager::DeleteAllItems);
  Image& hint = ui::AddCard(deleting, "Hint", Spot::At(anchor::kTop, {0, -118}, {760, 90}), kPanel);
  hint.takesHits = false;
  ui::AddText(hint, "🗑 Tap a part to take it off", Spot::Fill(10), 44);
  site.panels.deleteAllButton = deleting.object();
  site.Blocks(clear);
  site.Blocks(done);

  site.panels.noSeatWarning = AddWarning(view, "NoSeat", "💺", "Put a seat on your plane first!");
  site.panels.noPropellerWarning = AddWarning(view, "NoPropeller", "🌀", "Your plane needs a propeller!");
  site.panels.noBlocksWarning = AddWarning(view, "NoBlocks", "📦", "None left: buy more in the shop!");
}

}  // namespace tumble::scenes::workshop
