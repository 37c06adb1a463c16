/*
 * Chooses plane templates and flight figures for rivals, and keeps the part list of a template.
 * Both libraries pick by chance or in turn, but one keeps its own cursor while the other goes on
 * from the index its caller passes. The descriptor turns a part into a path of names and back, so
 * a part can be matched between copies of a plane.
 */
#include "plane_flight/rivals/plane_variants.h"

#include "platform/core/random.h"

namespace tumble::plane_flight {

const Template* PlaneVariantLibrary::GetNext() {
  if (variants.empty()) return nullptr;
  const int count = static_cast<int>(variants.size());
  if (mode == Mode::Random) return &variants[Random::Int(0, count)];
  return &variants[_cursor++ % count];
}

int AirplaneVariantLibrary::NextIndex(int current) const {
  if (variants.empty()) return -1;
  const int count = static_cast<int>(variants.size());
  // With three blueprints, -1 gives 0, 1 gives 2, and 2 wraps to 0.
  if (mode == VariantSelectMode::RoundRobin) return (current + count + 1) % count;
  return Random::Int(0, count);
}

void PlaneVariantDescriptor::OnCreate() {
  // A list filled by hand wins over automatic collection.
  if (!autoCollectChildrenAtAwake || !buildOrder.empty()) return;
  object().Visit(Search::IncludeInactive, [this](Object& each) {
    if (&each != &object()) buildOrder.push_back(each);
    return true;
  });
}

std::string PlaneVariantDescriptor::RelativePathOf(const Object& part) const {
  std::vector<const Object*> chain{&part};
  bool foundNamesake = false;
  for (Ref<Object> up = part.parent(); up; up = up->parent()) {
    // The match is by name, not identity, so `part` may belong to another copy.
    if (up->name == object().name) {
      foundNamesake = true;
      break;
    }
    chain.push_back(up.Get());
  }
  // Without the namesake, the path runs up to the topmost ancestor, which it leaves out.
  if (!foundNamesake && chain.size() > 1 && !chain.back()->parent()) chain.pop_back();
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name;
  }
  return path;
}

Ref<Object> PlaneVariantDescriptor::FindByPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (Ref<Object> direct = object().Find(path)) return direct;
  Ref<Object> at = object();
  size_t from = 0;
  // For "wing/tip" `from` goes 0, 5, 9 and ends the loop past length 8; a missing level ends it
  // with none.
  while (at && from <= path.size()) {
    const size_t slash = std::min(path.find('/', from), path.size());
    const std::string_view level = path.substr(from, slash - from);
    Ref<Object> next;
    for (Object* child : at->children()) {
      if (child->name == level) {
        next = *child;
        break;
      }
    }
    at = next;
    from = slash + 1;
  }
  return at;
}

void PlaneVariantDescriptor::DropForeignEntries(const Object& root) {
  // Going backward keeps the remaining indices valid after an erase. Empty entries stay.
  for (auto index = std::ssize(buildOrder) - 1; index >= 0; --index) {
    const Ref<Object>& entry = buildOrder[index];
    if (!entry || entry->IsWithin(root)) continue;
    Log::Warning("{}: '{}' не является дочерним этого префаба и будет удалён из списка.", root.name, entry->name);
    buildOrder.erase(buildOrder.begin() + index);
  }
}

}  // namespace tumble::plane_flight
