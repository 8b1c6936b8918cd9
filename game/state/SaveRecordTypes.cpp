/*
 * Lists the record types the game stores, each as a key with a function that loads JSON into a
 * throwaway record and returns the repairs this took. SaveArchive looks types up by key to check
 * entries without touching the live game state.
 */
#include "game/state/SaveRecordTypes.h"

#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveTypeName.h"
#include "game/data/DicStatic.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldModel1.h"
#include "game/economy/WorldModel2.h"
#include "game/state/PlayerInfo.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/RecordRepair.h"
#include "game/state/SettingInfo.h"
#include "game/tasks/TutorialInfo.h"

namespace {

template <class T>
SaveRecordTypes::Type TypeOf() {
    return {Kestrel::TypeName<T>(), [](const Kestrel::SaveJson& json) {
                Kestrel::FieldRepairs repairs;
                T record;
                record.Fill(json, repairs);
                return repairs;
            }};
}

// A world is also repaired over its model, as EconomyState loads it.
template <class Info, class Model>
SaveRecordTypes::Type WorldTypeOf(int worldID) {
    return {Kestrel::TypeName<Info>(), [worldID](const Kestrel::SaveJson& json) {
                Kestrel::FieldRepairs repairs;
                // Shared ownership because the model built below is handed the same record, which
                // RecordRepair then works on through it.
                auto record = std::make_shared<Info>();
                record->Fill(json, repairs);
                // Without loaded area data the model is not built, and only the repairs made by
                // Fill are reported.
                if (DicStatic::Sources().m_areadata_size() > 0) {
                    Model model(record, worldID);
                    RecordRepair::World(model, repairs);
                }
                return repairs;
            }};
}

}  // namespace

const std::vector<SaveRecordTypes::Type>& SaveRecordTypes::All() {
    // Built on the first call and never changed, so pointers returned by Find stay valid.
    static const std::vector<Type> types = {
        TypeOf<PlayerInfo>(),
        TypeOf<SettingInfo>(),
        TypeOf<TutorialInfo>(),
        TypeOf<PlayerRecordInfo>(),
        TypeOf<RecordInfo>(),
        TypeOf<ShopInfo>(),
        WorldTypeOf<WorldInfo1, WorldModel1>(1),
        WorldTypeOf<WorldInfo2, WorldModel2>(2),
    };
    return types;
}

const SaveRecordTypes::Type* SaveRecordTypes::Find(const std::string& key) {
    for (const auto& type : All()) {
        if (type.key == key) return &type;
    }
    // Null means an unregistered key: Decode then reports no repairs, and ParseImport does not
    // count the entry as a record.
    return nullptr;
}
