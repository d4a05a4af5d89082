// The bubbles over bandstands that are recruiting a concert: a note in a bubble that points down at the campfire, for
// as long as its recruitment lasts.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <map>
#include <string>

namespace Tarvish {

class Artifact;

class BandstandBubbleGroup : public UIBase {
    COMPONENT(BandstandBubbleGroup, UIBase)

public:
    void Show(const Artifact& bandstand, double seconds);
    void Hide(const std::string& entityId);
    bool IsShown(const std::string& entityId) const;

protected:
    void OnStart() override;

private:
    struct Bubble {
        Ref<Node> Widget;
        Ref<Node> Target;
        double HideAt = 0;
    };

    void OnLateUpdate() override;

    Link<Node> _bubble;
    /// Above the bandstand, in world units.
    Vector3 _worldOffset{0, 180, 0};
    std::map<std::string, Bubble> _bubbles;
};

} // namespace Tarvish
