// The layer of emoticon bubbles: one bubble a player, beside their body for a few seconds, for the local player's
// own emoticons and for those that other players send.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>
#include <vector>

namespace Tarvish::Logic::Social {
class Emoticon;
}

namespace Tarvish::UI::InGame {

class EmoticonEffect;

class EmoticonEffectControl : public UIBase {
    COMPONENT(EmoticonEffectControl, UIBase)

public:
    static constexpr float ShowSeconds = 3;

    /// Over a known player; the local player only when asked. Hidden and blocked players show nothing.
    void Show(const std::string& entityId, const Logic::Social::Emoticon& emoticon, bool findLocalPlayer);
    void Show(Node* target, Vector3 offset, const std::string& spriteName, const std::string& soundSwitchName);
    EmoticonEffect* Get(Node* target);
    void Release(EmoticonEffect* effect);
    const std::vector<EmoticonEffect*>& Shown() const { return _emoticons; }

protected:
    void OnStart() override;

private:
    Link<EmoticonEffect> _emoticon;
    /// From the body, in world units.
    Vector3 _offset{-30, 40, -30};
    std::vector<EmoticonEffect*> _emoticons;
    std::vector<EmoticonEffect*> _pool;
};

} // namespace Tarvish::UI::InGame
