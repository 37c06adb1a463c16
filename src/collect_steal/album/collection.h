#pragma once

#include <array>
#include <string>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/core/color.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/object.h"

namespace tumble {
class Image;
class Label;
}  // namespace tumble

namespace tumble::collect_steal {

class SaveManagerEscape;

struct CollectionEntryData {
  std::string brainrotId;
  BrainrotRarity rarity = BrainrotRarity::Common;
  std::string imageKey;
};

/// One card of the album: the collectible's picture, with a frame, a background and a label of its rarity.
class CollectionCardUI : public Component {
 public:
  Ref<Image> brainrotImage;
  Ref<Image> rarityBorder;                                                         ///< Optional, tinted by rarity.
  Ref<Image> cardBackground;                                                       ///< Optional, tinted by rarity.
  std::vector<Ref<Object>> rarityLabels = std::vector<Ref<Object>>(kRarityCount);  ///< Only the card's own is shown.
  std::vector<Color> rarityBorderColors = DefaultBorderColors();
  std::vector<Color> rarityBackgroundColors = DefaultBackgroundColors();
  bool enableLogging = false;

  const std::string& BrainrotId() const { return brainrotId; }
  BrainrotRarity Rarity() const { return rarity; }

  void Setup(const std::string& id, BrainrotRarity brainrotRarity, const std::string& brainrotImageKey);

  static std::vector<Color> DefaultBorderColors();
  static std::vector<Color> DefaultBackgroundColors();

  std::string brainrotId;
  BrainrotRarity rarity = BrainrotRarity::Common;
  std::string imageKey;
};

/// The album: one card for every kind of collectible ever installed in a house slot, and a count of kinds found out of
/// a nominal total. It loads from the store when it starts, and a slot adds to it at every install.
class CollectionUIManager : public Component {
 public:
  static inline Ref<CollectionUIManager> Instance;

  Ref<SaveManagerEscape> saveManager;           ///< Optional; else the scene's store.
  Ref<Object> gridContainer;                    ///< The cards' parent, whose grid lays them out.
  Template cardPrefab;                          ///< Must carry a `CollectionCardUI`.
  Ref<Label> totalCollectedText, progressText;  ///< Either may be absent.
  int totalBrainrotsInGame = 100;
  bool enableLogging = false;

  /// True when the kind is new; it is then stored, even if no card could be made.
  bool AddToCollection(const std::string& brainrotId, BrainrotRarity rarity, const std::string& imageKey);
  bool HasBrainrot(const std::string& brainrotId) const { return spawnedCards.Contains(brainrotId); }
  int CollectedCount() const { return static_cast<int>(spawnedCards.size()); }
  int TotalBrainrots() const { return totalBrainrotsInGame; }
  void LoadCollection();
  void RefreshDisplay();
  void ClearDisplay();

  OrderedMap<std::string, Ref<CollectionCardUI>> spawnedCards;
  OrderedMap<std::string, CollectionEntryData> collectionData;

 private:
  void OnCreate() override;
  void OnStart() override { LoadCollection(); }

  Ref<SaveManagerEscape> Store() const;
  void SpawnCard(const std::string& id, BrainrotRarity rarity, const std::string& key);
  void UpdateStatisticsUI();
};

}  // namespace tumble::collect_steal
