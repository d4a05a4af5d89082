// What a new character's player reads while the game downloads the data that it cannot start without.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class PrerequisiteLoader;
class UILabel;

class PrologueWaitDownloadGroup : public Component {
    COMPONENT(PrologueWaitDownloadGroup, Component)

public:
    /// The prologue's manager drives it, also while the rest of the screen is hidden.
    Link<PrerequisiteLoader> PrerequsiteLoader;

    /// It stays until the scene ends.
    void Show();
    void SetDonwloadWarning(const std::string& text);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void ChangeContent();

    Link<Node> _contents;
    Link<UILabel> _contentLabel;
    Link<UILabel> _downloadWarning;
    /// How many seconds each note stays.
    float _term = 10;

    float _timer = 0;
};

} // namespace Tarvish
