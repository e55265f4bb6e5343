/*
 * Keeps one material on the glow shader and writes its settings to it again after each setter
 * call. Starting builds the material anew, even when an earlier request has already made one.
 * Renderers get clones, so later changes here do not reach them.
 */
#include "game/play/glow/GlowMaterialCreator.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillmere {

void GlowMaterialCreator::Describe(Schema& schema) {
    DescribeLook(schema);
    schema.Field("fadeProgress", fadeProgress);
}

void GlowMaterialCreator::CreateGlowMaterial() {
    _glowMaterial = Material::Create(GlowShader::kName);
    if (!_glowMaterial) {
        Log::Error("No se encontró el shader {}. Asegúrate de que el shader esté compilado.", GlowShader::kName);
    }
    WriteProperties();
}

std::shared_ptr<Material> GlowMaterialCreator::GetGlowMaterial() {
    if (!_glowMaterial) CreateGlowMaterial();
    return _glowMaterial;
}

void GlowMaterialCreator::ApplyGlowToRenderer(Ref<SpriteRenderer> renderer) {
    if (renderer && GetGlowMaterial()) renderer->material = _glowMaterial->Clone();
}

void GlowMaterialCreator::WriteProperties() const {
    // Setters can run before there is a material; their values wait in the fields until
    // `CreateGlowMaterial` writes them.
    if (!_glowMaterial) return;
    WriteTo(*_glowMaterial);
    _glowMaterial->Set(GlowShader::kFadeProgress, fadeProgress);
}

} // namespace Quillmere
