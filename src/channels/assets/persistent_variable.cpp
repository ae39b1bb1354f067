/*
 * Keeps a variable's value in the engine's settings store while `_save` is set, and in memory
 * alone otherwise. The overloads of `Fetch` and `Store` map each storable type onto the store's
 * ints, floats and strings. A read refreshes `_runtimeValue` from the store; a write goes to the
 * store, then to memory, then to the listeners.
 */
#include "channels/assets/persistent_variable.h"

#include "channels/families/families.h"
#include "engine/engine.h"
#include "engine/services/settings_store.h"

namespace TavikData {
namespace {

using engine::SettingsStore;

constexpr std::string_view kKeyPrefix = "_plix";

int Fetch(const SettingsStore& store, std::string_view key, int fallback) {
  return store.GetInt(key, fallback);
}
float Fetch(const SettingsStore& store, std::string_view key, float fallback) {
  return store.GetFloat(key, fallback);
}
bool Fetch(const SettingsStore& store, std::string_view key, bool fallback) {
  // A stored 1 alone reads as true; another number, such as 2, is false whatever the fallback.
  return store.GetInt(key, fallback ? 1 : 0) == 1;
}
Text Fetch(const SettingsStore& store, std::string_view key, const Text& fallback) {
  // Asking `Has` first lets an absent fallback come back absent instead of as empty text.
  return store.Has(key) ? store.GetString(key, fallback.value_or("")) : fallback;
}

void Store(SettingsStore& store, std::string_view key, int value) { store.SetInt(key, value); }
void Store(SettingsStore& store, std::string_view key, float value) { store.SetFloat(key, value); }
void Store(SettingsStore& store, std::string_view key, bool value) {
  store.SetInt(key, value ? 1 : 0);
}
/// The store has no absent text, so that one comes back empty.
void Store(SettingsStore& store, std::string_view key, const Text& value) {
  store.SetString(key, value.value_or(""));
}

}  // namespace

template <class T>
T TavikPersistentVar<T>::value() const {
  if (this->_save) this->_runtimeValue = Fetch(this->engine().settings(), key(), this->_value);
  return this->_runtimeValue;
}

template <class T>
void TavikPersistentVar<T>::setValue(T value) {
  // Stored before the dispatch, because a listener that calls `value()` reads the store again and
  // would otherwise get the old value.
  if (this->_save) Store(this->engine().settings(), key(), value);
  this->ServeAutoBinding();
  this->_runtimeValue = value;
  this->_relay.Dispatch(value);
}

template <class T>
void TavikPersistentVar<T>::Load() {
  // Calling `value()` for the message is what loads: it refreshes `_runtimeValue`, and no listener
  // is called.
  if (this->_save) this->engine().log().Info(fmt::format("Loading {}: {}", key(), TextOf(value())));
}

template <class T>
const std::string& TavikPersistentVar<T>::key() const {
  // Built once, so a later change of name doesn't move the key. The name "score" gives
  // "_plixscore".
  if (key_.empty()) key_.append(kKeyPrefix).append(this->name());
  return key_;
}

// The member definitions are in this source file, so each type that `Storable` admits needs its
// instantiation here.
template class TavikPersistentVar<bool>;
template class TavikPersistentVar<int>;
template class TavikPersistentVar<float>;
template class TavikPersistentVar<Text>;

}  // namespace TavikData
