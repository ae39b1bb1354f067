#pragma once

// Effects on the finished picture of the world; the screen's interface is drawn after them.

#include <memory>
#include <optional>
#include <tuple>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// In content it is just its value, and giving one switches it on.
template <class T>
struct PostParameter {
  explicit PostParameter(T standard) : value(standard), standard(standard) {}

  /// What is rendered.
  T applied() const { return overridden ? value : standard; }

  T value;
  bool overridden = false;  ///< `value` applies only while this is on.
  T standard;
};

template <class T>
struct Codec<PostParameter<T>> {
  static void Read(const Node& node, PostParameter<T>& parameter, const Reading& reading) {
    ReadValue(node, parameter.value, reading);
    parameter.overridden = true;
  }
};

/// A glow round what is bright.
struct Bloom final : Referable {
  static void Describe(Type<Bloom>& type);

  PostParameter<float> threshold{0.9f};   ///< Brightness, 0..1, from which things glow.
  PostParameter<float> intensity{0};      ///< About 1 for a strong glow.
  PostParameter<float> scatter{0.7f};     ///< 0..1: how far it spreads.
  PostParameter<float> dirtIntensity{0};  ///< How much it lights up specks on the lens.
  PostParameter<Color> tint{kWhite};
};

/// Colour fringes that grow towards the screen's edges.
struct ChromaticAberration final : Referable {
  static void Describe(Type<ChromaticAberration>& type);

  PostParameter<float> intensity{0};  ///< 0..1.
};

struct ColorAdjustments final : Referable {
  static void Describe(Type<ColorAdjustments>& type);

  PostParameter<float> postExposure{0};  ///< In stops: 1 doubles the light.
  PostParameter<float> contrast{0};      ///< -100..100.
  PostParameter<Color> colorFilter{kWhite};
  PostParameter<float> hueShift{0};    ///< -180..180 degrees.
  PostParameter<float> saturation{0};  ///< -100..100.
};

/// Fades the screen's edges into a colour.
struct Vignette final : Referable {
  static void Describe(Type<Vignette>& type);

  PostParameter<Color> color{kBlack};
  PostParameter<Vector2> center{Vector2{0.5f}};  ///< In fractions of the screen.
  PostParameter<float> intensity{0};             ///< 0..1.
  PostParameter<float> smoothness{0.2f};         ///< 0.01..1.
};

/// A set of effects, each of which may be missing.
class PostProfile final : public Asset {
 public:
  static void Describe(Type<PostProfile>& type);

  /// The effect of that kind, or null.
  template <class Effect>
  Effect* Find() {
    auto& effect = std::get<std::optional<Effect>&>(
        std::tie(bloom, chromaticAberration, colorAdjustments, vignette));
    return effect ? &*effect : nullptr;
  }

  std::optional<Bloom> bloom;
  std::optional<ChromaticAberration> chromaticAberration;
  std::optional<ColorAdjustments> colorAdjustments;
  std::optional<Vignette> vignette;
};

/// On the main camera's object, applies a profile to what the camera sees.
class PostVolume final : public Component {
 public:
  static void Describe(Type<PostVolume>& type);

  /// The volume's own copy of the authored profile, made at the first call. This is what is
  /// rendered, and the one to animate.
  PostProfile& workingProfile();

  Ref<PostProfile> authoredProfile;

 private:
  std::unique_ptr<PostProfile> workingProfile_;
};

}  // namespace engine
