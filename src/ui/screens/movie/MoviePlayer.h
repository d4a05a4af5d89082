// Plays the movies that ship with the game into a texture.
//
// A movie is the file "movies/NAME.json": a material, whose shader paints the frame for the time in "_MovieTime".
//
//     {"material": "movies/title", "width": 1600, "height": 900, "seconds": 12, "fps": 12}
//
// Without "fps" a frame is drawn with every frame of the game.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

class Material;
class RenderTexture;
class Texture;

class MoviePlayer : public Component {
    COMPONENT(MoviePlayer, Component)

public:
    enum class State { NotReady, Playing, Ended, Error };

    /// With the texture that the frames are drawn into, and with null when there is none any more.
    Callback<void(std::shared_ptr<Texture>)> OnTextureUpdated;
    /// A movie without a length never ends.
    Callback<> OnEnd;
    Callback<> OnError;

    /// Playing starts, or fails, with the next update. Anything but the name of a movie is an error.
    void Load(std::string address);
    /// Keeps showing the last frame.
    void Stop();
    void UnLoad();
    /// Also gives up the frame's memory.
    void DestroyNativePlayer();

    State CurrentState() const { return _state; }
    /// Of the movie playing; 0 when it follows the game's frames.
    float FramesPerSecond() const { return _fps; }

private:
    void OnUpdate() override;
    bool Prepare(const std::string& address);

    std::optional<std::string> _pendingAddress;
    State _state = State::NotReady;
    std::shared_ptr<Material> _material;
    /// Holds the film's pictures from Load until it is prepared.
    std::optional<std::shared_ptr<Material>> _pendingMaterial;
    std::shared_ptr<RenderTexture> _frame;
    float _seconds = 0;
    float _fps = 0;
    float _time = 0;
    std::int64_t _drawnFrame = -1;
};

} // namespace Tarvish
