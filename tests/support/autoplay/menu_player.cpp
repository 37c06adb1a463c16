/*
 * Each call deals with a waiting prompt first, otherwise taps the next name in kScreens, and
 * finishes on the call after the last one was tapped.
 */
#include "support/autoplay/autoplayer.h"

namespace tumble::support {
namespace {

/// Deals with whatever prompt is up, then opens and closes each screen.
class MenuPlayer : public Autoplayer {
 public:
  void Play(Driver& game) override {
    if (TapIfThere(game, "Under 13") || TapIfThere(game, "Claim") || TapIfThere(game, "Close")) return;
    if (opened_ == kScreens.size()) {
      finished_ = true;
      game.Frames();
    } else if (TapIfThere(game, kScreens[opened_])) {
      ++opened_;
    } else {
      // The index stays put, so a button that is not there yet is tried again on the next call.
      game.Frames();
    }
  }
  bool IsFinished() const override { return finished_; }

 private:
  static constexpr std::array kScreens{"Shop", "Settings", "Dress up", "NextSkin", "Hats", "PreviousSkin", "Done"};

  size_t opened_ = 0;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<Autoplayer> MakeMenuPlayer() { return std::make_unique<MenuPlayer>(); }

}  // namespace tumble::support
