#pragma once

// Components that wire channels to scene objects without any code.

#include <algorithm>
#include <vector>

#include "channels/references/reference.h"
#include "channels/tooling/attributes.h"
#include "engine/scene/component.h"

namespace TavikData {

/// Refuses to be enabled while a reference lacks its asset.
class TavikComponentBase : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  virtual bool isValid() const = 0;
  /// Whether its references' callback lists hear their channels while it is enabled.
  virtual bool bindEvents() const { return true; }
  virtual void EnableEditorEvents(bool enable) = 0;
};

/// While it is enabled, the callback lists of its references hear every change of their channels.
template <class TRef>
class ReadTavikBase : public TavikComponentBase {
 public:
  static constexpr Hints<ForceEventableAttribute, ForceNoAutoListenAttribute> kDataHints{};

  static void Describe(Type<ReadTavikBase>& type) { type.Field("_data", &ReadTavikBase::_data); }

 private:
  bool isValid() const override { return std::ranges::all_of(_data, &TRef::isValid); }
  void EnableEditorEvents(bool enable) override {
    for (TRef& reference : _data) reference.setEditorEventOnReceive(enable);
  }

  std::vector<TRef> _data;
};

/// What the writing components share: their reference stays switched off.
class TavikWritingComponent : public TavikComponentBase {
 public:
  static constexpr Hints<ForceEventableAttribute, ForceHideEventAttribute,
                         ForceNoAutoListenAttribute>
      kDataHints{};

 private:
  bool bindEvents() const override { return false; }
  void EnableEditorEvents(bool /*enable*/) override {}
};

/// Offers a value writer's operations to callback lists.
template <class T, class TRef>
class WriteTavikBase final : public TavikWritingComponent {
 public:
  static void Describe(Type<WriteTavikBase>& type) {
    type.Field("_data", &WriteTavikBase::_data)
        .Action("SetValue", &WriteTavikBase::setValue)
        .Action("Dispatch", &WriteTavikBase::Dispatch);
  }

  T value() const { return _data.value(); }
  void setValue(T value) { _data.setValue(std::move(value)); }
  void Dispatch() { _data.Dispatch(); }

 private:
  bool isValid() const override { return _data.isValid(); }

  TRef _data;
};

/// Offers a collection writer's operations to callback lists.
template <class T, class TRef>
class WriteSetBase final : public TavikWritingComponent {
 public:
  static void Describe(Type<WriteSetBase>& type) {
    type.Field("_data", &WriteSetBase::_data)
        .Action("Add", &WriteSetBase::Add)
        .Action("Remove", &WriteSetBase::Remove)
        .Action("RemoveAt", &WriteSetBase::RemoveAt);
  }

  void Add(T element) { _data.Add(element, true); }
  void Remove(T element) { _data.Remove(element); }
  void RemoveAt(int index) { _data.RemoveAt(index); }

 private:
  /// A missing collection shows only when it is used.
  bool isValid() const override { return true; }

  TRef _data;
};

}  // namespace TavikData
