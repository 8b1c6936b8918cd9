#include "game/state/SaveRecordTypes.h"

#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveTypeName.h"
#include "game/economy/ShopInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/PlayerRecordInfo.h"
#include "game/state/SettingInfo.h"
#include "game/tasks/TutorialInfo.h"

namespace {

template <class T>
SaveRecordTypes::Type TypeOf() {
    return {Kestrel::TypeName<T>(), [](const Kestrel::SaveJson& json) {
                T record;
                record.Fill(json);
                record.CheckLoaded();
            }};
}

}  // namespace

const std::vector<SaveRecordTypes::Type>& SaveRecordTypes::All() {
    static const std::vector<Type> types = {
        TypeOf<PlayerInfo>(),       TypeOf<SettingInfo>(), TypeOf<TutorialInfo>(),
        TypeOf<PlayerRecordInfo>(), TypeOf<RecordInfo>(),  TypeOf<ShopInfo>(),
        TypeOf<WorldInfo1>(),       TypeOf<WorldInfo2>(),
    };
    return types;
}

const SaveRecordTypes::Type* SaveRecordTypes::Find(const std::string& key) {
    for (const auto& type : All()) {
        if (type.key == key) return &type;
    }
    return nullptr;
}
