/*
 * Darkens the picture's edges by the hour and lays a status effect's material over it. Status
 * events only set the wanted look, and the frame hooks do the rest. Before rendering, the grading
 * pass gets the vignetting colour or is told that a look will follow; after rendering, vignetting
 * that it did not take is drawn here, then the looks. A look passes from wanted to next to
 * current, so a change during a fade waits until that fade ends.
 */
#include "render/screen/ScreenEffect.h"

#include "logic/status/StatusEffectSystem.h"

#include "app/GameManager.h"
#include "data/player/StatusEffects.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "render/camera/MainCamera.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/screens/UIBase.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {
namespace {

constexpr float FadeSeconds = 1;

} // namespace

DEFINE_COMPONENT(ScreenEffect, _vignettingEffectMaterial, _vignettingStartTime, _vignettingEndTime,
                 _statusScreenEffects, _effectAlpha);

void ScreenEffect::OnStart() {
    auto& effects = *StatusEffectSystem::Instance();
    effects.StatusEffectAdded.Add(this, &ScreenEffect::OnStatusEffectAdded);
    effects.StatusEffectRemoved.Add(this, &ScreenEffect::OnStatusEffectRemoved);
}

void ScreenEffect::OnStatusEffectAdded(const std::string& entityId, const std::string& id) {
    if (entityId != GameManager::PlayerId) return;
    // The first level that names a look decides. A name without a material in the list still takes
    // over, with no look; an effect that names none leaves the present look alone.
    for (const Yaml::StatusEffectTemplate& level : Yaml::StatusEffectTemplateYaml::GetOrEmpty(id)) {
        if (level.ScreenEffectName.empty()) continue;
        const auto found = std::ranges::find(_statusScreenEffects, level.ScreenEffectName, &Material::Name);
        _wantedLook = found == _statusScreenEffects.end() ? nullptr : *found;
        _latestAdded = id;
        return;
    }
}

void ScreenEffect::OnStatusEffectRemoved(const std::string& entityId, const std::string& id) {
    // Only the effect that set the look last can clear it. Removing an older one changes nothing,
    // and removing the latest leaves no look rather than going back to the older one's.
    if (entityId == GameManager::PlayerId && id == _latestAdded) _wantedLook = nullptr;
}

void ScreenEffect::OnDisable() {
    Base::OnDisable();
    if (!CustomColorCorrectionEffect::HasInstance()) return;
    // The grading keeps what it was last told, and OnPreRender will not be there to take it back.
    CustomColorCorrectionEffect::Instance()->Vignetting.reset();
    CustomColorCorrectionEffect::Instance()->LookLaidOver = false;
}

void ScreenEffect::OnPreRender() {
    // The grading pass darkens the edges itself unless a look is to be laid over them after it.
    if (!CustomColorCorrectionEffect::HasInstance()) return;
    CustomColorCorrectionEffect& grading = *CustomColorCorrectionEffect::Instance();
    // The wanted look counts too, because StepFade may begin its fade later in this same frame.
    grading.LookLaidOver = _currentLook || _nextLook || _wantedLook;
    grading.Vignetting = grading.LookLaidOver ? std::nullopt : Vignetting();
}

void ScreenEffect::OnPostRender() {
    const std::shared_ptr<RenderTexture>& picture = MainCamera::Instance()->TargetTexture();
    if (!picture) return;
    DrawVignetting(*picture);
    // Stepping comes before progress is worked out, so that a phase beginning now starts from 0.
    StepFade();
    const float progress = static_cast<float>(Time::Now() - _fadeBegin) / FadeSeconds;
    DrawLook(*picture, _currentLook.get(), _fade == Fade::Out ? 1 - progress : 1);
    if (_fade != Fade::Idle) DrawLook(*picture, _nextLook.get(), _fade == Fade::In ? progress : 1);
}

float ScreenEffect::VignettingAlpha(float hour) const {
    // With the defaults of 21 and 3, hour 21.5 gives 0.5 and 22 gives 1; past midnight, 2 still
    // gives 1, 3.25 gives 0.75, and from 4 to 21 it is 0.
    return hour > _vignettingStartTime ? Clamp01(hour - _vignettingStartTime) : 1 - Clamp01(hour - _vignettingEndTime);
}

float ScreenEffect::VignettingStrength() const {
    if (!_vignettingEffectMaterial || !UseVignettingEffect) return 0;
    // On the PC a screen that fills only the phone's screen is a window over the world, and the night shows around it.
    if (const UIBase* screen = UIBase::CurrentUI(); screen && screen->Anchor() != AnchorType::FullscreenMobileOnly)
        return 0;
    return VignettingAlpha(TimeGauge::GetNormalizedTime() * TimeGauge::HoursPerDay);
}

std::optional<Color> ScreenEffect::Vignetting() const {
    const float strength = VignettingStrength();
    if (strength <= 0) return std::nullopt;
    Color color = _vignettingEffectMaterial->GetColor("_Color");
    color.a *= strength;
    return color;
}

void ScreenEffect::DrawVignetting(RenderTexture& picture) const {
    if (CustomColorCorrectionEffect::HasInstance() && CustomColorCorrectionEffect::Instance()->VignettingTaken())
        return;
    const float strength = VignettingStrength();
    if (strength <= 0) return;
    _vignettingEffectMaterial->SetFloat("_VignettingAlpha", strength);
    Graphics::DrawQuad(&picture, *_vignettingEffectMaterial, 0);
}

void ScreenEffect::StepFade() {
    const bool timeIsUp = Time::Now() - _fadeBegin >= FadeSeconds;
    if (_fade == Fade::Idle) {
        if (CustomColorCorrectionEffect::HasInstance())
            CustomColorCorrectionEffect::Instance()->EnableOverlayAndDirtTexture = !_currentLook;
        // While idle the next look equals the current one, so a difference here means that the
        // wanted look has changed.
        if (std::exchange(_nextLook, _wantedLook) == _wantedLook) return;
        _fade = Fade::In;
    } else if (_fade == Fade::In && (timeIsUp || !_nextLook)) {
        // A fade to no look cuts this phase short at the next step, as there is nothing to bring
        // in; a fade from none cuts the Out phase short likewise.
        _fade = Fade::Out;
    } else if (_fade == Fade::Out && (timeIsUp || !_currentLook)) {
        _currentLook = _nextLook;
        _fade = Fade::Idle;
    } else {
        return;
    }
    _fadeBegin = Time::Now();
}

void ScreenEffect::DrawLook(RenderTexture& picture, Material* look, float strength) const {
    if (!look) return;
    look->SetFloat("_EffectAlpha", _effectAlpha * strength);
    Graphics::DrawQuad(&picture, *look, 0);
}

} // namespace Tarvish
