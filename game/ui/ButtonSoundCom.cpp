#include "game/ui/ButtonSoundCom.h"

#include "engine/content/ComponentRegistry.h"
#include "game/ui/UISound.h"

void ButtonSoundCom::OnPointerClick(engine::PointerEventData&) {
    UISound::Play(sound);
}

void ButtonSoundCom::RegisterContentType() {
    engine::ComponentRegistry::Register<ButtonSoundCom>(
        "ButtonSoundCom", [](ButtonSoundCom& b, const nlohmann::json& f, engine::ContentContext&) {
            b.sound = f.value("sound", b.sound);
        });
}
