#pragma once

// Hints for authoring tools. Classes carry them as constants; the game never reads them.

#include <string_view>

namespace TavikData {

/// What a decorator does, in a sentence.
struct DecoratorDescriptionAttribute {
  std::string_view description;
};

/// Offer only the kinds of reference that can be listened to.
struct ForceEventableAttribute {
  bool forceExpand = false;
};

/// Don't show the reference's own callback list.
struct ForceHideEventAttribute {};

/// Don't offer `_autoListen`: the component switches the reference itself.
struct ForceNoAutoListenAttribute {
  bool hide = false;
};

/// Don't offer `_multiIndex`.
struct ForceNoMultiIndexAttribute {};

/// The hints on one field.
template <class... Attributes>
struct Hints : Attributes... {};

}  // namespace TavikData
