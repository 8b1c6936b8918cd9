/*
 * Plays the chosen panel sound on a click and reads that choice from content by clip name.
 */
#include "game/ui/ButtonSoundCom.h"

#include <stdexcept>
#include <string>

#include "engine/content/ComponentRegistry.h"

void ButtonSoundCom::OnPointerClick(engine::PointerEventData&) {
    PlayUISound(sound);
}

void ButtonSoundCom::RegisterContentType() {
    engine::ComponentRegistry::Register<ButtonSoundCom>(
        "ButtonSoundCom",
        [](ButtonSoundCom& b, const nlohmann::json& f, engine::ContentContext& ctx) {
            const auto it = f.find("sound");
            // Without the key the default sound stays, whereas an unknown name throws.
            if (it == f.end()) return;
            const std::string name = it->get<std::string>();
            // Names are compared with UISoundClip, so only sounds in this list can be chosen; a
            // new one must be added here and to the message below.
            for (UISound s :
                 {UISound::Tap, UISound::Press, UISound::Coin, UISound::Unlock, UISound::LevelUp}) {
                if (name == UISoundClip(s)) {
                    b.sound = s;
                    return;
                }
            }
            throw std::runtime_error(ctx.source() + ": ButtonSoundCom has no sound \"" + name +
                                     "\" (tap, press, coin, unlock, levelup)");
        });
}
