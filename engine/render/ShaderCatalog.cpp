/*
 * Answers questions about shaders by exact, case-sensitive name; each method compares names on its
 * own, so a new shader may need an entry in all of them.
 */
#include "engine/render/ShaderCatalog.h"

namespace engine {

RenderPass ShaderCatalog::PassOf(const std::string& shader) {
    if (shader == "Custom/RuntimeShadow") return RenderPass::PlanarShadow;
    if (shader == "BallShadow") return RenderPass::BlobShadow;
    if (shader == "Custom/Unlit" || shader == "Custom/Text") return RenderPass::Transparent;
    if (shader == "UI/Default") return RenderPass::Screen;
    return RenderPass::Opaque;
}

const std::string& ShaderCatalog::InstanceProperty(const std::string& shader) {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string worldPos = "_WorldPos";
    static const std::string none;
    return shader == "Custom/RuntimeShadow" ? worldPos : none;
}

bool ShaderCatalog::IsKnown(const std::string& shader) {
    return shader == "Custom/Lit" || shader == "Conveyor" || shader == "Custom/RuntimeShadow" ||
           shader == "BallShadow" || shader == "Custom/Unlit" || shader == "Custom/Text" ||
           shader == "UI/Default";
}

}  // namespace engine
