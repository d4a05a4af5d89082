// The note over the sea chart while the party leader shares it: the leader's portrait and name.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

class PlayerInfo;
class Texture;
class UILabel;
class UITexture;

class SharedRoutesInfo : public Component {
    COMPONENT(SharedRoutesInfo, Component)

public:
    /// Without information, or with information that never came, the note hides itself.
    void Set(const std::shared_ptr<const PlayerInfo>& player);

private:
    Link<UITexture> _portraitTexture;
    /// The shape the leader's face is cut to.
    std::shared_ptr<Texture> _portraitMaskTexture;
    Link<UILabel> _info;
};

} // namespace Tarvish
