#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/callbacks.h"
#include "engine/core/dictionary.h"
#include "engine/scene/component.h"

namespace engine {

class View;

/// A place in the navigation graph.
struct NavigationNode {
  static void Describe(Type<NavigationNode>& type);

  std::string name;
  std::vector<Ref<View>> views;  ///< Shown here; those of the node before are hidden.
  Callbacks<> onEnter;           ///< Runs after the views have changed.

  // The ways out, each to the name of a node.
  Dictionary<std::string> events;   ///< By game event.
  Dictionary<std::string> buttons;  ///< By button message.
  std::string next;                 ///< Taken by itself once the entry is over; empty for none.
};

/// Walks a graph of nodes that show views and run callbacks. Messages come through `Interface`
/// and are handled at once; one sent while a node is being entered is handled after that.
class Navigation final : public Component {
 public:
  static void Describe(Type<Navigation>& type);
  void Check(const Node& node) const;

  /// Enters the node of that name, or logs an error. Before the first frame it chooses the node
  /// to start at, in place of the first.
  void GoTo(const std::string& nodeName);
  /// Empty before the first frame.
  std::string_view currentNode() const;

  std::vector<NavigationNode> nodes;

 private:
  friend class Interface;

  struct Request {
    enum class Kind { Node, GameEvent, ButtonMessage };

    Kind kind;
    std::string name;
  };

  void OnCreate() override;
  void OnFirstFrame() override;

  void Submit(Request request);
  void HandleRequests();
  const NavigationNode* FindNode(std::string_view nodeName) const;
  /// Null when the request leads nowhere from here.
  const NavigationNode* Destination(const Request& request) const;
  void Enter(const NavigationNode& node);
  Routine MoveOn(const NavigationNode* from);

  const NavigationNode* start_ = nullptr;
  const NavigationNode* current_ = nullptr;
  std::deque<Request> requests_;
  bool busy_ = true;  ///< Not started yet, or entering a node: requests wait.
  RoutineHandle timer_;
};

}  // namespace engine
