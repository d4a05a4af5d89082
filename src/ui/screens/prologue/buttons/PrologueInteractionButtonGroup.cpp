/*
 * Keeps a floating button over each object the player can interact with. SetInteractionButtons
 * gives new objects a button from the pool or a clone, and marks those that left for fading.
 * OnLateUpdate then moves and fades the buttons, cuts the rings of neighbours where they meet, and
 * returns faded ones to the pool. A click is weighed against the live buttons nearby, so that
 * overlapping ones can be reached in turn. These steps share _shown, where FadeOutAt below zero
 * means that a button is live.
 */
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroup.h"

#include "actors/control/PlayerController.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/effects/sprites/UISliceSprite.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(PrologueInteractionButtonGroup, _interactionButton, _interactionIconMetaList, _speed, _hideRatio);

namespace {

constexpr float FadeOutSeconds = 0.5f;
/// The selected object's icon is shown larger.
constexpr float SelectedScale = 1.25f;

UISprite& IconOf(Node& button) {
    return *button.Find("Icon")->Get<UISprite>();
}

/// The round plate under the icon is what overlaps a neighbour's, so it is the part that gives way.
UISliceSprite& CutsOf(Node& button) {
    // The slice sprite is put on the ring by TakeButton, so this works on clones and not on the
    // template.
    return *button.Find("Ring")->Get<UISliceSprite>();
}

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

} // namespace

PrologueInteractionButtonGroup::InteractionIconType
PrologueInteractionButtonGroup::IconTypeOf(InteractionObject::Type type) {
    // The result does two jobs: it is the index into _interactionIconMetaList, and only buttons of
    // the same icon type cut each other.
    switch (type) {
    case InteractionObject::Type::Animal: return InteractionIconType::Animal;
    case InteractionObject::Type::Prop:
    case InteractionObject::Type::PropSelectableByClient:
    case InteractionObject::Type::Vehicle: return InteractionIconType::Prop;
    case InteractionObject::Type::PrologueSelectCharacter: return InteractionIconType::PrologueCharacter;
    default: return InteractionIconType::Default;
    }
}

void PrologueInteractionButtonGroup::OnStart() {
    PrologueInteractionButtonGroupBase::OnStart();
    // The template itself is not shown; it is cloned, and its sizes are the measure for the
    // clones.
    _interactionButton->SetActive(false);
    if (!PlayerController::HasInstance()) return;
    PlayerController::Instance()->MoveStarted.Add(this, [this] { ShowKey("Moving", false); });
    PlayerController::Instance()->MoveEnded.Add(this, [this] {
        Refresh(false);
        ShowKey("Moving", true);
    });
}

Node* PrologueInteractionButtonGroup::ButtonOf(const Node& object) const {
    // A button that is fading out no longer counts as its object's button.
    for (const Button& button : _shown)
        if (button.FadeOutAt < 0 && button.Object->Target() == &object) return button.View.Get();
    return nullptr;
}

PrologueInteractionButtonGroup::Button&
PrologueInteractionButtonGroup::TakeButton(const std::shared_ptr<InteractionObject>& object) {
    Ref<Node> node;
    if (!_pool.empty()) {
        node = _pool.back();
        _pool.pop_back();
    } else {
        node = _interactionButton->Clone(_interactionButton->Parent());
        // Handlers are added once, when the node is cloned. A node from the pool still has them,
        // and adding them again would handle one click twice.
        PointerEvents& touch = *PointerEvents::Get(node.Get());
        touch.Clicked.Add(this, [this](Node* clicked) {
            if (clicked) ClickInteractionButton(*clicked);
        });
        // A drag that begins on a button is the stick's: the player walks from wherever they put their finger.
        touch.Dragged.Add(this, UIManager::IgnoreUIDrag);
        Node& ring = *node->Find("Ring");
        ring.GetOrAdd<UISliceSprite>()->SetTarget(ring.Get<UISprite>());
        CutsOf(*node).Refresh(true);
        // The icon is drawn as a fan round its centre, so that the light has points to shade.
        UISliceSprite& fan = *node->Find("Icon")->GetOrAdd<UISliceSprite>();
        fan.SetTarget(&IconOf(*node));
        fan.OnPostFill = {
            this, [this](UIWidget& widget, int, UIGeometry::Arguments& arguments) { Light(widget, arguments); }};
    }
    node->SetActive(true);
    _shown.push_back({node, object});
    return _shown.back();
}

// Picks the nearest button within reach, but one not yet touched goes before any touched one.
// Distances are compared squared. With a reach of 100, a touched button 10 away is chosen first,
// an untouched one 60 away replaces it, and another untouched one 40 away replaces that. With
// nothing closer than reach the result is empty.
std::optional<std::size_t> PrologueInteractionButtonGroup::PickAmongOverlapping(const std::vector<Candidate>& buttons,
                                                                                Vector2 touch, float reach) {
    std::optional<std::size_t> choice;
    float best = reach * reach;
    bool untouchedFound = false;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Vector2 offset = buttons[index].Position - touch;
        const float distance = glm::dot(offset, offset);
        // The first untouched button wins whatever the best distance so far, and best is set to
        // its distance, even if larger. Later untouched buttons are thus measured against it and
        // not against a touched one.
        if (!buttons[index].Touched && !untouchedFound && distance < reach * reach) {
            choice = index;
            best = distance;
            untouchedFound = true;
        } else if (distance < best && (!untouchedFound || !buttons[index].Touched)) {
            choice = index;
            best = distance;
        }
    }
    return choice;
}

void PrologueInteractionButtonGroup::ClickInteractionButton(Node& touched) {
    std::vector<Candidate> candidates;
    std::vector<Button*> live;
    for (Button& button : _shown) {
        // Skipping fading buttons in both lists at once keeps them in step, so an index into
        // candidates also serves for live.
        if (button.FadeOutAt >= 0 || !button.View) continue;
        const Vector3 at = button.View->LocalPosition();
        candidates.push_back({{at.x, at.y}, button.TouchFlag});
        live.push_back(&button);
    }
    // Where the touch was, among the buttons; a touch that reaches none of them is the touched button's own.
    const Node& parent = touched.Parent() ? *touched.Parent() : touched;
    // Buttons are siblings under the template's parent, so the touch is brought into that parent's
    // space to be comparable with their local positions.
    const Vector2 touch = NodeSpace::FromScreen(parent, EventCamera::LastEventPosition());
    const float reach = static_cast<float>(_interactionButton->Get<UIWidget>()->Width());
    std::optional<std::size_t> choice = PickAmongOverlapping(candidates, touch, reach);
    for (std::size_t index = 0; !choice && index < live.size(); ++index)
        if (live[index]->View.Get() == &touched) choice = index;
    // Reached when the touched button is already fading and no live one is near: the click does
    // nothing.
    if (!choice) return;
    Button& chosen = *live[*choice];
    // Repeated taps go through a pile. With A nearer than B, the first tap takes and marks A, the
    // second takes and marks B, and the third finds both marked, takes A and clears the marks.
    if (chosen.TouchFlag) {
        for (Button* button : live) button->TouchFlag = false;
    } else {
        chosen.TouchFlag = true;
    }
    OnTouchInteractionObject(chosen.Object);
}

void PrologueInteractionButtonGroup::AddConflict(UISliceSprite& icon, Conflicts& conflicts, const Node* neighbour,
                                                 Vector2 point) {
    // The map mirrors the slices on the sprite, one point for each neighbour. RemoveSlice is given
    // the very point that was added, so an entry must exist only while its slice does; a slice
    // that is refused leaves no entry.
    const auto known = conflicts.find(neighbour);
    if (known == conflicts.end()) {
        if (icon.AddSlice(point)) conflicts.emplace(neighbour, point);
        return;
    }
    // An exact comparison is enough: the same point means that the cut is already there.
    if (known->second == point) return;
    icon.RemoveSlice(known->second);
    if (icon.AddSlice(point))
        known->second = point;
    else
        conflicts.erase(known);
}

// From 0 at the light to 1 opposite it, squared so that the dark gathers on the far side: a
// quarter turn away gives 0.5 * 0.5 = 0.25. The light's angle must lie between 0 and a full turn,
// like the point's.
float PrologueInteractionButtonGroup::LightShade(Vector2 point, float lightAngle) {
    float angle = std::atan2(point.y, point.x);
    if (angle < 0) angle += TwoPi;
    float away = std::abs(angle - lightAngle);
    // Takes the shorter way round: a point at 350 degrees and a light at 10 are 20 degrees apart,
    // not 340.
    if (away > std::numbers::pi_v<float>) away = TwoPi - away;
    const float ratio = away / std::numbers::pi_v<float>;
    return ratio * ratio;
}

bool PrologueInteractionButtonGroup::IsSelected(const Button& button) const {
    // The first test keeps an empty selection from matching an object whose own target is null.
    return _selectedTarget && _selectedTarget.Get() == button.Object->Target();
}

void PrologueInteractionButtonGroup::HideConflictArea(Button& first, Button& second) {
    const Vector3 p = first.View->LocalPosition(), q = second.View->LocalPosition();
    // Both cuts go through the point halfway, each told in its own button's coordinates: with
    // centres at 0 and 80 the first is cut at 40 and the second at -40. A selected button is not
    // cut, so it stays whole while its neighbour gives way.
    const Vector2 middle = Vector2(p + (q - p) * 0.5f);
    if (!IsSelected(first)) AddConflict(CutsOf(*first.View), first.Cuts, second.View.Get(), middle - Vector2(p));
    if (!IsSelected(second)) AddConflict(CutsOf(*second.View), second.Cuts, first.View.Get(), middle - Vector2(q));
}

void PrologueInteractionButtonGroup::ClearConflicts(Button& button) {
    // Points and slices go together; clearing one alone would leave AddConflict with a wrong
    // picture of the ring.
    button.Cuts.clear();
    if (button.View) CutsOf(*button.View).ClearSlices();
}

void PrologueInteractionButtonGroup::Light(UIWidget& widget, UIGeometry::Arguments& arguments) const {
    // The callback runs for the icons of unselected buttons too. The widget sits on the icon, so
    // its parent is the button to look for in _shown.
    const Node* view = widget.GetNode()->Parent();
    const bool lit =
        std::ranges::any_of(_shown, [&](const Button& b) { return b.View.Get() == view && IsSelected(b); });
    if (!lit || _speed <= 0) return;
    // _speed is the seconds of one full turn: with 2, the light has gone a quarter of the way
    // round after half a second.
    const float angle = std::fmod(static_cast<float>(Time::Now()) * TwoPi / _speed, TwoPi);
    for (std::size_t index = 0; index < arguments.Verts.size() && index < arguments.Cols.size(); ++index) {
        const Color bright = arguments.Cols[index];
        // A point facing the light keeps its colour, and one opposite is brought down to
        // _hideRatio of it.
        arguments.Cols[index] = Lerp(bright, bright * _hideRatio, LightShade(Vector2(arguments.Verts[index]), angle));
    }
}

void PrologueInteractionButtonGroup::Style(Button& button) {
    const auto type = static_cast<std::size_t>(IconTypeOf(button.Object->ObjectType));
    // A type beyond the end of the list gets a clear icon of size zero.
    const InteractionIconMeta meta = type < _interactionIconMetaList.size()
                                         ? _interactionIconMetaList[type]
                                         : InteractionIconMeta{{}, Colors::Clear, 0, 0};
    UISprite& icon = IconOf(*button.View);
    const UISprite& model = IconOf(*_interactionButton);
    icon.SetSprite(meta.Icon);
    icon.SetColor(meta.Color);
    icon.SetDepth(meta.Depth);
    // Measured from the template, because a pooled icon still has the size of its last use and the
    // scale would pile up.
    icon.SetDimensions(static_cast<int>(model.Width() * meta.Scale), static_cast<int>(model.Height() * meta.Scale));
    // The fade-in starts from here. It must follow SetColor, as a colour brings its own alpha.
    icon.SetAlpha(0);
    // The fan follows the icon's new size.
    if (auto* fan = button.View->Find("Icon")->Get<UISliceSprite>()) fan->Refresh(true);
}

void PrologueInteractionButtonGroup::SetInteractionButtons(const Objects& objects) {
    // A button already fading keeps its start time, so repeated calls do not hold it on the
    // screen.
    for (Button& button : _shown)
        if (std::ranges::find(objects, button.Object) == objects.end() && button.FadeOutAt < 0)
            button.FadeOutAt = Time::Now();
    for (const auto& object : objects) {
        const auto shown = std::ranges::find_if(_shown, [&object](const Button& b) { return b.Object == object; });
        if (shown != _shown.end()) {
            // An object that comes back in time keeps its button, which brightens again from the
            // alpha it had reached. The touch marks of kept buttons are cleared as well, so the
            // order of taps starts over.
            shown->FadeOutAt = -1;
            shown->TouchFlag = false;
            continue;
        }
        Style(TakeButton(object));
    }
}

void PrologueInteractionButtonGroup::OnTargetSelected(const InteractionObject* object) {
    PrologueInteractionButtonGroupBase::OnTargetSelected(object);
    for (Button& button : _shown) {
        if (!button.View) continue;
        // The chosen icon is shown whole and at once; the others give its light back.
        if (IsSelected(button)) {
            ClearConflicts(button);
            IconOf(*button.View).SetAlpha(1);
        }
        // A redraw runs Light again, which shades the new choice and leaves the former one in its
        // plain colours.
        IconOf(*button.View).MarkAsChanged();
    }
}

// The order matters: positions of the whole list first, since the cuts depend on pairs, then the
// cuts, then the rings, and removal last.
void PrologueInteractionButtonGroup::OnLateUpdate() {
    const float delta = Time::Delta();
    for (Button& button : _shown) {
        if (!button.View) continue;
        UISprite& icon = IconOf(*button.View);
        Vector3 at =
            MainCamera::WorldToTesselPos(button.Object->Position() + Vector3(0, 110, 0), _interactionButton->Parent());
        at.z = 0;
        // The step since the last frame, old place minus new, so it has to be taken before the
        // button is moved.
        button.PosDiff = Vector2(button.View->LocalPosition() - at);
        button.View->SetLocalPosition(at);
        const bool selected = IsSelected(button);
        // The light turns: the chosen icon is drawn anew each frame.
        if (selected) icon.MarkAsChanged();
        button.View->SetLocalScale(Vector3(selected ? SelectedScale : 1));
        // The nearer the object, the sooner its icon shows.
        const float fadeIn = button.Object->DistanceRatio() * 3 + 0.2f;
        // A distance ratio of 0 fades in over 0.2 seconds and a ratio of 1 over 3.2; the constant
        // part keeps the divisor from being zero at ratio 0. Fading out takes FadeOutSeconds from
        // full alpha.
        const float alpha = button.FadeOutAt < 0 ? std::min(1.f, icon.GetAlpha() + delta / fadeIn)
                                                 : std::max(0.f, icon.GetAlpha() - delta / FadeOutSeconds);
        icon.SetAlpha(alpha);
    }
    // Only pairs that moved apart or together are cut afresh; the rest keep their cuts.
    const InteractionIconType none = InteractionIconType::Special;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        Button& first = _shown[i];
        if (!first.View) continue;
        const InteractionIconType kind = first.Object ? IconTypeOf(first.Object->ObjectType) : none;
        for (std::size_t j = i + 1; j < _shown.size(); ++j) {
            Button& second = _shown[j];
            // Equal steps mean that the two kept their distance, as when both slide by 5, so the
            // halfway point seen from each is unchanged.
            if (!second.View || first.PosDiff == second.PosDiff || IconTypeOf(second.Object->ObjectType) != kind)
                continue;
            HideConflictArea(first, second);
        }
    }
    for (Button& button : _shown)
        if (button.View) CutsOf(*button.View).Refresh(false);
    for (auto it = _shown.begin(); it != _shown.end();) {
        // The extra 0.1 seconds lets the alpha reach 0 before the node is switched off.
        const bool gone = !it->View || (it->FadeOutAt >= 0 && Time::Now() - it->FadeOutAt > FadeOutSeconds + 0.1);
        if (!gone) {
            ++it;
            continue;
        }
        if (it->View) {
            // The ring goes into the pool whole, so its next object does not inherit old cuts.
            ClearConflicts(*it);
            it->View->SetActive(false);
            _pool.push_back(it->View);
        }
        // An icon that leaves takes back the room its neighbours gave it.
        for (Button& other : _shown) {
            // Cuts are keyed by the node's address, and a pooled node comes back with the same
            // address for another object. An entry left here would be taken for a cut made by that
            // new neighbour.
            const auto cut = other.Cuts.find(it->View.Get());
            if (cut == other.Cuts.end() || !other.View) continue;
            CutsOf(*other.View).RemoveSlice(cut->second);
            other.Cuts.erase(cut);
        }
        it = _shown.erase(it);
    }
}

} // namespace Tarvish
