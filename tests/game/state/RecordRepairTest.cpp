// Loaded records with values out of range are repaired to the nearest valid value, with one
// error line naming the record and the field, and saved repaired; the game then plays on.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveCipher.h"
#include "Framework/Save/SaveManager.h"
#include "game/economy/EconomyState.h"
#include "game/economy/ShopInfo.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/RecordRepair.h"
#include "game/state/SaveArchive.h"
#include "game/state/SettingInfo.h"
#include "game/tasks/TutorialInfo.h"
#include "game/util/TimeUtils.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using Kestrel::SaveManager;

// World 2 has tasks 0 to 3; the fixture's levels cap at time 15 and salary 60, ranks at 3,
// worker levels at 3 (four rows) and head counts at 4 (five rows).
class RecordRepairTest : public economy_test::EconomyFixture {
protected:
    void PrepareTables(DataSources& data) override {
        for (int id = 0; id < 4; ++id) {
            TaskData* row = data.add_m_taskdata();
            row->set_worldid(2);
            row->set_id(id);
            row->set_tasktype(3);
            row->set_targetvalue(5);
            row->set_rewardnum("10");
        }
    }
};

std::vector<std::pair<int, std::string>> Tasks(const WorldInfo& info) {
    std::vector<std::pair<int, std::string>> tasks;
    for (const TaskProgress& task : info.taskInfo.currentTasks) {
        tasks.emplace_back(task.id, task.progress);
    }
    return tasks;
}

struct RepairCase {
    const char* field;
    std::function<void(WorldInfo&)> damage;
    std::function<void(const WorldInfo&)> expectRepaired;
};

TEST_F(RecordRepairTest, EachValueOutOfRangeIsRepairedNamedAndSaved) {
    using TaskList = std::vector<std::pair<int, std::string>>;
    const RepairCase cases[] = {
        {"Coin", [](WorldInfo& w) { w.Coin = -5; },
         [](const WorldInfo& w) { EXPECT_EQ(w.Coin, 0.0); }},
        {"MapCoin", [](WorldInfo& w) { w.MapCoin = -1; },
         [](const WorldInfo& w) { EXPECT_EQ(w.MapCoin, 0); }},
        {"RubberNum", [](WorldInfo& w) { w.RubberNum = -4; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RubberNum, 0); }},
        {"soleProductionInfos[0].Rank", [](WorldInfo& w) { w.soleProductionInfos[0].Rank = 9; },
         [](const WorldInfo& w) { EXPECT_EQ(w.soleProductionInfos[0].Rank, 3); }},
        {"printAreaInfos[1].Rank", [](WorldInfo& w) { w.printAreaInfos[1].Rank = -2; },
         [](const WorldInfo& w) { EXPECT_EQ(w.printAreaInfos[1].Rank, 0); }},
        {"dyeingMachineInfos[0].TimeLV", [](WorldInfo& w) { w.dyeingMachineInfos[0].TimeLV = 99; },
         [](const WorldInfo& w) { EXPECT_EQ(w.dyeingMachineInfos[0].TimeLV, 15); }},
        {"soleProductionInfos[1].SalaryLV",
         [](WorldInfo& w) { w.soleProductionInfos[1].SalaryLV = 1000; },
         [](const WorldInfo& w) { EXPECT_EQ(w.soleProductionInfos[1].SalaryLV, 60); }},
        {"SpiralWorker.LV", [](WorldInfo& w) { w.SpiralWorker.LV = 7; },
         [](const WorldInfo& w) { EXPECT_EQ(w.SpiralWorker.LV, 3); }},
        {"RepairWorker.LV", [](WorldInfo& w) { w.RepairWorker.LV = 0; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RepairWorker.LV, 1); }},
        {"RepairWorker.Num", [](WorldInfo& w) { w.RepairWorker.Num = 12; },
         [](const WorldInfo& w) { EXPECT_EQ(w.RepairWorker.Num, 4); }},
        {"SpiralWorker.Num", [](WorldInfo& w) { w.SpiralWorker.Num = -1; },
         [](const WorldInfo& w) { EXPECT_EQ(w.SpiralWorker.Num, 0); }},
        {"taskInfo.currentTasks[1].id",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{0, "1"}, {99, "0"}, {2, "0"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{0, "1"}, {2, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{1, "x"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{1, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{1, "-3"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{1, "0"}}));
         }},
        {"taskInfo.currentTasks[0].progress",
         [](WorldInfo& w) {
             w.taskInfo.currentTasks = {{3, "99999999999"}};
         },
         [](const WorldInfo& w) {
             EXPECT_EQ(Tasks(w), (TaskList{{3, "2147483647"}}));
         }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.field);
        // A played record: the first run's layout, then the damage.
        WorldInfo2 saved = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
        c.damage(saved);
        SaveManager::Save(saved);
        errors_.clear();

        EconomyState economy;
        const IGameRecords::Worlds worlds = economy.LoadWorlds();

        ASSERT_EQ(errors_.size(), 1u) << (errors_.empty() ? "" : errors_.back());
        EXPECT_NE(errors_[0].find(std::string("record WorldInfo2, field '") + c.field + "'"),
                  std::string::npos)
            << errors_[0];
        c.expectRepaired(*worlds.infos[1]);
        c.expectRepaired(SaveManager::Load<WorldInfo2>());
    }
}

TEST_F(RecordRepairTest, ARecordInRangeIsLeftAlone) {
    WorldInfo2 saved = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
    saved.Coin = 0;
    saved.soleProductionInfos[0].Rank = 3;
    saved.soleProductionInfos[0].TimeLV = 15;
    saved.soleProductionInfos[0].SalaryLV = 60;
    saved.SpiralWorker.LV = 3;
    saved.SpiralWorker.Num = 4;
    saved.taskInfo.currentTasks = {{0, "2147483647"}, {3, "0"}};
    SaveManager::Save(saved);
    const std::string stored = store().GetString("WorldInfo2");
    errors_.clear();

    EconomyState().LoadWorlds();

    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(store().GetString("WorldInfo2"), stored) << "nothing to repair, nothing saved";
}

// Every stored field of every record, each damaged with each token in turn, loaded through the
// game's own path. A field that is present but unusable is repaired on its own with one error line
// naming record and field, the rest of the record is kept and the repaired record is saved; only
// a record that no longer parses as a whole (NaN and Infinity are not JSON) is set aside. The save
// tool's check lists the very lines the game logged.
struct Token {
    const char* name;
    const char* text;  // raw JSON text; "?" is the wrong kind for the field at hand
};
constexpr Token kTokens[] = {
    {"null", "null"},
    {"wrong type", "?"},
    {"NaN", "NaN"},
    {"+Infinity", "Infinity"},
    {"-Infinity", "-Infinity"},
    {"1e400", "1e400"},
    {"-1e400", "-1e400"},
    {"-1", "-1"},
    {"2^63", "9223372036854775808"},
    {"1.5", "1.5"},
    {"\"5\"", "\"5\""},
    {"[]", "[]"},
    {"{}", "{}"},
};

// A value of another kind than `value`.
const char* WrongKind(const Kestrel::SaveJson& value) {
    if (value.is_boolean()) return "7";
    if (value.is_number()) return "true";
    return "false";
}

// Every member and element path below `json` ("a.b[2].c"), with a pointer to reach it; lists of
// plain values contribute their first element only.
void CollectPaths(const Kestrel::SaveJson& json, const std::string& path,
                  const Kestrel::SaveJson::json_pointer& at,
                  std::vector<std::pair<std::string, Kestrel::SaveJson::json_pointer>>& out) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const std::string child = path.empty() ? key : path + "." + key;
            out.emplace_back(child, at / key);
            CollectPaths(value, child, at / key, out);
        }
    } else if (json.is_array()) {
        const std::size_t count = !json.empty() && json[0].is_structured() ? json.size() : 1;
        for (std::size_t i = 0; i < count && i < json.size(); ++i) {
            const std::string child = path + "[" + std::to_string(i) + "]";
            out.emplace_back(child, at / i);
            CollectPaths(json[i], child, at / i, out);
        }
    }
}

// The stored JSON of `json` with the value at `at` replaced by the raw `token` text.
std::string Damaged(Kestrel::SaveJson json, const Kestrel::SaveJson::json_pointer& at,
                    const Token& token) {
    const std::string raw = std::string(token.text) == "?" ? WrongKind(json[at]) : token.text;
    json[at] = "@@TOKEN@@";
    std::string text = json.dump();
    text.replace(text.find("\"@@TOKEN@@\""), 11, raw);
    return text;
}

// Drops the value at `at` (and, for a list element, the element) so the rest can be compared.
Kestrel::SaveJson Without(Kestrel::SaveJson json, const Kestrel::SaveJson::json_pointer& at) {
    if (json.contains(at)) {
        Kestrel::SaveJson& parent = json[at.parent_pointer()];
        if (parent.is_object()) {
            parent.erase(at.back());
        } else if (parent.is_array()) {
            parent.erase(parent.begin() + std::stol(at.back()));
        }
    }
    return json;
}

TEST_F(RecordRepairTest, EveryFieldWithEveryBadTokenIsRepairedAloneOrTheRecordSetAside) {
    // Date defaults are "now": a fixed clock keeps the game's lines and the check's equal.
    TimeUtils::SetClock(
        TimeUtils::ClockFrom(TimeUtils::GetDateTime("2026-01-01 12:00:00"), [] { return 0.0; }));
    // A played save: the first-run layout with an order in progress, stock on a shelf, a stored
    // record entry and a tutorial record, so every field type appears.
    WorldInfo2 world = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
    world.orderInfo.orderItem = OrderItem(ResourcesType::WhiteBox, 2, 6, 450, 1, "order");
    world.shelfInfos[0].ResourcesNum = {{"Sole", 2}};
    world.taskInfo.currentTasks = {{0, "1"}, {1, "0"}, {2, "0"}};
    world.Coin = 1234.5;
    PlayerInfo player;
    player.InitDefault();
    PlayerRecordInfo playerRecord;
    playerRecord.InitDefault();
    playerRecord.tutorialRecord = {1};
    RecordInfo recordInfo;
    recordInfo.InitDefault();
    recordInfo.SetKey("k", "v");
    ShopInfo shop;
    shop.InitDefault();
    shop.hasNoAds = true;
    SettingInfo settings;
    settings.InitDefault();
    TutorialInfo tutorial;
    tutorial.InitDefault();

    struct Record {
        std::string key;
        Kestrel::SaveJson json;
        std::function<Kestrel::SaveJson()> load;  // the game's load; the loaded record's JSON
    };
    const std::vector<Record> records = {
        {"WorldInfo2", world.ToJson(),
         [] { return EconomyState().LoadWorlds().infos[1]->ToJson(); }},
        {"PlayerInfo", player.ToJson(), [] { return SaveManager::Load<PlayerInfo>().ToJson(); }},
        {"PlayerRecordInfo", playerRecord.ToJson(),
         [] { return SaveManager::Load<PlayerRecordInfo>().ToJson(); }},
        {"RecordInfo", recordInfo.ToJson(),
         [] { return SaveManager::Load<RecordInfo>().ToJson(); }},
        {"ShopInfo", shop.ToJson(), [] { return SaveManager::Load<ShopInfo>().ToJson(); }},
        {"SettingInfo", settings.ToJson(),
         [] { return SaveManager::Load<SettingInfo>().ToJson(); }},
        {"TutorialInfo", tutorial.ToJson(),
         [] { return SaveManager::Load<TutorialInfo>().ToJson(); }},
    };

    std::map<std::string, int> outcomes;
    int cases = 0;
    for (const Record& record : records) {
        std::vector<std::pair<std::string, Kestrel::SaveJson::json_pointer>> paths;
        CollectPaths(record.json, "", Kestrel::SaveJson::json_pointer(), paths);
        for (const auto& [path, at] : paths) {
            for (const Token& token : kTokens) {
                SCOPED_TRACE(record.key + " " + path + " = " + token.name);
                ++cases;
                store().Clear();
                SaveManager::Save(world);
                const std::string text = Damaged(record.json, at, token);
                const std::string entry =
                    Kestrel::SaveCipher::Encrypt(text, SaveStoreFixture::kTestSecret);
                store().Set(record.key, entry);
                errors_.clear();
                const Kestrel::SaveJson loaded = record.load();

                int setAside = 0;
                for (const auto& key : store().Keys()) setAside += SaveArchive::IsSetAsideKey(key);
                bool parses = true;
                try {
                    Kestrel::SaveCodec::Parse(text);
                } catch (const std::exception&) {
                    parses = false;
                }
                if (!parses) {
                    ++outcomes["set aside"];
                    EXPECT_EQ(setAside, 1);
                    ASSERT_EQ(errors_.size(), 1u);
                    EXPECT_NE(errors_[0].find("does not parse"), std::string::npos) << errors_[0];
                    EXPECT_THROW(SaveArchive::Decode(record.key, entry), std::exception);
                    continue;
                }
                EXPECT_EQ(setAside, 0) << (errors_.empty() ? "" : errors_[0]);
                // The save tool's check reports exactly what the game logged.
                std::vector<std::string> reported;
                const SaveArchive::Decoded decoded = SaveArchive::Decode(record.key, entry);
                for (const auto& repair : decoded.repairs.all()) {
                    reported.push_back(Kestrel::FieldRepairs::Line(record.key, repair));
                }
                EXPECT_EQ(reported, errors_);
                if (errors_.empty()) {
                    ++outcomes["kept"];
                    continue;
                }
                ++outcomes["repaired"];
                // Each line names the record and the damaged field (or, where a damaged list
                // element became a default one, a field inside it).
                bool removed = false;
                for (const std::string& line : errors_) {
                    const std::string named = "record " + record.key + ", field '";
                    ASSERT_EQ(line.rfind(named, 0), 0u) << line;
                    const std::string field =
                        line.substr(named.size(), line.find('\'', named.size()) - named.size());
                    EXPECT_TRUE(path.rfind(field, 0) == 0 || field.rfind(path, 0) == 0)
                        << "the line names " << field << ", the damage is at " << path;
                    removed = removed || line.find("is removed") != std::string::npos;
                }
                // The rest of the record is kept, whatever became of the damaged field (a task
                // whose id is no task leaves the list).
                const auto dropAt = removed ? at.parent_pointer() : at;
                EXPECT_EQ(removed ? loaded : Without(loaded, dropAt), Without(record.json, dropAt))
                    << errors_[0];
                // Saved repaired: the next load is clean.
                errors_.clear();
                record.load();
                EXPECT_TRUE(errors_.empty()) << errors_.front();
            }
        }
    }
    TimeUtils::SetClock({});
    std::printf("[ field table ] %d cases: %d kept, %d repaired, %d set aside\n", cases,
                outcomes["kept"], outcomes["repaired"], outcomes["set aside"]);
    EXPECT_EQ(outcomes["kept"] + outcomes["repaired"] + outcomes["set aside"], cases);
}

TEST_F(RecordRepairTest, NullAndWrongTypedFieldsAreRepairedAloneAndNamed) {
    // The two faults that were silent or cost the whole record: Coin null became 0 coins without
    // a word, and SalaryLV 1.5 sent all of WorldInfo2 aside.
    WorldInfo2 saved = static_cast<WorldInfo2&>(*DataStatic::worldInfos[1]);
    saved.Coin = 777;
    saved.soleProductionInfos[0].TimeLV = 4;
    Kestrel::SaveJson json = saved.ToJson();
    json["Coin"] = nullptr;
    json["soleProductionInfos"][1]["SalaryLV"] = 1.5;
    json["SpiralWorker"]["Num"] = "2";
    store().Set("WorldInfo2", Kestrel::SaveCipher::Encrypt(json.dump(), kTestSecret));
    errors_.clear();

    const IGameRecords::Worlds worlds = EconomyState().LoadWorlds();
    const WorldInfo& loaded = *worlds.infos[1];
    EXPECT_EQ(loaded.Coin, 100) << "null takes the default";
    EXPECT_EQ(loaded.soleProductionInfos[1].SalaryLV, 2) << "1.5 takes the nearest whole number";
    EXPECT_EQ(loaded.SpiralWorker.Num, 0) << "a text takes the worker record's default";
    EXPECT_EQ(loaded.soleProductionInfos[0].TimeLV, 4) << "the rest is kept";
    EXPECT_EQ(errors_, (std::vector<std::string>{
                           "record WorldInfo2, field 'soleProductionInfos[1].SalaryLV': 1.5 is "
                           "not a whole number; set to 2",
                           "record WorldInfo2, field 'SpiralWorker.Num': expected an integer, "
                           "found string; set to 0",
                           "record WorldInfo2, field 'Coin': is null; set to 100",
                       }));
    for (const auto& key : store().Keys()) EXPECT_FALSE(SaveArchive::IsSetAsideKey(key)) << key;
}

TEST_F(RecordRepairTest, GemsAndWorldOutOfRangeAreRepairedInThePlayerRecord) {
    for (const char* stored :
         {R"({"gem":-40,"currentWorldID":0})", R"({"gem":-40,"currentWorldID":3})"}) {
        SCOPED_TRACE(stored);
        store().Set("PlayerInfo", Kestrel::SaveCipher::Encrypt(stored, kTestSecret));
        errors_.clear();
        const PlayerInfo player = SaveManager::Load<PlayerInfo>();
        EXPECT_EQ(player.gem, 0);
        EXPECT_EQ(player.currentWorldID, 2);
        ASSERT_EQ(errors_.size(), 2u);
        EXPECT_NE(errors_[0].find("record PlayerInfo, field 'gem': -40 is below 0"),
                  std::string::npos)
            << errors_[0];
        EXPECT_NE(errors_[1].find("field 'currentWorldID': "), std::string::npos) << errors_[1];
    }
}

}  // namespace
