#pragma once

// Small stateless operations that the whole game shares.

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layers.h"
#include "flow/engine_names.h"

namespace vaultrix {
inline namespace PlixUtilities {
namespace PlixExtensions {

// Chance

/// Refills `thisList` with the items of `referenceList` in an order that depends only on that list
/// and `seed`. It reseeds the game's generator, so every later draw follows from `seed` too.
template <class T>
std::vector<T>& Shuffle(engine::Engine& engine, std::vector<T>& thisList,
                        const std::vector<T>& referenceList, int seed) {
  std::vector<T> pool = referenceList;
  if (thisList.size() != pool.size()) {
    engine.log().Warning("List & Reference List have different item count!");
  }
  engine.random().Seed(seed);
  for (size_t i = 0; i < thisList.size() && !pool.empty(); ++i) {
    const auto drawn = pool.begin() + engine.random().Below(0, static_cast<int>(pool.size()));
    thisList[i] = std::move(*drawn);
    pool.erase(drawn);
  }
  return thisList;
}

/// The value of a random entry of a dictionary, which must not be empty.
template <class Dictionary>
const auto& GetRandomValue(engine::Random& random, const Dictionary& dict) {
  return std::next(dict.begin(), random.Below(0, static_cast<int>(dict.size())))->second;
}

/// One draw for all three axes, or with `separateAxes` one for each.
Vector3 RandomScale(engine::Random& random, float min, float max, bool separateAxes = false);
float RandomSign(engine::Random& random, float value);

// Objects and layers

using LayerNames = std::initializer_list<std::string_view>;

/// A name that is no layer never matches.
bool IsInLayerMask(const SceneObject& obj, std::string_view layerName);
bool IsInLayerMask(const SceneObject& obj, LayerNames layersName);
/// A name that is no layer tests the last bit.
bool Contains(const engine::Layers& layers, engine::LayerMask mask, std::string_view layerName);
/// The mask holds these layers and no others.
bool Contains(const engine::Layers& layers, engine::LayerMask mask, LayerNames layersName);
void SetLayer(SceneObject& obj, int layer);
/// Inactive descendants too. Does nothing with null.
void SetLayerRecursively(SceneObject* obj, int layer);
/// To the world's origin, with no local rotation and a local scale of one.
void ResetTransform(Transform& transform);

// Numbers

/// Maps `from1`..`to1` onto `from2`..`to2` along a straight line.
float Remap(float value, float from1, float to1, float from2, float to2, bool clampValue = false);
float GetRangedValueFromNormalized(float value, float rangeMin, float rangeMax);
float NormalizeValue(float value, float minValue, float maxValue);

/// These round to a multiple of `round`.
float RoundToCeiling(float value, float round);
float RoundToFloor(float value, float round);
/// Halves go to the even multiple.
float RoundToNearest(float value, float round);

/// Turns an angle above 180 degrees into its negative twin.
float WrapAngle(float angle);
/// Turns a negative angle into its positive twin.
float UnwrapAngle(float angle);
/// Keeps an angle between a negative `from` and a positive `to`; the result is in 0..360.
float ClampAngle(float angle, float from, float to);

/// Short text in no particular culture: 999, 1.5K, 1.23M, 1.234B.
std::string ToKMBFormat(float num);
std::string ToKMBFormat(int num);

}  // namespace PlixExtensions
}  // namespace PlixUtilities
}  // namespace vaultrix
