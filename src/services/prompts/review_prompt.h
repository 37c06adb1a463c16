#pragma once

#include "platform/ui/controls/button.h"

namespace tumble::services {

/// Asks for a store review once the player has come back and played a while. Accepting ends the asking for good.
/// It sits outside `reviewRoot`, which it hides, and binds its own buttons.
class InAppReviewManager : public Component {
 public:
  Ref<Object> reviewRoot;
  Ref<Object> organicReviewPanel;  ///< Asks outright.
  Ref<Button> organicReviewButton;
  Ref<Button> organicCloseButton;
  Ref<Object> nonOrganicQuestionPanel;  ///< For players whom a campaign brought.
  Ref<Button> yesButton;
  Ref<Button> noButton;
  Ref<Button> nonOrganicCloseButton;

  std::string fallbackStoreUrl;  ///< Opened when the review fails. Empty for the game's own store page.
  bool useFallbackOnError = true;
  int requiredSessions = 2;
  float requiredRealSeconds = 420;    ///< Since the first launch.
  int retryAfterSessions = 1;         ///< After a refusal, either this
  float retryAfterRealSeconds = 900;  ///< or this is enough.
  float checkDelay = 2;               ///< Game seconds, like the next two.
  float showPanelDelay = 1.5f;
  float organicWaitTimeout = 8;
  bool enableDebug = true;

  /// Runs the store's review flow at once.
  void RequestReview() { StartRoutine(RunStoreFlow()); }

  void OnOrganicReviewClicked() { Accept("⭐ Organic: нажал REVIEW"); }
  void OnOrganicCloseClicked() { Postpone("❎ Organic UI закрыт, повтор через сессию ИЛИ 15 минут"); }
  void OnNonOrganicYesClicked() { Accept("👍 Non-Organic: нажал YES"); }
  void OnNonOrganicNoClicked() { Postpone("👎 Non-Organic: нажал NO, повтор через сессию ИЛИ 15 минут"); }
  void OnNonOrganicCloseClicked() { Postpone("❎ Non-Organic UI закрыт, повтор через сессию ИЛИ 15 минут"); }

  // For developers.
  void ResetAllConditions();
  void ShowPanel(bool organic);

 private:
  void OnStart() override;

  void RegisterSession();
  Routine CheckAndShow();
  Routine WaitForOrganicAnswer();
  Routine RunStoreFlow();
  bool IsDue() const;
  bool IsRetryAllowed(int64_t now, int sessions) const;
  bool IsOrganic() const;
  void Accept(std::string_view note);
  void Postpone(std::string_view note);
  void OpenFallback();
  void HideAll();

  template <class... Args>
  void Say(fmt::format_string<Args...> format, Args&&... args) const {
    if (enableDebug) Log::Info(format, std::forward<Args>(args)...);
  }
};

}  // namespace tumble::services
