/*
 * Makes an entry's label from its dynamic type by cutting out every "Data" and then every
 * "Feedback", so `VibrationData` gives "Vibration".
 */
#include "presentation/feedback/feedback_data.h"

#include <string_view>

#include "engine/core/type_name.h"

namespace vaultrix {

std::string FeedbackData::myName() const {
  std::string name = engine::TypeName(typeid(*this));
  for (const std::string_view word : {"Data", "Feedback"}) {
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at)) {
      name.erase(at, word.size());
    }
  }
  return name;
}

}  // namespace vaultrix
