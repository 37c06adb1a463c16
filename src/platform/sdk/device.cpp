#include "platform/sdk/device.h"

#include <algorithm>
#include <cctype>

namespace tumble::sdk {
namespace {

constexpr size_t kLongestUrl = 2048;

bool HasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                                          [](unsigned char letter) { return std::tolower(letter); });
}

/// What may stand in an address unescaped, less what a careless opener's shell would act on.
bool IsPlain(unsigned char letter) {
  return (letter < 128 && std::isalnum(letter)) || std::string_view("-._~:/?#@&+,=%").find(letter) != std::string::npos;
}

}  // namespace

bool IsStoreAddress(std::string_view url) { return HasScheme(url, "market://"); }

bool IsSafeToOpen(std::string_view url) {
  return (HasScheme(url, "http://") || HasScheme(url, "https://") || IsStoreAddress(url)) &&
         url.size() <= kLongestUrl && std::ranges::all_of(url, IsPlain);
}

}  // namespace tumble::sdk
