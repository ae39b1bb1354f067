#include "engine/content/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Deeper files would overflow the stack of whatever walks them.
constexpr int kDeepestNesting = 100;

/// The way from `from` down to `wanted`, such as ".objects[2].position". Only errors need it, so it
/// is searched for then and not carried along.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& from) {
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PlaceOf(wanted, item.value())) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

Document::Document(std::string file, std::string_view text) : file_(std::move(file)) {
  const auto limitDepth = [this](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw ContentError(file_ + ": nested too deeply");
    return true;
  };
  try {
    json_ = std::make_unique<Json>(
        Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.kind] what and where"
    throw ContentError(fmt::format("{}: {}", file_, message.substr(message.find(' ') + 1)));
  }
}

Document::~Document() = default;

Node Document::root() const { return {*this, *json_}; }

bool Node::IsNull() const { return value_->is_null(); }
bool Node::IsBool() const { return value_->is_boolean(); }
bool Node::IsNumber() const { return value_->is_number(); }
bool Node::IsText() const { return value_->is_string(); }
bool Node::IsList() const { return value_->is_array(); }
bool Node::IsRecord() const { return value_->is_object(); }

bool Node::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return value_->get<bool>();
}

int Node::AsInt() const {
  if (!value_->is_number_integer()) Fail("expected a whole number");
  const auto number = value_->get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    Fail("the number is too large");
  }
  return static_cast<int>(number);
}

float Node::AsFloat() const {
  if (!IsNumber()) Fail("expected a number");
  const auto number = value_->get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number);
}

const std::string& Node::AsText() const {
  if (!IsText()) Fail("expected a text");
  return value_->get_ref<const std::string&>();
}

size_t Node::size() const {
  if (!IsList()) Fail("expected a list");
  return value_->size();
}

Node Node::operator[](size_t index) const {
  if (index >= size()) Fail(fmt::format("expected at least {} items", index + 1));
  return {*document_, (*value_)[index]};
}

std::vector<Node> Node::items() const {
  std::vector<Node> items;
  items.reserve(size());
  for (const Json& item : *value_) items.push_back({*document_, item});
  return items;
}

std::vector<Node::Member> Node::members() const {
  if (!IsRecord()) Fail("expected a record");
  std::vector<Member> members;
  members.reserve(value_->size());
  for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) {
    members.push_back({key, {*document_, value}});
  }
  return members;
}

std::optional<Node> Node::Find(std::string_view key) const {
  if (!IsRecord()) Fail("expected a record");
  for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
    if (name == key) return Node(*document_, value);
  }
  return std::nullopt;
}

Node Node::Require(std::string_view key) const {
  const std::optional<Node> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : members()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      value.Fail(fmt::format("unknown field \"{}\"", key));
    }
  }
}

void Node::Fail(std::string_view problem) const {
  std::string place = PlaceOf(*value_, *document_->root().value_).value_or("");
  if (place.starts_with('.')) place.erase(0, 1);
  throw ContentError(
      fmt::format("{}: at {}: {}", document_->file(), place.empty() ? "the top" : place, problem));
}

}  // namespace engine
