// The world-2 floor run on its own.
#include "game/floor/StandaloneFloor.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Protos/StaticProtoDataManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/tween/Tween.h"
#include "game/GameComponents.h"
#include "game/data/DicStatic.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/SoleProduction.h"
#include "game/state/DataStatic.h"

// Both failures leave as std::runtime_error with the path in front, so a caller needs to catch
// only one type.
nlohmann::json StandaloneFloor::ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the world record");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not a JSON world record: " + e.what());
    }
}

// The order matters. World, clock, listeners and static data are process-wide, so what an earlier
// floor left is cleared first. Content types are registered before the scene that names them is
// loaded, and the models exist before Init binds the floor to one of them.
StandaloneFloor::StandaloneFloor(const nlohmann::json& record) {
    engine::World::Reset();
    engine::Engine::ResetClock();
    EvtDispatcher::RemoveAllListener();
    DicStatic::Init(Kestrel::StaticProtoDataManager::ReadPackaged());
    DataStatic::Reset();
    DataStatic::playerInfo.InitDefault();
    DataStatic::player = PlayerModel::GetPlayer(DataStatic::playerInfo);
    auto info1 = std::make_shared<WorldInfo1>();
    info1->InitDefault();
    info_ = std::make_shared<WorldInfo2>();
    // The record passes through text because the two JSON types differ.
    info_->Fill(Kestrel::SaveJson::parse(record.dump()));
    DataStatic::worldInfos = {info1, info_};
    DataStatic::worldModels = {std::make_shared<WorldModel1>(info1, 1),
                               std::make_shared<WorldModel2>(info_, 2)};
    engine::RegisterEngineContentTypes();
    RegisterGameComponents();
    engine::SceneLoading::LoadScene("S2", false);
    BaseWorld* floor = BaseWorld::Inst();
    if (!floor) throw std::runtime_error("scene S2 has no world root");
    floor->Init(model());
}

// Tweens go first, so that none is left pointing at an object the world reset destroys.
StandaloneFloor::~StandaloneFloor() {
    engine::Tweens::KillAll();
    engine::World::Reset();
    EvtDispatcher::RemoveAllListener();
    DataStatic::Reset();
    DicStatic::Reset();
    engine::ContentLoader::ClearCache();
}

BaseWorld& StandaloneFloor::world() {
    return *BaseWorld::Inst();
}

WorldModel& StandaloneFloor::model() {
    // World 2 sits at index 1, as the constructor filled the list.
    return *DataStatic::worldModels[1];
}

void StandaloneFloor::FeedRubber() {
    const RotaryBelt* belt = world().chain.rotaryBelt;
    // The belt is looked at once per frame: when it is empty, each free machine gets a rubber in
    // the same pass. With no belt, WhenBeltEmpty acts like EveryFreeMachine.
    if (feed_ == RubberFeed::WhenBeltEmpty && belt && !belt->Resources.empty()) return;
    for (SoleProduction* machine : world().soleProductions) {
        // Asking before making the rubber avoids creating a good that would only be refused.
        if (!machine->CanTakeRubber()) continue;
        if (engine::Transform* rubber = FloorGoods::Make(ResourcesType::Rubber)) {
            if (machine->OfferRubber(rubber)) ++fed_;
        }
    }
}

void StandaloneFloor::Step() {
    // Feeding comes before the tick, so a rubber handed over now is already part of this frame.
    if (feed_ != RubberFeed::Off) FeedRubber();
    engine::Engine::Tick(kFrame);
}

void StandaloneFloor::Run(double seconds) {
    // Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.5 s gives
    // 30 frames, 0.01 s (0.6 of a frame) gives 1 and 0.005 s gives 0.
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) Step();
}
