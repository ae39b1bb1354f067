#pragma once

// Components that raise and hear events without any code.

#include "channels/components/channel_components.h"
#include "channels/references/event_reference.h"

namespace TavikData {

/// Lets callback lists raise an event.
class DispatchTavikEvent final : public engine::Component {
 public:
  static constexpr Hints<ForceHideEventAttribute, ForceNoAutoListenAttribute> kEventHints{};

  static void Describe(Type<DispatchTavikEvent>& type);

  void Dispatch() { _event.Dispatch(); }
  void DispatchEvent(Ref<EventVar> event) { event->Dispatch(); }

 private:
  EventDispatcher _event;
};

/// While it is enabled, the callback lists of its references hear their events.
class ListenTavikEvent final : public ReadTavikBase<EventListener> {};

/// Raises an event at each moment of its own life.
class TavikEventOnLifecycle final : public engine::Component {
 public:
  static constexpr Hints<ForceEventableAttribute, ForceNoAutoListenAttribute> kDispatcherHints{};

  static void Describe(Type<TavikEventOnLifecycle>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { _onFirstFrame.Dispatch(); }
  void OnEnable() override { _onEnabled.Dispatch(); }
  void OnDisable() override { _onDisabled.Dispatch(); }
  void OnDestroy() override;

  void EnableEditorEvents(bool enable);

  EventDispatcher _onCreated;
  EventDispatcher _onFirstFrame;
  EventDispatcher _onEnabled;
  EventDispatcher _onDisabled;
  EventDispatcher _onDestroyed;
};

}  // namespace TavikData
