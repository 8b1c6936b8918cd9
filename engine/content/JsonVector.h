// The one reader of vectors in content files: [x, y], [x, y, z] or [x, y, z, w] as floats.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class JsonVector {
public:
    // `value` as N floats. Anything else (a missing or extra element, a text, an object) throws
    // std::runtime_error naming `where` (the file, when the caller knows it) and `field`.
    template <int N>
    static glm::vec<N, float> Read(const nlohmann::json& value, const std::string& field,
                                   const std::string& where = {}) {
        if (!value.is_array() || value.size() != static_cast<std::size_t>(N)) {
            Fail(value, N, field, where);
        }
        glm::vec<N, float> v{};
        for (int i = 0; i < N; ++i) {
            const nlohmann::json& element = value[static_cast<std::size_t>(i)];
            if (!element.is_number()) Fail(value, N, field, where);
            v[i] = element.get<float>();
        }
        return v;
    }

    // object[key] read as above when the key is present, else `fallback`.
    template <int N>
    static glm::vec<N, float> Field(const nlohmann::json& object, const char* key,
                                    const glm::vec<N, float>& fallback,
                                    const std::string& where = {}) {
        const auto it = object.find(key);
        return it == object.end() ? fallback : Read<N>(*it, key, where);
    }

private:
    [[noreturn]] static void Fail(const nlohmann::json& value, int n, const std::string& field,
                                  const std::string& where);
};

}  // namespace engine
