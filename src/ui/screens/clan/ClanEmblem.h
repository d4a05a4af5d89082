// A tribe's emblem in its frame, from the emblem atlas; a tribe without one shows the frame's empty sign.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {
class UITexture;
}

namespace Tarvish::UI {

class ClanEmblem : public Component {
    COMPONENT(ClanEmblem, Component)

public:
    /// Nothing for an empty id but the empty sign.
    void Show(const std::string& clanId, bool refresh = false);
    const std::string& ClanId() const { return _clanId; }

private:
    Link<UITexture> _texture;
    Link<Node> _noEmblem;
    std::string _clanId;
};

} // namespace Tarvish::UI
