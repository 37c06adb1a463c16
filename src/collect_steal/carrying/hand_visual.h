#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene/object.h"

namespace tumble {
class Canvas;
class Image;
}  // namespace tumble

namespace tumble::collect_steal {

class BrainrotAssetManager;

/// How a carrier shows what it holds: a picture at the hold point of the skin it wears, and a pop-up where a pickup
/// was taken. The player's carrier and the bots' share it.
struct HandLooks {
  std::vector<Ref<Object>>* skins = nullptr;
  std::vector<Ref<Object>>* holdPoints = nullptr;
  const Template* visualPrefab = nullptr;  ///< A panel with an image somewhere below it; empty builds one in code.
  Vec3 visualScale{0.5f};
  Vec3 rotationOffset;              ///< Euler degrees.
  std::string rootName;             ///< Of the panel built in code.
  std::string missingImageWarning;  ///< When the template has no image.
};

/// The picture in a carrier's hands.
class HandVisual {
 public:
  /// The first skin that exists and is active in the scene; -1 for none.
  static int CurrentSkin(const std::vector<Ref<Object>>& skins);
  /// The skin's hold point, else the first, else the carrier itself.
  static Object& HoldPoint(const std::vector<Ref<Object>>& holdPoints, int skin, Object& carrier);
  /// Fills every missing hold point with a new child of the carrier.
  static void FillHoldPoints(std::vector<Ref<Object>>& holdPoints, Object& carrier, std::string_view namePrefix);

  bool exists() const { return static_cast<bool>(instance); }
  /// Replaces what was shown before.
  void Create(const HandLooks& looks, Object& holdPoint, const Sprite& sprite);
  /// Keeps its size in the world.
  void MoveTo(Object& holdPoint, Vec3 rotationOffset);
  /// When the skin worn is another than `worn`, moves the picture to its hold point and remembers it in `worn`; gives
  /// the skin worn before, or nothing when none changed.
  std::optional<int> FollowSkin(const std::vector<Ref<Object>>& skins, const std::vector<Ref<Object>>& holdPoints,
                                Object& carrier, int& worn, Vec3 rotationOffset);
  void Destroy();

  Ref<Object> instance;
  Ref<Canvas> canvas;
  Ref<Image> image;
};

/// The picture that pops up where a pickup was taken: `prefab`, or a small panel built in code.
Object& MakePickupPopUp(Vec3 position, const Template& prefab, const Sprite& sprite);
/// Grows it to 1.2 times its size over the first half of `duration`, shrinks it to nothing over the second, then
/// destroys it.
Routine AnimatePickupPopUp(Ref<Object> popUp, float duration);
/// Pops up the picture of `key` at `position` once `assets` gives it, while `carrier` lives, and animates it there;
/// nothing without a catalogue or a key. `prefab` and `duration` are the carrier's settings, read when it comes.
void SpawnPickupPopUp(Component& carrier, const Ref<BrainrotAssetManager>& assets, Vec3 position,
                      const std::string& key, const Template& prefab, const float& duration);

}  // namespace tumble::collect_steal
