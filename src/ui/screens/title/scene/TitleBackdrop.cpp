/*
 * Plays the film and music that belong to the current GameManager::Emigrated, and lowers the frame
 * rate while the title is idle. ApplyEmigrationMode picks the variant and loads its film. Each
 * update then compares the time of the last input with the idle limit, and SetThrottled moves
 * between the film's rate and the rate that was in force before. That rate is the whole
 * application's, so it is given back when the component is disabled or destroyed.
 */
#include "ui/screens/title/scene/TitleBackdrop.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "ui/screens/movie/MoviePlayer.h"
#include "ui/screens/title/scene/TitleUIRootResizer.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TitleBackdrop, _videoPlayer, _videoWidget, _titleList, _soundBank);

namespace {

constexpr Vector2 FilmShape{16, 9};
/// How long the title waits after the last key, touch or movement of the mouse before it slows down to its film.
constexpr double IdleSeconds = 2;

bool InputThisFrame(Vector2& lastMouse) {
    const Vector2 mouse = Input::MousePosition();
    // The exchange stores the new position as it compares, so one movement counts in one frame
    // only.
    const bool moved = mouse != std::exchange(lastMouse, mouse);
    return moved || !Input::KeysDown().empty() || !Input::Touches().empty() || Input::Wheel() != Vector2{};
}

} // namespace

void TitleBackdrop::OnStart() {
    _lastInput = Time::Real();
    TitleUIRootResizer::AddOnScreenResized(this, [this] { UpdateVideoLayout(); });
}

void TitleBackdrop::OnUpdate() {
    if (InputThisFrame(_lastMouse)) _lastInput = Time::Real();
    // A film rate of zero gives nothing to slow down to, so the title then keeps its full rate.
    SetThrottled(_videoPlayer->FramesPerSecond() > 0 && Time::Real() - _lastInput > IdleSeconds);
}

void TitleBackdrop::OnDisable() {
    SetThrottled(false);
}

void TitleBackdrop::SetThrottled(bool throttled) {
    if (throttled == _throttled) return;
    if (!throttled) {
        _throttled = false;
        Application::SetTargetFrameRate(_activeFrameRate);
        return;
    }
    const int filmRate = static_cast<int>(std::ceil(_videoPlayer->FramesPerSecond()));
    _activeFrameRate = Application::TargetFrameRate();
    // A target already at or below the film's rate stays, and _throttled remains false. With a
    // film of 30, a target of 60 drops to 30, while one of 24 is kept. Zero or less does not count
    // as a low rate.
    if (_activeFrameRate > 0 && _activeFrameRate <= filmRate) return;
    _throttled = true;
    Application::SetTargetFrameRate(filmRate);
}

void TitleBackdrop::OnDestroy() {
    SetThrottled(false);
    if (_soundBankId) Audio::UnloadBank(_soundBankId);
}

void TitleBackdrop::ApplyEmigrationMode() {
    for (const TitleOptions& options : _titleList) {
        // Every variant goes off before one goes on, so an object listed in two variants still
        // ends up showing.
        for (Node* object : options.Objects) object->SetActive(false);
    }
    const auto index = static_cast<std::size_t>(GameManager::Emigrated);
    if (index >= _titleList.size()) return;

    const TitleOptions& options = _titleList[index];
    for (Node* object : options.Objects) object->SetActive(true);
    _videoPlayer->Load(options.VideoName);
    UpdateVideoLayout();

    if (const auto* listener = Scene::Find<SoundListener>()) SoundManager::SetListenerObject(listener->GetNode());
    StopMusic(0);
    if (options.SoundEvent.Path.empty()) return;
    if (!_soundBankId) _soundBankId = Audio::LoadBank(Content::Read(_soundBank).value_or(""), _soundBank);
    SoundManager::IgnorePreparedCheck = true;
    _soundInstanceId = SoundManager::PlayEvent(options.SoundEvent, SoundPosition());
    SoundManager::IgnorePreparedCheck = false;
}

void TitleBackdrop::StopMusic(float fadeSeconds) {
    SoundManager::StopEvent(std::exchange(_soundInstanceId, SoundManager::InvalidInstanceId), fadeSeconds);
}

Routine TitleBackdrop::StopVideo() {
    _videoPlayer->Stop();
    co_await EndOfFrame();
    _videoPlayer->DestroyNativePlayer();
}

void TitleBackdrop::UpdateVideoLayout() {
    // The film keeps its shape and covers the screen.
    const Vector2 screen = Vector2(Screen::Width(), Screen::Height()) / UIRoot::PixelDensity();
    // The larger ratio makes the film cover both sides. A screen of 900 by 1800 units gives 56.25
    // and 200, so the film becomes 3200 by 1800.
    const Vector2 size = glm::ceil(FilmShape * std::max(screen.x / FilmShape.x, screen.y / FilmShape.y));
    _videoWidget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));

    // An upright screen shows the left end of the title's own film, which is composed for that.
    const bool showsLeftEnd =
        TitleUIRootResizer::IsPortrait() && GameManager::Emigrated == GameManager::EmigratedType::None;
    // Half of what the film exceeds the screen by: (3200 - 900) / 2 moves it 1150 to the right,
    // which brings its left end into view.
    const float overhang = (size.x - TitleUIRootResizer::ScreenWidth()) / 2;
    _videoWidget->GetNode()->SetLocalPosition({showsLeftEnd ? overhang : 0, 0, 0});
}

} // namespace Tarvish
