#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A small map from text to `T` that keeps its entries in the order they were added.
template <class T>
class Dictionary {
 public:
  using Entry = std::pair<std::string, T>;

  const T* Find(std::string_view key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
  }
  T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

  /// The value under `key`, added at the end if it is new.
  T& operator[](std::string_view key) {
    if (T* value = Find(key)) return *value;
    return entries_.emplace_back(std::string(key), T{}).second;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
