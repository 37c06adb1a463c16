/*
 * Stores named values and turns them into the Appearance that drawing uses. Set checks a value
 * against a table of drawn properties and keeps that row's writer in the entry, so ApplyTo fills
 * the look without searching by name again. Applying a second set of properties to the same
 * Appearance overrides the fields it names and leaves the rest.
 */
#include "platform/graphics/material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tumble {
namespace {

using Value = MaterialProperties::Value;

struct DrawnProperty {
  std::string_view name;
  bool (*accepts)(const Value&);
  void (*apply)(const Value&, Appearance&);
};

template <class T>
bool Holds(const Value& value) {
  return std::holds_alternative<T>(value);
}

// Builds a row from a pointer to a Finish member, so the accepted type follows the field's own.
template <auto field>
constexpr DrawnProperty OfFinish(std::string_view name) {
  using T = std::remove_reference_t<decltype(std::declval<Finish&>().*field)>;
  return {name, Holds<T>, [](const Value& value, Appearance& look) { look.finish.*field = std::get<T>(value); }};
}

constexpr DrawnProperty kDrawnProperties[] = {
    {kBaseColor, Holds<Color>, [](const Value& value, Appearance& look) { look.color = std::get<Color>(value); }},
    OfFinish<&Finish::map>(kBaseMap),
    OfFinish<&Finish::mapPlacement>(kBaseMapPlacement),
    OfFinish<&Finish::emission>(kEmissionColor),
    OfFinish<&Finish::accent>(kAccentColor),
    OfFinish<&Finish::glow>(kGlow),
    OfFinish<&Finish::pattern>(kPattern),
    OfFinish<&Finish::tiling>(kTiling),
};

std::string_view Canonical(std::string_view property) { return property == "_Color" ? kBaseColor : property; }

}  // namespace

void MaterialProperties::Set(std::string_view property, Value value) {
  // Both spellings share one entry, so a value set as _Color is found as _BaseColor.
  property = Canonical(property);
  const DrawnProperty* drawn = std::ranges::find(kDrawnProperties, property, &DrawnProperty::name);
  const bool isDrawn = drawn != std::end(kDrawnProperties);
  // Checked before anything is stored, so a refused value leaves the old one in place, and the
  // writers can use std::get without a mismatch.
  if (isDrawn && !drawn->accepts(value)) {
    throw std::invalid_argument(fmt::format("the material property {} is of another type", property));
  }
  if (const auto entry = std::ranges::find(entries_, property, &Entry::name); entry != entries_.end()) {
    entry->value = value;
  } else {
    entries_.push_back({std::string(property), value, isDrawn ? drawn->apply : nullptr});
  }
}

const Value* MaterialProperties::Find(std::string_view property) const {
  const auto entry = std::ranges::find(entries_, Canonical(property), &Entry::name);
  return entry == entries_.end() ? nullptr : &entry->value;
}

void MaterialProperties::ApplyTo(Appearance& appearance) const {
  for (const Entry& entry : entries_) {
    if (entry.apply) entry.apply(entry.value, appearance);
  }
}

Material::Material(Color baseColor, Surface surface) : surface_(surface) {
  const Finish plain;
  Set(kBaseColor, baseColor);
  Set(kBaseMap, plain.map);
  Set(kBaseMapPlacement, plain.mapPlacement);
  Set(kEmissionColor, plain.emission);
  if (surface == Surface::Lava || surface == Surface::Water) {
    Set(kTiling, 0.3f);
    // Water leans 70% towards white: a channel of 0.2 becomes 0.76.
    Set(kAccentColor, surface == Surface::Lava ? Color::Hex(0xFFD83D) : Lerp(baseColor, kWhite, 0.7f));
  }
}

Material& Material::Copy() const {
  Material& copy = Assets::Create<Material>(kWhite, surface_);
  copy.name = name;
  // Replaces the whole list that the constructor filled, so a property missing here is missing
  // from the copy too.
  static_cast<MaterialProperties&>(copy) = *this;
  return copy;
}

}  // namespace tumble
