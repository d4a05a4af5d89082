/*
 * Lets keyboard and mouse walk from passenger to passenger while the card is open. An arrow finds
 * the current interaction target in a list of passengers sorted by seat, steps to its neighbour
 * and makes that the new target. The floating button follows whatever the target is, refreshed
 * when the card's text changes and again in each late update while the card is open. The list is
 * built on the first arrow press, and passengers that have since gone are dropped before it is
 * used.
 */
#include "actors/character/CostumeActorBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/player/Jobs.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/skills/SkillUtil.h"
#include "prologue/PrologueManager.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueCharacterSelectGroup_PC, _categoryTitleLabel, _categoryTitleIcon, _backButton, _leftArrow,
                 _rightArrow, _interactionIcon, _interactionButton, _bgCollider, _interactionButtonOffsetY);

namespace {

using BodyPart = Shared::Battle::BodyPart;

/// Where a passenger sits, as its legs tell.
Vector3 SeatOf(const Node& passenger) {
    // Falls back to the node's own position when there is no costume actor or it has no leg to
    // offer.
    const auto* actor = passenger.Get<CostumeActorBehavior>();
    const Node* leg = actor ? actor->GetBodyPartTransform(BodyPart::Leg, true) : nullptr;
    return leg ? leg->Position() : passenger.Position();
}

Node* TargetNode() {
    // Null means either that nothing is targeted or that the target has no node, and OnClickArrow
    // treats both as having no current passenger.
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    return target ? target->Target() : nullptr;
}

} // namespace

void PrologueCharacterSelectGroup_PC::OnAwake() {
    PrologueCharacterSelectGroupBase::OnAwake();
    // The command's name goes inside the shortcut box and the translated word after it, so the
    // label names the command rather than a fixed key.
    _backButton->SetText(
        L10N::T::Format("<shortcut_box>{0}</shortcut_box> {1}", EnumName(InputCommand::Back), L10N::T::_("뒤로")));
    PointerEvents::Get(_bgCollider)->Clicked.Add(this, [this](Node*) { OnClickClose(); });
    InputSystem& input = *InputSystem::Instance();
    // The card stands over the whole train, as a full screen does, though it is none of the screens' stack: without
    // its own claim the keyboard stayed at play, where Q, E and Space mean nothing to it.
    input.Keyboard->ClaimLayer(InputLayer::FullscreenUI, {this, [this] { return IsOpened(); }});
    // The arrows' keys fire as they go down and as they come up: one press visits one neighbour.
    for (const bool isNext : {false, true}) {
        // False is bound to the previous group and true to the next, the same sense that the two
        // arrow widgets use below.
        input.On(isNext ? InputCommand::NextUIGroup : InputCommand::PrevUIGroup, this,
                 [this, isNext](const InputCommandMessage& message) {
                     if (message.CurrentTrigger == InputTrigger::Down) OnClickArrow(isNext);
                 });
    }
    input.On(InputCommand::FullScreenUISpaceKey, this, [this] {
        // The key can be pressed at any time, so it is checked here against the open card and the
        // manager's state.
        if (CanVisit()) OnChangeCharacterCostume();
    });
    _leftArrow->Clicked.Add(this, [this] { OnClickArrow(false); });
    _rightArrow->Clicked.Add(this, [this] { OnClickArrow(true); });
    _interactionIcon->Clicked.Add(this, [this] { OnChangeCharacterCostume(); });
    _interactionButton->Clicked.Add(this, [this] { OnChangeCharacterCostume(); });
    // No passenger is chosen yet. UpdateInteractionButton shows the button once one is the target.
    _interactionButton->GetNode()->SetActive(false);
}

bool PrologueCharacterSelectGroup_PC::CanVisit() const {
    // The order matters: the manager's state is read only after it is known to exist. An open card
    // is not enough, since the prologue must also be in its character selection.
    return IsOpened() && PrologueManager::HasInstance() &&
           PrologueManager::Instance()->CurrentState() == PrologueManager::State::CharacterSelect;
}

void PrologueCharacterSelectGroup_PC::OnClickClose() {
    if (!IsOpened()) return;
    OnCancelSelectCharacter();
    // The click has done its work by closing the card, so it is kept from going on to other input
    // handlers, as OnBack does for its key.
    InputSystem::Instance()->StopPropagation();
}

bool PrologueCharacterSelectGroup_PC::SeatsBefore(Vector3 a, Vector3 b) {
    // Whole division groups seats into columns: x of 100, 200 and 300 give columns 0, 1 and 2.
    // Column 0 is then walked by rising z, column 1 by falling z and column 2 by rising z again,
    // so the path winds through the train without jumping back at the end of a column.
    const int columnA = static_cast<int>(a.x) / SeatColumnWidth;
    const int columnB = static_cast<int>(b.x) / SeatColumnWidth;
    if (columnA != columnB) return columnA < columnB;
    return columnA % 2 == 0 ? a.z < b.z : a.z > b.z;
}

int PrologueCharacterSelectGroup_PC::NextIndex(std::optional<int> current, int count, bool isNext) {
    // Index 0 is also the answer for an empty list, so a caller must make sure there is an element
    // before using it.
    if (!current || count <= 0) return 0;
    const double step = *current + (isNext ? 1 : -1);
    // The inner fmod keeps the sign, so count is added and the remainder taken again. With 5
    // passengers, back from 0 is -1, then 4, and stays 4. On from 4 is 5, then 0, then 5, then 0.
    const double wrapped = std::fmod(std::fmod(step, count) + count, count);
    return static_cast<int>(wrapped);
}

void PrologueCharacterSelectGroup_PC::InitCharacterList() {
    // Built once and kept: passengers that appear later are not added unless the list has become
    // empty.
    if (!_characters.empty()) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player the search is centred on the world's origin.
    const Vector3 centre = player ? player->GetNode()->Position() : Vector3();
    std::vector<std::pair<Vector3, Node*>> found;
    for (TriggerPrologueSelectCharacter* passenger : Scene::FindAll<TriggerPrologueSelectCharacter>()) {
        Node* node = passenger->GetNode();
        // The distance is measured to the passenger's node, while the sorting uses the seat told
        // by its legs.
        if (glm::distance(node->Position(), centre) <= SearchRadius) found.emplace_back(SeatOf(*node), node);
    }
    // Passengers whose seats compare equal keep the order in which they were found.
    std::ranges::stable_sort(found, [](const auto& a, const auto& b) { return SeatsBefore(a.first, b.first); });
    for (const auto& [seat, node] : found) _characters.emplace_back(node);
}

void PrologueCharacterSelectGroup_PC::OnClickArrow(bool isNext) {
    if (!CanVisit()) return;
    InitCharacterList();
    // A reference to a node that has gone tests false. Dropping these first keeps the index and
    // the count below in line with passengers that still exist.
    std::erase_if(_characters, [](const Ref<Node>& passenger) { return !passenger; });
    if (_characters.empty()) return;
    std::optional<int> current;
    if (Node* target = TargetNode()) {
        const auto at = std::ranges::find_if(_characters, [target](const Ref<Node>& node) { return node == target; });
        // A target outside the list leaves current empty, so the arrow starts from the first
        // passenger whichever way it points.
        if (at != _characters.end()) current = static_cast<int>(at - _characters.begin());
    }
    const int index = current ? NextIndex(current, static_cast<int>(_characters.size()), isNext) : 0;
    // The arrow changes nothing but the target here, and the floating button reads its passenger
    // from that same target.
    InteractionSystem::Instance()->SetInteractionTarget(InteractionObject(_characters[index].Get()));
}

void PrologueCharacterSelectGroup_PC::OnSetSelectCharacterInfo(const Yaml::Job* record) {
    // Each branch sets both labels, so neither can keep text from the passenger shown before.
    if (!record) {
        _categoryTitleLabel->SetText("");
        _categoryTitleIcon->SetText("");
    } else if (record->category_levels.empty()) {
        _categoryTitleLabel->SetText(L10N::T::_("스킬 없음"));
        _categoryTitleIcon->SetText("");
    } else {
        // The empty format leaves the icons out of this line, because they have a label of their
        // own. Two skills give that label two icon marks parted by a comma, in the same order as
        // the names here.
        _categoryTitleLabel->SetText(SkillLine(*record, {}));
        std::string icons;
        for (const auto& [category, level] : record->category_levels)
            icons +=
                (icons.empty() ? "" : ", ") + L10N::T::Format("[icon={0}]", Logic::Skill::Util::CategoryIcon(category));
        _categoryTitleIcon->SetText(icons);
    }
    // Moves the button together with the new text instead of leaving it to the next late update.
    UpdateInteractionButton();
}

void PrologueCharacterSelectGroup_PC::OnLateUpdate() {
    // Refreshed late in the frame so that the button follows a head or a camera that has moved
    // during it.
    if (IsOpened()) UpdateInteractionButton();
}

void PrologueCharacterSelectGroup_PC::UpdateInteractionButton() {
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    // Targets of another type are treated as none, so the button does not float over other things
    // that can be interacted with.
    Node* node =
        target && target->ObjectType == InteractionObject::Type::PrologueSelectCharacter ? target->Target() : nullptr;
    _interactionButton->GetNode()->SetActive(node != nullptr);
    if (!node) return;
    const auto* actor = node->Get<CostumeActorBehavior>();
    const Node* head = actor ? actor->GetBodyPartTransform(BodyPart::Head, true) : nullptr;
    // The offset is added in the world before projection, so on the screen it shrinks with
    // distance. Without a head the passenger's own position serves.
    const Vector3 top = (head ? head->Position() : node->Position()) + Vector3(0, _interactionButtonOffsetY, 0);
    Node* button = _interactionButton->GetNode();
    // The position is asked for in the parent's space because it is set as a local one. Its depth
    // is dropped so that the button stays in the parent's plane.
    Vector3 place = MainCamera::WorldToTesselPos(top, button->Parent());
    place.z = 0;
    button->SetLocalPosition(place);
}

} // namespace Tarvish
