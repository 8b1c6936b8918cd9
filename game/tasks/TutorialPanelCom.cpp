/*
 * Finds the tutorial panel's widgets below its root and registers the view as a content type.
 */
#include "game/tasks/TutorialPanelCom.h"

#include <stdexcept>

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/EventPermeate.h"
#include "game/ui/MaskHoleImage.h"

void TutorialPanelCom::Bind() {
    engine::SceneObject& root = sceneObject();
    // The object at "BGImg" carries the mask image, the button and the event pass-through, hence
    // three lookups of one path.
    BGImg = Kestrel::FindWidget<MaskHoleImage>(root, "BGImg");
    InfoTxt = Kestrel::FindWidget<engine::Text>(root, "TalkContainer/InfoTxt");
    TapToContinueBtn = Kestrel::FindWidget<engine::Button>(root, "BGImg");
    EventPermeate_ = Kestrel::FindWidget<EventPermeate>(root, "BGImg");
    TalkContainer = root.Find("TalkContainer");
    HandGo = root.Find("Hand");
    // Find reports a missing object as null, so the hand is checked here.
    if (!HandGo) throw std::runtime_error(root.name() + ": no widget at \"Hand\" (no such object)");
}

void TutorialPanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<TutorialPanelCom>("TutorialPanelCom");
}
