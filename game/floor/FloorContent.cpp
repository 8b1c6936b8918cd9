// Field readers shared by the floor's content types.
#include "game/floor/FloorContent.h"

namespace FloorContent {

// Accepts a goods kind as an integer or as a name. An absent key gives `fallback`; a present but
// invalid value throws, naming the source, key and value.
ResourcesType ReadKind(const nlohmann::json& fields, const char* key, ResourcesType fallback,
                       const engine::ContentContext& ctx) {
    auto field = fields.find(key);
    if (field == fields.end()) return fallback;
    if (field->is_number_integer()) {
        const int value = field->get<int>();
        // Checked before the cast, so no number outside the enum's range becomes a kind.
        if (value < 0 || value >= kResourcesTypeCount) {
            throw std::runtime_error(ctx.source() + ": " + key + " " + std::to_string(value) +
                                     " is not a goods kind");
        }
        return static_cast<ResourcesType>(value);
    }
    // Other JSON types are dumped to text, so true is looked up, and reported, as "true".
    const std::string name = field->is_string() ? field->get<std::string>() : field->dump();
    auto type = ParseResourcesType(name);
    if (!type) {
        throw std::runtime_error(ctx.source() + ": " + key + " \"" + name +
                                 "\" is not a goods kind");
    }
    return *type;
}

}  // namespace FloorContent
