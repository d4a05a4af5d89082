// The two fields of the player search: a name, which may carry "#" and a frequency, and a frequency.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace Tarvish {

class UIInput;

class PlayerSearchInput : public Component {
    COMPONENT(PlayerSearchInput, Component)

public:
    /// The name and the frequency.
    Event<const std::string&, const std::string&> Submitted;

    void Init();
    /// Announces nothing.
    void SetInput(const std::string& name, const std::string& freq);
    std::pair<std::string, std::string> GetInput() const;

private:
    void Input_Submitted();
    void RefreshClearButtons();

    Link<UIInput> _nameInput;
    Link<UIInput> _freqInput;
    Link<Node> _nameClearButton;
    Link<Node> _freqClearButton;
    bool _isInit = false;
};

} // namespace Tarvish
