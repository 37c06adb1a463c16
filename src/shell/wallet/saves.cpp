/*
 * Loads, saves and clears the shared progress through one list of keys and fields, so an entry
 * added to `ForEachValue` is read, written and deleted alike, with `vip` alone exempt from
 * deletion. `GetAll` must run first: it sets `GetFin`, without which `SaveProgress` only logs a
 * fault.
 */
#include "shell/wallet/saves.h"

#include "platform/storage/preferences.h"

namespace tumble::shell {
namespace {

constexpr std::string_view kBalanceKey = "Bucks";

// The field's type picks the overload, so changing a field between int and float also changes how
// its key is stored.
void Read(std::string_view key, int& value) { value = Preferences::GetInt(key); }
void Read(std::string_view key, float& value) { value = Preferences::GetFloat(key); }
void Write(std::string_view key, int value) { Preferences::SetInt(key, value); }
void Write(std::string_view key, float value) { Preferences::SetFloat(key, value); }

}  // namespace

template <class Visit>
void Saves::ForEachValue(Visit visit) {
  // With `MapId` "ice" the key is "icelevel", so `MapId` must be set before the load.
  visit(MapId + "level", level);
  visit("seconds", seconds);
  visit("record", record);
  visit("FinishedMirCount", FinishedMirCount);
  visit(kBalanceKey, Bucks);
  visit("k", k);
  visit("s", s);
  visit("j", j);
  visit("d", d);
  visit("r", r);
  visit("noads", noads);
  visit("vip", vip);
  visit("helicopter", helicopter);
}

int Saves::StoredBalance() { return std::max(Preferences::GetInt(kBalanceKey), 0); }

void Saves::GetAll() {
  ForEachValue([](std::string_view key, auto& value) { Read(key, value); });
  // Replaces the balance just read with the clamped one: a stored -5 becomes 0.
  Bucks = StoredBalance();
  GetFin = true;
}

void Saves::SaveProgress() {
  // Saving before the load would replace the player's progress with the defaults.
  if (!GetFin) return Log::Fault(*this, "asked to save before it has loaded");
  ForEachValue([](std::string_view key, auto value) { Write(key, value); });
  Preferences::Flush();
}

void Saves::ResetSaveProgress() {
  ForEachValue([](std::string_view key, auto) {
    if (key != "vip") Preferences::Delete(key);
  });
  Preferences::Flush();
}

}  // namespace tumble::shell
