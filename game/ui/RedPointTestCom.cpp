/*
 * Listens for clicks on the Button of its own object, and each click sends the opposite of the
 * badge's current kind through RedPointHandler.
 */
#include "game/ui/RedPointTestCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/RedPointHandler.h"

void RedPointTestCom::Awake() {
    RedPointCom::Awake();
    if (auto* button = sceneObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener(engine::Bind(this, &RedPointTestCom::OnClick));
    }
}

void RedPointTestCom::OnDestroy() {
    if (auto* button = sceneObject().GetComponent<engine::Button>()) {
        button->onClick.RemoveListener(engine::Bind(this, &RedPointTestCom::OnClick));
    }
    RedPointCom::OnDestroy();
}

// Whatever is not Red becomes Red, so None turns to Red and Red back to None.
void RedPointTestCom::OnClick() {
    RedPointHandler::TriggerRed(
        path, currentType != eRedPointType::Red ? eRedPointType::Red : eRedPointType::None);
}

void RedPointTestCom::RegisterContentType() {
    RedPointCom::RegisterAs<RedPointTestCom>("RedPointTestCom");
}
