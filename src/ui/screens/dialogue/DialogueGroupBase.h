// The story's talk at the bottom of the screen, one line at a time: the guide's characters, system lines and quizzes.
// It is made when first wanted: a hook beside it passes on the guide's events, quests and missions that bring lines.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/AnchorPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class ChoiceButton;
class Shader;
class TypeWriterEffect;
class UILabel;
class UISprite;
class UIWidget;

namespace Logic::PlayGuide {
class GuideEvent;
class QuizData;
} // namespace Logic::PlayGuide

namespace UI::PlayGuide::ClickTarget {
class Locator;
}

namespace Logic::Archipelago {
class ArchipelagoToDoCollection;
}

namespace Yaml {
struct ArchipelagoMission;
struct Dialogue;
struct QuestMessages;
struct Talks;
} // namespace Yaml

/// Lines wait in a queue; the head shows, types itself out and moves on by a tap, Space, or its duration.
/// The screen closes when the queue is empty, and keeps its line while something hides it.
class DialogueGroupBase : public UIBase {
    COMPONENT(DialogueGroupBase, UIBase)

public:
    /// Named apart from the component's own `Type`.
    NESTED_ENUM(ContextType, System = 0, Dialogue = 1, Quiz = 2);

    struct ColoredText {
        std::string Text;
        Tarvish::Color Color = Colors::White;
        /// Missing or only white space.
        bool IsBlank() const;
    };

    /// One queued line.
    struct Context {
        /// Runs when the screen moves on from it.
        Callback<> Finished;
        /// Above 0 it moves on by itself after so many seconds.
        float Duration = 0;
        std::string Sound;
        /// Over the radio: the portrait shows through static.
        bool Remote = false;
        bool Blur = false;
        /// A sprite; empty for none.
        std::string Portrait;
        std::string Image;
        /// A single space stands for no name.
        ColoredText Name;
        ColoredText Message;
        std::string VoiceEvent;
        std::string ChapterTitle;
        ContextType Type = ContextType::Dialogue;
        const Logic::PlayGuide::QuizData* Quiz = nullptr;
        std::shared_ptr<Logic::PlayGuide::GuideEvent> Guide;
    };

    void Add(Context context);
    void Next();
    void Refresh(bool resume);
    /// A press on the box, or Space: hurries the typing while held; once typed, the release moves on.
    void OnPressDialogue(bool pressed);
    const Context* Current() const { return _current ? &*_current : nullptr; }
    int QueuedCount() const { return static_cast<int>(_contexts.size()); }

    /// Copies a line into the chat's system channel.
    static void AddToChat(const Context& context);
    /// The story's talk and title cards give way, under that key, to a popup that must not be read through them.
    static void SetStoryScreensVisible(bool visible, const std::string& key, float seconds);

    /// A quest's lines, under its chapter's title. In front, they go before the queue and the line on show now.
    void AddQuestMessages(const std::string& questId, const std::vector<Yaml::QuestMessages>& messages, bool inFront);
    /// One spoken line of a messenger; a negative messenger shows no portrait.
    void AddDialogue(const std::string& message, int messenger, bool remote, bool blur, const std::string& image,
                     bool hidePortrait, const std::string& chapterTitle, Callback<> finished = {});
    /// A faction's talk as a conversation over the radio, line by line, the island blurred behind it.
    void AddFactionTalks(const Yaml::Talks& talks);
    /// Each talk of a mission's dialogue in turn; the last one runs `finished`.
    void AddDialogue(const Yaml::Dialogue* dialogue, Callback<> finished);

    // Where the lines come from: the play guide's events and their quizzes, quests and missions.
    void PlayGuideSystem_EventChanged(const std::shared_ptr<Logic::PlayGuide::GuideEvent>& previous,
                                      const std::shared_ptr<Logic::PlayGuide::GuideEvent>& current);
    void QuestSystem_QuestStarted(const std::string& questId);
    void QuestSystem_QuestFinished(const std::string& questId);
    void PlayGuideSystem_Ready();
    void ArchipelagoMissionSystem_MissionStarted(const Yaml::ArchipelagoMission& mission);
    void ArchipelagoMissionSystem_MissionEnded(
        const std::shared_ptr<Logic::Archipelago::ArchipelagoToDoCollection>& collection);

protected:
    void OnStart() override;
    void OnUpdate() override;
    bool TryOpen() override;
    bool TryClose() override;

    virtual void OnRefresh() {}
    Context MessengerLine(const std::string& message, int messenger, bool remote, bool blur, const std::string& image,
                          bool hidePortrait, const std::string& chapterTitle, Callback<> finished) const;
    virtual void SetDialogue(const Context& context);
    virtual void SetChoiceCount(int count);
    virtual void BlurOn() {}
    virtual void BlurOff() {}
    virtual void TypeWriterDialouge_Finished() {}
    virtual void TypeWriteSystem_Finished() {}
    /// The talk has moved to the top of the screen, or back to its foot.
    virtual void OnRaised(bool raised) {}

    std::vector<ChoiceButton*> Choices() const;

    Link<UIWidget> MainWidget;
    Link<UILabel> SystemLabel;
    Link<Node> _dialogueParent;
    Link<UISprite> _portraitTexture;
    /// Static over the portrait of a radio line.
    Link<Node> _vhs;
    /// Draws the portrait of a speaker on the radio; one serves every such line.
    std::shared_ptr<Shader> _vhsMaterial;
    Link<UISprite> _backgroundTexture;
    ListObjectPool<ChoiceButton> ChoicePool;
    Link<Node> DialogueContext;
    Link<UILabel> DialogueLabel;
    Ref<Node> _chapter;
    Ref<UILabel> _chapterTitle;
    /// By the guide's portrait value, from K on.
    std::vector<std::string> _guidePortraits;
    /// By messenger.
    std::vector<std::string> _messengerPortraits;
    std::string _radioStart;
    std::string _radioClosed;
    std::string _radioMessage;

    Ref<TypeWriterEffect> _typewriterDialogue;
    Ref<TypeWriterEffect> _typewriterSystem;

private:
    void SetSystemLabel(const ColoredText& text, bool typing);
    void SetQuiz(const Context& context);
    void ShowPortrait(const Context& context);
    std::shared_ptr<Shader> GetVhsMaterial() const;
    void ShowBackground(const std::string& image);
    void PlayDialogueVoice(const std::string& eventName);
    void StopDialogueVoice();
    void OnContextChanged();
    void OnVisibleChanged(bool visible);
    void OnLoadingCurtainHidden();
    /// The control that the guide's hand points at stays clear of the talk: while it would lie under the talk at its
    /// foot, the talk stands at the top of the screen.
    void KeepClearOfTheGuidesTarget();
    void Raise(bool raised);
    /// The control that the guide's step asks for: where the hand points, or, while the guide still talks and the hand
    /// waits, where it will point.
    Node* StepTarget();

    void RemovePrevGuide(const std::shared_ptr<Logic::PlayGuide::GuideEvent>& event);
    void AddCurentGuide(const std::shared_ptr<Logic::PlayGuide::GuideEvent>& event);
    Context CreateContext(const std::shared_ptr<Logic::PlayGuide::GuideEvent>& event, bool onStart, bool onFinish,
                          const std::string& message, const std::string& voice);
    static Context CreateQuiz(const Context& previous, const std::string& message);
    void OnGuideLinesFinished(const Context& last);
    void OnAnswer(int index, const std::string& choice);
    void NextQuiz();
    void ResetQuiz();
    std::string PortraitOf(const Logic::PlayGuide::GuideEvent& event) const;

    std::vector<Context> _contexts;
    std::optional<Context> _current;
    std::shared_ptr<Logic::PlayGuide::GuideEvent> _guide;
    int _quizIndex = 0;
    std::vector<std::string> _quizSelected;
    float _nextTimer = 0;
    bool _readyToNext = false;
    /// Inside the action at the end of a line, which may end one event and begin another: the screen closes only
    /// once that is over and nothing has come.
    bool _finishingLine = false;
    std::uint32_t _voiceInstanceId = 0;
    /// The talk's anchors at its foot, as the template gives them, while it stands at the top.
    std::optional<std::pair<AnchorPoint, AnchorPoint>> _footAnchors;
    /// Finds, for the guide's event that is talking, the control of its step as the hand will.
    std::shared_ptr<UI::PlayGuide::ClickTarget::Locator> _stepLocator;
    std::shared_ptr<Logic::PlayGuide::GuideEvent> _stepEvent;
};

} // namespace Tarvish
