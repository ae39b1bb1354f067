#pragma once

// Vectors built from another's components and the constants 0 and 1. Each operation is named by
// the word that spells its result:
//
//   Vector3Swizzles::x0z(position)     // (x, 0, z)
//   Vector2Swizzles::_1yx0(point)      // (1, y, x, 0)
//
// There are 2,659 of them, so include this only from source files that use one.

#include "engine/core/math.h"
#include "swizzles/words.h"

#define SWIZZLE_LETTER_1 1.0f
#define SWIZZLE_LETTER_0 0.0f
#define SWIZZLE_LETTER_x a.x
#define SWIZZLE_LETTER_y a.y
#define SWIZZLE_LETTER_z a.z
#define SWIZZLE_LETTER_w a.w

#define SWIZZLE_VECTOR_2(p, q) engine::Vector2(SWIZZLE_LETTER_##p, SWIZZLE_LETTER_##q)
#define SWIZZLE_VECTOR_3(p, q, r) \
  engine::Vector3(SWIZZLE_LETTER_##p, SWIZZLE_LETTER_##q, SWIZZLE_LETTER_##r)
#define SWIZZLE_VECTOR_4(p, q, r, s) \
  engine::Vector4(SWIZZLE_LETTER_##p, SWIZZLE_LETTER_##q, SWIZZLE_LETTER_##r, SWIZZLE_LETTER_##s)

/// Picks the one of the three above that takes as many letters as it is given.
#define SWIZZLE_VECTOR(...) \
  SWIZZLE_FIFTH(__VA_ARGS__, SWIZZLE_VECTOR_4, SWIZZLE_VECTOR_3, SWIZZLE_VECTOR_2, )(__VA_ARGS__)
#define SWIZZLE_FIFTH(p, q, r, s, fifth, ...) fifth

#define SWIZZLE_DEFINE(name, ...)                                \
  static constexpr auto name([[maybe_unused]] const Source& a) { \
    return SWIZZLE_VECTOR(__VA_ARGS__);                          \
  }

namespace vaultrix {

struct Vector2Swizzles {
  using Source = engine::Vector2;
  SWIZZLE_WORDS(2, SWIZZLE_DEFINE)
};

struct Vector3Swizzles {
  using Source = engine::Vector3;
  SWIZZLE_WORDS(3, SWIZZLE_DEFINE)
};

struct Vector4Swizzles {
  using Source = engine::Vector4;
  SWIZZLE_WORDS(4, SWIZZLE_DEFINE)
};

}  // namespace vaultrix
