/*
 * Turns three macros set by the build into functions that other code can call.
 */
#include "platform/sdk/build_settings.h"

namespace tumble::build {

std::string AttributionKey() { return TUMBLE_ATTRIBUTION_KEY; }
std::string PackageId() { return TUMBLE_PACKAGE_ID; }
bool IsDevelopment() { return TUMBLE_DEVELOPMENT; }

}  // namespace tumble::build
