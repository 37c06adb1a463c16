#pragma once

#include <filesystem>

#include "platform/graphics/texture.h"

namespace tumble {

/// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tumble
