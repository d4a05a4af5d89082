// The HUD's bottom-left corner: the row of communication buttons and, on phones, the one-line chat above it.
#pragma once

#include "ui/framework/screens/UIBase.h"

namespace Tarvish {

class BottomMenuWidgetBase;
class LineChatWidget;

/// Hiding or showing the corner ends the drawing mode.
class BottomLeftMenuGroupBase : public UIBase {
    COMPONENT(BottomLeftMenuGroupBase, UIBase)

public:
    BottomMenuWidgetBase& BottomMenuWidget() const { return *_bottomMenuWidget; }

protected:
    void OnStart() override;

private:
    Link<BottomMenuWidgetBase> _bottomMenuWidget;
};

/// It also hands every line that arrives to the one-line chat ticker.
class BottomLeftMenuGroup : public BottomLeftMenuGroupBase {
    COMPONENT(BottomLeftMenuGroup, BottomLeftMenuGroupBase)

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Link<LineChatWidget> _lineChatWidget;
};

/// The PC's corner: the chat window stands above it by itself.
class BottomLeftMenuGroup_PC : public BottomLeftMenuGroupBase {
    COMPONENT(BottomLeftMenuGroup_PC, BottomLeftMenuGroupBase)
};

} // namespace Tarvish
