/*
 * Confines paths to a root folder in two stages. Join rejects bad names by their text alone, then
 * hands the joined path to Check, which resolves links on both sides and compares the results.
 * Each refusal goes through Refuse, so all messages have one form.
 */
#include "engine/io/PathInside.h"

#include <algorithm>

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::string& path, const std::filesystem::path& root,
                         const std::string& reason) {
    throw PathOutsideError("refused path '" + path + "': " + reason + " (it must stay inside " +
                           root.string() + ")");
}

// Compares whole components, not characters: "/data/ab" is not within "/data/a", though the text
// starts the same. Equal paths count as within.
bool IsWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path PathInside::Join(const std::filesystem::path& root,
                                       const std::string& relative) {
    std::string name = relative;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty()) Refuse(relative, root, "the name is empty");
    const std::filesystem::path rel(name);
    if (rel.is_absolute() || name.front() == '/') Refuse(relative, root, "it is an absolute path");
    for (const auto& step : rel) {
        if (step == "..") Refuse(relative, root, "it steps up with \"..\"");
    }
    return Check(root, root / rel);
}

std::filesystem::path PathInside::Check(const std::filesystem::path& root,
                                        const std::filesystem::path& path) {
    std::error_code ec;
    // weakly_canonical resolves the part that exists and normalizes the rest, so a file not yet
    // created can be checked too.
    const auto realRoot = std::filesystem::weakly_canonical(std::filesystem::absolute(root), ec);
    if (ec) Refuse(path.string(), root, "the folder cannot be resolved: " + ec.message());
    const auto realPath = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    if (ec) Refuse(path.string(), root, "it cannot be resolved: " + ec.message());
    if (!IsWithin(realPath, realRoot)) {
        Refuse(path.string(), root, "it leads to " + realPath.string());
    }
    // The caller gets its own spelling back, not the resolved path.
    return path;
}

}  // namespace engine
