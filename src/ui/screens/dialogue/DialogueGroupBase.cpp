/*
 * Tells queued lines one at a time. Guide, quest, mission and faction texts become contexts in
 * _contexts, and Next moves the front one into _current for Refresh to draw. A press, a timer or
 * an answer leads back to Next, which runs the line's Finished action; that action may queue a
 * question or report to the guide. The state of the quiz is kept beside the queue, in _quizIndex
 * and _quizSelected, and starts afresh with a new guide event. While open and visible, the screen
 * also moves its talk between foot and top to keep clear of what the player has to touch.
 */
#include "ui/screens/dialogue/DialogueGroupBase.h"

#include "audio/SoundManager.h"
#include "core/shared/Faction.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/islands/Archipelagos.h"
#include "data/progress/Quests.h"
#include "data/progress/Story.h"
#include "data/social/Factions.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Shader.h"
#include "logic/combat/CombatSystem.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/text/TypeWriterEffect.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/dialogue/ChoiceButton.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/playguide/PlayGuideHelperGroupBase.h"
#include "ui/screens/playguide/locators/Locator.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DialogueGroupBase, MainWidget, SystemLabel, _dialogueParent, _portraitTexture, _vhs, _vhsMaterial,
                 _backgroundTexture, Keyed("choices", ChoicePool), DialogueContext, DialogueLabel, _chapter,
                 _chapterTitle, _guidePortraits, _messengerPortraits, _radioStart, _radioClosed, _radioMessage);

namespace {

using Logic::PlayGuide::GuideEvent;
using Logic::PlayGuide::NPCType;
using Logic::PlayGuide::PlayGuideSystem;
using Shared::Faction::Messenger;

// Caps the buttons shown, and with them the number of wrong answers before a quiz moves on:
// SetQuiz and OnAnswer must use the same limit.
constexpr int MaxChoices = 3;
// Above zero on purpose: OnUpdate leaves a line of no duration standing until it is pressed, while
// this one passes almost at once.
constexpr float EndingLineSeconds = 0.01f;
constexpr std::string_view LoadingKey = "Loading";
constexpr Color FactionTalkColor = Color::FromRgb(0x89D2FF);

Messenger ToMessenger(NPCType type) {
    switch (type) {
    case NPCType::Optimistic: return Messenger::Charlie;
    case NPCType::ChlorophylForum: return Messenger::Liu;
    case NPCType::ChamberOfPioneer: return Messenger::Nowak;
    case NPCType::TheCommittee: return Messenger::X;
    case NPCType::Lama: return Messenger::Lama;
    case NPCType::Concierge: return Messenger::Concierge;
    default: return Messenger::K;
    }
}

/// "-" in a list of sprites stands for none.
std::string At(const std::vector<std::string>& list, int index) {
    // An index outside the list also gives none, so a speaker without an entry simply has no
    // portrait.
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index] == "-") return {};
    return list[index];
}

using Screen = DialogueGroupBase;

/// The screen if it has been made, or else made now if the lines are there to show.
Screen* ScreenFor(bool hasLines) {
    if (auto* made = UIManager::FindMade<Screen>()) return made;
    return hasLines ? UIManager::FindScript<Screen>() : nullptr;
}

bool HasQuestLines(const std::string& questId, bool started) {
    const auto* quest = Yaml::QuestsYml::Get(questId);
    return quest && !(started ? quest->QuestStartMessages : quest->QuestEndMessages).empty();
}

// What brings lines while the screen is yet to be made makes it; what only moves on or takes lines away waits for it.
const bool hooked = ScreenHooks::Add("DialogueGroup", [](const Owner& owner) {
    // A system is hooked only if its instance exists when this runs. The handlers are bound to the
    // owner and look the screen up at each event, so they hold no pointer to a screen that is yet
    // to be made.
    if (PlayGuideSystem::HasInstance()) {
        auto& guide = *PlayGuideSystem::Instance();
        guide.EventChanged.Add(&owner, [](const std::shared_ptr<GuideEvent>& previous,
                                          const std::shared_ptr<GuideEvent>& current) {
            // The same test as the early return in AddCurentGuide. If the two differ, a screen is
            // made with nothing to tell, or lines are lost because no screen was made for them.
            const bool hasLines = current && !current->Resumed && (!current->Messages.empty() || current->Duration > 0);
            if (auto* screen = ScreenFor(hasLines)) screen->PlayGuideSystem_EventChanged(previous, current);
        });
        if (guide.Command)
            guide.Command->Ready.Add(&owner, [] {
                // Passing false finds a screen already made but makes none, since moving on means
                // nothing without one.
                if (auto* screen = ScreenFor(false)) screen->PlayGuideSystem_Ready();
            });
    }
    if (ArchipelagoMissionSystem::HasInstance()) {
        auto& missions = *ArchipelagoMissionSystem::Instance();
        missions.MissionStarted.Add(&owner, [](const Yaml::ArchipelagoMission& mission) {
            if (auto* screen = ScreenFor(mission.Intro && !mission.Intro->Talks.empty()))
                screen->ArchipelagoMissionSystem_MissionStarted(mission);
        });
        ScreenHooks::Forward(owner, missions.MissionEnded, &Screen::ArchipelagoMissionSystem_MissionEnded);
    }
    if (Logic::QuestSystem::HasInstance()) {
        auto& quests = *Logic::QuestSystem::Instance();
        quests.QuestStarted.Add(&owner, [](const std::string& questId) {
            if (auto* screen = ScreenFor(HasQuestLines(questId, true))) screen->QuestSystem_QuestStarted(questId);
        });
        quests.QuestFinished.Add(&owner, [](const std::string& questId) {
            if (auto* screen = ScreenFor(HasQuestLines(questId, false))) screen->QuestSystem_QuestFinished(questId);
        });
    }
});

} // namespace

bool DialogueGroupBase::ColoredText::IsBlank() const {
    return Strings::Trim(Text).empty();
}

void DialogueGroupBase::OnStart() {
    UIBase::OnStart();
    // Being shown again redraws the current line through this, which is how lines queued under the
    // loading curtain come to be seen.
    GetVisibleController().Changed.Add(this, &DialogueGroupBase::OnVisibleChanged);
    _typewriterDialogue = DialogueLabel->GetNode()->Add<TypeWriterEffect>();
    _typewriterSystem = SystemLabel->GetNode()->Add<TypeWriterEffect>();
    // Wrapped in lambdas that call the virtual methods, so a derived screen's own handling of a
    // finished text is what runs.
    _typewriterDialogue->Finished.Add(this, [this] { TypeWriterDialouge_Finished(); });
    _typewriterSystem->Finished.Add(this, [this] { TypeWriteSystem_Finished(); });
    // Both effects stay off until a line turns them on; OnPressDialogue also reads the dialogue's
    // enabled state as "still typing".
    _typewriterDialogue->SetEnabled(false);
    _typewriterSystem->SetEnabled(false);
    for (const std::string* sound : {&_radioStart, &_radioClosed, &_radioMessage})
        if (!sound->empty() && SoundManager::HasEvent(*sound)) SoundManager::PrepareEvent(*sound);

    ChoicePool.Init();
    SetChoiceCount(0);
    SetChildrenActive(false);
    // Hidden under a key of its own, which OnLoadingCurtainHidden lifts with the same key. Lines
    // may be queued and the screen opened meanwhile, but Refresh draws nothing until it is
    // visible.
    SetVisible(false, std::string(LoadingKey));
    UIManager::OnLoadingCurtainHidden({this, &DialogueGroupBase::OnLoadingCurtainHidden});
}

void DialogueGroupBase::OnLoadingCurtainHidden() {
    SetVisible(true, std::string(LoadingKey));
}

void DialogueGroupBase::Add(Context context) {
    // Queued before opening, because TryOpen calls Next, which closes the screen again if it finds
    // the queue empty. On an open screen the line waits its turn.
    _contexts.push_back(std::move(context));
    if (!IsOpened()) Open();
}

bool DialogueGroupBase::TryOpen() {
    if (!UIBase::TryOpen()) return false;
    Next();
    return true;
}

bool DialogueGroupBase::TryClose() {
    BlurOff();
    // The next talk opens at the foot, wherever this one stood.
    if (_footAnchors) Raise(false);
    return UIBase::TryClose();
}

// Ends the line on show and brings on the next. The Finished action runs first, so whatever it
// queues is seen by the test for an empty queue below and the screen stays open for it.
void DialogueGroupBase::Next() {
    if (_current) {
        // A copy: the action may queue more lines, or end this screen.
        const Callback<> finished = _current->Finished;
        // Cleared before the call, so that a Next from within the action does not run it a second
        // time.
        _current->Finished = {};
        // The action may change the guide's event, which can empty both _current and the queue.
        // The flag keeps PlayGuideSystem_EventChanged from closing the screen then, as the test
        // below decides that.
        _finishingLine = true;
        finished();
        _finishingLine = false;
    }
    if (_contexts.empty()) {
        _current.reset();
        Close();
    } else {
        _current = std::move(_contexts.front());
        _contexts.erase(_contexts.begin());
        Refresh(false);
    }
    // Runs after a close as well: with no current line it lifts the pause on the alarms and the
    // deal popup.
    OnContextChanged();
}

// Draws the current line. False means that the line has just been taken from the queue, true that
// the screen has come back into view with the same line, which must not be entered in the chat
// again.
void DialogueGroupBase::Refresh(bool resume) {
    // Nothing is told in the middle of a fight.
    if (!IsVisible() || CombatSystem::IsInCombat()) return;
    if (!_current) {
        Next();
        return;
    }
    const Context& context = *_current;
    if (!context.Sound.empty()) SoundManager::PlayEvent(context.Sound);
    if (context.Blur)
        BlurOn();
    else
        BlurOff();
    ShowPortrait(context);
    ShowBackground(context.Image);

    // A system line shows the system label alone, a dialogue the dialogue box with its words, and
    // a quiz the box without the words, its question standing in the system label.
    SystemLabel->GetNode()->SetActive(context.Type == ContextType::System || context.Type == ContextType::Quiz);
    _dialogueParent->SetActive(context.Type == ContextType::Dialogue || context.Type == ContextType::Quiz);
    DialogueContext->SetActive(context.Type == ContextType::Dialogue);
    if (_chapter) {
        _chapter->SetActive(!context.ChapterTitle.empty());
        if (_chapterTitle) _chapterTitle->SetText(context.ChapterTitle);
    }
    // The buttons are pooled and would otherwise outlast the question they belonged to.
    if (context.Type != ContextType::Quiz) SetChoiceCount(0);
    switch (context.Type) {
    case ContextType::Quiz: SetQuiz(context); break;
    case ContextType::Dialogue: SetDialogue(context); break;
    default: SetSystemLabel(context.Message, false); break;
    }
    // A quiz line that carries no quiz makes SetQuiz call Next, which may close the screen and
    // leave no line. From here on _current is read afresh, since the reference taken above may no
    // longer hold.
    if (!_current) return;
    if (!resume) {
        AddToChat(*_current);
        // A system line that resumes keeps the time it had left, while the other types start their
        // full duration again.
        _nextTimer = _current->Duration;
    } else if (_current->Type != ContextType::System) {
        _nextTimer = _current->Duration;
    }
    PlayDialogueVoice(_current->VoiceEvent);
    OnRefresh();
}

void DialogueGroupBase::ShowPortrait(const Context& context) {
    _portraitTexture->GetNode()->SetActive(!context.Portrait.empty());
    if (_vhs) _vhs->SetActive(!context.Portrait.empty() && context.Remote);
    if (context.Portrait.empty()) return;
    _portraitTexture->SetSprite(context.Portrait);
    // A line over the radio draws its speaker as on a worn tape.
    _portraitTexture->SetShader(context.Remote ? GetVhsMaterial() : nullptr);
}

std::shared_ptr<Shader> DialogueGroupBase::GetVhsMaterial() const {
    return _vhsMaterial;
}

void DialogueGroupBase::ShowBackground(const std::string& image) {
    _backgroundTexture->GetNode()->SetActive(!image.empty());
    if (image.empty()) return;
    const std::string previous = _backgroundTexture->GetSpriteName();
    _backgroundTexture->SetSprite(Concat("dialogue_image_", image), previous);
}

namespace {

/// The same anchor as seen from the other end of the axis.
AnchorPoint Mirrored(AnchorPoint anchor) {
    // Relative 0 with Absolute 200, which is 200 above the foot, becomes Relative 1 with Absolute
    // -200, which is 200 below the top.
    anchor.Relative = 1 - anchor.Relative;
    anchor.Absolute = -anchor.Absolute;
    if (anchor.Pin) anchor.Pin = 1 - *anchor.Pin;
    return anchor;
}

} // namespace

// Decides at each update whether the talk stands at the foot or is raised to the top. The question
// is whether the foot position would cover something, even while the talk is raised. Testing the
// place where it stands would send it down as soon as it had gone up, and up again after that.
void DialogueGroupBase::KeepClearOfTheGuidesTarget() {
    UIWidget* main = MainWidget.Get();
    if (!main) return;
    Node* space = main->GetNode()->Parent();
    const auto* whole = UIUtility::NeededOn<UIRect>(space, "to keep the talk clear in");
    if (!whole) return;
    // The template sets its anchors afresh when the screen turns: the talk is at its foot again.
    if (_footAnchors && main->BottomAnchor != Mirrored(_footAnchors->second)) {
        _footAnchors.reset();
        OnRaised(false);
    }
    Node* target = StepTarget();
    // A target on another layer or switched off does not count as something to keep clear of.
    const auto* aim =
        target && target->IsActive() && target->Layer == main->GetNode()->Layer ? target->Get<UIWidget>() : nullptr;
    // A screen that a placement hides keeps its controls, unseen.
    if (aim && aim->CalculateFinalAlpha() <= 0) aim = nullptr;
    std::vector<Box2> keepClear;
    if (aim) keepClear.push_back(aim->BoxIn(space));
    // The placing's buttons follow the spot over the world, down to the foot of the screen: they and their keys are
    // what the player uses next, whatever K points at.
    if (const Node* buttons = BuildGridGroupBase::ShownButtons(); buttons && buttons->Layer == main->GetNode()->Layer) {
        const Bounds drawn = TesselTools::CalculateRelativeWidgetBounds(space, buttons);
        // Bounds without width mean that nothing is drawn there, and they would be no obstacle.
        if (drawn.Max.x > drawn.Min.x) keepClear.push_back({Vector2(drawn.Min), Vector2(drawn.Max)});
    }
    bool under = false;
    if (!keepClear.empty()) {
        Box2 foot = main->BoxIn(space);
        if (_footAnchors) {
            const Box2 room = whole->BoxIn(space);
            // Reflects the raised box within the room to find where it would stand at the foot: in
            // a room from 0 to 720, a box from 520 to 720 becomes one from 0 to 200.
            foot = {{foot.Min.x, room.Min.y + room.Max.y - foot.Max.y},
                    {foot.Max.x, room.Min.y + room.Max.y - foot.Min.y}};
        }
        under = std::ranges::any_of(keepClear, [&foot](const Box2& box) { return foot.Overlaps(box); });
    }
    // Raise is called on a change alone, which it relies on: raising twice would keep the wrong
    // anchors, and lowering twice would read an empty optional.
    if (under != _footAnchors.has_value()) Raise(under);
}

// Finds the node that the current step points at. The guide helper's active locator comes first;
// without one, a locator is made from the first "click" target of the current line's event. Null
// means that there is nothing to avoid.
Node* DialogueGroupBase::StepTarget() {
    const auto* helper = UIManager::FindScript<PlayGuideHelperGroupBase>();
    if (const auto* locator = helper ? helper->ActiveLocator() : nullptr) return locator->TargetTransform();
    const auto& event = _current ? _current->Guide : nullptr;
    // The locator is kept for as long as the event stays the same, so it is made once for an event
    // and not at each update. An event without a click target leaves it empty.
    if (event != _stepEvent) {
        _stepEvent = event;
        _stepLocator.reset();
        // The empty iterator merely gives both branches one type. It is not compared with
        // anything, because the test below looks at the event first.
        const auto click = event ? std::ranges::find_if(event->HelperTargets,
                                                        [](const auto& target) { return target->Type == "click"; })
                                 : decltype(event->HelperTargets.end()){};
        if (event && click != event->HelperTargets.end())
            _stepLocator = UI::PlayGuide::ClickTarget::Factory::Create(
                (*click)->Id, std::make_shared<const UI::PlayGuide::ClickTarget::Parameters>((*click)->ClickTargets));
    }
    if (!_stepLocator) return nullptr;
    // Brought up to date before each reading, as the target may appear or change while the line
    // stands.
    _stepLocator->Process();
    return _stepLocator->TargetTransform();
}

void DialogueGroupBase::Raise(bool raised) {
    UIWidget& main = *MainWidget;
    if (raised) {
        _footAnchors.emplace(main.BottomAnchor, main.TopAnchor);
        // Top and bottom change places as they are mirrored, or the box would be upside down.
        // Anchors at 0 and 200 from the foot become -200 and 0 from the top, so the height is
        // kept.
        main.BottomAnchor = Mirrored(_footAnchors->second);
        main.TopAnchor = Mirrored(_footAnchors->first);
    } else {
        main.BottomAnchor = _footAnchors->first;
        main.TopAnchor = _footAnchors->second;
        _footAnchors.reset();
    }
    main.ResetAnchors();
    OnRaised(raised);
}

void DialogueGroupBase::OnUpdate() {
    if (!IsOpened() || !IsVisible()) return;
    KeepClearOfTheGuidesTarget();
    // The guide's pause stops the timers and the moving on, but the talk still keeps clear of its
    // target, as that was done above.
    if (PlayGuideSystem::HasInstance() && PlayGuideSystem::Instance()->PauseUpdate) return;
    // An open screen can be without a line after an event took its own away. Next then shows what
    // is queued or closes.
    if (!_current) {
        Next();
        return;
    }
    // Without a duration the line waits for a press or an answer.
    if (_current->Duration <= 0) return;
    _nextTimer -= Time::Delta();
    if (_nextTimer < 0) Next();
}

// Takes both halves of a tap. A press during typing speeds the text up and its release does
// nothing more; a press on a finished text arms _readyToNext, and its release moves on. A quiz
// ignores taps, since an answer is what ends it.
void DialogueGroupBase::OnPressDialogue(bool pressed) {
    // Under the loading curtain the lines wait unseen: the key or tap that lifts the curtain does not move them on.
    if (!IsVisible()) return;
    if (!_current || _current->Type == ContextType::Quiz) return;
    if (pressed) {
        _readyToNext = !_typewriterDialogue->IsEnabled();
        _typewriterDialogue->SetFastFoward(true);
        return;
    }
    _typewriterDialogue->SetFastFoward(false);
    if (!_readyToNext) return;
    _readyToNext = false;
    StopDialogueVoice();
    Next();
}

void DialogueGroupBase::SetDialogue(const Context& context) {
    DialogueLabel->SetColor(context.Message.Color);
    // Forgets a press begun on the line before, so that its release does not skip this one.
    _readyToNext = false;
    // Turning the effect off and on again restarts the typing for the new text, which
    // DialogueGroup puts in the label before it calls this.
    _typewriterDialogue->SetEnabled(false);
    _typewriterDialogue->SetEnabled(true);
}

void DialogueGroupBase::SetSystemLabel(const ColoredText& text, bool typing) {
    SystemLabel->GetNode()->SetActive(!text.Text.empty());
    if (text.Text.empty()) return;
    SystemLabel->SetText(text.Text);
    SystemLabel->SetColor(text.Color);
    _typewriterSystem->SetEnabled(false);
    // Turned off just above so that the typing starts over. With typing false the effect stays off
    // and the text stands complete.
    _typewriterSystem->SetEnabled(typing);
}

void DialogueGroupBase::SetChoiceCount(int count) {
    ChoicePool.Set(count);
}

std::vector<ChoiceButton*> DialogueGroupBase::Choices() const {
    return {ChoicePool.begin(), ChoicePool.end()};
}

void DialogueGroupBase::PlayDialogueVoice(const std::string& eventName) {
    // The former voice is stopped even if the new line has none, so no voice runs on under another
    // line's words.
    StopDialogueVoice();
    if (eventName.empty() || !SoundManager::HasEvent(eventName)) return;
    _voiceInstanceId = SoundManager::PlayEvent(eventName, SoundPosition{}, true);
}

void DialogueGroupBase::StopDialogueVoice() {
    // An id of 0 stands for no voice playing, which makes a second call harmless.
    if (_voiceInstanceId != 0) SoundManager::StopEvent(_voiceInstanceId, 0);
    _voiceInstanceId = 0;
}

void DialogueGroupBase::SetStoryScreensVisible(bool visible, const std::string& key, float seconds) {
    if (auto* dialogue = UIManager::FindScript<DialogueGroupBase>()) dialogue->SetVisible(visible, key, seconds);
    if (auto* chapters = UIManager::FindScript<ChapterGroup>()) chapters->SetVisible(visible, key, seconds);
}

void DialogueGroupBase::AddToChat(const Context& context) {
    if (!SocialSystem::HasInstance() || context.Message.IsBlank()) return;
    std::string speaker;
    if (context.Type != ContextType::System)
        speaker = context.Name.Text.empty() ? L10N::T::_("[ffbf00]K[-]") : context.Name.Text;
    if (Strings::Trim(speaker).empty()) speaker.clear();
    SocialSystem::Instance()->AddSystemChat(context.Message.Text, speaker, false, SocialSystem::ChannelType::System);
}

// Holds back reward alarms and the deal popup while a line with a portrait or an image is current.
// System lines do not hold them back.
void DialogueGroupBase::OnContextChanged() {
    const bool pause =
        _current && _current->Type != ContextType::System && (!_current->Portrait.empty() || !_current->Image.empty());
    if (AlarmGroup* alarms = UIManager::Alarm()) alarms->PauseRewardAlarm("Dialogue", pause);
    if (auto* hud = UIManager::FindScript<PlayerHudGroupBase>()) hud->PauseSpecialDealPopup(pause);
}

// Hiding ends the blur and the voice but keeps the line and the queue. Showing draws the same line
// again, with its voice from the start.
void DialogueGroupBase::OnVisibleChanged(bool visible) {
    if (!IsOpened()) return;
    if (visible) {
        Refresh(true);
        return;
    }
    BlurOff();
    StopDialogueVoice();
}

// ---- The play guide's lines ----

void DialogueGroupBase::PlayGuideSystem_EventChanged(const std::shared_ptr<GuideEvent>& previous,
                                                     const std::shared_ptr<GuideEvent>& current) {
    // The old event's lines go first, so that the new ones are not queued behind lines that no
    // longer apply.
    RemovePrevGuide(previous);
    AddCurentGuide(current);
    // A line that another event took away closes the screen, even while something hides it.
    if (IsOpened() && !_current && _contexts.empty() && !_finishingLine) Close();
}

void DialogueGroupBase::RemovePrevGuide(const std::shared_ptr<GuideEvent>& event) {
    if (!event) return;
    // Dropped without running its Finished action, which would otherwise report the end of an
    // event that has already been left.
    if (_current && _current->Guide == event) _current.reset();
    // Goes from the back, so that erasing a line does not shift those still to be looked at.
    for (auto line = _contexts.size(); line-- > 0;)
        if (_contexts[line].Guide == event) _contexts.erase(_contexts.begin() + static_cast<std::ptrdiff_t>(line));
}

void DialogueGroupBase::AddCurentGuide(const std::shared_ptr<GuideEvent>& event) {
    if (!event || event->Resumed || (event->Messages.empty() && event->Duration <= 0)) return;
    _guide = event;
    // Must come before the lines are made, because CreateContext reads _quizIndex to attach the
    // event's first question to the last line.
    ResetQuiz();
    const int count = static_cast<int>(event->Messages.size());
    if (count == 0) {
        // An event with a duration and no messages still gets one line without words: its timer
        // and its Finished action carry the event to its end.
        Add(CreateContext(event, true, true, {}, {}));
        return;
    }
    for (int line = 0; line < count; ++line)
        Add(CreateContext(event, line == 0, line == count - 1, event->Messages[line],
                          PlayGuideSystem::VoiceEventName(event->Name, line)));
}

void DialogueGroupBase::QuestSystem_QuestStarted(const std::string& questId) {
    const auto* quest = Yaml::QuestsYml::Get(questId);
    if (quest && !quest->QuestStartMessages.empty()) AddQuestMessages(questId, quest->QuestStartMessages, false);
}

void DialogueGroupBase::QuestSystem_QuestFinished(const std::string& questId) {
    const auto* quest = Yaml::QuestsYml::Get(questId);
    if (quest && !quest->QuestEndMessages.empty()) AddQuestMessages(questId, quest->QuestEndMessages, false);
}

// Queues a quest's lines, either at the end or ahead of all that is waiting. For the latter the
// queue is set aside in kept, the quest's lines go into the empty queue and the rest is put back
// after them.
void DialogueGroupBase::AddQuestMessages(const std::string& questId, const std::vector<Yaml::QuestMessages>& messages,
                                         bool inFront) {
    std::vector<Context> kept;
    if (inFront && (_current || !_contexts.empty())) {
        // Taken away without Next, so the interrupted line's Finished action does not run now but
        // stays with the line until it is shown again.
        if (_current) kept.push_back(*std::exchange(_current, std::nullopt));
        std::ranges::move(_contexts, std::back_inserter(kept));
        _contexts.clear();
    }
    const auto* chapter = Logic::QuestSystem::Instance()->GetChatper(questId);
    const std::string chapterTitle = chapter ? chapter->Title.ToString() : std::string();
    for (const auto& line : messages) {
        AddDialogue(line.Message, static_cast<int>(line.Messenger), line.Remote, true, line.Image, line.HidePortrait,
                    chapterTitle);
    }
    std::ranges::move(kept, std::back_inserter(_contexts));
    // The line that was on show has been put back in the queue: show the new head in its place.
    if (!kept.empty() && IsOpened() && !_current) Next();
}

void DialogueGroupBase::AddDialogue(const std::string& message, int messenger, bool remote, bool blur,
                                    const std::string& image, bool hidePortrait, const std::string& chapterTitle,
                                    Callback<> finished) {
    Add(MessengerLine(message, messenger, remote, blur, image, hidePortrait, chapterTitle, std::move(finished)));
}

DialogueGroupBase::Context DialogueGroupBase::MessengerLine(const std::string& message, int messenger, bool remote,
                                                            bool blur, const std::string& image, bool hidePortrait,
                                                            const std::string& chapterTitle,
                                                            Callback<> finished) const {
    Context context;
    context.Type = ContextType::Dialogue;
    if (messenger >= 0 && !hidePortrait) context.Portrait = At(_messengerPortraits, messenger);
    context.Image = image;
    context.Message = {message};
    const auto* record = Yaml::MessengersYaml::Get(static_cast<Shared::Faction::Messenger>(messenger));
    // Blank rather than empty when the portrait is hidden or the messenger has no record, because
    // AddToChat would enter an empty name as K.
    context.Name = {hidePortrait ? std::string(" ") : record ? record->Name.ToString() : std::string(" ")};
    context.Finished = std::move(finished);
    context.Remote = remote;
    if (remote) context.Sound = _radioMessage;
    context.Blur = blur;
    context.ChapterTitle = chapterTitle;
    return context;
}

void DialogueGroupBase::AddFactionTalks(const Yaml::Talks& talks) {
    for (const Yaml::Talk& line : talks.List) {
        Context context = MessengerLine(UI::FactionGroup::FactionTalksToString(line), static_cast<int>(line.Messenger),
                                        true, true, {}, false, {}, {});
        // A faction's words stand apart from the guide's in the radio's own blue.
        context.Message.Color = FactionTalkColor;
        Add(std::move(context));
    }
}

void DialogueGroupBase::PlayGuideSystem_Ready() {
    // Moves on as a tap does, so the current line's Finished action runs too.
    Next();
}

void DialogueGroupBase::ArchipelagoMissionSystem_MissionStarted(const Yaml::ArchipelagoMission& mission) {
    AddDialogue(mission.Intro ? &*mission.Intro : nullptr, {});
}

void DialogueGroupBase::ArchipelagoMissionSystem_MissionEnded(
    const std::shared_ptr<Logic::Archipelago::ArchipelagoToDoCollection>& collection) {
    if (!collection) return;
    Callback<> finished;
    // With another region to come, the talk is told with no action after it.
    if (ArchipelagoMissionSystem::GetNextRegion().empty()) {
        // The last island of the archipelago: its card goes, and the chapter screen marks the end.
        Logic::PlayGuide::ToDoListSystem::Instance()->Remove(collection, false);
        finished = {this, [] {
                        if (auto* chapters = UIManager::FindScript<ChapterGroup>())
                            chapters->Show(L10N::T::_("개척 임무 완료"), {}, 1);
                    }};
    }
    AddDialogue(&collection->Outro, std::move(finished));
}

void DialogueGroupBase::AddDialogue(const Yaml::Dialogue* dialogue, Callback<> finished) {
    if (!dialogue || dialogue->Talks.empty()) return;
    const auto& talks = dialogue->Talks;
    for (std::size_t index = 0; index < talks.size(); ++index) {
        const Yaml::MissionTalk& talk = talks[index];
        // The action goes with the last talk alone: of three talks, index 2 carries it and the two
        // before get an empty one.
        AddDialogue(talk.Message.ToString(), static_cast<int>(talk.Messenger), dialogue->Remote, dialogue->Blur,
                    talk.Image, talk.HidePortrait, {}, index + 1 == talks.size() ? finished : Callback<>{});
    }
}

// A hidden portrait outranks the rest. ShowPortrait::None does not mean no picture: it leaves the
// choice to the event's speaker, while other values pick from the guide's own list.
std::string DialogueGroupBase::PortraitOf(const GuideEvent& event) const {
    if (event.HidePortrait) return {};
    if (event.ShowPortrait == Logic::PlayGuide::ShowPortrait::None)
        return At(_messengerPortraits, static_cast<int>(ToMessenger(event.NPCType)));
    return At(_guidePortraits, static_cast<int>(event.ShowPortrait));
}

// Makes one line of a guide event. The start flag picks the sound that opens a radio talk, and the
// finish flag attaches what follows the last line: the question at _quizIndex if there is one, or
// else the report to the guide.
DialogueGroupBase::Context DialogueGroupBase::CreateContext(const std::shared_ptr<GuideEvent>& event, bool onStart,
                                                            bool onFinish, const std::string& message,
                                                            const std::string& voice) {
    Context context;
    context.Guide = event;
    context.Type = event->IsSystem ? ContextType::System : ContextType::Dialogue;
    context.Blur = event->IsBlur;
    context.Duration = event->Duration;
    context.Portrait = PortraitOf(*event);
    context.Image = event->Image;
    context.Name = {event->HidePortrait ? std::string(" ") : event->NameTag};
    context.Remote = event->Remote;
    if (context.Remote) context.Sound = onStart ? _radioStart : _radioMessage;
    if (onFinish) {
        context.Quiz = event->GetQuiz(_quizIndex);
        // The line is copied into the handler, which the queue then owns.
        context.Finished = {this, [this, quiz = context.Quiz, event] {
                                Context last;
                                last.Guide = event;
                                last.Quiz = quiz;
                                OnGuideLinesFinished(last);
                            }};
    }
    context.VoiceEvent = voice;
    context.Message = {message.empty() ? message : L10N::T::_(message)};
    return context;
}

// Runs as the Finished action, within Next. Pushing the question onto the queue is therefore
// enough, since Next looks at the queue right after; the end of the event is not reported while a
// question is still to be asked.
void DialogueGroupBase::OnGuideLinesFinished(const Context& last) {
    if (last.Quiz) {
        // The question keeps the look of the line before it.
        Context asked = CreateContext(last.Guide, false, false, {}, {});
        asked.Quiz = last.Quiz;
        _contexts.push_back(CreateQuiz(asked, last.Quiz->Message));
        return;
    }
    if (last.Guide && !last.Guide->IsSystem && last.Guide->Remote && !_radioClosed.empty())
        SoundManager::PlayEvent(_radioClosed);
    // The guide may have gone on to another event by now, and that one must not be marked as told.
    if (PlayGuideSystem::HasInstance() && last.Guide == PlayGuideSystem::Instance()->GetCurrentEvent())
        PlayGuideSystem::Instance()->OnGuideMsgFinished();
}

// Copies the look and the quiz of the line before, but not its Finished action, voice or duration.
// A question asked again after a wrong answer is made here too, with the reply as its words.
DialogueGroupBase::Context DialogueGroupBase::CreateQuiz(const Context& previous, const std::string& message) {
    Context quiz;
    quiz.Guide = previous.Guide;
    quiz.Blur = previous.Blur;
    quiz.Remote = previous.Remote;
    quiz.Portrait = previous.Portrait;
    quiz.Image = previous.Image;
    quiz.Quiz = previous.Quiz;
    quiz.Sound = previous.Sound;
    quiz.Name = previous.Name;
    quiz.Type = ContextType::Quiz;
    quiz.Message = {message.empty() ? message : L10N::T::_(message)};
    return quiz;
}

void DialogueGroupBase::SetQuiz(const Context& context) {
    if (!context.Quiz) {
        Next();
        return;
    }
    SetSystemLabel(context.Message, true);
    const auto& choices = context.Quiz->Choices;
    const int count = std::min(MaxChoices, static_cast<int>(choices.size()));
    SetChoiceCount(count);
    for (int index = 0; index < count; ++index) {
        ChoiceButton& button = *ChoicePool[index];
        button.Set(choices[index], index);
        // When a question is asked again, the answers already tried stay on show but cannot be
        // picked.
        button.SetDisabled(std::ranges::find(_quizSelected, choices[index]) != _quizSelected.end());
        // Buttons come from a pool and may still hold the handler of an earlier question, which
        // would answer a second time.
        button.Clicked.RemoveAll(this);
        button.Clicked.Add(this, [this, index, choice = choices[index]] { OnAnswer(index, choice); });
    }
}

// Records the answer and queues what follows: another try, the closing words of the question, or
// an unseen line that ends it. The question stays current throughout, and the Next at the end
// leaves it for the first queued line.
void DialogueGroupBase::OnAnswer(int index, const std::string& choice) {
    if (!_current || !_current->Quiz || !_guide) return;
    const Logic::PlayGuide::QuizData& quiz = *_current->Quiz;
    const Context asked = *_current;
    PlayGuideSystem::Instance()->NotifyQuizAnswered(_guide->Name, index);
    if (SocialSystem::HasInstance()) {
        SocialSystem::Instance()->AddSystemChat(L10N::T::_("<em>{0}</em>{0:-을} 선택했습니다.", L10N::T::_(choice)), "",
                                                false, SocialSystem::ChannelType::System);
    }
    _quizSelected.push_back(choice);
    // Given all the answers tried so far, not just the last one. The branch picks the voice of the
    // closing lines.
    const auto [lines, branch] = quiz.GetMessages(_quizSelected);
    const bool right = quiz.IsSolution(choice);
    const int buttons = std::min(MaxChoices, static_cast<int>(quiz.Choices.size()));
    // With three buttons, a first and a second wrong answer (1 < 3, 2 < 3) bring the question
    // back; a third (3 < 3 fails) moves on as a right one does. Without reply lines there is
    // nothing to ask again with, so that moves on too.
    if (!lines.empty() && !right && static_cast<int>(_quizSelected.size()) < buttons) {
        // All but the last reply are told as plain lines, and the last becomes the words of the
        // repeated question. A single reply goes straight into the question.
        for (std::size_t line = 0; line + 1 < lines.size(); ++line)
            _contexts.push_back(CreateContext(_guide, false, false, lines[line], {}));
        _contexts.push_back(CreateQuiz(asked, lines.back()));
    } else if (!lines.empty()) {
        // Before the lines are made: the last of them asks for the quiz at _quizIndex and must
        // find the next question, not the one just answered.
        NextQuiz();
        for (std::size_t line = 0; line < lines.size(); ++line) {
            _contexts.push_back(
                CreateContext(_guide, false, line + 1 == lines.size(), lines[line],
                              PlayGuideSystem::QuizVoiceEventName(_guide->Name, branch, static_cast<int>(line))));
        }
    } else {
        NextQuiz();
        // No words to tell, but the finish must still run to bring on the next question or report
        // the end. A system line with an empty message shows no text and enters nothing in the
        // chat, and its tiny duration passes it on.
        Context ending = CreateContext(_guide, false, true, {}, {});
        ending.Duration = EndingLineSeconds;
        ending.Type = ContextType::System;
        _contexts.push_back(std::move(ending));
    }
    Next();
}

void DialogueGroupBase::NextQuiz() {
    // The tried answers belong to one question. Left in place, they would count against the next
    // one's tries and disable any answer with the same text.
    _quizSelected.clear();
    ++_quizIndex;
}

void DialogueGroupBase::ResetQuiz() {
    _quizSelected.clear();
    _quizIndex = 0;
}

} // namespace Tarvish
