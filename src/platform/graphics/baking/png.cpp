/*
 * Encodes a bitmap as PNG straight into a file stream through a callback.
 */
#include "platform/graphics/baking/png.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace tumble {

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary);
  const auto write = [](void* target, void* bytes, int count) {
    static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded = stbi_write_png_to_func(write, &stream, bitmap.size.x, bitmap.size.y, sizeof(Color32),
                                              bitmap.pixels.data(), 0) != 0;
  // Flushing brings out errors in buffered writes; a file that failed to open also ends here, as
  // its stream is already in a failed state.
  if (!encoded || !stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tumble
