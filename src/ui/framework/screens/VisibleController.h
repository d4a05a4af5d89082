// Arbitrates between the reasons for hiding a widget or screen: each hides under a key of its own, and it shows again
// only when the last key is released.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <functional>
#include <set>
#include <string>

namespace Tarvish {

class UIRect;

/// Overlays such as the message box hide everything that is Base; so do full screens, unless it is
/// VisibleOnFullScreen. Cut-scenes hide whatever is not VisibleOnCutScene.
FLAGS_ENUM(VisibleType, None = 0, Base = 1, HideOnBattle = 2, VisibleOnCutScene = 4, HideToHover = 8,
           HideOnRightSide = 16, HideOnLeftMenu = 32, VisibleOnFullScreen = 64, HideOnWorldMap = 128);

class VisibleController : public Component {
    COMPONENT(VisibleController, Component)

public:
    using Predicate = std::function<bool(const VisibleController&)>;

    /// Raised after every change that was applied.
    Event<bool> Changed;

    /// An empty key is never kept: showing under it works only while no key is in force.
    void SetVisible(bool visible, const std::string& key, float duration = 0);
    bool IsVisible() const { return _visible; }
    VisibleType Flag() const { return _flag; }

    // The same for every controller that has one of the flags, has none of them, or is picked by the predicate.
    static void Hide(VisibleType mask, bool hide, const std::string& key, float duration = 0);
    static void HideExceptFor(VisibleType mask, bool hide, const std::string& key, float duration = 0);
    static void Hide(const Predicate& predicate, bool hide, const std::string& key, float duration = 0);
    void HideExceptForMe(bool hide, const std::string& key, float duration = 0);

private:
    void OnAwake() override;
    void OnUpdate() override;

    VisibleType _flag = VisibleType::None;
    Ref<UIRect> _uiRect;
    std::set<std::string> _hideKeys;
    bool _visible = true;
    double _animationBeginTime = 0;
    float _animationDuration = 0;
    float _animationStartValue = 0;
};

} // namespace Tarvish
