// A tribe's emblem in its frame, from the emblem atlas; a tribe without one shows the frame's empty sign, and so does a
// tribe whose picture is still being fetched, unless the template asks for a blank frame meanwhile.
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
    /// A row of a list keeps its frame blank while the picture comes, so that a page of rows does not flash the empty
    /// sign; a page or a card shows the empty sign until then.
    bool _blankWhileLoading = false;
    std::string _clanId;
};

} // namespace Tarvish::UI
