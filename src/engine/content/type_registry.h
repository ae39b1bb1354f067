#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/type.h"
#include "engine/core/type_name.h"

namespace engine {

/// A class that content can name: a component, an asset, or an entry of a polymorphic list.
class RegisteredType {
 public:
  const std::string& name() const { return name_; }
  const TypeInfo& info() const { return info_(); }

  /// A new instance with its usual assets linked, or null when the class is no `T`.
  template <class T>
  std::unique_ptr<T> Make(Engine& engine) const {
    std::unique_ptr<Referable> made = make_();
    if (dynamic_cast<T*>(made.get()) == nullptr) return nullptr;
    info().LinkUsualAssets(dynamic_cast<void*>(made.get()), engine);
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
  }

  // These take instances of exactly this class.
  void Read(Referable& instance, const Node& record, const Reading& reading,
            std::string_view ignoredKey = {}) const;
  void Copy(const Referable& from, Referable& to, const Copying& copying) const;
  void AfterLoad(Referable& instance, const Loaded& loaded) const;

 private:
  friend class TypeRegistry;

  std::string name_;
  const TypeInfo& (*info_)() = nullptr;
  std::unique_ptr<Referable> (*make_)() = nullptr;
  void (*check_)(const Referable&, const Node&) = nullptr;
};

/// Every class that content can name or that is added to an object at run time.
class TypeRegistry {
 public:
  /// Registers `T` under its class name, or under `name` if it is an alias.
  template <std::derived_from<Referable> T>
  TypeRegistry& Add(std::string name = TypeName(typeid(T))) {
    RegisteredType type;
    type.name_ = std::move(name);
    type.info_ = &TypeOf<T>;
    type.make_ = []() -> std::unique_ptr<Referable> { return std::make_unique<T>(); };
    if constexpr (requires(const T& instance, const Node& node) { instance.Check(node); }) {
      type.check_ = [](const Referable& instance, const Node& node) {
        static_cast<const T&>(instance).Check(node);
      };
    }
    Insert(typeid(T), std::move(type));
    return *this;
  }

  /// Fails at `place` when no class has that name.
  const RegisteredType& Named(std::string_view name, const Node& place) const;
  /// Throws when the class was never registered.
  const RegisteredType& Of(const std::type_info& type) const;
  /// By name, for tools that write content.
  const auto& all() const { return byName_; }

 private:
  void Insert(const std::type_info& id, RegisteredType type);

  std::map<std::string, RegisteredType, std::less<>> byName_;
  std::unordered_map<std::type_index, const RegisteredType*> byClass_;
};

/// The registry of the engine that is reading.
const TypeRegistry& TypesOf(const Reading& reading);

/// One entry of a polymorphic list: an instance of any registered class that derives from `Base`.
/// In content it is the record of that class with one more key, "type".
template <class Base>
class AnyOf {
 public:
  Base* get() const { return instance_.get(); }
  Base* operator->() const { return instance_.get(); }
  Base& operator*() const { return *instance_; }

 private:
  friend struct Codec<AnyOf>;

  std::unique_ptr<Base> instance_;
  const RegisteredType* type_ = nullptr;
  Engine* engine_ = nullptr;
};

template <class Base>
struct Codec<AnyOf<Base>> {
  static void Read(const Node& node, AnyOf<Base>& entry, const Reading& reading) {
    const Node name = node.Require("type");
    Become(entry, TypesOf(reading).Named(name.AsText(), name), reading.engine());
    if (!entry.instance_) name.Fail(fmt::format("expected a kind of {}", TypeName(typeid(Base))));
    entry.type_->Read(*entry, node, reading, "type");
  }
  static void Copy(const AnyOf<Base>& from, AnyOf<Base>& to, const Copying& copying) {
    if (!from.instance_) return;
    Become(to, *from.type_, *from.engine_);
    to.type_->Copy(*from, *to, copying);
  }
  static void AfterLoad(AnyOf<Base>& entry, const Loaded& loaded) {
    if (entry.instance_) entry.type_->AfterLoad(*entry, loaded);
  }

 private:
  static void Become(AnyOf<Base>& entry, const RegisteredType& type, Engine& engine) {
    entry.instance_ = type.Make<Base>(engine);
    entry.type_ = &type;
    entry.engine_ = &engine;
  }
};

}  // namespace engine
