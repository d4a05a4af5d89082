#include "ui/screens/playguide/PointTargetWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/SeasonUtil.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PointTargetWidget, _panel, _portraitWidget, _portrait, _seasonSprite, _border, _bgSprite, _distanceBg,
                 _distanceLabel, _direction, _directionSprite, _underArrow, _underArrowSprite, _shadowSprite,
                 _portraitTween, _shadowTween, _tweenerPlayer, _gauge, _warning, _moveGuideDistance);

namespace {

constexpr float UnitsPerMetre = 100;
/// Farther targets are projected from this far along their direction, so that the camera never sees them behind it.
constexpr float ProjectedReach = 3200;
constexpr float EdgeInset = 50;
/// Half the round marker of the template: what stays clear of the panels the border goes round.
constexpr float MarkerRadius = 36;
/// The step by which a marker that would stand on a panel moves in towards the screen's middle.
constexpr float ClearingStep = 2;
/// How far along the edge, in degrees of direction, a marker looks for room beside the others, and by what steps.
constexpr float AsideReach = 60;
constexpr float AsideStep = 1;
/// A selected marker draws over the others.
constexpr int SelectedDepth = 40;
constexpr int UnselectedDepth = 10;
constexpr float SelectedScale = 1.2f;
constexpr Color GaugeWarning = Color::FromRgb(0xBA2E2E);
constexpr Color GaugeNormal = Color::FromRgb(0x638E49);

} // namespace

// Pulled in along the border's normal by the inset; none while there is no border, as before the screen has a size.
std::optional<Vector2> PointTargetWidget::EdgePoint(float degrees) {
    ScreenAreaManager& area = *ScreenAreaManager::Instance();
    const Vector2 border = area.GetBorder(degrees);
    const Vector2 tangent = area.GetBorder(degrees + 1) - area.GetBorder(degrees - 1);
    if (glm::dot(border, border) <= 0 || glm::dot(tangent, tangent) <= 0) return std::nullopt;
    Vector2 inwards = glm::normalize(Vector2(-tangent.y, tangent.x));
    if (glm::dot(inwards, border) > 0) inwards = -inwards;
    return ClearOfPanels(border + inwards * EdgeInset, area.Shaping());
}

// The border is rounded from the middle of one edge to the middle of the next, so where a panel's corner juts into the
// free area the curve, and a marker on it, runs across that corner: there the marker moves in towards the middle.
Vector2 PointTargetWidget::ClearOfPanels(Vector2 point, const std::vector<Box2>& panels) {
    const float length = glm::length(point);
    if (length <= 0) return point;
    const auto clear = [&](Vector2 at) {
        return std::ranges::none_of(panels, [&](const Box2& panel) {
            // One over the middle is no panel at the side: moving in cannot go round it.
            return !panel.Contains({0, 0}) && glm::distance(glm::clamp(at, panel.Min, panel.Max), at) < MarkerRadius;
        });
    };
    for (float in = 0; in < length / 2; in += ClearingStep) {
        const Vector2 at = point * ((length - in) / length);
        if (clear(at)) return at;
    }
    return point;
}

void PointTargetWidget::SetTarget(std::string key, Arguments arguments) {
    const bool keyChanged = key != _key;
    _key = std::move(key);
    _portrait->SetSprite(arguments.Icon, "todo_icon_npc_Unknown");
    _portrait->SetColor(arguments.IconColor.value_or(Colors::White));
    if (_defaultIconSize == 0) _defaultIconSize = std::min(_portraitWidget->Width(), _portraitWidget->Height());
    const int size = arguments.IconSize.value_or(_defaultIconSize);
    _portrait->SetDimensions(size, size);
    _defaultBorderColor = arguments.BorderColor.value_or(Colors::White);
    ApplyBorderColor(_selected ? PresetColor::UIYellow : _defaultBorderColor);
    if (_seasonSprite) SeasonUtil::SetSmallIcon(_seasonSprite.Get(), arguments.Season);
    if (_gauge) _gauge->GetNode()->SetActive(false);
    if (_warning) _warning->SetActive(false);
    if (_bgSprite) _bgSprite->GetNode()->SetActive(arguments.ShowBg);
    _arguments = std::move(arguments);
    GetNode()->SetActive(true);
    if (keyChanged && !UIManager::IsLoadingCurtain()) PlayMakeEffect();
}

void PointTargetWidget::ApplyBorderColor(Color color) {
    _border->SetColor(color);
    for (UISprite* sprite : {_directionSprite.Get(), _underArrowSprite.Get(), _shadowSprite.Get()})
        if (sprite) sprite->SetColor(color);
}

void PointTargetWidget::PlayMakeEffect() {
    if (!_tweenerPlayer) return;
    _tweenerPlayer->ResetToFirst();
    _tweenerPlayer->Play();
}

void PointTargetWidget::PlayAllTweens() {
    if (_playingTweens) return;
    for (Tween* tween : {static_cast<Tween*>(_portraitTween.Get()), static_cast<Tween*>(_shadowTween.Get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    _playingTweens = true;
}

void PointTargetWidget::StopAllTweens() {
    if (!_playingTweens) return;
    if (_portraitTween) {
        _portraitTween->GetNode()->SetLocalPosition(_portraitTween->From);
        _portraitTween->SetEnabled(false);
    }
    if (_shadowTween) _shadowTween->SetEnabled(false);
    _playingTweens = false;
}

void PointTargetWidget::UpdateGauge(float value, bool warning) {
    if (!_gauge) return;
    _gauge->GetNode()->SetActive(true);
    _gauge->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
    _gauge->SetColor(warning ? GaugeWarning : GaugeNormal);
    if (_warning) _warning->SetActive(warning);
    if (warning)
        if (auto* pulse = _gauge->GetNode()->Get<Tween>()) pulse->PlayForward();
}

void PointTargetWidget::SetDepth(int depth) {
    _depth = depth;
    UpdateDepth();
}

void PointTargetWidget::UpdateDepth() {
    _panel->SetDepth(_depth + (_selected ? SelectedDepth : UnselectedDepth));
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
    const std::optional<Vector2> found = EdgePoint(angle);
    if (!found || std::isnan(found->x) || std::isnan(found->y)) return false;
    const Vector2 edge = *found;

    if (glm::dot(v, v) < glm::dot(edge, edge)) {
        _edgeAngle.reset();
        _shown = !_arguments->HideInScreen;
        if (_arguments->HideInScreen) {
            _panel->SetAlpha(0);
        } else {
            UpdateSprite(true, angle);
            GetNode()->SetLocalPosition({v, 0});
        }
    } else {
        _edgeAngle = angle;
        _shown = true;
        if (_arguments->HideInScreen) _panel->SetAlpha(1);
        GetNode()->SetLocalPosition({edge, 0});
        UpdateSprite(false, angle);
    }
    return true;
}

Box2 PointTargetWidget::Footprint() const {
    const Vector2 at(GetNode()->LocalPosition());
    Box2 box = Box2::Around(at, Vector2(2 * MarkerRadius));
    const UIWidget* distance = _distanceBg->IsActive() ? _distanceBg->Get<UIWidget>() : nullptr;
    if (distance)
        box = box.Joined(
            Box2::Around(at + Vector2(_distanceBg->LocalPosition()),
                         Vector2(static_cast<float>(distance->Width()), static_cast<float>(distance->Height()))));
    return box;
}

void PointTargetWidget::KeepClearOf(const std::vector<Box2>& taken) {
    if (!_edgeAngle) return;
    const auto over = [&] {
        const Box2 mine = Footprint();
        return std::ranges::find_if(taken, [&](const Box2& box) { return box.Overlaps(mine); });
    };
    const auto first = over();
    if (first == taken.end()) return;
    // Away from the one it stands on first, so that neighbours keep the order of their directions.
    const Vector2 other = first->Center();
    const float towards = std::remainder(glm::degrees(std::atan2(other.y, other.x)) - *_edgeAngle, 360.0f);
    const float away = towards > 0 ? -1.0f : 1.0f;
    for (const float side : {away, -away})
        for (float aside = AsideStep; aside <= AsideReach; aside += AsideStep) {
            const std::optional<Vector2> at = EdgePoint(*_edgeAngle + side * aside);
            if (!at) continue;
            GetNode()->SetLocalPosition({*at, 0});
            if (over() == taken.end()) return;
        }
    // No room along the edge: it stands where its direction puts it.
    if (const std::optional<Vector2> at = EdgePoint(*_edgeAngle)) GetNode()->SetLocalPosition({*at, 0});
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
    if (_shadowSprite) _shadowSprite->GetNode()->SetActive(withinScreen);
    if (withinScreen) {
        PlaceGauge(false);
        PlayAllTweens();
        return;
    }
    _direction->SetLocalRotation(glm::angleAxis(glm::radians(angle - 90), Vector3(0, 0, 1)));
    const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    Vector3 at = _distanceBg->LocalPosition();
    at.y = turned > 210 && turned < 330 ? _moveGuideDistance : -_moveGuideDistance;
    _distanceBg->SetLocalPosition(at);
    PlaceGauge(at.y < 0);
    StopAllTweens();
}

// The bar hangs under the round, where at the edge the metres may stand: it goes over the round then, clear of them.
void PointTargetWidget::PlaceGauge(bool metresBelow) {
    if (!_gauge) return;
    Node& gauge = *_gauge->GetNode();
    if (!_gaugeRestY) _gaugeRestY = gauge.LocalPosition().y;
    Vector3 at = gauge.LocalPosition();
    at.y = metresBelow ? -*_gaugeRestY : *_gaugeRestY;
    gauge.SetLocalPosition(at);
}

void PointTargetWidget::Select(bool selected) {
    _selected = selected;
    ApplyBorderColor(selected ? PresetColor::UIYellow : _defaultBorderColor);
    const float scale = selected ? SelectedScale : 1.0f;
    _portraitWidget->GetNode()->SetLocalScale(Vector3(scale, scale, 1));
    if (_shadowTween) _shadowTween->To = Vector3(scale, scale, 1);
    UpdateDepth();
}

} // namespace Tarvish
