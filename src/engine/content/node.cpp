/*
 * Parses a JSON text into a document and gives typed access to it through nodes. A document checks
 * nesting and repeated keys while it parses; the nodes check the kind and range of a value only
 * when it is asked for. A node merely points into its document, which must outlive it. Failures of
 * both kinds end in a ContentError that names the file and, where it is known, the place.
 */
#include "engine/content/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Far beyond any length, time or angle, and far from where sums and products of them overflow.
constexpr double kLargestNumber = 1e6;
/// Deeper files would overflow the stack of whatever walks them.
constexpr size_t kDeepestNesting = 100;

[[noreturn]] void FailAt(std::string_view file, std::string_view place, std::string_view problem) {
  // Places are built with a dot before each key, so ".objects[2]" is shown as "objects[2]".
  if (place.starts_with('.')) place.remove_prefix(1);
  throw ContentError(
      fmt::format("{}: at {}: {}", file, place.empty() ? "the top" : place, problem));
}

/// The way from `from` down to `wanted`, such as ".objects[2].position". Only errors need it, so it
/// is searched for then and not carried along.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& from) {
  // Compares addresses, not contents, so an equal value elsewhere in the file is not mistaken for
  // the wanted one.
  if (&from == &wanted) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PlaceOf(wanted, item.value())) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

/// Follows the parser and refuses what it would let pass: nesting without end, and a key that is
/// written twice, of which it would silently keep the last.
class ParseChecker {
 public:
  explicit ParseChecker(std::string_view file) : file_(file) {}

  bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    if (event == Event::key) {
      AddKey(parsed.get_ref<const std::string&>());
    } else if (event == Event::object_end || event == Event::array_end) {
      open_.pop_back();
    } else {
      // The item is counted in the list or record around it, so this must come before a new one is
      // opened.
      if (!open_.empty()) ++open_.back().items;
      if (event != Event::value) open_.emplace_back();
      // The hundredth level still passes and the next one throws, before the parser goes any
      // deeper.
      if (open_.size() > kDeepestNesting) {
        throw ContentError(fmt::format("{}: nested too deeply", file_));
      }
    }
    return true;
  }

 private:
  /// A record or list that has begun and not yet ended.
  struct Open {
    std::vector<std::string> keys;  ///< None in a list.
    int items = 0;
  };

  void AddKey(const std::string& key) {
    std::vector<std::string>& keys = open_.back().keys;
    const bool repeated = std::ranges::find(keys, key) != keys.end();
    // Added even when repeated, because the place built below ends with the last key of the
    // innermost record.
    keys.push_back(key);
    if (!repeated) return;

    std::string place;
    for (const Open& outer : open_) {
      // An open record on the way has at least one key, so having none marks a list. Its current
      // item is already counted, hence the 1 taken off: a key "b" repeated in the second item of
      // list "a" gives ".a[1].b".
      place += outer.keys.empty() ? fmt::format("[{}]", outer.items - 1) : "." + outer.keys.back();
    }
    FailAt(file_, place, "this key is written twice");
  }

  std::string_view file_;
  std::vector<Open> open_;
};

}  // namespace

Document::Document(std::string file, std::string_view text) : file_(std::move(file)) {
  ParseChecker checker(file_);
  try {
    json_ = std::make_unique<Json>(
        Json::parse(text, std::ref(checker), /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.kind] what and where"
    // Drops the bracketed kind up to the first space. Without a space, `npos + 1` wraps to 0 and
    // the whole message stays.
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
  // Goes by how the number is written, so 3.0 is refused although its value is whole.
  if (!value_->is_number_integer()) Fail("expected a whole number");
  // A double holds every int exactly and takes larger numbers without wrapping, so 3000000000
  // reaches the range check as it is.
  const auto number = value_->get<double>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    Fail("the number is too large");
  }
  return static_cast<int>(number);
}

float Node::AsFloat() const {
  if (!IsNumber()) Fail("expected a number");
  const auto number = value_->get<double>();
  // The limit itself is allowed, with either sign.
  if (std::abs(number) > kLargestNumber) Fail("the number is too large");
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
  // Calling size() also refuses a node that is no list, before the unchecked access below.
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
  // A missing key has no place of its own, so the error names the record that lacks it.
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : members()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      // Fails on the member's value, so that the place leads to the unknown key itself.
      value.Fail(fmt::format("unknown field \"{}\"", key));
    }
  }
}

void Node::Fail(std::string_view problem) const {
  // Searches the whole document from its root, which is affordable because reading stops here.
  FailAt(document_->file(), PlaceOf(*value_, *document_->root().value_).value_or(""), problem);
}

}  // namespace engine
