// Panel content that cannot work fails with the file and the problem: a template child path
// that names nothing, a button sound or a machine kind or tap kind that does not exist.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "game/GameComponents.h"
#include "game/ui/TemplateChild.h"
#include "tests/Framework/FrameworkFixture.h"

namespace {

class PanelContentErrorsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::RegisterEngineContentTypes();
        RegisterGameComponents();
    }
    // The error building one object with `component` gives, or "" when it builds.
    static std::string BuildError(const nlohmann::json& component) {
        const nlohmann::json object = {{"name", "X"}, {"components", {component}}};
        try {
            engine::ContentLoader::Build(object, nullptr, "UI/test.json");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(PanelContentErrorsTest, UnknownSoundsAndKindsNameTheFile) {
    const std::pair<nlohmann::json, const char*> cases[] = {
        {{{"type", "ButtonSoundCom"}, {"sound", "boom"}},
         "UI/test.json: ButtonSoundCom has no sound \"boom\""},
        {{{"type", "MachineClick"}, {"machineType", 3}}, "UI/test.json: unknown machineType 3"},
        {{{"type", "CustomClick"}, {"customClickType", 1}},
         "UI/test.json: unknown customClickType 1"},
        {{{"type", "CameraClickEvent"}, {"layers", {"Nowhere"}}},
         "UI/test.json: CameraClickEvent layer \"Nowhere\" does not exist"},
    };
    for (const auto& [component, message] : cases) {
        SCOPED_TRACE(component.dump());
        EXPECT_NE(BuildError(component).find(message), std::string::npos) << BuildError(component);
    }
    EXPECT_EQ(BuildError({{"type", "ButtonSoundCom"}, {"sound", "levelup"}}), "");
}

TEST_F(PanelContentErrorsTest, ATemplateChildThatIsNotThereNamesFileAndPath) {
    EXPECT_NO_THROW(TemplateChild("UI/machinepanel.json", "Root/DataRoot/DataItem"));
    try {
        TemplateChild("UI/machinepanel.json", "Root/DataRoot/Missing");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "UI/machinepanel.json: no object \"Missing\" on the path \"Root/DataRoot/Missing\"");
    }
}

}  // namespace
