#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// What a tween changes, apart from when it does.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Takes the present state as its start. With `relative`, its end is measured from there.
  virtual void Begin(bool relative) = 0;
  /// Takes the present state as its start, to make the same change once more.
  virtual void Continue() = 0;
  /// 0 is the start and 1 the end; some easings go beyond them.
  virtual void Apply(float progress) = 0;
};

/// A number, vector or colour on the straight line to `to`.
template <class T, class Getter, class Setter>
class ValueMotion final : public Motion {
 public:
  ValueMotion(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Begin(bool relative) override {
    from_ = get_();
    if (relative) to_ = from_ + to_;
  }
  void Continue() override {
    to_ = to_ - from_;
    Begin(true);
  }
  void Apply(float progress) override {
    // Rounding must not leave the value a hair beside its end.
    set_(progress == 1 ? to_ : from_ + (to_ - from_) * progress);
  }

 private:
  Getter get_;
  Setter set_;
  T from_{};
  T to_;
};

/// The first part of `to`, followed by as much of `from` as is not yet written over. Neither a
/// UTF-8 character nor a `<tag>` is cut.
std::string WriteOver(std::string_view from, std::string_view to, float progress);

/// A text that is written over the old one, character by character.
template <class Getter, class Setter>
class ValueMotion<std::string, Getter, Setter> final : public Motion {
 public:
  ValueMotion(Getter get, Setter set, std::string to)
      : get_(std::move(get)), set_(std::move(set)), to_(std::move(to)) {}

  void Begin(bool /*relative*/) override { from_ = get_(); }
  void Continue() override { from_ = get_(); }
  void Apply(float progress) override { set_(WriteOver(from_, to_, progress)); }

 private:
  Getter get_;
  Setter set_;
  std::string from_;
  std::string to_;
};

}  // namespace engine
