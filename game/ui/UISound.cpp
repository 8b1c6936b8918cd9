#include "game/ui/UISound.h"

#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/Mgr.h"

namespace UISound {

void Play(const std::string& name) {
    if (Mgr::audioMgr) Mgr::audioMgr->PlaySound(name, 1.0f, true);
}

}  // namespace UISound
