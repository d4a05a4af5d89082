#include "ui/screens/hud/helpers/InteractionHelperList.h"
#include "actors/vehicles/Driver.h"
#include "logic/party/PartySystem.h"

#include "actors/ImmovableBase.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/hud/helpers/InteractionHelperLabel.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InteractionHelperList, Helpers, RefreshPeriod, _baseHelper);

namespace {

/// Near objects fade in quickly, far ones slowly: this many units make one alpha a second.
constexpr float FadeInDistance = 800;
constexpr float DefaultFadeSeconds = 0.3f;
/// Between two names that stand one above the other.
constexpr float LabelGap = 2;

float Now() {
    return static_cast<float>(Time::Now());
}

} // namespace

void InteractionHelperList::Init() {
    Helpers.BaseObject = _baseHelper.Get();
    Helpers.UseBase = true;
    Helpers.Init({this, [this](InteractionHelperLabel* label) { OnInitHelperLabel(label); }});
    Helpers.Clear();
    GetNode()->SetActive(false);
    _animWidget = GetNode()->Get<AnimationWidget>();
    InteractionSystem::Instance()->InteractionTargetSelected.Add(this, [this](const InteractionObject* target) {
        _selectedObject = target ? target->Target() : nullptr;
        if (IsShow) RefreshHelpers();
    });
    // The labels' colours tell party members apart.
    PartySystem::Instance()->MembersUpdated.Add(this, [this] {
        if (IsShow) RefreshHelpers();
    });
}

void InteractionHelperList::OnInitHelperLabel(InteractionHelperLabel* label) {
    label->Clicked.Add(this, [this] {
        if (!InputSystem::IsMouseButtonReversed) OnClickHelperLabel();
    });
    label->RightClicked.Add(this, [this] {
        if (InputSystem::IsMouseButtonReversed) OnClickHelperLabel();
    });
    label->OnHovered.Add(this,
                         [label](bool hovered) { GameCursorUtil::ChangeGameCursor(label->Target.Get(), hovered); });
}

float InteractionHelperList::FadeSeconds() const {
    return _animWidget && _animWidget->GetDuration() > 0 ? _animWidget->GetDuration() : DefaultFadeSeconds;
}

void InteractionHelperList::Show() {
    if (!IsShow) {
        IsShow = true;
        Helpers.Clear();
        GetNode()->SetActive(true);
        if (_animWidget) _animWidget->SetAlpha(1, false);
        ShowStateChanged.Raise();
    }
    RefreshHelpers();
}

void InteractionHelperList::Hide() {
    if (!IsShow) return;
    IsShow = false;
    if (_animWidget) _animWidget->SetAlpha(0, true);
    ShowStateChanged.Raise();
}

const std::vector<Node*>& InteractionHelperList::UpdateObjectBuffer() {
    ObjectBuffer.clear();
    InteractionSystem::SearchMovableObjects(ObjectBuffer);
    InteractionSystem::SearchPropObjects(ObjectBuffer);
    for (InteractionHelperLabel* label : Helpers) label->IsShow = false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const int floor = player ? player->Floor.Value() : 0;
    const VehicleBase* ridden = player && player->IsRiding() ? player->Driver->Vehicle() : nullptr;
    std::erase_if(ObjectBuffer, [&](Node* object) {
        if (object == _selectedObject.Get()) return true;
        if (ridden && object->IsUnder(ridden->GetNode())) return true;
        const auto* immovable = object->Get<ImmovableBase>();
        return immovable && immovable->Floor().value_or(0) != floor;
    });
    return ObjectBuffer;
}

void InteractionHelperList::RefreshHelpers() {
    RefreshAt = Now() + RefreshPeriod;
    UpdateObjectBuffer();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    for (Node* object : ObjectBuffer) {
        const auto found = std::ranges::find_if(
            Helpers, [object](InteractionHelperLabel* label) { return label->Target.Get() == object; });
        InteractionHelperLabel* label = found != Helpers.end() ? *found : nullptr;
        if (!label) {
            label = Helpers.Add();
            label->SetEnabled(true);
            label->SetAlpha(0);
            const float distance = player ? glm::distance(player->GetNode()->Position(), object->Position()) : 0;
            label->TweenAlphaDelta = distance > 0 ? FadeInDistance / distance : 0;
            label->Set(object);
            // Placed at once, so that the nearest name is known before the labels next move.
            label->UpdatePosition();
        }
        label->IsShow = true;
    }
}

// A name over the open ring reads as one of its entries and hides part of them: it fades while the ring is there.
bool InteractionHelperList::Covers(const InteractionHelperLabel& label, const std::vector<Box2>& ring) {
    const UIWidget* plate = label.Plate();
    if (ring.empty() || !plate) return false;
    const auto corners = plate->WorldCorners();
    const Box2 box{glm::min(Vector2(corners[0]), Vector2(corners[2])),
                   glm::max(Vector2(corners[0]), Vector2(corners[2]))};
    return std::ranges::any_of(ring, [&](const Box2& part) { return part.Overlaps(box); });
}

void InteractionHelperList::UpdateLabels() {
    const float delta = Time::Delta();
    const std::vector<Box2> ring = InteractionMenuListWidgetBase::ShownBoxes();
    for (InteractionHelperLabel* label : Helpers) label->UpdatePosition();
    const std::vector<const InteractionHelperLabel*> clear = KeepLabelsApart();
    for (int index = 0; index < Helpers.Count();) {
        InteractionHelperLabel* label = Helpers[index];
        // A name kept at the screen's edge fades while its object is past it, and comes back with it; so does one
        // that only the HUD's panels or the ring would leave room for.
        const bool inView = label->InView && std::ranges::find(clear, label) != clear.end() && !Covers(*label, ring);
        if (!label->IsShow) {
            if (label->GetAlpha() > 0) {
                label->SetAlpha(std::clamp(label->GetAlpha() - delta / FadeSeconds(), 0.0f, 1.0f));
            }
            if (label->GetAlpha() <= 0) {
                Helpers.Swap(index, Helpers.Count() - 1);
                Helpers.Set(Helpers.Count() - 1);
                continue;
            }
        } else if (!inView) {
            label->SetAlpha(std::max(label->GetAlpha() - delta / FadeSeconds(), 0.0f));
        } else if (label->GetAlpha() < 1) {
            const float step = label->TweenAlphaDelta * delta;
            label->SetAlpha(step > 0 ? std::clamp(label->GetAlpha() + step, 0.0f, 1.0f) : 1);
        }
        ++index;
    }
}

// Things that stand together, a pet at its owner's heel or two bushes side by side, would have their names drawn
// over each other and over the players' own plates: each name that would cover one placed before it rises above that
// one, the players' names placed first. A name that would then stand under a panel of the HUD or a speech bubble has
// no room.
std::vector<const InteractionHelperLabel*> InteractionHelperList::KeepLabelsApart() const {
    std::vector<const InteractionHelperLabel*> clear;
    const Node* root = UIManager::GetUIRoot() ? UIManager::GetUIRoot()->GetNode() : nullptr;
    std::vector<Box2> placed;
    if (const auto* plates = UIManager::FindMade<PlayerFloatingGroup>())
        for (const Rect& name : plates->PlacedNames()) placed.push_back({name.Min(), name.Max()});
    std::vector<Box2> hud = ScreenAreaManager::Instance()->Covered();
    // A bubble is read before the names under it, which fade while it shows.
    if (const auto* bubbles = UIManager::FindMade<ChatBubbleGroup>())
        for (const ChatBubble* bubble : bubbles->ActiveBubbles())
            if (const UIWidget* box = bubble->Box(); box && bubble->GetNode()->IsActive())
                hud.push_back(box->BoxIn(root));
    for (InteractionHelperLabel* label : Helpers) {
        if (!label->IsShow || !label->InView || !label->Plate()) continue;
        Box2 box = label->DrawnBox(root);
        float raised = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Box2& taken : placed) {
                if (!box.Overlaps(taken)) continue;
                const float by = taken.Max.y - box.Min.y + LabelGap;
                box = box.Moved({0, by});
                raised += by;
                moved = true;
            }
        }
        if (raised != 0) label->GetNode()->SetLocalPosition(label->GetNode()->LocalPosition() + Vector3(0, raised, 0));
        if (std::ranges::any_of(hud, [&](const Box2& covered) { return covered.Overlaps(box); })) continue;
        placed.push_back(box);
        clear.push_back(label);
    }
    return clear;
}

void InteractionHelperList::OnLateUpdate() {
    if (IsShow && RefreshAt < Now()) RefreshHelpers();
    UpdateLabels();
}

Vector2 InteractionHelperList::PointerInLabelSpace() const {
    Node* space = _baseHelper->GetNode()->Parent();
    return Vector2(MainCamera::ScreenPosToTesselPos(EventCamera::LastEventPosition(), space));
}

void InteractionHelperList::TargetObject(Node* object) const {
    if (!object) return;
    if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(object));
}

void InteractionHelperList::OnClickHelperLabel() {
    InteractionHelperLabel* label =
        Nearest(PointerInLabelSpace(), [](const InteractionHelperLabel& shown) { return shown.InView; });
    if (label && label->Target) TargetObject(label->Target.Get());
}

} // namespace Tarvish
