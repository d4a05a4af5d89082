/*
 * Leaves a square hole in the screen's dimming and marks it with a ring, a hand or a stick
 * demonstration. The hole's place is held by the first circle sprite's position: placing writes
 * it, and the late update rounds it, copies it to the other circles and fits four bands round it.
 * Placing sets the position before the type, because the hand is put where the hole already is.
 * The phone's pressing hand belongs to ProloguePlayGuideHelperGroup, which is given a target here
 * and told to drop it.
 */
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"

#include "app/platform/Platform.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideMaskGroup, _area, _circleSize, _circleSprites, _bgSpritesLT, _bgSpritesRT, _bgSpritesRB,
                 _bgSpritesLB, _touchHand, _virtualStickDemo);

namespace {

/// Where the virtual stick's demonstration stands, from the top-left corner.
constexpr Vector3 VirtualStickPoint{-100, -100, 0};

/// Halves go to the even neighbour, so that the hole keeps to whole units.
float RoundToEven(float value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    return std::nearbyint(value);
}

} // namespace

void PrologueGuideMaskGroup::Show() {
    if (auto* mask = UIManager::FindScript<PrologueGuideMaskGroup>()) mask->GetNode()->SetActive(true);
}

void PrologueGuideMaskGroup::Hide() {
    if (auto* mask = UIManager::FindScript<PrologueGuideMaskGroup>()) mask->GetNode()->SetActive(false);
}

static ProloguePlayGuideHelperGroup* Helper() {
    return UIManager::FindScript<ProloguePlayGuideHelperGroup>();
}

void PrologueGuideMaskGroup::OnAwake() {
    GetNode()->SetActive(false);
    // On a phone the guide's own hand presses at the hole, so the mask's picture would be a second hand.
    if (Node* picture = _touchHand->Find("Picture")) picture->SetActive(Platform::Instance().UsePCUI());
}

void PrologueGuideMaskGroup::OnDisable() {
    // The pressing hand is on another screen and does not go away with this node, so its target is
    // withdrawn here.
    if (auto* helper = Helper()) helper->DisableClickTarget();
}

void PrologueGuideMaskGroup::OnStart() {
    // Half the ring's width is half the hole's side: a sprite 160 wide gives 80. Without circles
    // the field's default stays.
    if (!_circleSprites.empty()) _circleSize = static_cast<float>(_circleSprites.front()->Width()) / 2;
}

void PrologueGuideMaskGroup::Place(Node* element, Vector2 offset, const std::string& type) {
    Vector3 point = VirtualStickPoint;
    if (element) {
        element->SetActive(true);
        point = GetNode()->ToLocal(element->Position());
    }
    PlaceAt(point, offset, type);
}

void PrologueGuideMaskGroup::PlaceOnScreen(Vector3 screenPoint, Vector2 offset, const std::string& type) {
    PlaceAt(MainCamera::ScreenPosToTesselPos({screenPoint.x, screenPoint.y}, GetNode()), offset, type);
}

void PrologueGuideMaskGroup::PlaceAt(Vector3 point, Vector2 offset, const std::string& type) {
    // The mask's own space: its middle is the screen's, and y runs up.
    SetTouchPos({point.x + offset.x, point.y + offset.y, 0});
    // An earlier HelperOnly(true) may have left the circles hidden, and Dim would bring back only
    // the bands.
    HelperOnly(false);
    GetNode()->SetActive(true);
    SetType(type);
}

void PrologueGuideMaskGroup::AwaitClick(Node& element) {
    _awaitedClick = &element;
    PointerEvents::Get(&element)->Clicked.Add(this, [this](Node* clicked) {
        // The handler stays on the element after its click, so this check is what makes the wait
        // end after one. A later AwaitClick on another element also replaces the earlier wait. The
        // field is cleared before the message moves on, so that a wait set during that call is
        // kept.
        if (_awaitedClick.Get() != clicked) return;
        _awaitedClick = nullptr;
        if (auto* screen = UIManager::FindScript<PrologueGuideGroupBase>()) screen->ShowNextGuideMsg(true);
    });
}

void PrologueGuideMaskGroup::SetType(const std::string& type) {
    // A type that matches none of these names hides both pictures and leaves the ring and the
    // dimming.
    EnableTouchHand(type == "Click" || type == "Select");
    EnableVirtualStick(type == "VirtualStick");
}

void PrologueGuideMaskGroup::EnableTouchHand(bool show) {
    _touchHand->SetActive(show);
    auto* helper = Helper();
    if (!show) {
        if (helper) helper->DisableClickTarget();
        return;
    }
    _touchHand->SetLocalPosition(TargetPos());
    // The zero vector means no place in the world, so the locator follows the hand's node alone
    // and hides with it.
    if (helper) helper->EnableClickTarget(PrologueClickTargetLocator(_touchHand.Get(), Vector3(0.0f)));
}

void PrologueGuideMaskGroup::EnableVirtualStick(bool show) {
    _virtualStickDemo->SetActive(show);
}

void PrologueGuideMaskGroup::HelperOnly(bool on) {
    for (const auto& sprite : _circleSprites) sprite->GetNode()->SetActive(!on);
    for (UISprite* sprite : {&*_bgSpritesLT, &*_bgSpritesRT, &*_bgSpritesRB, &*_bgSpritesLB})
        sprite->GetNode()->SetActive(!on);
}

void PrologueGuideMaskGroup::Dim(bool on) {
    for (UISprite* sprite : {&*_bgSpritesLT, &*_bgSpritesRT, &*_bgSpritesRB, &*_bgSpritesLB})
        sprite->GetNode()->SetActive(on);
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

std::array<PrologueGuideMaskGroup::Band, 4> PrologueGuideMaskGroup::Bands(Vector2 hole, float half, Vector2 screen) {
    // In the mask's own space the screen's centre is the origin and y runs up.
    const float left = -screen.x / 2, right = screen.x / 2, top = screen.y / 2, bottom = -screen.y / 2;
    // The top and bottom bands span the full width; the side bands fill only the hole's height,
    // clamped to the screen. On a 1280 by 720 screen, a hole at the origin with half 80 gives two
    // bands of 1280 by 280 and two of 560 by 160.
    const float holeTop = std::min(hole.y + half, top), holeBottom = std::max(hole.y - half, bottom);
    return {{{{left, top}, {screen.x, top - holeTop}},
             {{left, holeBottom}, {screen.x, holeBottom - bottom}},
             {{left, holeTop}, {hole.x - half - left, holeTop - holeBottom}},
             {{hole.x + half, holeTop}, {right - hole.x - half, holeTop - holeBottom}}}};
}

void PrologueGuideMaskGroup::LayOut() {
    if (_circleSprites.empty()) return;
    Vector3 p = TargetPos();
    p.x = RoundToEven(p.x);
    p.y = RoundToEven(p.y);
    for (const auto& sprite : _circleSprites) sprite->GetNode()->SetLocalPosition(p);
    const Vector2 screen{static_cast<float>(_area->Width()), static_cast<float>(_area->Height())};
    const auto bands = Bands({p.x, p.y}, _circleSize, screen);
    // This order must match that of Bands: top, bottom, left, right.
    UISprite* sprites[] = {&*_bgSpritesLT, &*_bgSpritesRB, &*_bgSpritesLB, &*_bgSpritesRT};
    for (std::size_t index = 0; index < bands.size(); ++index) {
        UISprite& sprite = *sprites[index];
        sprite.GetNode()->SetLocalPosition({bands[index].TopLeft.x, bands[index].TopLeft.y, 0});
        // Rounding up lets bands overlap by under a unit instead of leaving a gap. A hole over the
        // side edge gives a negative width, which becomes 0: at x -600 with half 80 the left band
        // would be -40 wide.
        sprite.SetDimensions(std::max(0, static_cast<int>(std::ceil(bands[index].Size.x))),
                             std::max(0, static_cast<int>(std::ceil(bands[index].Size.y))));
    }
}

} // namespace Tarvish
