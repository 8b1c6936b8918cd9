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
    // A panel opened again before the old one is gone has attached its own widget to the path;
    // the node stays with that one.
    if (!registered_ || !RedPointHandler::HasNode(path)) return;
    if (RedPointHandler::GetNode(path)->reciever == this) RedPointHandler::UnRegister(path);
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
        const std::string at = f.at(key).get<std::string>();
        // Below the widget first, so that a widget in a copied row or tab finds its own marker.
        engine::SceneObject* marker = com.sceneObject().Find(at);
        if (!marker) marker = ctx.Resolve(at);
        if (!marker) {
            throw std::runtime_error(ctx.source() + ": " + key + " \"" + at + "\" is no object");
        }
        *target = marker;
    }
    com.SetRed(com.currentType);
}
