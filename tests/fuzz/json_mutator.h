#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

/// libFuzzer's own changes to bytes.
extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t room);

namespace fuzz {

/// The choices of one mutation.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  size_t Below(size_t end) { return std::uniform_int_distribution<size_t>(0, end - 1)(generator_); }
  bool OneIn(size_t count) { return Below(count) == 0; }
  template <class Items>
  auto& Pick(Items& items) {
    return *std::next(items.begin(), static_cast<std::ptrdiff_t>(Below(items.size())));
  }

 private:
  std::mt19937 generator_;
};

/// Changes a JSON text so that it mostly stays JSON. Changed bytes alone hardly get past the
/// parser.
class JsonMutator {
 public:
  /// Remembers the values in `example` by their keys, to put them in other places.
  void Learn(const engine::Json& example, const std::string& key = "");
  /// Lets it make records of a type, and give them fields that no example has.
  void LearnType(const std::string& name, const std::vector<std::string_view>& fields);

  void Mutate(std::string& text, Dice& dice) const;

 private:
  /// A value of the document, and the key under which it or its list stands.
  struct Place {
    engine::Json* value;
    std::string key;
  };

  static void ListPlaces(const Place& from, std::vector<Place>& places);
  void Change(const Place& place, Dice& dice) const;
  void ChangeRecord(const Place& place, Dice& dice) const;
  void AddField(engine::Json& record, const std::string& type, Dice& dice) const;
  engine::Json ValueFor(const std::string& key, Dice& dice) const;

  std::map<std::string, std::vector<engine::Json>> valuesByKey_;
  std::map<std::string, std::vector<std::string_view>> fieldsByType_;
};

/// Ends a custom mutator: puts as much of `input` into `data` as there is room for.
size_t Deliver(std::string_view input, std::uint8_t* data, size_t room);

inline std::string_view AsText(const std::uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
