/*
 * Lays the entries of the shown page out on a ring around the target, with the target's name below
 * and lines between the slots. The base class calls Reposition after it has filled Menus, and the
 * arrows call it after a turn of the page. Reposition has the base number the entries, turns each
 * number into an angle and a spot, and stores the angle in MenuRadian, which the lines and the
 * base's fan of sub-entries read afterwards. The outline sprites are made once and then only
 * moved.
 */
#include "ui/screens/interaction/InteractionMenuListWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuListWidget, _linkLineBase);

namespace {

// Entries that fly in leave one after another: the third waits 2 * 0.05 + 0.1 = 0.2.
constexpr float EntryStagger = 0.05f;
constexpr float FirstEntryDelay = 0.1f;
/// The arrows stand beside the ring, a little below its centre.
constexpr float ArrowReach = 1.7f;
constexpr float ArrowDrop = 50;
// Used twice: it draws the outline's corners in from Radius, and it keeps the inner end of a lone
// entry's spoke off the centre.
constexpr float LineInset = 30;
constexpr int LineEraseWidth = 37;
constexpr Color LineColor{0, 0, 0, 0.45f};
constexpr Color SpokeColor{1, 1, 1, 0.45f};
/// The target's name stands just under the object's point, or under the lowest entry when one reaches lower. Where
/// the point is raised off the floor, as that of a meal on a counter is, the name stands under the floor below it,
/// clear of the dishes, but never lower than under a whole ring.
constexpr float NameUnderObject = 28;
constexpr float NameGap = 8;
constexpr float LowestNameTop = -206;
constexpr float RaisedAboveFloor = 40;

} // namespace

void InteractionMenuListWidget::OnAwake() {
    _linkLines.emplace_back(_linkLineBase.Get());
    // The template is itself the first line, so only the others are cloned. They share its parent,
    // whose switch and fade therefore act on the whole outline.
    for (int line = 1; line < VisibleCountPerPage(); ++line) {
        Node* clone = TesselTools::AddChild(_linkLineBase->GetNode()->Parent(), _linkLineBase->GetNode());
        _linkLines.emplace_back(clone->Get<UISprite>());
    }
    NextArrow->Clicked.Add(this, [this] { OnClickArrow(1); });
    PrevArrow->Clicked.Add(this, [this] { OnClickArrow(-1); });
}

void InteractionMenuListWidget::OnClickArrow(int step) {
    // Only the lower end is held here. At the upper end NextArrow is hidden on the last page, and
    // NumberForPage goes back to the first page when the current one holds nothing.
    VisiblePage = std::max(VisiblePage + step, 0);
    for (const auto& menu : Menus) menu->NeedInitAnimation = true;
    ClearSubMenus();
    // Instant here means only that the outline does not fade; the entries still fly in, because
    // their flag was raised above.
    Reposition(true);
}

void InteractionMenuListWidget::Reposition(bool instant) {
    // Must come first: it leaves no entry with an index of -1, which would give a negative slot
    // below.
    NumberForPage();
    VisibleStartIndex = 0;
    const int count = VisibleCountPerPage();
    int flying = 0;
    float nameTop = -NameUnderObject;
    for (const auto& menu : Menus) {
        const bool shown = IsOnPage(*menu);
        menu->GetNode()->SetActive(shown);
        if (!shown) continue;
        // With six places to a page, index 7 is slot 1 of the second page.
        const int slot = menu->Index % count;
        const float degrees = Maths::PositiveAngDeg(VisibleStartDegree +
                                                    360.0f / count * VisibleOrder[(VisibleStartIndex + slot) % count]);
        menu->MenuRadian = glm::radians(degrees);
        const bool flies = menu->NeedInitAnimation;
        const Vector3 spot = SlotPosition(*menu, degrees);
        // The count runs over flying entries only, so entries already in place leave no pause in
        // the stagger.
        PlaceAt(*menu, spot, false, flies ? flying * EntryStagger + FirstEntryDelay : 0);
        flying += flies;
        const float halfHeight = static_cast<float>(menu->Widget()->Height()) * ScaleOf(*menu) / 2;
        // Y grows upwards, so the smallest value is the lowest. An entry at -130, 100 high at
        // scale 0.8, gives -130 - 40 - 8 = -178.
        nameTop = std::min(nameTop, spot.y - halfHeight - NameGap);
    }
    // A foot at -250 would give -258 and is held at -206; entries that reach lower still push the
    // name further down.
    if (const auto foot = TargetFoot()) nameTop = std::min(nameTop, std::max(*foot - NameGap, LowestNameTop));
    PlaceTargetName(nameTop);
    RepositionInteractionMenuLines(instant);
    PrevArrow->GetNode()->SetActive(VisiblePage >= 1);
    PrevArrow->GetNode()->SetLocalPosition({-ArrowReach * Radius, -ArrowDrop, 0});
    // With six places and seven entries the first page shows the arrow (6 < 7) and the second does
    // not (12 < 7 fails).
    NextArrow->GetNode()->SetActive(count * (VisiblePage + 1) < static_cast<int>(Menus.size()));
    NextArrow->GetNode()->SetLocalPosition({ArrowReach * Radius, -ArrowDrop, 0});
}

std::optional<float> InteractionMenuListWidget::TargetFoot() const {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!MenuTarget || !player) return std::nullopt;
    // The floor the player stands on, under the object's point.
    const Vector3 point = MenuTarget->Position();
    const float floor = player->GetNode()->Position().y;
    if (point.y - floor < RaisedAboveFloor) return std::nullopt;
    const Vector3 below{point.x, floor, point.z};
    // Both positions are in the space of the ring's parent, so their difference counts from the
    // ring's centre. OnLateUpdate moves the ring before it lays out the entries, so the two belong
    // to the same frame.
    return MainCamera::WorldToTesselPos(below, GetNode()->Parent()).y - GetNode()->LocalPosition().y;
}

void InteractionMenuListWidget::PlaceTargetName(float top) {
    // Below an empty lower half of the ring it would stand on the ground far under the object.
    UILabel& name = *_targetNameLabel;
    const int width = name.Width();
    const int height = name.Height();
    const int topOffset = static_cast<int>(std::round(top));
    // An odd width is split without loss: 101 becomes 50 to the left and 51 to the right.
    name.SetAnchor(GetNode(), 0.5f, -width / 2, 0.5f, topOffset - height, 0.5f, width - width / 2, 0.5f, topOffset);
    name.UpdateAnchors();
}

int InteractionMenuListWidget::VisibleIndexToMenuIndex(int place) const {
    // Menus is not sorted by place, so the index has to be searched for. On the second page of
    // six, place 2 is the entry with index 8.
    for (size_t position = 0; position < Menus.size(); ++position) {
        if (Menus[position]->Index - VisiblePage * VisibleCountPerPage() == place) return static_cast<int>(position);
    }
    return -1;
}

void InteractionMenuListWidget::RepositionInteractionMenuLines(bool instant) {
    const float radius = Radius - LineInset;
    Node* container = _linkLineBase->GetNode()->Parent();
    const size_t entries = Menus.size();
    // The choice goes by the entries of all pages: a last page with a single entry still gets the
    // full outline, not a spoke.
    if (entries > 1)
        RepositionMenuMultipleLines(radius, LineEraseWidth);
    else if (entries == 1)
        RepositionMenuOneLine(radius, LineEraseWidth);
    else
        container->SetActive(false);
    // A new target's outline fades in once its last entry has set off.
    auto* fade = container->Get<TweenAlpha>();
    // A fade that is already running is left alone, as starting it again would blank the outline.
    if (instant || !fade || fade->IsEnabled() || !container->IsActive()) return;
    if (auto* widget = container->Get<UIWidget>()) widget->SetAlpha(0);
    // Four entries give 4 * 0.05 + 0.1 = 0.3, just after the last one leaves at 0.25.
    fade->Delay = static_cast<float>(entries) * EntryStagger + FirstEntryDelay;
    fade->ResetToBeginning();
    fade->PlayForward();
}

void InteractionMenuListWidget::RepositionMenuMultipleLines(float radius, int eraseWidth) {
    const int count = VisibleCountPerPage();
    _linkLineBase->GetNode()->Parent()->SetActive(true);
    const auto scaleAt = [&](int place) {
        const int position = VisibleIndexToMenuIndex(place);
        // An empty place has no scale; the line then runs right up to its corner.
        if (position < 0) return -1.0f;
        return ScaleOf(*Menus[position]);
    };
    for (int line = 0; line < count && line < static_cast<int>(_linkLines.size()); ++line) {
        const int slot = VisibleOrder[(line + VisibleStartIndex) % count];
        const float from = glm::radians(VisibleStartDegree + 360.0f / count * slot);
        const float to = from + glm::radians(360.0f / count);
        Vector3 a{radius * std::cos(from), radius * std::sin(from), 0};
        Vector3 b{radius * std::cos(to), radius * std::sin(to), 0};
        const Vector3 along = Normalized(b - a);
        // Looks up the place that holds the neighbouring corner, as places follow VisibleOrder and
        // not the circle. If the order began 0, 2, 1, the line from corner 0 would end at place 2.
        const auto next = std::ranges::find(VisibleOrder, (slot + 1) % count);
        const int nextPlace = next == VisibleOrder.end() ? -1 : static_cast<int>(next - VisibleOrder.begin());
        // A full-size entry cuts 37 off the line, one at scale 0.5 cuts 37 * 0.9 = 33.3.
        if (const float scale = scaleAt(line); scale > 0) a += along * (eraseWidth * (1 - 0.2f * (1 - scale)));
        if (const float scale = nextPlace >= 0 ? scaleAt(nextPlace) : -1.0f; scale > 0)
            b -= along * (eraseWidth * (1 - 0.2f * (1 - scale)));
        UISprite& sprite = *_linkLines[line];
        sprite.GetNode()->SetActive(true);
        sprite.GetNode()->SetLocalPosition((a + b) / 2.0f);
        sprite.GetNode()->SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))}));
        sprite.SetDimensions(static_cast<int>(glm::length(b - a)), 4);
        sprite.SetColor(LineColor);
    }
}

void InteractionMenuListWidget::RepositionMenuOneLine(float radius, int eraseWidth) {
    _linkLineBase->GetNode()->Parent()->SetActive(true);
    for (size_t line = 1; line < _linkLines.size(); ++line) _linkLines[line]->GetNode()->SetActive(false);
    const InteractionMenuWidgetBase& only = *Menus.front();
    const float scale = ScaleOf(only);
    // The radius passed in is already LineInset short of Radius. With a Radius of 150 and scale 1
    // the width is 120 - 37 - 30 = 53, so the spoke runs from 30 to 83 and its middle lies at
    // 56.5.
    const int width = static_cast<int>(radius - eraseWidth * scale - LineInset);
    UISprite& spoke = *_linkLines.front();
    spoke.GetNode()->SetActive(true);
    spoke.GetNode()->SetLocalRotation(FromEuler({0, 0, glm::degrees(only.MenuRadian)}));
    spoke.GetNode()->SetLocalPosition(Vector3(std::cos(only.MenuRadian), std::sin(only.MenuRadian), 0) *
                                      (width / 2.0f + LineInset));
    spoke.SetDimensions(width, 2);
    spoke.SetColor(SpokeColor);
}

} // namespace Tarvish
