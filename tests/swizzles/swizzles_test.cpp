/*
 * Checks each generated swizzle by name, size and value against a list of words built
 * independently. The macros turn the words of `SWIZZLE_WORDS` into constant tables of `Outcome`,
 * while `Words` counts through the same words in a plain loop. `ExpectEveryWord` then compares the
 * two entry by entry, so both must keep the same order.
 */
#include "swizzles/swizzles.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace vaultrix {
namespace {

// Four different values, none of them 0 or 1, so that a mixed-up letter shows.
constexpr engine::Vector4 kSource{2, 3, 5, 7};
constexpr std::string_view kAlphabet = "10xyzw";
// In step with `kAlphabet`: the letter at an index has the value at that index.
constexpr float kLetterValues[] = {1, 0, 2, 3, 5, 7};

/// What one operation makes of `kSource`.
struct Outcome {
  // The overload follows from what the swizzle returns, so `size` records its real type. Places of
  // `at` beyond that stay 0.
  constexpr Outcome(const char* name, engine::Vector2 v) : name(name), size(2), at{v.x, v.y} {}
  constexpr Outcome(const char* name, engine::Vector3 v) : name(name), size(3), at{v.x, v.y, v.z} {}
  constexpr Outcome(const char* name, engine::Vector4 v)
      : name(name), size(4), at{v.x, v.y, v.z, v.w} {}

  const char* name;
  size_t size;
  float at[4];
};

#define OUTCOME(Swizzles, name) {#name, Swizzles::name(Swizzles::Source(kSource))},
#define OUTCOME_2(name, ...) OUTCOME(Vector2Swizzles, name)
#define OUTCOME_3(name, ...) OUTCOME(Vector3Swizzles, name)
#define OUTCOME_4(name, ...) OUTCOME(Vector4Swizzles, name)
// Evaluated while compiling, so a swizzle that is missing or not constant breaks the build.
constexpr Outcome kOfVector2[] = {SWIZZLE_WORDS(2, OUTCOME_2)};
constexpr Outcome kOfVector3[] = {SWIZZLE_WORDS(3, OUTCOME_3)};
constexpr Outcome kOfVector4[] = {SWIZZLE_WORDS(4, OUTCOME_4)};

/// The words over the first `letters` of the alphabet, spelled without the macros' help.
std::vector<std::string> Words(size_t letters) {
  std::vector<std::string> words;
  // Holds `letters` to the power of `length`: for 4 letters 16, 64 and 256, which makes 336 words.
  size_t count = letters;
  for (size_t length = 2; length <= 4; ++length) {
    count *= letters;
    for (size_t number = 0; number < count; ++number) {
      std::string& word = words.emplace_back();
      // Writes `number` in base `letters`, lowest digit first. With 4 letters and length 2, 6
      // gives digits 2 and 1, so "x0"; 0 gives "11".
      for (size_t rest = number; word.size() < length; rest /= letters) {
        word += kAlphabet[rest % letters];
      }
    }
  }
  return words;
}

void ExpectEveryWord(std::span<const Outcome> outcomes, size_t letters) {
  const std::vector<std::string> words = Words(letters);
  // Must come before the loop, which indexes `outcomes` by the words.
  ASSERT_EQ(outcomes.size(), words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A C++ name can't begin with a digit, so "0x" is the function `_0x`.
    ASSERT_EQ(outcomes[i].name, (word[0] == '0' || word[0] == '1' ? "_" : "") + word);
    ASSERT_EQ(outcomes[i].size, word.size()) << word;
    for (size_t k = 0; k < word.size(); ++k) {
      ASSERT_EQ(outcomes[i].at[k], kLetterValues[kAlphabet.find(word[k])]) << word;
    }
  }
}

TEST(Swizzles, EveryWordExistsAndGivesWhatItSpells) {
  // 336 + 775 + 1548, for 4, 5 and 6 letters.
  EXPECT_EQ(std::size(kOfVector2) + std::size(kOfVector3) + std::size(kOfVector4), 2659u);
  ExpectEveryWord(kOfVector2, 4);
  ExpectEveryWord(kOfVector3, 5);
  ExpectEveryWord(kOfVector4, 6);
}

}  // namespace
}  // namespace vaultrix
