#pragma once

#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/object.h"

namespace tumble::plane_flight {

/// The looks of the rivals' planes: templates, each with a `PlaneVariantDescriptor` at its root.
class PlaneVariantLibrary : public Asset {
 public:
  enum class Mode { Random, RoundRobin };
  Mode mode = Mode::Random;
  std::vector<Template> variants;
  int _cursor = 0;  ///< Runs on across rivals for as long as the library lives.

  /// None when there are no templates.
  const Template* GetNext();
};

enum class VariantSelectMode { Random, RoundRobin };

/// One rival's flight figures.
class AirplaneBlueprint : public Asset {
 public:
  float forwardSpeed = 35;           ///< Metres a second.
  float fallSpeed = -12;             ///< Metres a second; negative sinks.
  std::vector<Template> buildSteps;  ///< Kept for the designers; nothing reads it.
};

/// The rivals' flight figures to choose from.
class AirplaneVariantLibrary : public Asset {
 public:
  VariantSelectMode mode = VariantSelectMode::Random;
  std::vector<Ref<AirplaneBlueprint>> variants;

  /// -1 without blueprints; round robin goes on from `current`, so -1 gives the first.
  int NextIndex(int current) const;
};

/// At a plane template's root: its parts in the order in which they appear.
class PlaneVariantDescriptor : public Component {
 public:
  std::vector<Ref<Object>> buildOrder;
  bool autoCollectChildrenAtAwake = false;  ///< With an empty list, every object below, in tree order.

  /// The names from `part` up to this descriptor's namesake, "/"-joined from the top.
  std::string RelativePathOf(const Object& part) const;
  /// The object at that path below this one, or none.
  Ref<Object> FindByPath(std::string_view path) const;
  /// Drops the entries that are not below `root`, last first, each with a warning; a designer's check.
  void DropForeignEntries(const Object& root);

 private:
  void OnCreate() override;
};

}  // namespace tumble::plane_flight
