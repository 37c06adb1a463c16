#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace tumble::services {

/// A tester's buttons for ads, consent and updates. Every setting is optional; it binds the buttons itself.
class QAConsoleUI : public Component {
 public:
  Ref<Button> btnShowBannerTop;
  Ref<Button> btnHideBanner;
  Ref<Button> btnShowMREC;
  Ref<Button> btnHideMREC;
  Ref<Button> btnShowInterstitial;
  Ref<Button> btnShowRewarded;
  Ref<Button> btnResetSaves;  ///< Forgets the age answer, and nothing else.
  Ref<Button> btnResetConsent;
  Ref<Button> btnCheckUpdate;
  Ref<Label> stateText;

 private:
  void OnStart() override;
  void Bind(Ref<Button> button, std::string line, std::function<void()> action);
  void RefreshState();
};

}  // namespace tumble::services
