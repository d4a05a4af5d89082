#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"

#include "engine/window/Screen.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideMaskGroup, _area, _circleSize, _circleSprites, _bgSpritesLT, _bgSpritesRT, _bgSpritesRB,
                 _bgSpritesLB, _touchHand, _virtualStickDemo);

namespace {

/// Where the virtual stick's demonstration stands, from the top-left corner.
constexpr Vector3 VirtualStickPoint{-100, -100, 0};

/// Halves go to the even neighbour, so that the hole keeps to whole units.
float RoundToEven(float value) {
    return std::nearbyint(value);
}

} // namespace

void PrologueGuideMaskGroup::Show() {
    if (auto* mask = UIManager::FindScript<PrologueGuideMaskGroup>()) mask->GetNode()->SetActive(true);
}

void PrologueGuideMaskGroup::Hide() {
    if (auto* mask = UIManager::FindScript<PrologueGuideMaskGroup>()) mask->GetNode()->SetActive(false);
}

void PrologueGuideMaskGroup::OnAwake() {
    GetNode()->SetActive(false);
}

void PrologueGuideMaskGroup::OnStart() {
    if (!_circleSprites.empty()) _circleSize = static_cast<float>(_circleSprites.front()->Width()) / 2;
}

void PrologueGuideMaskGroup::Place(Node* element, Vector2 offset, const std::string& type) {
    Vector3 point = VirtualStickPoint;
    if (element) {
        element->SetActive(true);
        // The mask counts from the screen's top-left corner, which is its own origin.
        point = GetNode()->ToLocal(element->Position());
        point.z = 0;
    }
    point.x += offset.x;
    point.y += offset.y;
    HelperOnly(false);
    SetTouchPos(point);
    GetNode()->SetActive(true);
    SetType(type);
}

void PrologueGuideMaskGroup::PlaceOnScreen(Vector3 screenPoint, Vector2 offset, const std::string& type) {
    // The mask counts from the top-left corner, upwards, in the interface's units.
    const float scale = MainCamera::TesselScale();
    Vector3 point{screenPoint.x * scale, -(static_cast<float>(Screen::Height()) - screenPoint.y) * scale, 0};
    point.x += offset.x;
    point.y += offset.y;
    HelperOnly(false);
    SetTouchPos(point);
    GetNode()->SetActive(true);
    SetType(type);
}

void PrologueGuideMaskGroup::AwaitClick(Node& element) {
    _awaitedClick = &element;
    PointerEvents::Get(&element)->Clicked.Add(this, [this](Node* clicked) {
        if (_awaitedClick.Get() != clicked) return;
        _awaitedClick = nullptr;
        if (auto* screen = UIManager::FindScript<PrologueGuideGroupBase>()) screen->ShowNextGuideMsg(true);
    });
}

void PrologueGuideMaskGroup::SetType(const std::string& type) {
    _touchHand->SetActive(type == "Click" || type == "Select");
    if (_touchHand->IsActiveSelf()) _touchHand->SetLocalPosition(TargetPos());
    _virtualStickDemo->SetActive(type == "VirtualStick");
}

void PrologueGuideMaskGroup::HelperOnly(bool on) {
    for (const auto& sprite : _circleSprites) sprite->GetNode()->SetActive(!on);
    for (UISprite* sprite : {&*_bgSpritesLT, &*_bgSpritesRT, &*_bgSpritesRB, &*_bgSpritesLB})
        sprite->GetNode()->SetActive(!on);
}

Vector3 PrologueGuideMaskGroup::TargetPos() const {
    return _circleSprites.empty() ? Vector3{} : _circleSprites.front()->GetNode()->LocalPosition();
}

void PrologueGuideMaskGroup::SetTouchPos(Vector3 position) {
    if (_circleSprites.empty()) return;
    _circleSprites.front()->GetNode()->SetLocalPosition({RoundToEven(position.x), RoundToEven(position.y), position.z});
}

void PrologueGuideMaskGroup::OnLateUpdate() {
    LayOut();
}

void PrologueGuideMaskGroup::LayOut() {
    if (_circleSprites.empty()) return;
    Vector3 p = TargetPos();
    p.x = RoundToEven(p.x);
    p.y = RoundToEven(p.y);
    for (const auto& sprite : _circleSprites) sprite->GetNode()->SetLocalPosition(p);

    const UIWidget* area = _area;
    const float c = _circleSize;
    const float w = static_cast<float>(area->Width());
    const float h = static_cast<float>(area->Height());
    const auto place = [](UISprite& sprite, float x, float y, float width, float height) {
        sprite.GetNode()->SetLocalPosition({x, y, 0});
        sprite.SetDimensions(std::max(0, static_cast<int>(width)), std::max(0, static_cast<int>(height)));
    };
    place(*_bgSpritesLT, 0, 0, p.x + c, -p.y - c + 0.5f);
    place(*_bgSpritesRT, p.x + c, 0, w - p.x - c, c - p.y + 0.5f);
    place(*_bgSpritesRB, p.x - c, p.y - c, w - p.x + c, p.y + h - c);
    place(*_bgSpritesLB, 0, p.y + c, p.x - c, p.y + h + c);
}

} // namespace Tarvish
