#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/sdk/cloud.h"

namespace tumble::services {

/// Starts the remote-configuration and push clients, holds the remote values, and says when they are final.
class FirebaseManager : public Component {
 public:
  static constexpr const char* kDefaultModeOrder =
      "Plane,DUVUdodivi,Slap,Hell,ESCLava,Rope,Jump,Bridge,Fast,Color,Enter,Lava";
  static inline Ref<FirebaseManager> Instance;

  bool enableDebugLogs = true;

  /// Waits for a ready service, but for no more than 10 s of real time.
  static Routine WaitUntilReady();
  /// The service, once it is ready.
  static Ref<FirebaseManager> IfReady() { return Instance && Instance->IsReady() ? Instance : nullptr; }

  /// Start-up is over, however it went. The three values no longer change.
  bool IsReady() const { return isReady_; }
  bool FirebaseAvailable() const { return firebaseAvailable_; }
  bool RemoteConfigReady() const { return remoteConfigReady_; }
  bool MessagingReady() const { return messagingReady_; }
  int AdsFirstShowDelaySec() const { return adsFirstShowDelaySec_; }
  int AdsBetweenInterstitialSec() const { return adsBetweenInterstitialSec_; }
  const std::string& MainMenuModeOrder() const { return mainMenuModeOrder_; }

  /// The last push token received; empty before any.
  static std::string GetDeviceToken() { return *deviceToken; }
  sdk::Task<> UnregisterTokenAsync();
  /// For developers: deletes every preference.
  void ResetAllConditions();

 private:
  static constexpr int kDefaultFirstDelay = 60;
  static constexpr int kDefaultCooldown = 45;
  static inline PerGame<std::string> deviceToken;

  void OnCreate() override;
  void OnStart() override;

  Routine StartUp();
  Routine FetchRemoteValues();
  Routine SetUpMessaging();
  Routine ReportDeletion(sdk::Task<> deletion);
  void ReadRemoteValues();
  void AskForNotifications();
  void OnToken(const std::string& token);
  void OnMessage(const sdk::PushMessage& message);
  void Say(std::string_view text) const;

  bool isReady_ = false;
  bool firebaseAvailable_ = false;
  bool remoteConfigReady_ = false;
  bool messagingReady_ = false;
  int adsFirstShowDelaySec_ = kDefaultFirstDelay;
  int adsBetweenInterstitialSec_ = kDefaultCooldown;
  std::string mainMenuModeOrder_ = kDefaultModeOrder;
};

}  // namespace tumble::services
