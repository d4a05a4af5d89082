/*
 * Carries a setting's value to the system it controls. Apply is overloaded by value type, and each
 * overload looks the key up in the table for that type and calls the function found there. Text
 * settings whose effect may answer with another value, the resolution and the locales, are handled
 * before the table. Nothing is stored here: ConfigInstance calls Apply first and then keeps the
 * result.
 */
#include "app/settings/SettingEffects.h"

#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "app/platform/Analytics.h"
#include "app/platform/DeviceInfo.h"
#include "app/settings/LocaleChange.h"
#include "audio/SoundManager.h"
#include "audio/music/BgmManager.h"
#include "core/enums/Enums.h"
#include "core/maths/Truncate.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/window/Window.h"
#include "logic/input/InputSystem.h"
#include "logic/social/SocialSystem.h"
#include "render/camera/MainCamera.h"
#include "render/particles/Firefly.h"
#include "render/screen/BlitScreen.h"
#include "render/screen/PostProcessVolume.h"
#include "render/screen/ScreenCapture.h"
#include "render/screen/ScreenEffect.h"
#include "render/shadows/PlaneShadowManager.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/InterfaceVolume.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/LineChatWidget.h"
#include "ui/screens/devtools/DevelopmentGroup.h"

#include <map>

namespace Tarvish::SettingEffects {
namespace {

constexpr int QualityFrameRate = 60;
constexpr int EconomyFrameRate = 30;

std::string ChangeResolution(const std::string& value) {
    const auto named = TryEnum<DeviceInfo::Resolution>(value);
    // A value may convert to the enum and still match no named resolution, so the name is tested
    // as well.
    const bool isValid = named && !EnumName(*named).empty();
    DeviceInfo::ChangeResolution(isValid ? *named : DeviceInfo::DefaultResolution);
    // Returns the name of what was really applied, so that the menu and the preferences do not
    // keep an unknown value.
    return isValid ? value : Strings::ToLower(EnumName(DeviceInfo::DefaultResolution));
}

/// A start of the client on an upright or a turning screen is counted once; the player's own choice is not.
void ChangeOrientation(const std::string& value, bool turnNow) {
    using OrientationController::Orientation;
    const Orientation orientation = ToEnum<Orientation>(value);
    OrientationController::SetTargetOrientation(orientation, turnNow);
    if (orientation != Orientation::Landscape && !turnNow) Analytics::CustomEvent(EnumName(orientation));
}

/// The interface's sounds are effects too, which the one slider sets for the player.
void SetEffectsVolume(float value) {
    SoundManager::SetSfxVolume(value);
    UISound::SetVolume(value);
}

/// At nothing the island's music stops altogether rather than play unheard.
void MuteOrSetBgmVolume(float value) {
    // The mute is lifted by any value other than 0, so raising the slider brings the music back.
    if (BgmManager::HasInstance()) BgmManager::Instance()->SetMute(value == 0);
    SoundManager::SetBgmVolume(value);
}

void ChangeUISize(const std::string& value) {
    // An empty optional compares as less than any number, so a text that is no number fails the
    // test just as "0" or "-1" does, and the size stays as it was.
    if (const auto size = Strings::TryInt(value); size > 0) UIManager::SetUISize(*size);
}

void ChangeVerticalSync(bool enabled) {
    if (Window* window = Window::Current()) window->SetVerticalSync(enabled);
}

void ChangeAntiAliasing(const std::string& value) {
    BlitScreen::AntiAliasingValue = Strings::ToInt(value);
    BlitScreen::AntiAliasingChanged = true;
}

void ChangeChromaticAberration(bool enabled) {
    // Without a main camera the value is dropped here, but it remains in the menu;
    // ConfigInstance::UpdatePostProcessingSettings applies it once a camera has woken.
    auto* volume = MainCamera::HasInstance() ? MainCamera::Instance()->GetNode()->Get<PostProcessVolume>() : nullptr;
    if (volume) volume->ChromaticAberration = enabled;
}

// There is one table per value type, so the same key may stand in two of them. "visual_effect" is
// both a text and a boolean effect, and the kind of the menu's entry decides which one runs.
template <class Value>
using Effects = std::map<std::string_view, void (*)(Value)>;

// The comparisons are exact and have two outcomes: for "fps", "quality" gives 60 frames and every
// other text 30. An option added to the menu falls into the second case until it is handled here.
const Effects<const std::string&> TextEffects = {
    {"fps",
     [](auto& value) { Application::SetTargetFrameRate(value == "quality" ? QualityFrameRate : EconomyFrameRate); }},
    {"anti_aliasing", ChangeAntiAliasing},
    {"shadow",
     [](auto& value) {
         PlaneShadowManager::ChangeOption(value == "low" ? ShadowOption::Simple : ShadowOption::Normal);
     }},
    {"visual_effect", [](auto& value) { Firefly::ChangeFireflyOption(value == "high"); }},
    {"resolution_pc", [](auto& value) { ScreenInfo::SetScreenSize(value); }},
    {"screen_mode", [](auto& value) { ScreenInfo::SetScreenMode(value == "fullscreen"); }},
    {"ui_size", ChangeUISize},
};

// Entries whose features are still missing carry "HideOnRelease" in both menus, so that no player is offered them.
// TODO(voices): show "voice_locale" once a sound bank has a language.
const Effects<float> FloatEffects = {
    {"max_frame_rate", [](float value) { Application::SetTargetFrameRate(Maths::Truncate<int>(value)); }},
    {"sfx_volume", SetEffectsVolume},
    {"ambience_volume", SoundManager::SetAmbienceVolume},
    {"midi_volume", SoundManager::SetMidiVolume},
    {"bgm_volume", MuteOrSetBgmVolume},
};

/// The server keeps it, so only an online session has somewhere to send it.
void AllowOutlanderConversation(bool value) {
    // Outside an online session, or before the social system exists, the choice is not sent and
    // not queued for later.
    if (GameManager::ClusterMode != ClusterMode::Online || !SocialSystem::HasInstance()) return;
    SocialSystem::Instance()->SetSocialOption(Shared::Social::SocialOptionType::AllowOutlanderConversation, value);
}

const Effects<bool> BoolEffects = {
    {"v_sync", ChangeVerticalSync},
    {"capture_filter", [](bool value) { ScreenCapture::ApplyFilter = value; }},
    {"vignette", [](bool value) { ScreenEffect::UseVignettingEffect = value; }},
    {"chromatic_aberration", ChangeChromaticAberration},
    {"visual_effect", Firefly::ChangeFireflyOption},
    {"show_draw_line", [](bool value) { PlayerManager::ShowDrawLine = value; }},
    {"mouse_reversed", [](bool value) { InputSystem::IsMouseButtonReversed = value; }},
    {"auto_translation", [](bool value) { SocialSystem::AutoTranslation = value; }},
    {"show_chat_bubble", [](bool value) { ChatBubbleGroup::On = value; }},
    {"show_line_chat", [](bool value) { LineChatWidget::On = value; }},
    {"permit_conversation", AllowOutlanderConversation},
    {"hide_debug_ui", DevelopmentGroup::HideDebugUi},
};

// The type_identity_t keeps the value argument out of deduction, so the table alone fixes the
// type; otherwise a string argument would deduce std::string against the table's const
// std::string& and fail to compile. A key without an effect is no error, as a setting may simply
// be read through GetValue.
template <class Value>
void Run(const Effects<Value>& effects, std::string_view key, std::type_identity_t<Value> value) {
    if (const auto effect = effects.find(key); effect != effects.end()) effect->second(value);
}

} // namespace

// The first three keys return early because their functions choose the value to keep. The
// orientation goes on to Run, where the table has no entry for it, and comes back unchanged.
// `byPlayer` is the `save` of ChangeValue: true turns the screen at once, while false, as at
// loading, only sets the target and may count the start.
std::string Apply(std::string_view key, const std::string& value, bool byPlayer) {
    if (key == "resolution") return ChangeResolution(value);
    if (key == "locale") return LocaleChange::ChangeLocale(value);
    if (key == "voice_locale") return LocaleChange::ChangeVoiceLocale(value);
    if (key == "orientation") ChangeOrientation(value, byPlayer);
    Run(TextEffects, key, value);
    return value;
}

// Unlike the text overload this returns nothing, so ChangeValue keeps a number exactly as it was
// given.
void Apply(std::string_view key, float value) {
    Run(FloatEffects, key, value);
}

void Apply(std::string_view key, bool value) {
    Run(BoolEffects, key, value);
}

} // namespace Tarvish::SettingEffects
