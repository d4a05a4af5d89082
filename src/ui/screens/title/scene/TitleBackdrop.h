// The film and the music behind the title, of which each way of coming to the title has its own.
#pragma once

#include "audio/SoundTypes.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish {

class MoviePlayer;
class UIWidget;

class TitleBackdrop : public Component {
    COMPONENT(TitleBackdrop, Component)

public:
    struct TitleOptions {
        std::string VideoName;
        SoundEventType SoundEvent;
        /// Shown only with this variant.
        std::vector<Ref<Node>> Objects;
        FIELDS(VideoName, SoundEvent, Objects)
    };

    /// Shows the variant for the way in which the player has left the last island, if any.
    void ApplyEmigrationMode();
    void StopMusic(float fadeSeconds);
    /// Ends after this frame has been drawn.
    Routine StopVideo();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateVideoLayout();
    /// While nobody touches the title, the game draws no faster than its film changes.
    void SetThrottled(bool throttled);

    Link<MoviePlayer> _videoPlayer;
    Link<UIWidget> _videoWidget;
    /// By GameManager::EmigratedType.
    std::vector<TitleOptions> _titleList;
    /// The game's banks are not loaded until the login is under way, so the title brings its own.
    std::string _soundBank;

    std::uint32_t _soundBankId = 0;
    bool _throttled = false;
    int _activeFrameRate = 0;
    double _lastInput = 0;
    Vector2 _lastMouse{};
    std::uint32_t _soundInstanceId = 0;
};

} // namespace Tarvish
