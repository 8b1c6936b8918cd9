/*
 * Builds the error text for a vector field that can't be read, and throws it.
 */
#include "engine/content/JsonVector.h"

#include <stdexcept>

namespace engine {

void JsonVector::Fail(const nlohmann::json& value, int n, const std::string& field,
                      const std::string& where) {
    std::string shown = value.dump();
    // 37 characters and three dots keep a long value to 40.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    throw std::runtime_error((where.empty() ? "" : where + ": ") + "\"" + field +
                             "\" must be an array of " + std::to_string(n) + " numbers, not " +
                             shown);
}

}  // namespace engine
