// Paths from outside stay inside their folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/PathInside.h"
#include "tests/support/TempDir.h"

// Joins outside names onto a root folder and checks that the result stays below it, with
// backslashes read as separators and missing files allowed. Names that are empty, absolute, climb
// out with dots or pass through a link leading elsewhere must throw an error that names the root.
// Check applies the same rule to a path that is already complete.
TEST(PathInside, KeepsNamesInsideAndRefusesTheWayOut) {
    TempDir root("pathinside");
    TempDir outside("pathinside-out");
    std::filesystem::create_directories(root / "AB");
    // A link inside the root that leads out: "escape/file" looks harmless as text, so only
    // resolving the link reveals it.
    std::filesystem::create_symlink(outside.path(), root / "escape");

    EXPECT_EQ(engine::PathInside::Join(root.path(), "AB/ui.pkg"), root / "AB/ui.pkg");
    EXPECT_EQ(engine::PathInside::Join(root.path(), "AB\\ui.pkg"), root / "AB/ui.pkg");
    EXPECT_EQ(engine::PathInside::Join(root.path(), "new/folder/file"), root / "new/folder/file");

    for (const std::string bad : {"", "../x", "AB/../../x", "/etc/passwd", "\\etc\\passwd",
                                  "escape/file", "AB/..\\..\\x"}) {
        try {
            engine::PathInside::Join(root.path(), bad);
            // Reached only when Join did not throw, so an accepted name fails the test.
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const engine::PathOutsideError& e) {
            EXPECT_NE(std::string(e.what()).find(root.path().string()), std::string::npos)
                << e.what();
        }
    }
    EXPECT_NO_THROW(engine::PathInside::Check(root.path(), root / "AB/x.bin"));
    EXPECT_THROW(engine::PathInside::Check(root.path(), outside / "x.bin"),
                 engine::PathOutsideError);
    EXPECT_THROW(engine::PathInside::Check(root.path(), root / "escape/x.bin"),
                 engine::PathOutsideError);
}
