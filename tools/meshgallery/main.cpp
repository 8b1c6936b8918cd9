// Renders every mesh recipe under assets/Meshes in a labelled grid to a PNG, for looking at the
// art without starting the game: meshgallery OUT.png [columns]

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshStore.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextMesh.h"

// Exits 2 without an output path, 1 when drawing or writing the picture throws or fails, 0 once
// the PNG is written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: meshgallery OUT.png [columns]\n";
        return 2;
    }
    // atoi gives 0 for text that is no number, and the lower bound of 1 keeps the divisions by
    // columns below from dividing by zero: "abc" draws a single column.
    const int columns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(engine::Paths::AssetsDir() / "Meshes")) {
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    }
    // directory_iterator returns files in no set order; sorting keeps the grid the same from run
    // to run.
    std::sort(names.begin(), names.end());
    // Rounds up so that a part-filled last row counts: 13 meshes in 6 columns give (13 + 5) / 6 =
    // 3 rows.
    const int rows = (int(names.size()) + columns - 1) / columns;
    constexpr float kCell = 6.0f;
    try {
        constexpr int kWidth = 1200;
        // Rows stand 0.8 of a cell apart, hence the factor: 3 rows of 6 columns give 1200 * 3 / 6
        // * 0.8 = 480 pixels. A single row of 6 would give 160 and is raised to 200.
        const int height = std::max(200, int(kWidth * float(rows) / float(columns) * 0.8f));
        engine::SdlWindow window("meshgallery", kWidth, height, true);
        engine::GlRenderDevice device;
        engine::SceneObject* cam = engine::SceneObject::Create("Camera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the height of the view: 3 rows give 3 * 6 * 0.8 * 0.5 = 7.2, so 14.4 units over 480
        // pixels, and the 1200 pixel width then spans 36 units, which is 6 cells.
        camera->orthographicSize = rows * kCell * 0.8f * 0.5f;
        camera->backgroundColor = {0.85f, 0.9f, 0.95f, 1};
        // Midpoint between the first and last cell; rows run towards negative z, so 6 columns by 3
        // rows centre on x 15, z -4.8.
        const glm::vec3 centre((columns - 1) * kCell * 0.5f, 0, -(rows - 1) * kCell * 0.8f * 0.5f);
        cam->transform().SetEulerAngles({40, 0, 0});
        // Needs the rotation set just before, as forward() follows from it. Backing off along the
        // view direction keeps the centre in the middle of the picture.
        cam->transform().SetPosition(centre - cam->transform().forward() * 80.0f);
        camera->farClipPlane = 300;
        engine::SceneObject* sun = engine::SceneObject::Create("Sun");
        sun->transform().SetEulerAngles({55, -30, 0});
        sun->AddComponent<engine::DirectionalLight>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Fills row by row: with 6 columns, mesh 8 lands in row 1, column 2, at x 12, z -4.8.
            const std::size_t row = i / columns, column = i % columns;
            const float x = float(column) * kCell, z = -float(row) * kCell * 0.8f;
            engine::SceneObject* o = engine::SceneObject::Create(names[i]);
            o->transform().SetPosition({x, 0, z});
            o->transform().SetEulerAngles({0, 200, 0});
            o->AddComponent<engine::MeshModel>()->Build(names[i], true);
            engine::SceneObject* label = engine::SceneObject::Create("Label");
            label->transform().SetPosition({x, -0.5f, z + 1.8f});
            auto* t = label->AddComponent<engine::TextMesh>();
            t->SetText(names[i]);
            t->size = 0.7f;
            // Big pieces are shrunk to fit their cell.
            const auto* data =
                engine::MeshStore::Get().Data(engine::MeshLibrary::Get().Load(names[i]));
            const glm::vec3 extent = data->BoundsMax() - data->BoundsMin();
            const float biggest = std::max({extent.x, extent.y, extent.z});
            // Scales down only, and evenly on all axes: a piece 9.6 units across gets 4.8 / 9.6 =
            // 0.5, while one of 4.8 or less keeps its size so that small pieces stay comparable.
            if (biggest > kCell * 0.8f)
                o->transform().localScale = glm::vec3(kCell * 0.8f / biggest);
        }
        engine::SceneRenderer::RenderFrame(device, window.width(), window.height(), {1, 1, 1, 1});
        int w = 0, h = 0;
        std::vector<unsigned char> rgba;
        // The read-back sets w and h, and the PNG takes its size from them rather than from the
        // window.
        device.ReadPixels(w, h, rgba);
        if (!engine::PngFile::Write(argv[1], w, h, rgba)) {
            std::cerr << "meshgallery: cannot write " << argv[1] << "\n";
            return 1;
        }
        engine::World::Reset();
    } catch (const std::exception& e) {
        std::cerr << "meshgallery: " << e.what() << "\n";
        return 1;
    }
    std::cout << names.size() << " meshes drawn to " << argv[1] << "\n";
    return 0;
}
