/*
 * Places a speech bubble beside its speaker on the screen and keeps it there as the speaker moves.
 * Set fills the texts and portrait and sizes the box; Show then positions it, lays out its
 * contents and starts the timer, so Set has to come first. OnLateUpdate hides the bubble when its
 * time is up or its speaker is gone, and otherwise repeats CalcPosition. That picks a side, clamps
 * the box to the screen, moves it off panels and earlier bubbles, and turns the arrow to the
 * speaker. Positions are in the space of the bubble's parent node.
 */
#include "ui/screens/chat/ChatBubble.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/character/ChatableBase.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/portraits/PortraitBuilder.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ChatBubble, _mainWidget, _nameLabel, _commentLabel, _portraitWidget, _portraitTexture, _portaitIcon,
                 _sttIcon, _arrowWidget, _paddingTop, _paddingBottom, _paddingLeft, _paddingRight,
                 _betweenNameAndComment, _betweenPortraitAndText, _screenPadding, _arrowSize, _worldOffset, _boxSize);

namespace {

constexpr auto DictationColor = "5E553E";
constexpr auto CommentColor = "000000";
/// The dictation mark sits in the box's upper corner on the side away from the text.
constexpr Vector2 DictationInset{16, -9};

using Side = ChatBubble::TargetPivot;

bool IsVertical(Side pivot) {
    return pivot == Side::Up || pivot == Side::Down;
}

// An x of exactly 0 counts as left.
Side SideOf(float x) {
    return x > 0 ? Side::Right : Side::Left;
}

// Meant for left and right only; up or down would both give right.
Side OtherSide(Side side) {
    return side == Side::Right ? Side::Left : Side::Right;
}

/// How far the top of a figure stands over the middle of its head, in the world.
constexpr float CrownOverHead = 18;
/// A figure's width on the screen, as a share of its height there.
constexpr float FigureWidthShare = 0.45f;

/// The box around the character's figure on the screen, from the feet to the crown, in that node's space; none while
/// it has no head to go by.
std::optional<Box2> FigureIn(const CharacterBehavior& character, Node* space) {
    const Node* head = character.GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
    if (!head || !character.GetNode()->IsActive()) return std::nullopt;
    const Vector2 feet(MainCamera::WorldToTesselPos(character.GetNode()->Position(), space));
    const Vector2 crown(MainCamera::WorldToTesselPos(head->Position() + Vector3(0, CrownOverHead, 0), space));
    // The width is derived from the projected height: a figure 200 high reaches 200 * 0.45 / 2 =
    // 45 to each side. The min and max below keep the box well formed whichever point lies lower.
    const Vector2 aside(glm::distance(feet, crown) * FigureWidthShare / 2, 0);
    return Box2{glm::min(feet, crown) - aside, glm::max(feet, crown) + aside};
}

} // namespace

void ChatBubble::Set(Speaker speaker, const std::string& name, const std::string& comment, const Look& look) {
    _speaker = speaker.Character;
    _chatter = std::move(speaker.Chatter);
    const ChatableBase* chatter = Chatter();
    // The id outlives the speaker, which lets OnLateUpdate tell a bubble whose speaker has gone
    // from one that had no id to begin with.
    _id = chatter ? chatter->EntityId() : std::string();
    _posOffset = look.Offset;
    _nameLabel->GetNode()->SetActive(!name.empty());
    _nameLabel->SetText(name);
    _commentLabel->SetText("[" + std::string(look.IsDictation ? DictationColor : CommentColor) + "]" + comment + "[-]");
    if (_sttIcon) _sttIcon->GetNode()->SetActive(look.IsDictation);
    // Without a given side this is empty, and CalcPosition chooses one when it first runs.
    _mainPivot = look.Side;

    _hasPortrait = false;
    _portraitCell = nullptr;
    if (_portraitWidget) {
        // A portrait wins over an icon, and either counts only if its widget is linked. With
        // neither, the whole portrait area is hidden and takes no width.
        const bool portrait = look.Portrait.has_value() && _portraitTexture;
        const bool icon = !portrait && !look.Icon.empty() && _portaitIcon;
        _hasPortrait = portrait || icon;
        _portraitWidget->GetNode()->SetActive(_hasPortrait);
        if (_portraitTexture) _portraitTexture->GetNode()->SetActive(portrait);
        if (_portaitIcon) _portaitIcon->GetNode()->SetActive(icon);
        if (portrait) {
            ShowPortrait(*look.Portrait);
            _portraitTexture->SetColor(look.PortraitColor);
        } else if (icon) {
            _portaitIcon->SetSpriteName(look.Icon);
            _portaitIcon->SetColor(look.PortraitColor);
        }
    }
    // Resize reads the printed text size and which parts are active, so it has to follow all of
    // the changes above.
    Resize(_hasPortrait);
}

void ChatBubble::ShowPortrait(const PortraitArgument& argument) {
    // The size asked for is in real pixels: a texture 100 wide at a density of 1.5 needs 150.
    const int pixels = RoundToInt(static_cast<float>(_portraitTexture->Width()) * UIRoot::PixelDensity());
    if (Portraits) _portraitCell = Portraits->Show(argument, pixels, *_portraitTexture);
    // Set cleared the cell beforehand, so a null here means that no cell was given for this
    // portrait, and it is built directly into the texture instead.
    if (!_portraitCell) PortraitBuilder::Set(argument, *_portraitTexture);
}

// Takes the larger of text and portrait for the height, but adds them side by side for the width.
// A comment 120 wide, a shorter name, a gap of 8, a portrait of 50 and paddings of 12 each give
// 120 + 58 + 24 = 202.
void ChatBubble::Resize(bool hasPortrait) {
    const bool named = _nameLabel->GetNode()->IsActiveSelf();
    const int textHeight =
        (named ? _nameLabel->Height() + _betweenNameAndComment : 0) + static_cast<int>(_commentLabel->PrintedSize().y);
    const int portraitHeight = _portraitWidget ? _portraitWidget->Height() : 0;
    const int height = std::max(portraitHeight, textHeight) + _paddingTop + _paddingBottom;
    int nameWidth = named ? _nameLabel->Width() : 0;
    if (_sttIcon && _sttIcon->GetNode()->IsActiveSelf()) nameWidth += _sttIcon->Width() + 20;
    int contentWidth = std::max(static_cast<int>(_commentLabel->PrintedSize().x), nameWidth);
    // The gap is added only when there is text for it to separate from the portrait.
    if (hasPortrait) contentWidth += (contentWidth > 0 ? _betweenPortraitAndText : 0) + _portraitWidget->Width();
    const int width = contentWidth + _paddingLeft + _paddingRight;
    _mainWidget->SetDimensions(width, height);
    // The furthest the centre may lie from the middle of the screen. A safe width of 1280, a box
    // of 200 and a padding of 10 give 640 - 100 - 20 = 520. A box too large for the screen makes
    // this negative.
    _maxXPos = UIManager::SafeWidth() / 2 - width / 2 - 2 * _screenPadding;
    _maxYPos = UIManager::SafeHeight() / 2 - height / 2 - 2 * _screenPadding;
}

void ChatBubble::Show(float duration) {
    GetNode()->SetActive(true);
    // The position comes before the layout, because automatic alignment compares the target with
    // where the bubble stands.
    CalcPosition();
    UpdateLayout();
    for (Tween* tween : _mainWidget->GetNode()->GetAll<Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // A duration of 0 or less sets no end time, and the bubble then stays until something else
    // hides it.
    _hideAt = duration > 0 ? Time::Now() + duration : 0;
}

void ChatBubble::Hide() {
    _hideAt = 0;
    GetNode()->SetActive(false);
}

// A chatter given directly takes precedence over the character's own. The result is null when
// neither is there.
ChatableBase* ChatBubble::Chatter() const {
    if (_chatter) return _chatter.get();
    return _speaker ? &_speaker->GetChatableBase() : nullptr;
}

void ChatBubble::OnLateUpdate() {
    if (_hideAt > 0 && Time::Now() >= _hideAt) return Hide();
    if (_portraitCell && !_portraitCell->Composed) Portraits->ComposeWaiting();
    // With an empty id the bubble is not moved again and keeps the place it got in Show.
    if (_id.empty()) return;
    if (!_chatter && !_speaker) return Hide();
    CalcPosition();
}

// The offset is added in the world, before the projection. An offset given in the look replaces
// the default one instead of adding to it.
Vector3 ChatBubble::GetTargetPosition(Vector3 offset) const {
    const ChatableBase* chatter = Chatter();
    const Vector3 world =
        (chatter ? chatter->ChatterPosition() : Vector3{}) + _posOffset.value_or(_worldOffset) + offset;
    return MainCamera::WorldToTesselPos(world, GetNode()->Parent());
}

// Finds the point on the chosen side of a box around the speaker, in world units. Sideways steps
// run along x and z together: a box width of 40 gives an offset of (-20, 0, 20) for left and the
// opposite for right.
Vector3 ChatBubble::GetPivotPosition(TargetPivot pivot) const {
    switch (pivot) {
    case Side::Up: return GetTargetPosition(Vector3{0, 1, 0} * (_boxSize.y / 2));
    case Side::Down: return GetTargetPosition(Vector3{0, -1, 0} * (_boxSize.y / 2));
    case Side::Left: return GetTargetPosition(Vector3{-1, 0, 1} * (_boxSize.x / 2));
    case Side::Right: return GetTargetPosition(Vector3{1, 0, -1} * (_boxSize.x / 2));
    }
    return GetTargetPosition({});
}

// Only the axis along which the bubble is pushed away is tested.
bool ChatBubble::Fits(TargetPivot pivot, Vector3 point) const {
    return IsVertical(pivot) ? std::abs(point.y) < _maxYPos : std::abs(point.x) < _maxXPos;
}

// On a 1280 by 720 screen the ratio is 0.5625. A speaker at (200, 150) has 0.75, so the order is
// up, right, left, down; one at (400, 100) has 0.25, so right comes before up. An x of 0 is
// handled apart to avoid dividing by it. If no side fits, up is used.
ChatBubble::TargetPivot ChatBubble::CalcPivotPosition() const {
    const Vector3 speaker = GetTargetPosition({});
    const float ratio = static_cast<float>(UIManager::SafeHeight()) / static_cast<float>(UIManager::SafeWidth());
    const Side near = SideOf(speaker.x);
    // A speaker high on the screen, more than sideways, is best answered above; otherwise on its own side.
    const bool above =
        speaker.x == 0 ? speaker.y > 0 : std::abs(speaker.y) / std::abs(speaker.x) > ratio && speaker.y > 0;
    const std::array<Side, 4> order = above ? std::array{Side::Up, near, OtherSide(near), Side::Down}
                                            : std::array{near, Side::Up, OtherSide(near), Side::Down};
    for (const Side pivot : order)
        if (Fits(pivot, GetPivotPosition(pivot))) return pivot;
    return Side::Up;
}

void ChatBubble::CalcPosition() {
    if (!Chatter()) return;
    // The side is chosen once and kept until the next Set, so the bubble does not jump from side
    // to side while its speaker moves.
    if (!_mainPivot) _mainPivot = CalcPivotPosition();
    _targetPosition = GetPivotPosition(*_mainPivot);
    Vector3 center = _targetPosition;
    // Half the box plus the arrow leaves room for the arrow: a box 200 wide with an arrow of 12 is
    // centred 112 from the target, its near edge 12 away.
    const float halfWidth = _mainWidget->Width() / 2.0f + static_cast<float>(_arrowSize);
    const float halfHeight = _mainWidget->Height() / 2.0f + static_cast<float>(_arrowSize);
    switch (*_mainPivot) {
    case Side::Up: center.y += halfHeight; break;
    case Side::Down: center.y -= halfHeight; break;
    case Side::Left: center.x -= halfWidth; break;
    case Side::Right: center.x += halfWidth; break;
    }
    if (AlwaysInScreen) {
        // The limits can be negative for an oversized box, and std::clamp requires the lower bound
        // not to exceed the upper. At 0 such a box is simply centred on that axis.
        const auto maxX = static_cast<float>(std::max(_maxXPos, 0));
        const auto maxY = static_cast<float>(std::max(_maxYPos, 0));
        center.x = std::clamp(center.x, -maxX, maxX);
        center.y = std::clamp(center.y, -maxY, maxY);
        center = KeptClear(center, {maxX, maxY});
    }
    GetNode()->SetLocalPosition({center.x, center.y, 0});
    // The arrow depends on the final centre, after clamping and moving aside.
    UpdateArrowPosition(center);
}

Vector3 ChatBubble::KeptClear(Vector3 center, Vector2 max) const {
    // The chat window, the buttons, the cards, the minimap and an open ring are drawn over the bubbles, and two
    // speakers side by side would have their words drawn over each other. A bubble that would stand under a panel or
    // over a bubble that came before it moves to the nearest place beside one of them, above, below or to a side, that
    // meets none and lies inside the screen, and covers no player's name if it can; the arrow then shows only if it can
    // still reach the speaker. With no such place it stays.
    std::vector<Box2> taken =
        ScreenAreaManager::HasInstance() ? ScreenAreaManager::Instance()->CoveredForBubbles() : std::vector<Box2>();
    // Nor over the player's own figure, which the player watches more than any word.
    if (const CharacterBehavior* me = PlayerBehavior::LocalPlayer(); me && _speaker.Get() != me)
        if (const auto figure = FigureIn(*me, GetNode()->Parent())) taken.push_back(*figure);
    if (const auto* group = UIManager::FindMade<ChatBubbleGroup>()) {
        for (const ChatBubble* other : group->ActiveBubbles()) {
            // Stopping at this bubble means that it gives way only to those before it in the list,
            // so two bubbles never dodge each other back and forth.
            if (other == this) break;
            if (other->GetNode()->IsActive()) taken.push_back(other->Box()->BoxIn(GetNode()->Parent()));
        }
    }
    const Vector2 size(_mainWidget->Width(), _mainWidget->Height());
    const auto meets = [&](const std::vector<Box2>& boxes, Vector2 at) {
        const Box2 box = Box2::Around(at, size);
        return std::ranges::any_of(boxes, [&](const Box2& other) { return other.Overlaps(box); });
    };
    const Vector2 wanted(center);
    // Names are not tested here: a bubble that covers only a name stays where it is.
    if (!meets(taken, wanted)) return center;
    std::vector<Box2> names;
    if (const auto* plates = UIManager::FindMade<PlayerFloatingGroup>())
        for (const Rect& name : plates->PlacedNames()) names.push_back({name.Min(), name.Max()});
    std::vector<Vector2> places;
    // The padding leaves a gap beside the obstacle. Next to a box ending at x = 100, a bubble 200
    // wide with a padding of 10 is centred at 100 + 110 = 210 and starts at 110.
    const Vector2 half = size / 2.0f + static_cast<float>(_screenPadding);
    // Each box offers four places, which change one coordinate and keep the wanted other one. Name
    // boxes offer places too, since the spot just beside a name may be the nearest that covers
    // none.
    for (const std::vector<Box2>* boxes : {&taken, &names})
        for (const Box2& other : *boxes)
            for (const Vector2& at : {Vector2(wanted.x, other.Max.y + half.y), Vector2(wanted.x, other.Min.y - half.y),
                                      Vector2(other.Max.x + half.x, wanted.y), Vector2(other.Min.x - half.x, wanted.y)})
                if (std::abs(at.x) <= max.x && std::abs(at.y) <= max.y && !meets(taken, at)) places.push_back(at);
    std::ranges::sort(places, {}, [&](Vector2 at) { return glm::distance(at, wanted); });
    // The places are sorted by distance, so the first match is the nearest one clear of names.
    // Failing that, the nearest place is taken even if it covers a name.
    const auto clearOfNames = std::ranges::find_if(places, [&](Vector2 at) { return !meets(names, at); });
    if (clearOfNames != places.end()) return {clearOfNames->x, clearOfNames->y, center.z};
    return places.empty() ? center : Vector3(places.front().x, places.front().y, center.z);
}

void ChatBubble::UpdateArrowPosition(Vector3 center) {
    const Vector3 d = _targetPosition - center;
    const float width = _mainWidget->Width();
    const float height = _mainWidget->Height();
    // A bubble clamped to the edge stands exactly at its limit, so the strict comparison hides its
    // arrow.
    const bool inside = std::abs(center.x) < _maxXPos && std::abs(center.y) < _maxYPos;
    // The arrow needs the target to be within the straight part of one edge and beyond the box's
    // inner half on the other axis. For a box of 200 by 80 with paddings of 10 and 8 and an arrow
    // of 12, hx is 78 and hy is 20. A target at (30, -52) from the centre puts the arrow on the
    // lower edge at (30, -38). A target off a corner or close to the centre shows none.
    const float hx = (width - _paddingLeft - _paddingRight) / 2 - _arrowSize;
    const float hy = (height - _paddingBottom - _paddingTop) / 2 - _arrowSize;
    bool shown = false;
    float angle = 0;
    Vector3 at{};
    if (inside && std::abs(d.x) < hx && std::abs(d.y) >= hy) {
        shown = true;
        angle = d.y > 0 ? 180 : 0;
        at = {d.x, d.y > 0 ? height / 2 - 2 : -(height / 2 - 2), 0};
    } else if (inside && std::abs(d.y) < hy && std::abs(d.x) >= hx) {
        shown = true;
        angle = d.x > 0 ? 90 : 270;
        at = {d.x > 0 ? width / 2 - 2 : -(width / 2 - 2), d.y, 0};
    }
    _arrowWidget->SetActive(shown);
    if (!shown) return;
    _arrowWidget->SetLocalPosition(at);
    _arrowWidget->SetLocalRotation(AngleAxis(angle, Axis::Forward));
}

void ChatBubble::UpdateLayout() {
    const float width = _mainWidget->Width();
    const float height = _mainWidget->Height();
    // Automatic alignment puts the contents on the side nearer the speaker: a target to the right
    // of the bubble aligns them right only if it is not greater in x, so a greater x gives left.
    const ChatBubbleAlign align = Align != ChatBubbleAlign::Auto                     ? Align
                                  : _targetPosition.x > GetNode()->LocalPosition().x ? ChatBubbleAlign::Left
                                                                                     : ChatBubbleAlign::Right;
    const bool right = align == ChatBubbleAlign::Right;
    float x = right ? width * 0.5f - _paddingRight : -(width * 0.5f - _paddingLeft);
    if (_hasPortrait) {
        const float portraitWidth = _portraitWidget->Width();
        // With a width of 200, a left padding of 10, a portrait of 40 and a gap of 8, the portrait
        // is centred at 10 - 80 = -70 and the text starts at -70 + 28 = -42. Right alignment
        // mirrors this.
        const float portraitX =
            right ? (width / 2 - portraitWidth / 2) - _paddingRight : _paddingLeft - (width / 2 - portraitWidth / 2);
        _portraitWidget->GetNode()->SetLocalPosition(
            {portraitX, height / 2 - _paddingTop - _portraitWidget->Height() / 2.0f, 0});
        x = portraitX + (right ? -1.0f : 1.0f) * (_betweenPortraitAndText + portraitWidth * 0.5f);
    }
    float y = height / 2 - _paddingTop;
    const UIWidget::Pivot pivot = right ? UIWidget::Pivot::TopRight : UIWidget::Pivot::TopLeft;
    if (_nameLabel->GetNode()->IsActiveSelf()) {
        // The pivot is the upper corner on the aligned side, so x and y name that corner whatever
        // the length of the text.
        _nameLabel->SetPivot(pivot);
        _nameLabel->GetNode()->SetLocalPosition({x, y, 0});
        y -= _nameLabel->Height() + _betweenNameAndComment;
    }
    _commentLabel->SetPivot(pivot);
    _commentLabel->GetNode()->SetLocalPosition({x, y, 0});
    if (_sttIcon && _sttIcon->GetNode()->IsActiveSelf()) {
        _sttIcon->SetPivot(right ? UIWidget::Pivot::TopLeft : UIWidget::Pivot::TopRight);
        _sttIcon->GetNode()->SetLocalPosition(
            right ? Vector3{-width / 2 + DictationInset.x, height / 2 + DictationInset.y, 0}
                  : Vector3{width / 2 - DictationInset.x, height / 2 + DictationInset.y, 0});
    }
    // An alignment set from outside holds for one layout only and has to be set again before the
    // next.
    Align = ChatBubbleAlign::Auto;
}

void ChatBubble::OnDisable() {
    _hideAt = 0;
    _portraitCell = nullptr;
    // Raised last, so that listeners find the timer stopped and the portrait cell already
    // released.
    Disabled.Raise(this);
}

} // namespace Tarvish
