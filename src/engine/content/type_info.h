#pragma once

// A described class with its C++ type erased. Code describes its classes through type.h.

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/context.h"

namespace engine {

/// One field. Each `object` is an instance of the class that declares it.
class FieldInfo {
 public:
  explicit FieldInfo(std::string_view name) : name_(name) {}
  virtual ~FieldInfo() = default;

  std::string_view name() const { return name_; }
  virtual void Read(void* object, const Node& node, const Reading& reading) const = 0;
  virtual void Copy(const void* from, void* to, const Copying& copying) const = 0;
  virtual void AfterLoad(void* object, const Loaded& loaded) const = 0;

 private:
  std::string_view name_;
};

/// The value that content gives to an action in place of the callback list's own.
class Argument {
 public:
  virtual ~Argument() = default;
  virtual const void* value() const = 0;
  virtual std::unique_ptr<Argument> Copy(const Copying& copying) const = 0;
};

/// One operation that content may bind, with at most one parameter.
class ActionInfo {
 public:
  explicit ActionInfo(std::string_view name) : name_(name) {}
  virtual ~ActionInfo() = default;

  std::string_view name() const { return name_; }
  /// `typeid(void)` when it has none.
  virtual const std::type_info& parameter() const = 0;
  virtual std::unique_ptr<Argument> ReadArgument(const Node& node,
                                                 const Reading& reading) const = 0;
  virtual void Invoke(Referable& target, const void* argument) const = 0;

 private:
  std::string_view name_;
};

/// The fields and actions of one class, with those of its described base before them.
class TypeInfo {
 public:
  /// Fills the fields that `record` names and leaves the others. An unknown key is an error, except
  /// `ignoredKey`.
  void Read(void* object, const Node& record, const Reading& reading,
            std::string_view ignoredKey = {}) const;
  /// Points the fields that have a usual asset at it, where it exists.
  void LinkUsualAssets(void* object, Engine& engine) const;
  void Copy(const void* from, void* to, const Copying& copying) const;
  /// Runs the after-load hooks of the records in its fields.
  void AfterLoad(void* object, const Loaded& loaded) const;
  bool HasField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;
  std::vector<std::string_view> FieldNames() const;

 private:
  template <class>
  friend class Type;

  struct UsualAsset {
    std::string_view name;
    Reading::Filter accepts;
    std::function<void(void* object, Referable& asset)> link;
  };

  bool ReadField(void* object, const Node::Member& member, const Reading& reading) const;

  const TypeInfo* base_ = nullptr;
  void* (*toBase_)(void*) = nullptr;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::vector<std::unique_ptr<ActionInfo>> actions_;
  std::vector<UsualAsset> usualAssets_;
};

}  // namespace engine
