// The shader programs the devices know, by name: which pass each draws in and which property,
// if any, it reads per instance. Every device builds the same programs under the same names.
//
// "Custom/Lit"            opaque, lit by the directional light: vertex colour x "_Color" x
//                         "_MainTex" (moved by its texture offset); "_DiscardFactor" cuts away
//                         what lies above that local height, "_YFactor" squashes the mesh down
//                         to that local height.
// "Custom/RuntimeShadow"  the mesh flattened along "_ShadowProjDir" onto "_ShadowPlane"
//                         (a, b, c, d: a x + b y + c z = d), darkened by "_Color" alpha and
//                         faded with distance from "_WorldPos" by "_ShadowFadeParams"; every
//                         pixel is darkened once however many shadows cover it.
// "Conveyor"              "Custom/Lit" whose "_MainTex" defaults to the built-in belt
//                         stripes, for surfaces whose texture offset scrolls.
// "BallShadow"            a soft round spot ("_MainTex", default the built-in spot) lying flat.
// "Custom/Unlit"          alpha-blended, unlit: effects and particles.
// "Custom/Text"           glyphs of the glyph atlas, alpha-blended ("_MainTex" is the atlas),
//                         drawn over the scene without depth test.
// "UI/Default"            screen-space quads of the UI and of screen texts.
#pragma once

#include <string>

#include "engine/render/RenderTypes.h"

namespace engine {

class ShaderCatalog {
public:
    // The pass of a shader; unknown names draw as "Custom/Lit" in the opaque pass.
    static RenderPass PassOf(const std::string& shader);
    // The per-instance property of a shader, or an empty string.
    static const std::string& InstanceProperty(const std::string& shader);
    static bool IsKnown(const std::string& shader);
};

}  // namespace engine
