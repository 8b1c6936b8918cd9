// Copies of one object of a UI template file, built from its description in the file: a panel
// keeps a hidden item in its template and makes one copy per row or tab from it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/SceneObject.h"

class TemplateChild {
public:
    // The object at `path` ("Root/DataRoot/DataItem") below the root of the template file `file`
    // (relative to the packaged assets, "UI/machinepanel.json"). The file is read once per run.
    // Throws std::runtime_error naming the file and the path when either is missing.
    TemplateChild(const std::string& file, const std::string& path);

    // A new copy under `parent`, active or not as the description says. Object paths in its
    // fields resolve from the copy's root.
    engine::SceneObject* Copy(engine::SceneObject& parent) const;

    // Copies made by every TemplateChild since the start of the run: what building rows costs.
    static std::uint64_t copies() { return copies_; }

private:
    std::string source_;
    const nlohmann::json* description_ = nullptr;
    static inline std::uint64_t copies_ = 0;
};
