// A structure in its finishing work after building or remodelling: the players who have helped, a dial of the time
// left, and a button with which the player helps too.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

namespace Tarvish {

class Artifact;
class BuildPostprocessPortrait;
class UILabel;
class UISprite;
class UIWidget;

class BuildPostprocessHelpTooltip : public TooltipBase {
    COMPONENT(BuildPostprocessHelpTooltip, TooltipBase)

public:
    /// Opens over a structure whose state has finishing work; others are ignored.
    static void Open(Artifact& artifact);
    void Set(Artifact& artifact);

    const ListObjectPool<BuildPostprocessPortrait>& Portraits() const { return _portraits; }
    const std::string& TimeText() const;

private:
    void OnStart() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnVisibleUpdate() override;
    void OnShow() override;
    void OnHide() override;
    void LayOutPortraits();
    void OnClickButtonHelp();
    void OnClickPortrait(BuildPostprocessPortrait& portrait);

    Link<UIWidget> _portraitsContainer;
    Link<BuildPostprocessPortrait> _portraitBase;
    Link<UIWidget> _buttonHelp;
    Link<UISprite> _timerUpperSprite;
    Link<Node> _timerTickArrow;
    Link<UILabel> _timerLabel;
    RectLayout _layout;
    ListObjectPool<BuildPostprocessPortrait> _portraits;
    Ref<Artifact> _artifact;
    int _remainTick = 0;
};

} // namespace Tarvish
