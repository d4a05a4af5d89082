/*
 * Each controller keeps the set of keys it is hidden under and turns a change into an instant
 * switch or a fade. SetVisible records the start of a fade and enables the component; OnUpdate
 * moves the ratio and disables it at the end. The group calls go through a shared registry that
 * OnAwake fills, so they reach only controllers that have woken.
 */
#include "ui/framework/screens/VisibleController.h"

#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(VisibleController, _flag);

namespace {

std::vector<Ref<VisibleController>>& Registry() {
    static std::vector<Ref<VisibleController>> registry = [] {
        // Added by the static's initializer, hence once. The handler may call Registry() only
        // because it runs later: entering it again during the initialization would be undefined.
        GameManager::Reset.Add(Forever(), [] { Registry().clear(); });
        return std::vector<Ref<VisibleController>>();
    }();
    return registry;
}

} // namespace

void VisibleController::OnAwake() {
    _uiRect = GetNode()->Get<UIRect>();
    if (!_uiRect) return Destroy();
    // Entries of destroyed controllers are dropped here, so the registry does not grow with every
    // screen that comes and goes.
    std::erase_if(Registry(), [](const auto& controller) { return !controller; });
    Registry().emplace_back(this);
}

void VisibleController::SetVisible(bool visible, const std::string& key, float duration) {
    if (visible) {
        _hideKeys.erase(key);
        // Hidden under "a" and "b", releasing "a" ends here and changes nothing; releasing "b"
        // then shows the widget.
        if (!_hideKeys.empty()) return;
    } else if (!key.empty()) {
        _hideKeys.insert(key);
    }
    // A call may come before OnAwake has found the widget.
    if (!_uiRect) _uiRect = GetNode()->Get<UIRect>();
    if (!_uiRect) return;

    _visible = visible;
    _animationBeginTime = Time::Now();
    _animationDuration = duration;
    // Starting from the present ratio lets a fade be reversed halfway without a jump.
    _animationStartValue = _uiRect->GetVisibleRatio();
    if (duration <= 0) _uiRect->SetVisible(visible);
    SetEnabled(duration > 0);
    Changed.Raise(visible);
}

void VisibleController::OnUpdate() {
    const auto remaining = static_cast<float>(_animationBeginTime + _animationDuration - Time::Now());
    // The weight of the start value falls from 1 to 0: hiding from ratio 1 over 2 seconds, with
    // 0.5 left, gives 0.25.
    if (_animationDuration > 0 && remaining > 0)
        return _uiRect->SetVisibleRatio(
            Lerp(_visible ? 1.0f : 0.0f, _animationStartValue, remaining / _animationDuration));
    if (_uiRect) _uiRect->SetVisible(_visible);
    SetEnabled(false);
}

void VisibleController::Hide(VisibleType mask, bool hide, const std::string& key, float duration) {
    Hide([mask](const auto& other) { return (other._flag & mask) != VisibleType::None; }, hide, key, duration);
}

void VisibleController::HideExceptFor(VisibleType mask, bool hide, const std::string& key, float duration) {
    Hide([mask](const auto& other) { return (other._flag & mask) == VisibleType::None; }, hide, key, duration);
}

void VisibleController::HideExceptForMe(bool hide, const std::string& key, float duration) {
    Hide([this](const auto& other) { return &other != this; }, hide, key, duration);
}

void VisibleController::Hide(const Predicate& predicate, bool hide, const std::string& key, float duration) {
    // The loop runs over a copy, since a Changed handler may wake controllers and so alter the
    // registry.
    for (const auto& controller : std::vector(Registry())) {
        if (controller && predicate(*controller)) controller->SetVisible(!hide, key, duration);
    }
}

} // namespace Tarvish
