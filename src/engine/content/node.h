#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

/// A mistake in content. Its text names the file and the place in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Node;

/// A parsed content file.
class Document {
 public:
  /// Throws `ContentError` when `text` is no JSON. Comments are allowed.
  Document(std::string file, std::string_view text);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  const std::string& file() const { return file_; }
  /// Nodes are valid for as long as the document.
  Node root() const;

 private:
  std::string file_;
  std::unique_ptr<Json> json_;
};

/// One value of a content file. Asking for it as the wrong kind throws `ContentError`.
class Node {
 public:
  struct Member;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsRecord() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;

  /// The length of a list, and one of its items.
  size_t size() const;
  Node operator[](size_t index) const;
  std::vector<Node> items() const;

  /// The members of a record, in the order in which they are written.
  std::vector<Member> members() const;
  std::optional<Node> Find(std::string_view key) const;
  Node Require(std::string_view key) const;
  /// Fails at a member whose key is not one of `keys`.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Throws a `ContentError` that gives the file, the place of this value and `problem`.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class Document;
  Node(const Document& document, const Json& value) : document_(&document), value_(&value) {}

  const Document* document_;
  const Json* value_;
};

struct Node::Member {
  std::string_view key;
  Node value;
};

}  // namespace engine
