// Comparing a rebuilt floor with its saved world record.
#include "game/floor/FloorCheck.h"

#include <algorithm>
#include <stdexcept>

#include "game/economy/ResourcesType.h"
#include "game/orders/OrderState.h"

namespace FloorCheck {
namespace {

// A count at `at` (0 when absent); a count of another kind is an error naming the field, never a
// quiet 0 that would agree with an empty floor.
long Num(const nlohmann::json& j, const nlohmann::json::json_pointer& at) {
    if (!j.contains(at)) return 0;
    const nlohmann::json& v = j.at(at);
    // An explicit null counts as 0, just like an absent field.
    if (v.is_null()) return 0;
    // JSON 3.0 is stored as a float and fails this test, so it throws although its value is whole.
    if (!v.is_number_integer()) {
        throw std::runtime_error("field '" + at.to_string() + "' is not a whole number (" +
                                 std::string(v.type_name()) + ")");
    }
    return v.get<long>();
}

// `j` as a record; another kind is an error naming `what`.
const nlohmann::json& Object(const nlohmann::json& j, const std::string& what) {
    if (!j.is_object()) {
        throw std::runtime_error(what + " is not an object (" + std::string(j.type_name()) + ")");
    }
    // Returns the reference it was given, so a caller can check and bind in one expression.
    return j;
}

// Adds a line only on a mismatch: saved 5 and rebuilt 3 for "rubber store" give "rubber store:
// saved 5, after the restart 3".
void Expect(std::vector<std::string>& out, const std::string& what, long saved, long rebuilt) {
    if (saved == rebuilt) return;
    out.push_back(what + ": saved " + std::to_string(saved) + ", after the restart " +
                  std::to_string(rebuilt));
}

}  // namespace

// Collects differences part by part and goes on after a mismatch, so one call reports several.
// Malformed counts or records throw instead of being listed.
std::vector<std::string> Compare(const nlohmann::json& world, const nlohmann::json& live) {
    using ptr = nlohmann::json::json_pointer;
    const nlohmann::json& floor = live.contains("restored") ? live["restored"] : live;
    std::vector<std::string> out;
    Expect(out, "rubber store", Num(world, ptr("/RubberNum")),
           Num(floor, ptr("/rubber_store/rubbers")));
    Expect(out, "rotary belt", Num(world, ptr("/RotaryBeltRubberNum")),
           Num(floor, ptr("/belt/rubbers")));

    // Indexed by the saved tree state, in the same order as `names` below.
    long states[3] = {0, 0, 0};
    if (world.contains("productionAreaInfos")) {
        for (const auto& entry : world["productionAreaInfos"]) {
            const nlohmann::json& plot = Object(entry, "a productionAreaInfos entry");
            // Only a JSON true counts as unlocked; a number such as 1 does not equal it, and the
            // plot is skipped.
            if (!plot.contains("IsUnlock") || plot["IsUnlock"] != true ||
                !plot.contains("TreeInfos") || !plot["TreeInfos"].is_array()) {
                continue;
            }
            for (const auto& s : plot["TreeInfos"]) {
                // A state that is no integer becomes -1 and fails the range test, which also
                // protects the array index. States 0, 0, 2, 7 give the counts 2, 0, 1.
                const int state = s.is_number_integer() ? s.get<int>() : -1;
                if (state >= 0 && state < 3) ++states[state];
            }
        }
    }
    const char* names[3] = {"intact", "tapped", "regrowing"};
    for (int s = 0; s < 3; ++s) {
        // The slash operator appends one path token, so s = 1 reads /plantation/trees/tapped.
        Expect(out, std::string("trees ") + names[s], states[s],
               Num(floor, ptr("/plantation/trees") / names[s]));
    }

    std::vector<std::string> ids;
    if (floor.contains("warehouses") && floor["warehouses"].is_object()) {
        for (auto it = floor["warehouses"].begin(); it != floor["warehouses"].end(); ++it) {
            ids.push_back(it.key());
        }
    }
    // JSON object keys come in text order, where "10" precedes "2"; comparing them as numbers
    // restores ascending ids. std::stol throws on a key that doesn't start with a number.
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return std::stol(a) < std::stol(b);
    });
    const nlohmann::json saved =
        world.contains("warehouses") ? world["warehouses"] : nlohmann::json::array();
    if (!saved.is_array()) throw std::runtime_error("field '/warehouses' is not a list");
    // Pairs by position: with ids 3 and 7, saved[0] is compared with warehouse 3 and saved[1] with
    // warehouse 7.
    for (std::size_t i = 0; i < ids.size() && i < saved.size(); ++i) {
        Object(saved[i], "warehouses[" + std::to_string(i) + "]");
        for (int k = 0; k < kResourcesTypeCount; ++k) {
            const std::string kind(ResourcesTypeName(static_cast<ResourcesType>(k)));
            Expect(out, "warehouse " + ids[i] + " " + kind,
                   Num(saved[i], ptr("/ResourcesNum") / kind),
                   Num(floor, ptr("/warehouses") / ids[i] / kind));
        }
    }

    // Without an order item this is a JSON null, so the is_object test below skips the order
    // checks.
    const nlohmann::json item = world.contains(ptr("/orderInfo/orderItem"))
                                    ? world.at(ptr("/orderInfo/orderItem"))
                                    : nlohmann::json();
    if (item.is_object()) {
        Expect(out, "order state", Num(item, ptr("/OrderState")), Num(floor, ptr("/order/state")));
        long load = 0;
        if (world.contains(ptr("/orderInfo/shelf/ResourcesNum"))) {
            const auto& stock = world.at(ptr("/orderInfo/shelf/ResourcesNum"));
            // The rebuilt floor gives one total, so the saved kinds are added up: counts of 2 and
            // 3 make a load of 5.
            for (auto it = stock.begin(); it != stock.end(); ++it) {
                load += Num(stock, ptr("/" + it.key()));
            }
        }
        // An accepted order puts the car back at the loading spot with its saved load.
        if (Num(item, ptr("/OrderState")) == static_cast<long>(OrderState::Accept)) {
            Expect(out, "order car load", load, Num(floor, ptr("/order/loaded")));
            // An absent flag counts as not parked, and testing for it first keeps `at` from
            // throwing.
            if (!floor.contains(ptr("/order/parked")) ||
                !floor.at(ptr("/order/parked")).get<bool>()) {
                out.push_back(
                    "order car: saved while loading, not at the loading spot after the restart");
            }
        }
    }
    return out;
}

}  // namespace FloorCheck
