// The title's curtain, which covers it before the next scene loads, and the display of the start-up download.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class PrerequisiteLoader;
class TweenAlpha;

class TitleLoadingGroup : public Component {
    COMPONENT(TitleLoadingGroup, Component)

public:
    /// Fades the curtain in.
    void Play(Callback<> onCovered);
    /// The same without a fade.
    void HideTitleSceneWithCurtain();
    /// Of the fade, in seconds.
    float Duration() const;
    Node* LoadingCurtain() const { return _loadingCurtain; }

    /// Switches the group on. The loader shows when its own node is activated.
    PrerequisiteLoader* ShowPrerequisiteLoader();

private:
    void ShowCurtain();

    Link<PrerequisiteLoader> _prerequisiteLoader;
    Link<Node> _loadingCurtain;
    Link<TweenAlpha> _tweener;
};

} // namespace Tarvish
