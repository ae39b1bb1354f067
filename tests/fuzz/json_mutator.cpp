/*
 * Changes JSON text at random while mostly keeping it readable, so that fuzzing gets past the
 * parser. Examples and types are learned first, as every later change draws on those tables and
 * none adds to them. A mutation parses the text, lists every value in it, changes one or more and
 * writes the result back. Text that does not parse has its bytes changed instead.
 */
#include "fuzz/json_mutator.h"

#include <algorithm>

#include "engine/services/json_text.h"

namespace fuzz {
namespace {

using engine::Json;

/// Nesting beyond this is left to changes of bytes, as walking it could overflow the stack here.
constexpr std::ptrdiff_t kMostLists = 2000;
constexpr size_t kRoomToGrow = 256;

// Includes values beyond what an int or a 64-bit integer holds, and some at the edges of what a
// float can.
const Json kOddNumbers = Json::parse(R"([0, 1, -1, 2, 3, -2, 0.5, 1e-3, 1e-9, 1e-40, 90, 100, 360,
  1000, 65536, 1e6, -1e6, 2147483647, -2147483648, 1e10, 1e19, 3e38, -3e38])");
const Json kOddValues = Json::parse(R"([null, true, false, "", ".", "..", [], {}, [null], [{}]])");

void MutateBytes(std::string& text) {
  const size_t size = text.size();
  // The fuzzer writes in place, so the room must exist before the call. The second resize cuts the
  // text to the length returned.
  text.resize(size + kRoomToGrow);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

// The list must not be empty.
void ChangeList(Json& list, Dice& dice) {
  const size_t index = dice.Below(list.size());
  if (dice.OneIn(2)) return list.erase(index);
  list.push_back(Json(list[index]));
}

}  // namespace

// Members are filed under their bare name and list items under the list's key with "[]": {"a":
// [{"b": 1}]} fills "", "a", "a[]" and "b". A value can thus turn up wherever the same name is
// used.
void JsonMutator::Learn(const Json& example, const std::string& key) {
  valuesByKey_[key].push_back(example);
  if (!example.is_structured()) return;
  for (const auto& item : example.items()) {
    Learn(item.value(), example.is_object() ? item.key() : key + "[]");
  }
}

// The field names are kept as views, so their text must outlive the mutator.
void JsonMutator::LearnType(const std::string& name, const std::vector<std::string_view>& fields) {
  fieldsByType_[name] = fields;
  valuesByKey_["type"].emplace_back(name);
}

void JsonMutator::Mutate(std::string& text, Dice& dice) const {
  if (dice.OneIn(12) || std::ranges::count(text, '[') > kMostLists) return MutateBytes(text);
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return MutateBytes(text);

  do {
    // Listed anew each round, as a change can destroy or move the values that the old places point
    // to.
    std::vector<Place> places;
    ListPlaces({&document, ""}, places);
    Change(dice.Pick(places), dice);
  } while (dice.OneIn(3));
  text = engine::JsonText(document);
}

void JsonMutator::ListPlaces(const Place& from, std::vector<Place>& places) {
  places.push_back(from);
  if (!from.value->is_structured()) return;
  for (const auto& item : from.value->items()) {
    ListPlaces({&item.value(), from.value->is_object() ? item.key() : from.key + "[]"}, places);
  }
}

// Four times in five a value keeps its kind. Nulls, empty lists and most strings are replaced
// either way.
void JsonMutator::Change(const Place& place, Dice& dice) const {
  Json& value = *place.value;
  const bool keepKind = !dice.OneIn(5);
  if (keepKind && value.is_number()) {
    value = dice.Pick(kOddNumbers);
  } else if (keepKind && value.is_boolean()) {
    value = !value.get<bool>();
  } else if (keepKind && value.is_array() && !value.empty()) {
    ChangeList(value, dice);
  } else if (keepKind && value.is_object()) {
    ChangeRecord(place, dice);
  } else if (value.is_string() && dice.OneIn(4)) {
    MutateBytes(value.get_ref<std::string&>());
  } else {
    value = ValueFor(place.key, dice);
  }
}

void JsonMutator::ChangeRecord(const Place& place, Dice& dice) const {
  Json& record = *place.value;
  const auto typeName = record.find("type");
  // A component has no "type" member: its key is its type.
  const std::string type =
      typeName != record.end() && typeName->is_string() ? typeName->get<std::string>() : place.key;

  if (!record.empty() && dice.OneIn(4)) {
    record.erase(std::next(record.begin(), static_cast<int>(dice.Below(record.size()))));
  } else if (fieldsByType_.contains(type)) {
    AddField(record, type, dice);
  } else if (place.key == "components" && dice.OneIn(2)) {
    const std::string& added = dice.Pick(fieldsByType_).first;
    // A component that is already there under this name is replaced by an empty one first.
    AddField(record[added] = Json::object(), added, dice);
  } else if (const Json other = ValueFor(place.key, dice); other.is_object() && !other.empty()) {
    const auto member = std::next(other.begin(), static_cast<int>(dice.Below(other.size())));
    record[member.key()] = member.value();
  }
}

void JsonMutator::AddField(Json& record, const std::string& type, Dice& dice) const {
  const std::vector<std::string_view>& fields = fieldsByType_.at(type);
  if (fields.empty()) return;
  const std::string field(dice.Pick(fields));
  record[field] = ValueFor(field, dice);
}

// A known key gets one of its own values three times in four, any key's value once in 16, and an
// odd one otherwise.
Json JsonMutator::ValueFor(const std::string& key, Dice& dice) const {
  const auto known = valuesByKey_.find(key);
  if (known != valuesByKey_.end() && !dice.OneIn(4)) return dice.Pick(known->second);
  if (dice.OneIn(4)) return dice.Pick(dice.Pick(valuesByKey_).second);
  return dice.Pick(dice.OneIn(2) ? kOddNumbers : kOddValues);
}

// Input longer than the room is cut off, and the length returned is what was copied.
size_t Deliver(std::string_view input, std::uint8_t* data, size_t room) {
  return input.copy(reinterpret_cast<char*>(data), room);
}

}  // namespace fuzz
