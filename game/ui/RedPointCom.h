// A badge widget: shows its "red" or its "new" marker object for the badge node at `path`.
//
// To place one, add to a template object {"type": "RedPointCom", "path":
// "Main/Upgrade/Area3", "redPointGo": "<object path of the red dot>", "newPointGo": "<object
// path of the new marker>"}; either marker may be left out. Marker paths are looked up below the
// widget's object first, then from the template's root. The widget registers itself when it
// starts (set "registerOnStart": false to call Regist() yourself) and unregisters when
// destroyed. Game code raises and clears saved badges with RedPointHandler::TriggerRed(path, type),
// and badges that follow the game's state with RedPointHandler::ShowState(path, lit);
// parents light up through the path ("Main/Upgrade" lights when "Main/Upgrade/Area3" does).
#pragma once

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/ui/IRedPointNodeReciever.h"

class RedPointCom : public engine::Component, public IRedPointNodeReciever {
public:
    // Attaches the widget to its path (replaying the saved badges) and notes its parent path.
    void Regist();
    // Shows redPointGo exactly for Red and newPointGo exactly for New.
    void SetRed(eRedPointType type) override;

    std::string path;
    std::string parent;
    engine::Ref<engine::SceneObject> redPointGo;
    engine::Ref<engine::SceneObject> newPointGo;
    eRedPointType currentType = eRedPointType::None;
    bool registerOnStart = true;

    static void RegisterContentType();
    // Registers a widget type that reads the same fields.
    template <class T>
    static void RegisterAs(const std::string& typeName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void ReadFields(RedPointCom& com, const nlohmann::json& f, engine::ContentContext& ctx);
    bool registered_ = false;
};

template <class T>
void RedPointCom::RegisterAs(const std::string& typeName) {
    engine::ComponentRegistry::Register<T>(
        typeName, [](T& com, const nlohmann::json& f, engine::ContentContext& ctx) {
            ReadFields(com, f, ctx);
        });
}
