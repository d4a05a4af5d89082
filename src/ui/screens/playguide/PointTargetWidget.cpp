#include "ui/screens/playguide/PointTargetWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PointTargetWidget, _panel, _portrait, _border, _distanceBg, _distanceLabel, _direction, _underArrow);

namespace {

constexpr float UnitsPerMetre = 100;
/// Farther targets are projected from this far along their direction, so that the camera never sees them behind it.
constexpr float ProjectedReach = 3200;
constexpr float EdgeInset = 50;
constexpr float DistanceOffset = 37;

/// Where the ray from the centre at this angle leaves the usable screen, pulled in by the inset.
Vector2 EdgePoint(float degrees) {
    const Rect safe = UIManager::SafeArea();
    const float halfWidth = UIManager::ScreenWidth() * safe.Width / 2 - EdgeInset;
    const float halfHeight = UIManager::ScreenHeight() * safe.Height / 2 - EdgeInset;
    const float radians = glm::radians(degrees);
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const float alongX = std::abs(direction.x) > 1e-6f ? halfWidth / std::abs(direction.x) : INFINITY;
    const float alongY = std::abs(direction.y) > 1e-6f ? halfHeight / std::abs(direction.y) : INFINITY;
    return direction * std::min(alongX, alongY);
}

} // namespace

void PointTargetWidget::SetTarget(std::string key, Arguments arguments) {
    _key = std::move(key);
    if (!arguments.Icon.empty()) _portrait->SetSprite(arguments.Icon, "todo_icon_npc_Unknown");
    if (arguments.IconSize) _portrait->SetDimensions(*arguments.IconSize, *arguments.IconSize);
    _arguments = std::move(arguments);
    GetNode()->SetActive(true);
}

void PointTargetWidget::Clear() {
    _key.clear();
    _arguments.reset();
    _lastDistance = 0;
}

std::optional<Vector3> PointTargetWidget::TryGetPosition() const {
    if (!_arguments) return std::nullopt;
    if (_arguments->Target) return _arguments->Target->Position();
    return _arguments->Position;
}

bool PointTargetWidget::Tick() {
    const std::optional<Vector3> target = TryGetPosition();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!target || !player || !MainCamera::HasInstance()) return false;
    const Vector3 from = player->CurrentPosition();
    Vector3 away = *target - from;
    away.y = 0;
    UpdateDistance(static_cast<int>(std::ceil(glm::length(away) / UnitsPerMetre)));

    const Vector3 projected =
        glm::length(away) > ProjectedReach ? from + glm::normalize(away) * ProjectedReach : *target;
    const Vector3 onScreen = MainCamera::WorldToTesselPos(projected, GetNode()->Parent());
    const Vector2 v{onScreen.x, onScreen.y};
    const float angle = glm::degrees(std::atan2(v.y, v.x));
    const Vector2 edge = EdgePoint(angle);
    if (std::isnan(edge.x) || std::isnan(edge.y)) return false;

    if (glm::dot(v, v) < glm::dot(edge, edge)) {
        _panel->SetAlpha(_arguments->HideInScreen ? 0 : 1);
        if (!_arguments->HideInScreen) GetNode()->SetLocalPosition({v, 0});
        UpdateSprite(true, angle);
    } else {
        _panel->SetAlpha(1);
        GetNode()->SetLocalPosition({edge, 0});
        UpdateSprite(false, angle);
    }
    return true;
}

void PointTargetWidget::UpdateDistance(int metres) {
    if (metres == _lastDistance && !_distanceLabel->GetText().empty()) return;
    _lastDistance = metres;
    _distanceLabel->SetText(L10N::T::_("{0} m", metres));
}

void PointTargetWidget::UpdateSprite(bool withinScreen, float angle) {
    _distanceBg->SetActive(!withinScreen);
    _direction->SetActive(!withinScreen);
    _underArrow->SetActive(withinScreen);
    if (withinScreen) return;
    _direction->SetLocalRotation(glm::angleAxis(glm::radians(angle - 90), Vector3(0, 0, 1)));
    const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    Vector3 at = _distanceBg->LocalPosition();
    at.y = turned > 210 && turned < 330 ? DistanceOffset : -DistanceOffset;
    _distanceBg->SetLocalPosition(at);
}

void PointTargetWidget::Select(bool selected) {
    const Color color = selected ? Palette::Amber : Colors::White;
    _border->SetColor(color);
    _portrait->GetNode()->SetLocalScale(Vector3(selected ? 1.2f : 1.0f));
}

} // namespace Tarvish
