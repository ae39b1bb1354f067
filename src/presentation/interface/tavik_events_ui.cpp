/*
 * Binds a listener to each listed event up to the first empty entry; the name is looked up when
 * the event is raised.
 */
#include "presentation/interface/tavik_events_ui.h"

#include "engine/ui/interface.h"

namespace vaultrix {

void TavikEventsUI::Describe(engine::Type<TavikEventsUI>& type) {
  type.Field("tavikEvents", &TavikEventsUI::tavikEvents);
}

void TavikEventsUI::OnCreate() {
  for (const Ref<TavikData::EventVar>& event : tavikEvents) {
    if (!event) return;
    event->BindListener({this, [this, event] { engine().ui().SendGameEvent(event->name()); }});
  }
}

}  // namespace vaultrix
