#pragma once

// Every word of two, three or four letters over the alphabet of a vector with `n` components:
// 1, 0, x, y, then z and w where it has them. Shorter words come first, and within one length the
// first letter varies fastest.

/// Expands to `EMIT(name, letters...)` for each word. A name that would begin with a digit gets an
/// underscore.
#define SWIZZLE_WORDS(n, EMIT)            \
  SWIZZLE_SECOND(n, SWIZZLE_NAME_2, EMIT) \
  SWIZZLE_THIRD(n, SWIZZLE_NAME_3, EMIT)  \
  SWIZZLE_FOURTH(n, SWIZZLE_NAME_4, EMIT)

#define SWIZZLE_NAME_2(head, a, b, EMIT) EMIT(head##b, a, b)
#define SWIZZLE_NAME_3(head, a, b, c, EMIT) EMIT(head##b##c, a, b, c)
#define SWIZZLE_NAME_4(head, a, b, c, d, EMIT) EMIT(head##b##c##d, a, b, c, d)

// One loop over the alphabet per position, because a macro can't use itself. Each puts its letter
// in front of those chosen so far.
// clang-format off
#define SWIZZLE_FIRST(n, NAME, ...)                         \
  NAME(_1, 1, __VA_ARGS__) NAME(_0, 0, __VA_ARGS__)         \
  NAME(x, x, __VA_ARGS__) NAME(y, y, __VA_ARGS__)           \
  SWIZZLE_IF_Z_##n(NAME(z, z, __VA_ARGS__)) SWIZZLE_IF_W_##n(NAME(w, w, __VA_ARGS__))

#define SWIZZLE_SECOND(n, NAME, ...)                                              \
  SWIZZLE_FIRST(n, NAME, 1, __VA_ARGS__) SWIZZLE_FIRST(n, NAME, 0, __VA_ARGS__)   \
  SWIZZLE_FIRST(n, NAME, x, __VA_ARGS__) SWIZZLE_FIRST(n, NAME, y, __VA_ARGS__)   \
  SWIZZLE_IF_Z_##n(SWIZZLE_FIRST(n, NAME, z, __VA_ARGS__))                        \
  SWIZZLE_IF_W_##n(SWIZZLE_FIRST(n, NAME, w, __VA_ARGS__))

#define SWIZZLE_THIRD(n, NAME, ...)                                               \
  SWIZZLE_SECOND(n, NAME, 1, __VA_ARGS__) SWIZZLE_SECOND(n, NAME, 0, __VA_ARGS__) \
  SWIZZLE_SECOND(n, NAME, x, __VA_ARGS__) SWIZZLE_SECOND(n, NAME, y, __VA_ARGS__) \
  SWIZZLE_IF_Z_##n(SWIZZLE_SECOND(n, NAME, z, __VA_ARGS__))                       \
  SWIZZLE_IF_W_##n(SWIZZLE_SECOND(n, NAME, w, __VA_ARGS__))

#define SWIZZLE_FOURTH(n, NAME, ...)                                              \
  SWIZZLE_THIRD(n, NAME, 1, __VA_ARGS__) SWIZZLE_THIRD(n, NAME, 0, __VA_ARGS__)   \
  SWIZZLE_THIRD(n, NAME, x, __VA_ARGS__) SWIZZLE_THIRD(n, NAME, y, __VA_ARGS__)   \
  SWIZZLE_IF_Z_##n(SWIZZLE_THIRD(n, NAME, z, __VA_ARGS__))                        \
  SWIZZLE_IF_W_##n(SWIZZLE_THIRD(n, NAME, w, __VA_ARGS__))
// clang-format on

#define SWIZZLE_IF_Z_2(...)
#define SWIZZLE_IF_Z_3(...) __VA_ARGS__
#define SWIZZLE_IF_Z_4(...) __VA_ARGS__
#define SWIZZLE_IF_W_2(...)
#define SWIZZLE_IF_W_3(...)
#define SWIZZLE_IF_W_4(...) __VA_ARGS__
