/*
 * Handles the end menu, the in-game settings and the accessory shop, with progress and purchases
 * kept in preferences. The end menu records the highest level reached and opens map buttons by it;
 * ending a game stops time until a scene starts it again. The shop loads its saved state first,
 * then labels and binds its buttons, and writes everything back whenever an accessory is bought or
 * put on. The settings reach the end menu through the service locator, so that service must be
 * registered before they call it.
 */
#include "wizard_arena/menus.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/spells.h"

namespace tumble::wizard_arena {
namespace {

constexpr std::string_view kMaxLevelKey = "MaxLevel";
constexpr std::string_view kMoneyKey = "Money";
constexpr std::string_view kWornKey = "CurrentAccessoryIndex";

// One key for each place in the list: index 2 gives "AccessoryBought_2". Reordering `_accessories`
// therefore moves saved purchases to other items.
std::string BoughtKey(int index) { return fmt::format("AccessoryBought_{}", index); }

}  // namespace

// The end menu.

void BackSettings::OnEnable() { GlobalEventManager::OnUpdatedLevel->Subscribe(*this, &BackSettings::CheckMaxLevel); }

void BackSettings::OnDisable() { GlobalEventManager::OnUpdatedLevel->Unsubscribe(*this); }

void BackSettings::Init() {
  if (_startGame) _startGame->Bind(*this, &BackSettings::StartGameUI);
  MaxLevel = std::max(Preferences::GetInt(kMaxLevelKey, 0), 0);
  CheckMaxLevel();
}

// The saved maximum only rises. With 5 saved, a map of level 1 leaves it at 5, and the map check
// still runs, so maps opened earlier open again.
void BackSettings::CheckMaxLevel() {
  const int level = ServiceLocator::Current().Get<LevelOfDifficulty>()->Level;
  if (level >= MaxLevel) {
    MaxLevel = level;
    Preferences::SetInt(kMaxLevelKey, MaxLevel);
    Preferences::Flush();
  }
  CheckAccesMap();
}

// Only ever enables buttons; one below its level keeps the state the scene gave it.
void BackSettings::CheckAccesMap() {
  if (MaxLevel >= _reqiurementLevelForOneLevel && _mapOne) _mapOne->SetInteractable(true);
  if (MaxLevel >= _reqiurementLevelForTwoLevel && _mapTwo) _mapTwo->SetInteractable(true);
}

void BackSettings::FreePointer() { Input::SetPointerLocked(false); }

// Needs AbilitySystem registered, as its data is reset first. Time then stays at 0 until
// StartGameUI or a StartGame component in the next map sets it to 1.
void BackSettings::GameEndStartMenu() {
  ServiceLocator::Current().Get<AbilitySystem>()->ResetData();
  Time::SetScale(0);
  HideUI();
  if (_canvasMainMenu) _canvasMainMenu->SetActive(true);
  if (_textGroup) _textGroup->SetActive(false);
  FreePointer();
}

void BackSettings::HideUI() {
  if (_canvasMana) _canvasMana->SetActive(false);
  if (_canvasHealth) _canvasHealth->SetActive(false);
}

void BackSettings::StartGameUI() {
  Time::SetScale(1);
  *GlobalEventManager::countEnemy = 0;
  Scene::Load(maps::kStart);
}

void BackSettings::CheckAccesMapInGame() {
  // Of the two loads asked for in one call, the last wins.
  if (MaxLevel >= _reqiurementLevelForOneLevel) Scene::Load(maps::kOne);
  if (MaxLevel >= _reqiurementLevelForTwoLevel) Scene::Load(maps::kTwo);
}

void BackSettings::LaunchMapOne() { Scene::Load(maps::kOne); }

void BackSettings::LaunchMapTwo() { Scene::Load(maps::kTwo); }

// Settings.

void SettingsGame::OnStart() {
  if (_hideSettings) _hideSettings->Bind(*this, &SettingsGame::HideSettings);
  StartRoutine(CountDown());
  CallAfter(kInstructionSeconds, &SettingsGame::HideInstructionText);
}

// Shows three, two and one for a second each. A digit that is not set still takes its second, so
// the countdown keeps its length of three.
Routine SettingsGame::CountDown() {
  for (const Ref<Object>* digit : {&_three, &_two, &_one}) {
    if (*digit) (*digit)->SetActive(true);
    co_await Seconds(1);
    if (*digit) (*digit)->SetActive(false);
  }
}

void SettingsGame::HideSettings() {
  if (_container) _container->SetActive(true);
}

void SettingsGame::ShowMainMenu() { ServiceLocator::Current().Get<BackSettings>()->GameEndStartMenu(); }

// Flips each source on its own, so a second call restores them, and sources that began in
// different states stay different.
void SettingsGame::OffMusic() {
  for (const Ref<AudioSource>& music : _allMusic) {
    if (music) music->muted = !music->muted;
  }
}

void SettingsGame::HideInstructionText() {
  if (_instructionText) _instructionText->SetActive(false);
}

// The accessory shop.

void BuyAccs::OnStart() {
  // Loaded before the labels are written, because they depend on what is bought.
  LoadData();
  UpdateButton();
  for (int index = 0; index < static_cast<int>(_buyButtons.size()); ++index) {
    if (_buyButtons[index]) _buyButtons[index]->Bind(*this, &BuyAccs::BuyAccessory, index);
  }
}

void BuyAccs::LoadData() {
  _money = std::max(Preferences::GetInt(kMoneyKey, kStartingMoney), 0);  // a balance is never below 0
  _currentAccessoryIndex = Preferences::GetInt(kWornKey, -1);
  for (int index = 0; index < static_cast<int>(_accessories.size()); ++index) {
    _accessories[index].IsBought = Preferences::GetInt(BoughtKey(index), 0) == 1;
  }
  // Last on purpose: SelectedAccessory ends in SaveData, which writes the money and every bought
  // flag. Run before the loop above, it would save flags not yet loaded over the real purchases.
  // An index of -1, nothing worn, is skipped.
  if (_currentAccessoryIndex >= 0 && _currentAccessoryIndex < static_cast<int>(_accessories.size())) {
    SelectedAccessory(_currentAccessoryIndex);
  }
}

void BuyAccs::UpdateButton() {
  for (int index = 0; index < static_cast<int>(_buyButtons.size()); ++index) {
    if (!_buyButtons[index] || index >= static_cast<int>(_accessories.size())) continue;
    // Inactive labels are searched too, so the text is right even if the menu is closed when this
    // runs.
    const Ref<Label> text = _buyButtons[index]->object().GetBelow<Label>(Search::IncludeInactive);
    if (!text) continue;
    const Accessory& accessory = _accessories[index];
    text->SetText(accessory.IsBought ? "Куплен" : fmt::format("{}$", accessory.Price));
  }
}

// The first press buys and puts on, later ones only put on, at no cost. With 100 in hand and a
// price of 30, 70 is left; a price equal to the balance can still be paid.
void BuyAccs::BuyAccessory(int index) {
  if (index < 0 || index >= static_cast<int>(_accessories.size())) return;
  Accessory& accessory = _accessories[index];
  if (accessory.IsBought) return SelectedAccessory(index);
  if (_money < accessory.Price) return;
  _money -= accessory.Price;
  // Set before SelectedAccessory, whose save then already includes the purchase.
  accessory.IsBought = true;
  SelectedAccessory(index);
  UpdateButton();
  SaveData();
}

void BuyAccs::SelectedAccessory(int index) {
  if (index < 0 || index >= static_cast<int>(_accessories.size())) return;
  // One accessory is worn at a time. Choosing one without a prefab still removes the old one and
  // is remembered as the choice.
  if (_currentAccessory) _currentAccessory->Destroy();
  const Accessory& accessory = _accessories[index];
  if (accessory.PrefabAccs) {
    Placement placement;
    if (accessory.SpinePosition) placement.position = accessory.SpinePosition->transform().position();
    Object& worn = Spawn(accessory.PrefabAccs, placement);
    // The world pose is kept, so the accessory stays where it was spawned while it joins the
    // spine. The rotation is set after this, which makes it relative to the spine.
    if (_spine) worn.SetParent(*_spine, Keep::WorldPose);
    worn.transform().SetLocalRotation(Euler(_rotationAccs));
    _currentAccessory = worn;
  }
  _currentAccessoryIndex = index;
  SaveData();
}

// Writes the whole state on each call, so the balance, the worn index and the flags are flushed
// together.
void BuyAccs::SaveData() {
  Preferences::SetInt(kMoneyKey, _money);
  Preferences::SetInt(kWornKey, _currentAccessoryIndex);
  for (int index = 0; index < static_cast<int>(_accessories.size()); ++index) {
    Preferences::SetInt(BoughtKey(index), _accessories[index].IsBought ? 1 : 0);
  }
  Preferences::Flush();
}

void BuyAccs::ToggleMenu() {
  // Reads the menu's own flag, so a hidden parent does not affect the toggle.
  if (_buyAccs) _buyAccs->SetActive(!_buyAccs->activeSelf());
}

}  // namespace tumble::wizard_arena
