#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/content/codec.h"
#include "engine/content/type_info.h"

namespace engine {

/// The part of a callback list that doesn't depend on its argument.
class CallbackList {
 public:
  bool empty() const { return calls_.empty(); }

  void Read(const Node& list, const Reading& reading, const std::type_info& argument);
  void CopyFrom(const CallbackList& other, const Copying& copying);

 protected:
  void InvokeAll(const void* argument) const;

 private:
  struct Call {
    Ref<Referable> target;
    const ActionInfo* action = nullptr;
    std::shared_ptr<const Argument> fixedArgument;
  };

  static Call ReadCall(const Node& node, const Reading& reading, const std::type_info& argument);

  std::vector<Call> calls_;
};

/// Calls that content binds to the actions of components, objects and assets. They run in the order
/// written; one whose target is gone is skipped.
template <class... Args>
class Callbacks final : public CallbackList {
  static_assert(sizeof...(Args) <= 1);

 public:
  void Invoke(const Args&... args) const {
    const void* argument = nullptr;
    ((argument = &args), ...);
    if (!empty()) InvokeAll(argument);
  }
};

template <class... Args>
struct Codec<Callbacks<Args...>> {
  static void Read(const Node& node, Callbacks<Args...>& list, const Reading& reading) {
    const std::type_info* argument = &typeid(void);
    ((argument = &typeid(Args)), ...);
    list.Read(node, reading, *argument);
  }
  static void Copy(const Callbacks<Args...>& from, Callbacks<Args...>& to, const Copying& copying) {
    to.CopyFrom(from, copying);
  }
};

}  // namespace engine
