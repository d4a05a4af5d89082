// A character that stands in a scene and says its lines in speech bubbles while the player is near. Actors that share
// a group tag talk as one: the first of them to start leads, and the group starts and stops together, so that their
// delays make them answer each other. It also carries the portrait that its bubbles show.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace Tarvish {

class CharacterBehavior;
class ChatableBase;
class SkinnedMeshRenderer;

class ClientActorChat : public Component {
    COMPONENT(ClientActorChat, Component)

public:
    struct DialogElem {
        /// A source text, or a key text that begins with "#".
        std::string Text;
        float Duration = 1;
        PortraitEmotion Emotion = PortraitEmotion::Normal;

        FIELDS(Text, Duration, Emotion)
    };

    static constexpr float DefaultChatActivateDistance = 600;
    /// How often the leader looks whether its group may talk.
    static constexpr float CheckSeconds = 1;

    Ref<ClientActorChat> GroupLeader;

    int PortraitType() const { return _portraitType; }
    /// A sprite in place of a drawn face; empty for a drawn one.
    const std::string& PortraitName() const { return _portraitName; }
    const std::string& GroupTag() const { return _groupTag; }
    bool RandomSequence() const { return _randomSequence; }
    void SetRandomSequence(bool random) { _randomSequence = random; }
    float ChatActivateDistance() const { return _chatActivateDistance; }
    void SetChatActivateDistance(float distance) { _chatActivateDistance = distance; }
    const std::vector<DialogElem>& Dialogs() const { return _dialogs; }
    int Cursor() const { return _cursor; }

    bool IsGroupChatter() const { return !_groupTag.empty(); }
    bool AmIGroupLeader() const { return GroupLeader.Get() == this; }
    bool IsPlayerInChatArea() const;
    bool IsChatAvailable() const;
    bool IsTalking() const { return _curDialogCoroutine.IsRunning(); }
    const std::vector<Ref<ClientActorChat>>& GroupMembers() const { return _groupMembers; }

    /// The leader starts its whole group from the first lines; any other actor only itself, where it stopped.
    void BeginAllDialogs();
    void EndAllDialogs();
    void BeginDialog(bool resetCursor);
    /// Also takes its bubble away.
    void EndDialog();
    /// Whether a camera sees its body; a body without a renderer counts as seen.
    bool IsTalkerVisible() const;
    /// While the dialogue screen, or the story's guide, speaks, actors keep quiet.
    static bool IsGuideCaptionShowed();

private:
    void OnStart() override;
    Routine Watch();
    Routine Dialog();
    void ShowLine(const DialogElem& line);
    void Advance();
    CharacterBehavior* Owner() const;

    std::vector<DialogElem> _dialogs;
    float _beginDelay = 0;
    bool _randomSequence = false;
    float _chatActivateDistance = DefaultChatActivateDistance;
    int _portraitType = 0;
    std::string _portraitName;
    std::string _groupTag;
    /// Scene data: once this node is active the actor, or the group it leads, has stopped talking for good, as
    /// diners do when the lights go out.
    Ref<Node> _quietOnceActive;
    int _cursor = 0;
    std::vector<Ref<ClientActorChat>> _groupMembers;
    mutable Ref<CharacterBehavior> _owner;
    std::shared_ptr<ChatableBase> _ownerChatter;
    RoutineHandle _curDialogCoroutine;
    RoutineHandle _watch;
    mutable Ref<SkinnedMeshRenderer> _mainRenderer;
};

} // namespace Tarvish
