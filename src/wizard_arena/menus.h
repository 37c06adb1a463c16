#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "wizard_arena/services.h"

namespace tumble {
class AudioSource;
class Button;
class Label;
}  // namespace tumble

// Around the fight: the end menu with its maps, the settings with the countdown, and the accessory shop. Their state
// is kept under keys of their own.
namespace tumble::wizard_arena {

/// Build indices of the arena's scenes.
namespace maps {
inline constexpr int kStart = 0;
inline constexpr int kOne = 1;
inline constexpr int kTwo = 2;
}  // namespace maps

/// The end menu, and the maps that the best level reached opens.
class BackSettings : public Component, public IService {
 public:
  Ref<Object> _canvasMana, _canvasHealth;
  Ref<Button> _startGame;
  Ref<Object> _canvasMainMenu;
  Ref<Label> _textMaxLevel;  ///< Nothing reads it.
  Ref<Object> _textGroup;
  int _reqiurementLevelForOneLevel = 1;
  int _reqiurementLevelForTwoLevel = 5;
  Ref<Button> _mainMap;  ///< Nothing reads it.
  Ref<Button> _mapOne, _mapTwo;
  int MaxLevel = 0;

  void Init();
  void CheckMaxLevel();
  void CheckAccesMap();
  /// The spells reset, the game frozen and the menu shown.
  void GameEndStartMenu();
  void HideUI();
  void StartGameUI();
  void CheckAccesMapInGame();
  void LaunchMapOne();
  void LaunchMapTwo();

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Frees the pointer, for a menu is pressed.
  static void FreePointer();
};

/// The gear's panel, the 3-2-1 at the start, the controls' text and the music switch.
class SettingsGame : public Component {
 public:
  Ref<Button> _hideSettings;
  Ref<Button> _backToMainMenu;  ///< Bound by the scene.
  Ref<Object> _container;
  Ref<Object> _textMobile;  ///< Nothing reads it.
  Ref<Object> _one, _two, _three;
  Ref<Object> _instructionText;
  std::vector<Ref<AudioSource>> _allMusic;

  static constexpr float kInstructionSeconds = 10;

  /// Opens the panel, despite its name.
  void HideSettings();
  void ShowMainMenu();
  void OffMusic();
  void HideInstructionText();
  void HideMobileHide() {}

 private:
  void OnStart() override;
  Routine CountDown();
};

/// One thing to wear, and where it goes before it is hung on the spine.
struct Accessory {
  Template PrefabAccs;
  int Price = 0;
  bool IsBought = false;
  Ref<Object> SpinePosition;
};

/// The accessory shop, with its own wallet, which hangs the one worn accessory on the wizard.
class BuyAccs : public Component {
 public:
  static constexpr int kStartingMoney = 10'000'000;

  std::vector<Ref<Button>> _buyButtons;  ///< One for each accessory, no more.
  std::vector<Accessory> _accessories;
  Ref<Object> _spine;
  int _money = kStartingMoney;
  Vec3 _rotationAccs{0, 0, 0};  ///< Euler degrees.
  Ref<Object> _buyAccs;
  Ref<Object> _currentAccessory;
  int _currentAccessoryIndex = -1;

  void LoadData();
  void UpdateButton();
  void BuyAccessory(int index);
  void SelectedAccessory(int index);
  void SaveData();
  void ToggleMenu();

 private:
  void OnStart() override;
};

}  // namespace tumble::wizard_arena
