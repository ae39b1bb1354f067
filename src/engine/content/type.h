#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/content/codec.h"
#include "engine/content/type_info.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T, class Value>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string_view name, Value T::*member) : FieldInfo(name), member_(member) {}

  void Read(void* object, const Node& node, const Reading& reading) const override {
    ReadValue(node, static_cast<T*>(object)->*member_, reading);
  }
  void Copy(const void* from, void* to, const Copying& copying) const override {
    CopyValue(static_cast<const T*>(from)->*member_, static_cast<T*>(to)->*member_, copying);
  }
  void AfterLoad(void* object, const Loaded& loaded) const override {
    FinishValue(static_cast<T*>(object)->*member_, {loaded.engine, loaded.owner, name()});
  }

 private:
  Value T::*member_;
};

template <class Value>
struct FixedArgument final : Argument {
  const void* value() const override { return &held; }
  std::unique_ptr<Argument> Copy(const Copying& copying) const override {
    auto copy = std::make_unique<FixedArgument>();
    CopyValue(held, copy->held, copying);
    return copy;
  }

  Value held{};
};

/// `Parameter` is void for an action without one.
template <class T, class Member, class Parameter>
class MemberAction final : public ActionInfo {
 public:
  MemberAction(std::string_view name, Member member) : ActionInfo(name), member_(member) {}

  const std::type_info& parameter() const override { return typeid(Parameter); }

  std::unique_ptr<Argument> ReadArgument(const Node& node,
                                         [[maybe_unused]] const Reading& reading) const override {
    if constexpr (std::is_void_v<Parameter>) {
      node.Fail("this action takes no argument");
    } else {
      auto argument = std::make_unique<FixedArgument<Parameter>>();
      ReadValue(node, argument->held, reading);
      return argument;
    }
  }

  void Invoke(Referable& target, [[maybe_unused]] const void* argument) const override {
    if constexpr (std::is_void_v<Parameter>) {
      (static_cast<T&>(target).*member_)();
    } else {
      (static_cast<T&>(target).*member_)(*static_cast<const Parameter*>(argument));
    }
  }

 private:
  Member member_;
};

}  // namespace detail

/// What a class's `static void Describe(Type<T>& type)` fills in: the one list of its fields that
/// serves loading, copying and checking content. Only described fields reach a copy. A class
/// without a `Describe` of its own is described as its base is.
template <class T>
class Type {
 public:
  /// Takes in the fields and actions of the nearest base class that has any.
  template <class BaseClass>
  Type& Base() {
    info_.base_ = &TypeOf<BaseClass>();
    info_.toBase_ = [](void* object) -> void* {
      return static_cast<BaseClass*>(static_cast<T*>(object));
    };
    return *this;
  }

  /// `name` must outlive the program: use a literal.
  template <class Value, class Class>
  Type& Field(std::string_view name, Value Class::*member) {
    info_.fields_.push_back(std::make_unique<detail::MemberField<T, Value>>(name, member));
    return *this;
  }

  /// A reference to an asset that nearly always is the one called `usual`, so that content may
  /// leave it out. It is also linked when the component is added at run time.
  template <class AssetType, class Class>
  Type& Field(std::string_view name, Ref<AssetType> Class::*member, std::string_view usual) {
    info_.usualAssets_.push_back(
        {usual, &Codec<Ref<AssetType>>::Accepts, [member](void* object, Referable& asset) {
           static_cast<T*>(object)->*member = static_cast<AssetType*>(&asset);
         }});
    return Field(name, member);
  }

  /// An operation of a component or asset that callback lists may name.
  template <class Result, class Class>
  Type& Action(std::string_view name, Result (Class::*member)()) {
    return AddAction<void>(name, member);
  }
  template <class Result, class Class, class Parameter>
  Type& Action(std::string_view name, Result (Class::*member)(Parameter)) {
    return AddAction<std::decay_t<Parameter>>(name, member);
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  template <class Parameter, class Member>
  Type& AddAction(std::string_view name, Member member) {
    info_.actions_.push_back(
        std::make_unique<detail::MemberAction<T, Member, Parameter>>(name, member));
    return *this;
  }

  TypeInfo info_;
};

namespace detail {

/// The class whose `Describe` a class has, its own or an inherited one.
template <class Describer>
Describer* DescriberOf(void (*)(Type<Describer>&));

}  // namespace detail

template <class T>
concept Described = requires {
  detail::DescriberOf(&T::Describe);
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    Type<T> type;
    if constexpr (Described<T>) {
      using Describer = std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>;
      if constexpr (std::is_same_v<Describer, T>) {
        T::Describe(type);
      } else {
        type.template Base<Describer>();
      }
    }
    return std::move(type.info_);
  }();
  return info;
}

/// A described record held by value. It may also have
/// - `void AfterLoad(const Loaded&)`, its after-load hook;
/// - `void ReadShorthand(const Node&, const Reading&)`, for content that gives it as anything but a
///   record, such as one name;
/// - `void Check(const Node&) const`, which calls `Fail` on the node if the values make no sense.
///   Components and assets may have this one too.
template <Described T>
struct Codec<T> {
  static void Read(const Node& node, T& record, const Reading& reading) {
    if constexpr (requires { record.ReadShorthand(node, reading); }) {
      if (!node.IsRecord()) return record.ReadShorthand(node, reading);
    }
    TypeOf<T>().Read(&record, node, reading);
    if constexpr (requires { record.Check(node); }) record.Check(node);
  }
  static void Copy(const T& from, T& to, const Copying& copying) {
    TypeOf<T>().Copy(&from, &to, copying);
  }
  static void AfterLoad(T& record, const Loaded& loaded) {
    TypeOf<T>().AfterLoad(&record, loaded);
    if constexpr (requires { record.AfterLoad(loaded); }) record.AfterLoad(loaded);
  }
};

}  // namespace engine
