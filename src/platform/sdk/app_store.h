#pragma once

#include <functional>

#include "platform/sdk/task.h"

namespace tumble::sdk {

/// The store that the game came from: reviews, updates and purchases.
class AppStore {
 public:
  struct ReviewAnswer {
    int errorCode = 0;  ///< 0 for success.
    std::string information;
  };
  enum class Update { None, Available, InProgress };

  virtual ~AppStore() = default;

  virtual Task<ReviewAnswer> RequestReview() = 0;
  virtual Task<ReviewAnswer> LaunchReview(const std::string& information) = 0;

  virtual Task<Update> CheckForUpdate() = 0;
  virtual Task<> StartImmediateUpdate() = 0;

  /// Answers on the main thread, at most once.
  virtual void Purchase(const std::string& productId, std::function<void(bool bought)> done) = 0;
};

}  // namespace tumble::sdk
