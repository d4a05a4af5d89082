#include "ui/screens/movie/MoviePlayer.h"

#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <cmath>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(MoviePlayer);

namespace {

struct MovieFile {
    std::string Material;
    int Width = 0;
    int Height = 0;
    float Seconds = 0;
    /// Frames drawn a second; 0 draws one with every frame of the game.
    float Fps = 0;
    SNAKE_FIELDS(Material, Width, Height, Seconds, Fps)
};

std::optional<MovieFile> ReadMovie(const std::string& address) {
    auto movie = Json::Read<MovieFile>(Content::Read(Concat("movies/", address, ".json")).value_or(""), true);
    if (!movie || movie->Width <= 0 || movie->Height <= 0) return std::nullopt;
    return movie;
}

} // namespace

void MoviePlayer::Load(std::string address) {
    UnLoad();
    // Its pictures begin decoding now, while the rest of the scene is made, rather than with the first frame.
    if (const auto movie = ReadMovie(address)) _pendingMaterial = Material::Load(movie->Material);
    _pendingAddress = std::move(address);
}

void MoviePlayer::Stop() {
    _pendingAddress.reset();
    _pendingMaterial.reset();
    if (_state == State::Playing) _state = State::Ended;
}

void MoviePlayer::UnLoad() {
    _pendingAddress.reset();
    _pendingMaterial.reset();
    _material.reset();
    _state = State::NotReady;
    OnTextureUpdated(nullptr);
}

void MoviePlayer::DestroyNativePlayer() {
    UnLoad();
    _frame.reset();
}

bool MoviePlayer::Prepare(const std::string& address) {
    const auto movie = ReadMovie(address);
    if (!movie) return false;
    // What Load began with, unless it found no film then; a missing material is logged once.
    const auto pending = std::exchange(_pendingMaterial, std::nullopt);
    const auto material = pending ? *pending : Material::Load(movie->Material);
    if (!material) return false;

    _material = material->Clone();
    _seconds = movie->Seconds;
    _fps = movie->Fps;
    _time = 0;
    _drawnFrame = -1;
    if (!_frame || _frame->Width() != movie->Width || _frame->Height() != movie->Height)
        _frame = std::make_shared<RenderTexture>(movie->Width, movie->Height);
    OnTextureUpdated(_frame);
    return true;
}

void MoviePlayer::OnUpdate() {
    if (const auto address = std::exchange(_pendingAddress, std::nullopt)) {
        _state = Prepare(*address) ? State::Playing : State::Error;
        if (_state == State::Error) return OnError();
    }
    if (_state != State::Playing) return;

    // The picture is of this frame's moment, as the rest of the frame is: the time goes on before each picture but
    // the first is chosen, and a film that has ended keeps its last one.
    if (_drawnFrame >= 0) _time += Time::RealDelta();
    if (_seconds > 0 && _time >= _seconds) {
        _state = State::Ended;
        return OnEnd();
    }
    // A film of few frames a second keeps the last one until the next is due.
    const auto frame = _fps > 0 ? static_cast<std::int64_t>(std::floor(_time * _fps)) : _drawnFrame + 1;
    if (frame == _drawnFrame) return;
    _drawnFrame = frame;
    _material->SetFloat("_MovieTime", _fps > 0 ? static_cast<float>(frame) / _fps : _time);
    Graphics::DrawQuad(_frame.get(), *_material);
}

} // namespace Tarvish
