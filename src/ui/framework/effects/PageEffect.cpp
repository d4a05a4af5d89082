/*
 * Folds a page corner by laying two clip panels along one fold line: one shows the back of the
 * turning page, the other the page beneath it. Begin takes two pages of the next spread out of
 * their parents and hangs them in the panels. Each update then passes the pointer to Drag, which
 * asks FindCornerPos for the lifted corner and derives the fold from it. End puts the pages back
 * and must run before they are used elsewhere. The turning page itself is only measured, never
 * moved.
 */
#include "ui/framework/effects/PageEffect.h"

#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {
namespace {

constexpr float Flat = 1e-5f;

Quaternion Turn(float radians) {
    return AngleAxis(glm::degrees(radians), Axis::Forward);
}

Vector2 Perpendicular(Vector2 vector) {
    return {-vector.y, vector.x};
}

float AngleOf(Vector2 vector) {
    return std::atan2(vector.y, vector.x);
}

} // namespace

DEFINE_COMPONENT(PageEffect);

void PageEffect::MovedPage::Take(UIWidget& page) {
    Node& node = *page.GetNode();
    const Vector2 size = page.LocalSize();
    Page = &page;
    OriginParent = node.Parent();
    OriginIndex = node.SiblingIndex();
    // Read before the anchors are cleared and the parent changes, since GiveBack restores exactly
    // this.
    OriginPlacement = page.GetPlacement();

    // Its anchors would pull it out of the fold.
    page.SetAnchor(nullptr);
    node.SetParent(Holder);
    node.SetLocalRotation({});
    // The height is the page's diagonal, so that a tilted panel still covers it: 300 by 400 gives
    // 500. Drag keeps this height and replaces the rest of the region.
    Panel->SetBaseClipRegion({0, 0, size.x, glm::length(size)});
}

void PageEffect::MovedPage::GiveBack() {
    // Emptying Page first makes a second End harmless.
    const Ref<UIWidget> page = std::exchange(Page, nullptr);
    if (!page || !OriginParent) return;
    Node& node = *page->GetNode();
    node.SetParent(OriginParent);
    node.SetSiblingIndex(OriginIndex);
    node.SetLocalRotation({});
    page->SetPlacement(OriginPlacement);
}

void PageEffect::OnAwake() {
    // If Begin has already set a page when this runs, disabling would halt the turn it started.
    if (!_turningPage) SetEnabled(false);
}

void PageEffect::CreatePanels() {
    const UIPanel* above = GetNode()->GetInParents<UIPanel>();
    for (MovedPage& moved : _moved) {
        moved.Panel = TesselTools::AddChild<UIPanel>(GetNode());
        moved.Panel->SetClipping(Clipping::SoftClip);
        // No softness, so that the fold is a sharp line.
        moved.Panel->SetClipSoftness({0, 0});
        moved.Panel->SetDepth(above ? above->GetDepth() + 1 : 1);
        moved.Holder = TesselTools::AddChild(moved.Panel->GetNode());
    }
}

void PageEffect::Begin(Node& parent, Spread current, Spread next, float ratio, bool leftToRight) {
    parent.GetOrAdd<PageEffect>()->Begin(current, next, ratio, leftToRight);
}

void PageEffect::Begin(Spread current, Spread next, float ratio, bool leftToRight) {
    // Pages still hanging from a turn in progress go home first: taken again as they are, their home would be the fold.
    End();
    if (!_moved[0].Panel) CreatePanels();
    _turningPage = leftToRight ? current.Left : current.Right;
    _ratio = ratio;
    _leftToRight = leftToRight;
    // Entry 0 is the back of the turning page, hence from the opposite side: a right page has the
    // next left page on its back. Both pages of the next spread must exist.
    _moved[0].Take(leftToRight ? *next.Right : *next.Left);
    _moved[1].Take(leftToRight ? *next.Left : *next.Right);
    // Lays out the fold at once, so that the pages do not wait for the next update; the fields
    // above must be set by then.
    OnUpdate();
    SetEnabled(true);
}

void PageEffect::End(Node& parent) {
    if (auto* effect = parent.Get<PageEffect>()) effect->End();
}

void PageEffect::End() {
    // Last taken first, so that each finds its old place among its siblings.
    _moved[1].GiveBack();
    _moved[0].GiveBack();
    _turningPage = nullptr;
    SetEnabled(false);
}

void PageEffect::OnUpdate() {
    Drag(GetNode()->ToLocal(EventCamera::LastWorldPosition()));
}

PageEffect::Corner PageEffect::FindCornerPos(Vector2 pointer) const {
    // The box is moved by the page's local position only, so the page must be a direct child of
    // this node, neither turned nor scaled.
    const Box2 page = _turningPage->LocalBox().Moved(_turningPage->GetNode()->LocalPosition());
    const float outer = _leftToRight ? 0 : 1;
    // The fold is perpendicular to the line from pointer to held point. Mirroring the upright edge
    // (90 degrees) across it gives twice the fold's angle minus 90: a fold at 100 degrees leans
    // the edge to 110.
    const float angle = 2 * AngleOf(Perpendicular(page.At({outer, _ratio}) - pointer)) - Pi / 2;
    const Vector2 edge = Vector2(std::cos(angle), std::sin(angle)) * _moved[0].Page->GetHeight();
    // The pointer holds the edge at _ratio of its height, so the bottom corner lies that share
    // back along it.
    const Vector2 bottom = pointer - edge * _ratio;

    const Box2 spread = Ref(GetNode()->Get<UIWidget>())->LocalBox();
    const bool outside = (_leftToRight ? bottom.x < spread.Min.x : bottom.x > spread.Max.x) || bottom.y < spread.Min.y;
    // Once the lifted bottom corner leaves the spread sideways or below, the fold is worked out
    // from the top corner instead.
    return outside ? Corner{bottom + edge, page.At({outer, 1}), true} : Corner{bottom, page.At({outer, 0}), false};
}

void PageEffect::Drag(Vector2 pointer) {
    if (!_turningPage || !_moved[0].Page || !_moved[1].Page) return;
    const Corner corner = FindCornerPos(pointer);
    Vector2 lift = corner.Resting - corner.Lifted;
    const float foldAngle = AngleOf(Perpendicular(lift));
    const float sine = std::sin(foldAngle);
    // The fold may not cross the spine.
    const float depth = std::min(glm::length(lift) / 2, _moved[0].Page->GetWidth() * std::abs(sine));
    lift = Normalized(lift) * depth * 2.f;
    // From where the fold meets the page's top or bottom edge to the middle of the lift.
    const Vector2 alongFold =
        std::abs(sine) < Flat ? Vector2() : Perpendicular(lift) * std::cos(foldAngle) / (2 * sine);
    const Vector2 foldStart = corner.Resting - lift / 2.f - alongFold;
    // Zero for an upright fold, whichever page turns.
    const float panelAngle = foldAngle + (_leftToRight ? Pi : -Pi) / 2;
    const Vector2 outwards(_leftToRight ? -1 : 1, corner.IsTop ? -1 : 1);

    const auto place = [&](const MovedPage& moved, float side, float holderAngle) {
        const float height = moved.Panel->GetBaseClipRegion().w;
        moved.Panel->GetNode()->SetLocal({foldStart, 0}, Turn(panelAngle), Vector3(1));
        moved.Panel->SetBaseClipRegion({side * depth / 2, outwards.y * height / 2, depth, height});
        // The holder sits at the page's corner: the lifted one on the flap's side of the fold, the
        // resting one on the other. Offsetting the page by hungBy puts its own corner there.
        moved.Holder->SetLocal({side * depth, outwards.y * glm::length(alongFold), 0}, Turn(holderAngle), Vector3(1));
        const Vector2 hungBy = moved.Page->LocalBox().At({side > 0 ? 1 : 0, corner.IsTop ? 1 : 0});
        moved.Page->GetNode()->SetLocalPosition({-hungBy, 0});
    };
    // The flap is mirrored across the fold; the uncovered page stays upright.
    place(_moved[0], -outwards.x, 2 * foldAngle - Pi - panelAngle);
    place(_moved[1], outwards.x, -panelAngle);
}

} // namespace Tarvish
