// The labels over the prologue's talkers: each follows its talker's head on the screen and shows their lines in a
// bubble for a few seconds.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CutsceneCameraController;
class IBubbleTalkable;
class TriggerDialog;
class UILabel;
class UISprite;
class UIWidget;

class PrologueNPCFloatingGroup : public Component {
    COMPONENT(PrologueNPCFloatingGroup, Component)
public:
    struct PosInfo {
        IBubbleTalkable* target = nullptr;
        Ref<Component> talker;
        Ref<Node> floatingLabel;
        Ref<UILabel> nametagLabel;
        Ref<UILabel> clantagLabel;
        Ref<UILabel> statusLabel;
        Ref<Node> chatBubble;
        Ref<UILabel> chatLabel;
        Ref<UISprite> chatBubbleSprite;
        Ref<UIWidget> chatBubbleWidget;
        Ref<TriggerDialog> trigger;
        bool isClampPos = false;
        /// Where the bubble stands over the head when nothing is in its way.
        Vector3 bubbleRest{};
    };

    PosInfo& Add(IBubbleTalkable& talker, TriggerDialog* trigger, bool isClampPos);
    /// Also empties the tribe tag: the prologue's talkers belong to no tribe.
    void SetNametag(IBubbleTalkable& talker, const std::string& name);
    void RefreshLabelColor(PosInfo& entry);
    /// Hides the bubbles of that dialogue or talker, then shows the message, if any, in the talker's bubble.
    void ShowChatMsg(IBubbleTalkable& talker, const std::optional<std::string>& message, TriggerDialog* trigger);
    /// The text in the talker's bubble while it shows; empty otherwise.
    std::string ShownText(const IBubbleTalkable& talker) const;

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    PosInfo* Find(const IBubbleTalkable& talker);
    const PosInfo* Find(const IBubbleTalkable& talker) const;
    Routine Bubble(std::size_t index, std::string message);
    /// Lifts each bubble that shows clear of the words over the marked heads ("▼ You"), which it would hide.
    void KeepBubblesOffMarks();

    Link<Node> _floatingLabel;
    float _playerHeightOffset = 30;
    float _horizontalOffset = 0;
    float inspectingDuringTime = 3;
    Vector2 bubbleSizeOffset{32, 20};
    Color _localPlayerNameColor = Colors::White;
    Color _localPlayerClanColor = Colors::White;
    Color _localPlayerStatusColor = Colors::White;
    std::vector<PosInfo> _targets;
    RoutineHandle _bubble;
    /// Moved first in a frame of a cut-scene, so that the labels follow where the camera ends up in it.
    Ref<CutsceneCameraController> _cutsceneCameraController;
};

} // namespace Tarvish
