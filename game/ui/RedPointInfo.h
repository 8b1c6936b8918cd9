// The saved badges: every raise and clear, in the order they happened.
#pragma once

#include <string>
#include <vector>

#include "Framework/Save/SaveCodec.h"
#include "game/ui/eRedPointType.h"

// Pairs a badge path with the kind set on it; the record below keeps such pairs in a vector, so
// one path may occur many times and the order of entries has to be kept.
class RedPoint : public BaseSaveInfo {
public:
    RedPoint() = default;
    RedPoint(std::string p, eRedPointType t) : path(std::move(p)), redPointType(t) {}

    std::string path;
    eRedPointType redPointType = eRedPointType::None;

    void InitDefault() override {
        path.clear();
        redPointType = eRedPointType::None;
    }
    SAVE_FIELDS(path, redPointType)
};

class RedPointInfo : public BaseSaveInfo {
public:
    std::vector<RedPoint> redpoints;

    void InitDefault() override { redpoints.clear(); }
    SAVE_FIELDS(redpoints)
};
