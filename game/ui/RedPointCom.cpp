#include "game/ui/RedPointCom.h"

#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "game/ui/RedPointHandler.h"

void RedPointCom::Awake() {
    SetRed(eRedPointType::None);
}

void RedPointCom::Start() {
    if (registerOnStart && !path.empty()) Regist();
}

void RedPointCom::Regist() {
    RedPointHandler::Regist(path, this);
    parent = RedPointHandler::GetParentPath(this);
    registered_ = true;
}

void RedPointCom::SetRed(eRedPointType type) {
    currentType = type;
    if (auto* red = redPointGo.get()) red->SetActive(type == eRedPointType::Red);
    if (auto* fresh = newPointGo.get()) fresh->SetActive(type == eRedPointType::New);
}

void RedPointCom::OnDestroy() {
    if (registered_) RedPointHandler::UnRegister(path);
}

void RedPointCom::RegisterContentType() {
    RegisterAs<RedPointCom>("RedPointCom");
}

void RedPointCom::ReadFields(RedPointCom& com, const nlohmann::json& f,
                             engine::ContentContext& ctx) {
    com.path = f.value("path", std::string());
    com.parent = f.value("parent", std::string());
    com.registerOnStart = f.value("registerOnStart", true);
    for (const auto& [key, target] :
         {std::pair{"redPointGo", &com.redPointGo}, std::pair{"newPointGo", &com.newPointGo}}) {
        if (!f.contains(key)) continue;
        engine::SceneObject* marker = ctx.Resolve(f.at(key).get<std::string>());
        if (!marker) {
            throw std::runtime_error(ctx.source() + ": " + key + " \"" +
                                     f.at(key).get<std::string>() + "\" is no object");
        }
        *target = marker;
    }
    com.SetRed(com.currentType);
}
