// A plantation plot: trees bound to their stored states, and the grow-in on unlock.
#include "game/floor/ProductionArea.h"

#include "Framework/Events/EvtDispatcher.h"
#include "engine/tween/Tween.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/util/ToolManager.h"

// The tree list is rebuilt on each call, and the flag at the end keeps a repeated Init from adding
// the unlock handler again.
void ProductionArea::Init(ProductionAreaModel& model, WorldModel& world) {
    Model = &model;
    Trees.clear();
    if (engine::SceneObject* row = sceneObject().Find("Unlock/Trees")) {
        for (const auto& child : row->children()) {
            if (TreeObj* tree = child->GetComponent<TreeObj>()) Trees.push_back(tree);
        }
    }
    // A row longer than the stored list keeps its extra trees out of play.
    const int stored = model.AllTreeNum();
    // With 12 trees in the row and 10 stored states the last two are dropped, so each index below
    // has a stored state.
    if (static_cast<int>(Trees.size()) > stored) Trees.resize(stored);
    for (int i = 0; i < static_cast<int>(Trees.size()); ++i) {
        Trees[i]->Init(world, model.ID, i, model.GetTreeState(i));
    }
    ShowLock(model.IsUnlock());
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnProductionAreaUnlock,
                                   engine::Bind(this, &ProductionArea::Unlock));
        listening_ = true;
    }
}

bool ProductionArea::IsUnlock() const {
    return Model && Model->IsUnlock();
}

void ProductionArea::ShowLock(bool unlocked) {
    if (engine::SceneObject* lock = sceneObject().Find("Lock")) lock->SetActive(!unlocked);
    if (engine::SceneObject* open = sceneObject().Find("Unlock")) open->SetActive(unlocked);
}

// The event reaches each listening plot; the first argument is a plot ID, and a plot with a
// different ID, or with no model, ignores it.
void ProductionArea::Unlock(const EvtArgs& args) {
    if (!Model || args.empty() || !args[0].IsInt() || args[0].Int() != Model->ID) return;
    ShowLock(true);
    engine::SceneObject* open = sceneObject().Find("Unlock");
    if (!open) return;
    ToolManager::inst()->DoAction(kGrowDelay, this, [open] {
        // Runs 0.45 s after the event: the height drops to 0 and grows back to 1 over 0.5 s,
        // ending about 0.95 s after the unlock. OutBack passes 1 briefly before settling.
        open->transform().localScale = glm::vec3(1, 0, 1);
        engine::Tweens::ScaleAxis(open->transform(), 1, 1.0f, kGrowSeconds)
            .SetEase(engine::Ease::OutBack);
    });
}

// The handler is bound to this plot, so it must not outlive it.
void ProductionArea::OnDestroy() {
    if (listening_) {
        EvtDispatcher::RemoveListener(Events::OnProductionAreaUnlock,
                                      engine::Bind(this, &ProductionArea::Unlock));
    }
    listening_ = false;
}
