// Scenes and templates from JSON: fields read through the registry, paths resolved, errors named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Runs the JSON content loader end to end: the fixture writes scene and template files into a
// temporary assets folder, the loader builds objects from them, and the tests check the finished
// tree or the text of the error. Speed is the main probe, its reader filling the fields and its
// Awake noting whether they were already there. World, template cache, component registry and
// assets path are reached through static calls, so SetUp puts them into a known state before a
// test writes its files. Link and Needy are registered by the tests that use them.
struct Speed : Component {
    float value = 0;
    SceneObject* target = nullptr;
    bool awakeSawValue = false;
    // The exact float comparison is sound because 2.5 has an exact binary form; the flag stays
    // false if Awake runs while value is still 0.
    void Awake() override { awakeSawValue = value == 2.5f; }
};

class ContentLoaderTest : public ::testing::Test {
protected:
    // The tests reuse one process, so objects and cached templates from the test before must go
    // first. The two subfolders have to exist before Write, which creates none.
    void SetUp() override {
        World::Reset();
        ContentLoader::ClearCache();
        temp.emplace("content");
        dir = temp->path();
        std::filesystem::create_directories(dir / "Scenes");
        std::filesystem::create_directories(dir / "Templates");
        Paths::SetAssetsDir(dir);
        ComponentRegistry::Register<Speed>(
            "Speed", [](Speed& s, const nlohmann::json& f, ContentContext& ctx) {
                // at() throws when "value" is absent, and the failed-build test relies on that to
                // make a field read fail. An absent "target" instead becomes an empty path, which
                // is no error: the Fast object of Linked.json loads without one.
                s.value = f.at("value").get<float>();
                s.target = ctx.Resolve(f.value("target", std::string()));
            });
    }
    // The reverse of SetUp: the objects go first, then the assets path, and the folder it pointed
    // to is deleted last.
    void TearDown() override {
        World::Reset();
        Paths::Reset();
        temp.reset();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a loader call can read it. A failed open does not throw here; it would show later as
    // a load error.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    // Optional, so that the folder is made in SetUp and removed at a chosen point in TearDown
    // instead of with the fixture object.
    std::optional<TempDir> temp;
    std::filesystem::path dir;
};

TEST_F(ContentLoaderTest, SceneLoadsAsynchronouslyWithFieldsReadBeforeAwake) {
    Write("Templates/Crate.json", R"({"name":"Crate","children":[{"name":"Lid"}]})");
    Write("Scenes/Floor.json", R"({"objects":[
        {"name":"Root","position":[1,2,3],"components":[{"type":"Speed","value":2.5,
         "target":"Root/Box/Lid"}],
         "children":[{"template":"Crate","name":"Box"}]}]})");
    // The call only starts the load: isDone is still false on return, and the test allows two
    // frames for it to finish.
    auto op = SceneLoading::LoadSceneAsync("Floor", false);
    EXPECT_FALSE(op->isDone);
    Engine::Tick(0.016f);
    Engine::Tick(0.016f);
    ASSERT_TRUE(op->isDone);
    SceneObject* root = World::Get().Find("Root");
    ASSERT_NE(root, nullptr);
    auto* speed = root->GetComponent<Speed>();
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->awakeSawValue);
    // Root's component is listed ahead of the children, yet its target lies inside one of them, so
    // paths must be resolved after the whole tree is built. The path uses "Box", the name given in
    // the scene, not the template's own "Crate".
    EXPECT_EQ(speed->target, root->Find("Box/Lid"));
    EXPECT_EQ(root->transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(World::Get().ActiveScene().name(), "Floor");
}

TEST_F(ContentLoaderTest, ErrorsNameTheFileAndTheCause) {
    // A missing file and an empty name both fail in the call itself, with no tick needed, so a
    // caller need not poll an operation that cannot finish.
    EXPECT_THROW(SceneLoading::LoadSceneAsync("Missing", false), std::runtime_error);
    EXPECT_THROW(SceneLoading::LoadSceneAsync("", false), std::runtime_error);
    Write("Scenes/Bad.json", R"({"objects":[{"name":"X","components":[{"type":"Nope"}]}]})");
    // Caught by hand because the message matters: it must hold both the file and the unknown
    // component type.
    try {
        SceneLoading::LoadScene("Bad", false);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Nope"), std::string::npos);
    }
    Write("Scenes/Broken.json", "{ not json");
    // The JSON library's parse error does not derive from std::runtime_error, so this passes only
    // if the loader turns it into one.
    EXPECT_THROW(SceneLoading::LoadScene("Broken", false), std::runtime_error);

    // One malformed template and a piece of text its error message must contain.
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"Templates/Skewed.json", R"({"name":"S","position":["up",0,0]})", "Skewed.json"},
        // Two numbers for a position used to keep the old one without a word.
        {"Templates/Short.json", R"({"name":"T","children":[{"name":"C","scale":[1,2]}]})",
         "Short.json: object \"T/C\": \"scale\" must be an array of 3 numbers"},
        {"Templates/Flag.json", R"({"name":"F","children":[{"active":"yes"}]})", "Flag.json"},
        {"Templates/Loop.json", R"({"name":"L","children":[{"template":"Loop"}]})",
         "contains itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        // Templates are asked for by bare name: "Templates/Short.json" gives "Short". Loop.json
        // therefore refers to itself by its file name "Loop", not by its object name "L".
        const std::string name = std::filesystem::path(c.file).stem().string();
        try {
            ContentLoader::Instantiate(name);
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& e) {
            // For Short.json the match covers the path "T/C" as well, so an error in a nested
            // object must name its parents too.
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// Holds a pointer to a component, not to an object, so its reader has to find the object by path
// and then the Speed on it.
struct Link : Component {
    Speed* speed = nullptr;
};

TEST_F(ContentLoaderTest, AFieldNamingAComponentFindsItOrNamesFileFieldAndPath) {
    ComponentRegistry::Register<Link>("Link",
                                      [](Link& l, const nlohmann::json& f, ContentContext& ctx) {
                                          l.speed = ctx.FieldComponent<Speed>(f, "speed", "Speed");
                                      });
    // Splices field into the Link component's JSON right after its type, so the text must be empty
    // or start with a comma: ,"speed":"Fast" gives {"type":"Link","speed":"Fast"}.
    const auto linkTo = [&](const std::string& field) {
        Write("Templates/Linked.json", R"({"name":"L","components":[{"type":"Link")" + field +
                                           R"(}],"children":[{"name":"Plain"},
            {"name":"Fast","components":[{"type":"Speed","value":1}]}]})");
        // Each call rewrites the same file under the same template name; without this, an earlier
        // text could be served from the cache.
        ContentLoader::ClearCache();
        return ContentLoader::Instantiate("Linked");
    };
    // With the field left out the pointer stays null and loading succeeds; only a path that is
    // given and leads to no Speed is an error.
    EXPECT_EQ(linkTo("")->GetComponent<Link>()->speed, nullptr);
    SceneObject* fast = linkTo(R"(,"speed":"Fast")");
    EXPECT_EQ(fast->GetComponent<Link>()->speed, fast->Find("Fast")->GetComponent<Speed>());
    // "Nowhere" matches no object, while "Plain" is an object without a Speed. Both must give the
    // same message.
    for (const char* path : {"Nowhere", "Plain"}) {
        SCOPED_TRACE(path);
        try {
            linkTo(std::string(R"(,"speed":")") + path + "\"");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Linked.json: speed \"" + std::string(path) +
                                                 "\" has no Speed"),
                      std::string::npos)
                << e.what();
        }
    }
}

// Counts the components woken before their fields were read.
struct Needy : Component {
    bool read = false;
    // Static, so it outlives the components it counts, which a failed build destroys; the test
    // sets it to 0 before use.
    static inline int unreadAwakes = 0;
    void Awake() override { unreadAwakes += read ? 0 : 1; }
};

TEST_F(ContentLoaderTest, AFailedBuildWakesNothingAndLeavesNothingBehind) {
    Needy::unreadAwakes = 0;
    ComponentRegistry::Register<Needy>(
        "Needy", [](Needy& n, const nlohmann::json&, ContentContext&) { n.read = true; });
    // A field read that fails before the next component's read, and an unknown type met while
    // the tree is still being built.
    Write("Templates/Unread.json",
          R"({"name":"U","components":[{"type":"Speed"},{"type":"Needy"}]})");
    // Needy on P and the child Ok are valid and come before the unknown type, so there is a partly
    // built tree to undo.
    Write("Templates/Partial.json", R"({"name":"P","components":[{"type":"Needy"}],
        "children":[{"name":"Ok"},{"name":"Bad","components":[{"type":"Nope"}]}]})");
    SceneObject* holder = SceneObject::Create("Holder");
    for (const char* name : {"Unread", "Partial"}) {
        SCOPED_TRACE(name);
        // Tried with and without a parent because leftovers would show in different places: as a
        // child of holder, or as another root of the scene.
        EXPECT_THROW(ContentLoader::Instantiate(name, holder), std::runtime_error);
        EXPECT_THROW(ContentLoader::Instantiate(name), std::runtime_error);
    }
    // Gives a delayed wake or destruction a frame to happen before the counts are taken.
    Engine::Tick(0.016f);
    EXPECT_EQ(holder->childCount(), 0u);
    // The single root is Holder itself.
    EXPECT_EQ(World::Get().ActiveScene().roots().size(), 1u);
    // A is complete and B fails on its Speed, which has no value, so one bad object must keep the
    // whole scene from waking.
    Write("Scenes/Half.json", R"({"objects":[{"name":"A","components":[{"type":"Needy"}]},
        {"name":"B","components":[{"type":"Speed"},{"type":"Needy"}]}]})");
    EXPECT_THROW(SceneLoading::LoadScene("Half", false), std::runtime_error);
    Engine::Tick(0.016f);
    EXPECT_EQ(Needy::unreadAwakes, 0);
    // Even Holder is gone: after the failed scene load the active scene is empty.
    EXPECT_TRUE(World::Get().ActiveScene().roots().empty());
    EXPECT_TRUE(World::Get().FindObjectsOfType<Needy>(true).empty());
}

}  // namespace

TEST_F(ContentLoaderTest, TemplateInstancesOverrideFieldsAndAddChildren) {
    // The template's own path "Lid" resolves inside each copy; the scene's override re-reads the
    // same component instead of adding a second one (its paths resolve from the instance first,
    // then from the scene), and reaches a child by path.
    Write("Templates/Cart.json", R"({"name":"Cart","components":[{"type":"Speed","value":1,
        "target":"Lid"}],"children":[{"name":"Lid","children":[{"name":"Knob"}]}]})");
    // A is a plain copy to compare with. B changes the Speed it got from the template from 1 to
    // 2.5, while its Knob, which had no Speed, gains one.
    Write("Scenes/Yard.json", R"({"objects":[{"name":"Yard","children":[
        {"template":"Cart","name":"A"},
        {"template":"Cart","name":"B","components":[{"type":"Speed","value":2.5,"target":"Lid/Knob"}],
         "children":[{"name":"Flag"}],
         "overrides":[{"path":"Lid/Knob","position":[0,1,0],"active":false,
                       "components":[{"type":"Speed","value":4,"target":"Yard/A"}]}]}]}]})");
    SceneLoading::LoadScene("Yard", false);
    SceneObject* a = World::Get().Find("Yard")->Find("A");
    SceneObject* b = World::Get().Find("Yard")->Find("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetComponents<Speed>().size(), 1u);
    EXPECT_EQ(a->GetComponent<Speed>()->target, a->Find("Lid"));
    ASSERT_EQ(b->GetComponents<Speed>().size(), 1u);
    EXPECT_EQ(b->GetComponent<Speed>()->value, 2.5f);
    EXPECT_EQ(b->GetComponent<Speed>()->target, b->Find("Lid/Knob"));
    ASSERT_NE(b->Find("Flag"), nullptr);
    SceneObject* knob = b->Find("Lid/Knob");
    // Find has just returned the knob although the override made it inactive, so lookup by path
    // does not skip inactive objects.
    EXPECT_FALSE(knob->activeSelf());
    EXPECT_EQ(knob->transform().localPosition, glm::vec3(0, 1, 0));
    // "Yard/A" does not exist below B, so this target is found only by the second lookup, from the
    // scene.
    EXPECT_EQ(knob->GetComponent<Speed>()->target, a);

    // An override whose path matches nothing in the template must fail with that path in the
    // message, not be passed over.
    Write("Scenes/Stray.json",
          R"({"objects":[{"template":"Cart","overrides":[{"path":"Nope"}]}]})");
    try {
        SceneLoading::LoadScene("Stray", false);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Nope"), std::string::npos);
    }
}
