#pragma once

#include <string>

#include "channels/names.h"

namespace TavikData {

/// A field of a component or asset that names one channel. It also carries a callback list from
/// content, which can be switched to hear every change of that channel. Using a reference whose
/// asset is missing throws `MissingReference`.
class TavikRefBase : public engine::Owner {
 public:
  static void Describe(Type<TavikRefBase>& type);
  void AfterLoad(const engine::Loaded& loaded);

  /// It has the asset that it needs.
  virtual bool isValid() const = 0;

  /// Its callback list is bound to the channel, and so hears whoever changes it.
  bool editorEventOnReceive() const { return _editorEventEnabled && _editorEventBinding.enabled(); }
  void setEditorEventOnReceive(bool receive);

  /// Has it switched off when its component's object is destroyed; `enableNow` switches it on.
  void UnbindOnDestroy(bool enableNow);

 protected:
  /// Binds its callback list to the channel. Empty when there is nothing to listen to.
  virtual ListenerBinding BindEditorEvent() = 0;

  template <class Channel>
  Channel& Require(const Ref<Channel>& channel) const {
    Channel* found = channel.get();
    if (found == nullptr) ThrowMissingAsset();
    return *found;
  }

  const std::string& propertyPath() const { return _propertyPath; }

  bool _autoListen = false;  ///< Asks the channel, once loaded, to switch it on.
  ListenerBinding _editorEventBinding;

 private:
  [[noreturn]] void ThrowMissingAsset() const;

  Ref<engine::Component> _owner;  ///< Empty in an asset.
  std::string _propertyPath;      ///< The field that holds it, for error texts.
  bool _editorEventEnabled = false;
};

/// A reference that may point into an indexed array.
class TavikRefMultiableBase : public TavikRefBase {
 public:
  static void Describe(Type<TavikRefMultiableBase>& type);

 protected:
  int _multiIndex = 0;
};

}  // namespace TavikData
