/*
 * Holds pictures as rows of bytes from the bottom up, and converts them to and from PNG files,
 * whose rows run from the top down. Reading and writing share one flip, which is its own inverse.
 * Colours are floats from 0 to 1 outside and single bytes inside.
 */
#include "engine/picture/pixels.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kFullByte = 255;

size_t OffsetOf(const Pixels& pixels, int x, int y) {
  return (static_cast<size_t>(y) * pixels.width + x) * Pixels::kChannels;
}

/// Files start at the top row.
Pixels Flipped(const std::uint8_t* bytes, int width, int height) {
  Pixels flipped(width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(bytes + OffsetOf(flipped, 0, y), width * Pixels::kChannels,
                &flipped.bytes[OffsetOf(flipped, 0, height - 1 - y)]);
  }
  return flipped;
}

}  // namespace

Pixels::Pixels(int width, int height)
    : width(width), height(height), bytes(static_cast<size_t>(width) * height * kChannels) {}

Color Pixels::At(int x, int y) const {
  // Only an offset beyond the bytes throws. An x past the end of its row reaches into the next
  // one, so it must stay below the width.
  const std::uint8_t* pixel = &bytes.at(OffsetOf(*this, x, y));
  return {pixel[0] / kFullByte, pixel[1] / kFullByte, pixel[2] / kFullByte, pixel[3] / kFullByte};
}

void Pixels::Set(int x, int y, Color color) {
  std::uint8_t* pixel = &bytes.at(OffsetOf(*this, x, y));
  // Values outside 0 to 1 are clamped, as they wouldn't fit a byte, and the rest are rounded: 0.5
  // gives 127.5, which is stored as 128.
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    *pixel++ = static_cast<std::uint8_t>(std::lround(Clamp01(channel) * kFullByte));
  }
}

Pixels Premultiplied(Pixels pixels) {
  constexpr int kFull = 255;
  for (size_t i = 0; i < pixels.bytes.size(); i += Pixels::kChannels) {
    const int alpha = pixels.bytes[i + 3];
    for (size_t channel = i; channel < i + 3; ++channel) {
      // Adding half the divisor rounds to the nearest: 100 at alpha 129 gives 12900 + 127, and
      // 13027 / 255 is 51, where plain division would give 50.
      pixels.bytes[channel] =
          static_cast<std::uint8_t>((pixels.bytes[channel] * alpha + kFull / 2) / kFull);
    }
  }
  return pixels;
}

std::optional<Pixels> DecodePng(std::string_view bytes) {
  int width = 0;
  int height = 0;
  // Four channels are asked for whatever the file has, to match the layout of Pixels. The pointer
  // frees the decoder's memory on both ways out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, nullptr,
                            Pixels::kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  return Flipped(decoded.get(), width, height);
}

void WritePng(const Pixels& pixels, const std::filesystem::path& file) {
  // Through a stream, because the encoder's own file output doesn't notice a full disk.
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const Pixels rows = Flipped(pixels.bytes.data(), pixels.width, pixels.height);
  const bool encoded = stbi_write_png_to_func(write, &out, rows.width, rows.height,
                                              Pixels::kChannels, rows.bytes.data(), 0) != 0;
  // The stream remembers a failed open or write, so one check after the flush covers them all.
  if (!encoded || !out.flush()) {
    throw std::runtime_error(fmt::format("could not write {}", file.string()));
  }
}

}  // namespace engine
