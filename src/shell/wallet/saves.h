#pragma once

#include "platform/scene/object.h"

namespace tumble::shell {

/// The scene's working copy of the progress that all modes share. It loads at its start, so author it before its
/// readers. A change is lost with the scene unless `SaveProgress` follows. A flag means yes only when it is exactly 1.
class Saves : public Component {
 public:
  std::string MapId;  ///< Gives `level` its key.

  int level = 0;  ///< The course's checkpoint.
  float seconds = 0;
  float record = 0;
  int FinishedMirCount = 0;
  int Bucks = 5;
  int k = 0;  ///< Owns the magic carpet.
  int s = 0;  ///< Owns the speed pad.
  int j = 0;  ///< Owns the jump boots.
  int d = 0;  ///< Owns the club.
  int r = 0;  ///< Owns the slap hand.
  int noads = 0;
  int vip = 0;
  int helicopter = 0;
  bool GetFin = false;  ///< It has loaded.

  void GetAll();
  /// The coin balance as stored, never below 0. The plane workshop, which has no progress store, reads it here too.
  static int StoredBalance();
  /// Writes every value, and flushes.
  void SaveProgress();
  void SaveAll() { SaveProgress(); }
  /// Deletes the stored values but `vip`. The fields keep theirs, so the next save writes them all back.
  void ResetSaveProgress();

 private:
  void OnStart() override { GetAll(); }

  template <class Visit>
  void ForEachValue(Visit visit);
};

}  // namespace tumble::shell
