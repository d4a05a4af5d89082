/*
 * Installs a filter on its node's camera while enabled, and that filter draws the camera's picture
 * to the given target through one material. The material is made at first use, when the three tone
 * vectors are written into its lookup texture; the blur's size and centre are handed to it again
 * at each filtering.
 */
#include "render/screen/CutScenePostProcess.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "render/screen/ToneCurve.h"

namespace Tarvish {

DEFINE_COMPONENT(CutScenePostProcess, _shader, _rampTex, _hilight, _midtone, _shadow, _centerObject, _blurCenter,
                 _blurSize);

void CutScenePostProcess::OnEnable() {
    GetNode()->GetOrAdd<Camera>()->ImageFilter = {this, &CutScenePostProcess::Filter};
}

void CutScenePostProcess::OnDisable() {
    if (Camera* camera = GetNode()->Get<Camera>()) camera->ImageFilter = {};
}

void CutScenePostProcess::SetBlurSize(float size) {
    _blurSize = size;
    GetMaterial().SetKeyword("RADIAL_BLUR_ON", size > 0);
}

Material& CutScenePostProcess::GetMaterial() {
    if (!_material) {
        std::shared_ptr<Texture> lookup;
        WriteToneLookup({_hilight, _midtone, _shadow}, lookup);
        _material = Material::Create(_shader);
        _material->SetTexture("_RampTex", _rampTex);
        _material->SetTexture("_LookupTex", lookup);
        // SetBlurSize calls GetMaterial in turn, which returns at once because _material is set by
        // now. Called before the creation, the two would recurse without end.
        SetBlurSize(_blurSize);
    }
    return *_material;
}

void CutScenePostProcess::Filter(RenderTexture& picture, RenderTexture* target) {
    if (_centerObject) _blurCenter = GetNode()->Get<Camera>()->WorldToViewport(_centerObject->Position());
    Material& material = GetMaterial();
    material.SetFloat("_BlurSize", _blurSize);
    material.SetVector("_BlurCenter", Vector4(_blurCenter, 0, 0));
    Graphics::Blit(picture, target, material);
}

} // namespace Tarvish
