/*
 * Keeps one cloned label per talker under this node and moves it in the late update to where the
 * main camera sees the talker's head. Add fills _targets, and the other methods find their entry
 * in it by the talker's address. ShowChatMsg hands a line to the routine Bubble, which shows it,
 * waits and fades it out; there is one routine handle, so at most one line is being timed. The
 * labels must be placed before KeepBubblesOffMarks runs, since it measures names and bubbles where
 * they stand in that frame.
 */
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "engine/window/Screen.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "prologue/cutscene/CutsceneCameraController.h"
#include "prologue/talk/IBubbleTalkable.h"
#include "prologue/triggers/TriggerDialog.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UISprite.h"
#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueNPCFloatingGroup, _floatingLabel, _playerHeightOffset, _horizontalOffset, inspectingDuringTime,
                 bubbleSizeOffset, _localPlayerNameColor, _localPlayerClanColor, _localPlayerStatusColor);

namespace {

constexpr float FadeSeconds = 0.2f;
/// Room left between a lifted bubble and the mark under it.
constexpr float MarkMargin = 6;
/// A new label's tribe tag, until its talker's colours are set.
constexpr Color ClanTagColor{0, 1, 1, 1};

// Null when the child is missing or carries no UILabel; users of the stored labels therefore test
// them before use.
UILabel* LabelNamed(Node& label, std::string_view name) {
    Node* child = label.Find(name);
    return child ? child->Get<UILabel>() : nullptr;
}

/// Whether the ring stands around that talker: the ring's target is the talker, or holds it, or lies within it.
bool Ringed(const Node* talker, const Node* ringed) {
    if (!talker || !ringed) return false;
    // Both walks start at the node itself, so a ring around the talker's own node already matches
    // here.
    for (const Node* node = talker; node; node = node->Parent())
        if (node == ringed) return true;
    for (const Node* node = ringed; node; node = node->Parent())
        if (node == talker) return true;
    return false;
}

} // namespace

PrologueNPCFloatingGroup::PosInfo* PrologueNPCFloatingGroup::Find(const IBubbleTalkable& talker) {
    // The raw target is compared only as an address. The Ref beside it must still hold, so an
    // entry whose talker is gone is not handed out, even if a new talker came to lie at the same
    // address.
    for (PosInfo& info : _targets)
        if (info.target == &talker && info.talker) return &info;
    return nullptr;
}

const PrologueNPCFloatingGroup::PosInfo* PrologueNPCFloatingGroup::Find(const IBubbleTalkable& talker) const {
    return const_cast<PrologueNPCFloatingGroup*>(this)->Find(talker);
}

PrologueNPCFloatingGroup::PosInfo& PrologueNPCFloatingGroup::Add(IBubbleTalkable& talker, TriggerDialog* trigger,
                                                                 bool isClampPos) {
    // Adding a talker twice gives back its first entry, and the second call's trigger and
    // isClampPos are ignored. The reference returned here or below holds only until another Add
    // makes the vector grow.
    if (PosInfo* known = Find(talker)) return *known;
    // The talker must also be a Component: otherwise the cast gives null, Find never matches the
    // entry and OnLateUpdate keeps its label hidden.
    PosInfo info{
        .target = &talker, .talker = dynamic_cast<Component*>(&talker), .trigger = trigger, .isClampPos = isClampPos};
    Node* label = TesselTools::AddChild(GetNode(), _floatingLabel.Get());
    // Stays hidden until OnLateUpdate has worked out a place for it.
    label->SetActive(false);
    info.floatingLabel = label;
    info.nametagLabel = LabelNamed(*label, "Nametag");
    if (info.nametagLabel) info.nametagLabel->GetNode()->SetActive(false);
    info.clantagLabel = LabelNamed(*label, "Clantag");
    if (info.clantagLabel) info.clantagLabel->SetColor(ClanTagColor);
    info.statusLabel = LabelNamed(*label, "Status");
    if (info.statusLabel) info.statusLabel->SetColor(Colors::White);
    info.chatBubble = label->Find("ChatBubble");
    if (info.chatBubble) {
        info.chatLabel = info.chatBubble->GetInChildren<UILabel>(Inactive::Include);
        info.chatBubbleSprite = info.chatBubble->GetInChildren<UISprite>(Inactive::Include);
        info.chatBubbleWidget = info.chatBubble->Get<UIWidget>();
        // Read before any lift is applied, as KeepBubblesOffMarks returns the bubble to this
        // position every frame.
        info.bubbleRest = info.chatBubble->LocalPosition();
        info.chatBubble->SetActive(false);
    }
    _targets.push_back(std::move(info));
    return _targets.back();
}

void PrologueNPCFloatingGroup::SetNametag(IBubbleTalkable& talker, const std::string& name) {
    PosInfo* info = Find(talker);
    if (!info) return;
    if (info->nametagLabel) {
        info->nametagLabel->SetText(name);
        // Only a word that shows is one for the world's speech bubbles to keep off.
        info->nametagLabel->GetNode()->SetActive(!name.empty());
    }
    if (info->clantagLabel) info->clantagLabel->SetText(std::string{});
    RefreshLabelColor(*info);
}

void PrologueNPCFloatingGroup::RefreshLabelColor(PosInfo& entry) {
    if (entry.nametagLabel) entry.nametagLabel->SetColor(_localPlayerNameColor);
    if (entry.clantagLabel) entry.clantagLabel->SetColor(_localPlayerClanColor);
    if (entry.statusLabel) entry.statusLabel->SetColor(_localPlayerStatusColor);
}

void PrologueNPCFloatingGroup::ShowChatMsg(IBubbleTalkable& talker, const std::optional<std::string>& message,
                                           TriggerDialog* trigger) {
    // One dialogue shows one bubble at a time, so the other speakers' bubbles under the same
    // trigger go too. A null trigger matches the entries that were added without one.
    for (PosInfo& info : _targets) {
        if ((info.trigger.Get() == trigger || info.target == &talker) && info.chatBubble)
            info.chatBubble->SetActive(false);
    }
    // Stopped even when no message follows: a routine left running would go on fading and finally
    // hide a bubble that may by then show a newer line.
    _bubble.Stop();
    if (!message) return;
    // Passes an index, not the pointer, because the routine outlives this call and Add may move
    // the entries. A talker that was never added gets no bubble.
    if (PosInfo* info = Find(talker))
        _bubble = StartRoutine(Bubble(static_cast<std::size_t>(info - _targets.data()), *message));
}

std::string PrologueNPCFloatingGroup::ShownText(const IBubbleTalkable& talker) const {
    const PosInfo* info = Find(talker);
    // Asks for the bubble's own switch, so the text is still reported while OnLateUpdate hides the
    // whole label around it.
    if (!info || !info->chatBubble || !info->chatBubble->IsActiveSelf() || !info->chatLabel) return {};
    return info->chatLabel->GetText();
}

Routine PrologueNPCFloatingGroup::Bubble(std::size_t index, std::string message) {
    // By value: more talkers may be added meanwhile, which moves the entries.
    const PosInfo info = _targets.at(index);
    const Ref<Node> bubble = info.chatBubble;
    if (!bubble) co_return;
    if (message.empty()) {
        bubble->SetActive(false);
        co_return;
    }
    bubble->SetActive(true);
    // The last fade left the widget almost transparent.
    if (info.chatBubbleWidget) info.chatBubbleWidget->SetAlpha(1);
    if (info.chatLabel) info.chatLabel->SetText(message);
    // Measured after the text is set, so the sprite fits this message. With the default offset, a
    // printed size of 120.7 by 18.2 is cut to 120 by 18 and gives a sprite of 152 by 38.
    if (info.chatLabel && info.chatBubbleSprite) {
        const Vector2 printed = info.chatLabel->PrintedSize();
        info.chatBubbleSprite->SetDimensions(static_cast<int>(printed.x) + static_cast<int>(bubbleSizeOffset.x),
                                             static_cast<int>(printed.y) + static_cast<int>(bubbleSizeOffset.y));
    }
    co_await Seconds(inspectingDuringTime);
    const Ref<UIWidget> widget = info.chatBubbleWidget;
    const double start = Time::Now();
    // Reads the clock instead of counting frames, so the fade lasts equally long at any frame
    // rate. It starts slowly: after 0.1 s the ratio is 0.5 and alpha 0.75, after 0.15 s alpha is
    // about 0.44. The loop may end short of zero, and hiding the bubble afterwards finishes it.
    // Both Refs are tested again because the nodes may go away during a wait.
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed = static_cast<float>(Time::Now() - start)) {
        const float ratio = elapsed / FadeSeconds;
        if (widget) widget->SetAlpha(1 - ratio * ratio);
        co_await NextFrame();
    }
    if (bubble) bubble->SetActive(false);
}

void PrologueNPCFloatingGroup::OnAwake() {
    _cutsceneCameraController = Scene::Find<CutsceneCameraController>();
}

void PrologueNPCFloatingGroup::OnLateUpdate() {
    if (!_cutsceneCameraController) _cutsceneCameraController = Scene::Find<CutsceneCameraController>();
    if (_cutsceneCameraController && _cutsceneCameraController->IsEnabled()) _cutsceneCameraController->ForceUpdate();
    const Node* ringed = InteractionMenuListWidgetBase::ShownTarget();
    const float halfWidth = static_cast<float>(Screen::Width()) * 0.5f;
    const float halfHeight = static_cast<float>(Screen::Height()) * 0.5f;
    for (auto info = _targets.rbegin(); info != _targets.rend(); ++info) {
        if (!info->floatingLabel) continue;
        // The Ref is tested before target is used, since the raw pointer would dangle once the
        // talker is destroyed.
        Node* anchor = info->talker ? info->target->GetTalkBubbleTransform() : nullptr;
        // An open ring writes the name of what it stands around: a mark over that thing would say it twice.
        const bool visible = anchor && info->talker->GetNode()->IsActive() &&
                             (info->isClampPos || info->target->IsTalkerVisible()) &&
                             !Ringed(info->talker->GetNode(), ringed);
        info->floatingLabel->SetActive(visible);
        if (!visible) continue;
        // The height is added in the world, before projection, so its size on the screen changes
        // with distance; the horizontal offset is added afterwards and stays the same at any
        // distance.
        Vector3 place = MainCamera::WorldToTesselPos(anchor->Position() + Vector3(0, _playerHeightOffset, 0));
        place.x += _horizontalOffset;
        // Clamped labels also skip the IsTalkerVisible test above, so they wait at the screen's
        // edge: on a 1920 by 1080 screen, an x of 1200 becomes 960.
        if (info->isClampPos) {
            place.x = std::clamp(place.x, -halfWidth, halfWidth);
            place.y = std::clamp(place.y, -halfHeight, halfHeight);
        }
        info->floatingLabel->SetLocalPosition({place.x, place.y, 0});
    }
    KeepBubblesOffMarks();
}

void PrologueNPCFloatingGroup::KeepBubblesOffMarks() {
    std::vector<Box2> marks;
    for (const PosInfo& info : _targets) {
        if (info.floatingLabel && info.floatingLabel->IsActive() && info.nametagLabel &&
            info.nametagLabel->GetNode()->IsActive())
            marks.push_back(info.nametagLabel->BoxIn(GetNode()));
    }
    for (PosInfo& info : _targets) {
        if (!info.chatBubble || !info.chatBubbleSprite) continue;
        // Undoes the lift of the frame before, also for hidden bubbles; measured from the lifted
        // place, a bubble would lose its lift and regain it in turns.
        info.chatBubble->SetLocalPosition(info.bubbleRest);
        if (!info.chatBubble->IsActive()) continue;
        // Upwards only, one mark after another: a bubble lifted off one mark can meet the next above it.
        float lift = 0;
        // Take a mark from 100 to 120 and a bubble 40 high with its bottom at 110: the lift is 120
        // + 6 - 110 + 1 = 17, which puts the bottom at 127, just past the margin. A second mark
        // from 130 to 150 now overlaps and adds 30. The lift only grows, so a mark once cleared is
        // not met again and the loop ends after at most one round per mark and a last one without
        // a hit.
        for (bool moved = true; moved;) {
            moved = false;
            const Box2 bubble = info.chatBubbleSprite->BoxIn(GetNode()).Moved({0, lift});
            for (const Box2& mark : marks) {
                if (!bubble.Overlaps({mark.Min - MarkMargin, mark.Max + MarkMargin})) continue;
                lift += mark.Max.y + MarkMargin - bubble.Min.y + 1;
                moved = true;
                // The box was measured with the old lift, so the marks are gone through again from
                // the first.
                break;
            }
        }
        if (lift > 0) info.chatBubble->SetLocalPosition(info.bubbleRest + Vector3(0, lift, 0));
    }
}

} // namespace Tarvish
