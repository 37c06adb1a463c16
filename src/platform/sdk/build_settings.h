#pragma once

#include <string>

// Chosen when the build is configured, as CMake options of the same names.
namespace tumble::build {

/// TUMBLE_ATTRIBUTION_KEY. A secret: never log or show it.
std::string AttributionKey();
/// TUMBLE_PACKAGE_ID.
std::string PackageId();
/// TUMBLE_DEVELOPMENT.
bool IsDevelopment();

}  // namespace tumble::build
