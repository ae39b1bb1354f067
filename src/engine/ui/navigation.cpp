/*
 * Keeps one node of the graph current and moves between nodes through a queue of requests. `GoTo`
 * and the messages sent by `Interface` go in at the back; `HandleRequests` takes them from the
 * front, looks up where each one leads and enters that node. `busy_` starts out true, so requests
 * wait until `OnFirstFrame` has entered the start node and drains the queue.
 */
#include "engine/ui/navigation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

namespace engine {
namespace {

bool Shows(const NavigationNode* node, const Ref<View>& view) {
  return node != nullptr && std::ranges::find(node->views, view) != node->views.end();
}

}  // namespace

void NavigationNode::Describe(Type<NavigationNode>& type) {
  type.Field("name", &NavigationNode::name)
      .Field("views", &NavigationNode::views)
      .Field("onEnter", &NavigationNode::onEnter)
      .Field("events", &NavigationNode::events)
      .Field("buttons", &NavigationNode::buttons)
      .Field("next", &NavigationNode::next);
}

void Navigation::Describe(Type<Navigation>& type) {
  type.Field("nodes", &Navigation::nodes).Action("GoTo", &Navigation::GoTo);
}

void Navigation::Check(const Node& node) const {
  // An unknown name is reported here, with the node that it leaves from; at run time `Destination`
  // gives null for it and the request is dropped in silence.
  for (const NavigationNode& from : nodes) {
    const auto require = [&](const std::string& to) {
      if (FindNode(to) != nullptr) return;
      node.Fail(fmt::format("node \"{}\" leads to \"{}\", which is no node", from.name, to));
    };
    for (const auto& way : from.events) require(way.second);
    for (const auto& way : from.buttons) require(way.second);
    if (!from.next.empty()) require(from.next);
  }
}

void Navigation::GoTo(const std::string& nodeName) {
  const NavigationNode* node = FindNode(nodeName);
  if (node == nullptr) return LogError(fmt::format("There is no navigation node \"{}\"", nodeName));
  // Until a node has been entered this only notes the start, so the last of several early calls
  // wins.
  if (current_ == nullptr) {
    start_ = node;
  } else {
    Submit({Request::Kind::Node, nodeName});
  }
}

std::string_view Navigation::currentNode() const {
  return current_ != nullptr ? std::string_view(current_->name) : std::string_view();
}

void Navigation::OnCreate() { engine().ui().navigation_ = this; }

void Navigation::OnFirstFrame() {
  if (nodes.empty()) return;
  Enter(start_ != nullptr ? *start_ : nodes.front());
  HandleRequests();
}

void Navigation::Submit(Request request) {
  requests_.push_back(std::move(request));
  if (!busy_) HandleRequests();
}

void Navigation::HandleRequests() {
  // While this is set, `Submit` only appends. A callback that calls `GoTo` during an entry
  // therefore doesn't nest a second `Enter` in the first; the loop takes its request next.
  busy_ = true;
  while (!requests_.empty()) {
    // Looked up only when its turn comes, so an event sent during an entry is matched against the
    // ways out of the node just entered, not of the one left.
    const NavigationNode* destination = Destination(requests_.front());
    requests_.pop_front();
    if (destination != nullptr) Enter(*destination);
  }
  busy_ = false;
}

const NavigationNode* Navigation::FindNode(std::string_view nodeName) const {
  // The first of two nodes with the same name wins. `start_`, `current_` and the waiting `MoveOn`
  // keep pointers into `nodes`, so the vector must not grow or be reordered once one is set.
  const auto found = std::ranges::find(nodes, nodeName, &NavigationNode::name);
  return found != nodes.end() ? &*found : nullptr;
}

// Reads `current_` unchecked for events and buttons. That holds because the queue is drained only
// after a first `Enter`; with no nodes, `busy_` stays true.
const NavigationNode* Navigation::Destination(const Request& request) const {
  if (request.kind == Request::Kind::Node) return FindNode(request.name);
  const auto& ways =
      request.kind == Request::Kind::GameEvent ? current_->events : current_->buttons;
  const std::string* to = ways.Find(request.name);
  return to != nullptr ? FindNode(*to) : nullptr;
}

void Navigation::Enter(const NavigationNode& node) {
  // Ends the wait that the node being left may have started, so that its `next` can't fire from
  // somewhere else.
  timer_.Stop();
  const NavigationNode* previous = std::exchange(current_, &node);
  if (previous != nullptr) {
    // Views that both nodes show are left alone: going from {A, B} to {B, C} hides A, shows C and
    // doesn't fade B again. On the first entry there is no previous node, so all its views are
    // shown.
    for (const Ref<View>& view : previous->views) {
      if (view && !Shows(&node, view)) view->Hide();
    }
  }
  for (const Ref<View>& view : node.views) {
    if (view && !Shows(previous, view)) view->Show();
  }
  if (!node.next.empty()) timer_ = Start(MoveOn(&node));
  // A callback that fails must not leave the player stuck between two nodes.
  engine().log().Guard(name(), [&] { node.onEnter.Invoke(); });
}

Routine Navigation::MoveOn(const NavigationNode* from) {
  // At the next run of the routines, after the entry and whatever it set off.
  co_await Seconds(0);
  GoTo(from->next);
}

}  // namespace engine
