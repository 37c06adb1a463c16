/*
 * Turns a plane's saved state into compact JSON text and back. Writing and reading share the same
 * member names, so a name changed on one side only would make the other side read defaults.
 * Reading goes through small helpers that treat a missing or null member as empty and throw on a
 * wrong type. Parse catches what they throw, so its caller gets either a full record or nullopt.
 */
#include "plane_build/saving/plane_record.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace tumble::plane_build {

using Json = nlohmann::ordered_json;

std::string SaveData::ToJson() const {
  Json text = Json::object();
  // Each list is created before its loop, so an empty one is written as [] instead of being left
  // out.
  text["items"] = Json::array();
  for (const auto& item : items) text["items"].push_back({{"itemType", item.itemType}, {"count", item.count}});
  text["parts"] = Json::array();
  for (const auto& part : parts) {
    text["parts"].push_back({{"x", part.x}, {"y", part.y}, {"z", part.z}, {"itemType", part.itemType}});
  }
  text["shop"] = Json::array();
  for (const auto& item : shop) text["shop"].push_back({{"itemType", item.itemType}, {"available", item.available}});
  text["shopLastRefillTicks"] = shopLastRefillTicks;
  // Bytes that are not UTF-8 are replaced rather than refused: a key is never worth the whole record.
  return text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

/// A member that is absent reads as its default; one of another type throws.
template <class T>
T Member(const Json& object, const char* name, T fallback = {}) {
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? fallback : found->get<T>();
}

// Checks the type first because get would quietly cut 3.7 down to 3; even 3.0 is refused, being
// stored as a float. The value is read as 64 bits so that 2147483648 reaches the range check and
// throws instead of wrapping when narrowed.
int IntMember(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return 0;
  if (!found->is_number_integer()) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", name));
  const int64_t value = found->get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) throw std::out_of_range(fmt::format("\"{}\" is out of range", name));
  return static_cast<int>(value);
}

const Json& List(const Json& object, const char* name) {
  // Static because the function returns a reference, which must outlive the call.
  static const Json empty = Json::array();
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return empty;
  if (!found->is_array()) throw std::invalid_argument(fmt::format("\"{}\" is not a list", name));
  return *found;
}

// Without this check a bare number in a list would pass as an entry with default values, since
// find on a non-object finds nothing.
const Json& Entry(const Json& entry) {
  if (!entry.is_object()) throw std::invalid_argument("an entry is not an object");
  return entry;
}

}  // namespace

// One bad entry rejects the whole record, while {} gives a record with empty lists. The source
// only labels the log line.
std::optional<SaveData> SaveData::Parse(std::string_view text, std::string_view source) {
  try {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("it is not an object");
    SaveData record;
    for (const Json& each : List(json, "items")) {
      const Json& item = Entry(each);
      record.items.push_back({Member<std::string>(item, "itemType"), IntMember(item, "count")});
    }
    for (const Json& each : List(json, "parts")) {
      const Json& part = Entry(each);
      record.parts.push_back(
          {IntMember(part, "x"), IntMember(part, "y"), IntMember(part, "z"), Member<std::string>(part, "itemType")});
    }
    for (const Json& each : List(json, "shop")) {
      const Json& item = Entry(each);
      record.shop.push_back({Member<std::string>(item, "itemType"), IntMember(item, "available")});
    }
    const auto ticks = json.find("shopLastRefillTicks");
    // When absent or null, the field keeps the default that SaveData gives it.
    if (ticks != json.end() && !ticks->is_null()) {
      if (!ticks->is_number_integer()) throw std::invalid_argument("\"shopLastRefillTicks\" is not a whole number");
      record.shopLastRefillTicks = ticks->get<int64_t>();
    }
    return record;
  } catch (const std::exception& error) {
    Log::Error("The plane record in {} cannot be read: {}", source, error.what());
    return std::nullopt;
  }
}

}  // namespace tumble::plane_build
