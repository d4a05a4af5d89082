/*
 * Plays a guide message page by page, with its portrait, speaker's name, typed text and voice.
 * ShowGuideMsg gathers the keys of the pages and ShowNextGuideMsg steps through them, driven by
 * touches, the space key or the timer in OnUpdate. A set _msgTokenList means that a message is
 * running; stepping past its last page leads to ClearGuideMsg, which closes the group and starts
 * the follow-up. The touch and PC layouts override the hooks for name tag, text and portraits, and
 * rely on the base OnAwake having run first, since it creates Typewriter.
 */
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"

#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Content.h"
#include "prologue/ConditionalText.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "ui/framework/controls/text/TypeWriterEffect.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <regex>

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideGroupBase, _clickObject, _guideGroup, _msgLabel, _systemMsgLabel, _portraitsGroup,
                 Keyed("prologue-guide-file", _prologueGuideFile), _itemGetSound);
DEFINE_COMPONENT(PrologueGuideGroup, _nameTagLabel, _touchHand);
DEFINE_COMPONENT(PrologueGuideGroup_PC, _confirmShortcut, _confirmLabel, _guideTextBg, _talkTextBg);

namespace {

constexpr int MaxPages = 10;
/// A portrait name may carry the key of its speaker's tag: "portrait_clerk:#prologue_name_clerk".
const std::regex NameTagToken(".+?:(.+)");
/// A portrait named inside a page: "[#portrait_kid]".
const std::regex PortraitToken("\\[#(.+?)\\]");
/// Why the talk is out of sight while a screen such as the settings is open: it is drawn over every screen.
constexpr const char* BehindScreenKey = "PrologueBehindScreen";

} // namespace

void PrologueGuideGroupBase::OnAwake() {
    // Its page waits under the screen, out of the pointer's way, and comes back as the screen closes.
    const auto followScreens = [this] { SetVisible(!HasOpenedUI(), BehindScreenKey); };
    UIOpened.Add(this, followScreens);
    UIClosed.Add(this, followScreens);
    if (_clickObject)
        PointerEvents::Get(_clickObject)->Pressed.Add(this, &PrologueGuideGroupBase::OnClickObjectPressed);
    GetNode()->SetActive(false);
    for (Node* child : GetNode()->Children()) child->SetActive(false);
    _portraits.clear();
    for (Node* portrait : _portraitsGroup->Children()) {
        _portraits.emplace_back(portrait);
        portrait->SetActive(false);
        // A click on a portrait turns the page at once, even while the text is still being typed,
        // unlike a press on the click object.
        PointerEvents::Get(portrait)->Clicked.Add(this, [this](Node*) {
            if (!DoNotFinishByTouch) return ShowNextGuideMsg(true);
            if (_hidableCaption) HideCaptionOnly();
        });
    }
    Typewriter = _msgLabel->GetNode()->Add<TypeWriterEffect>();
    Typewriter->SetEnabled(false);
    SoundManager::PrepareEvent(_itemGetSound);
}

// No file name and a file that can't be read both give an empty string.
std::string PrologueGuideGroupBase::PrologueGuideFile() const {
    return _prologueGuideFile.empty() ? "" : Content::Read(_prologueGuideFile).value_or("");
}

std::vector<std::string> PrologueGuideGroupBase::GetGuideTokens(const std::string& localKey) {
    // A line that speaks of taps has its own words for the mouse and keys on the PC.
    const std::string pcKey = Concat(localKey, "_pc");
    // The first PC page decides for the whole message: if it exists, all pages come from the PC
    // keys and the two sets are never mixed.
    const bool pcWords = Platform::Instance().UsePCUI() && LocalizeSystem::Has(Concat(pcKey, "_0"));
    const std::string& base = pcWords ? pcKey : localKey;
    std::vector<std::string> tokens;
    // Pages are numbered 0 to 9. A missing number is skipped and does not end the search, so keys
    // _0 and _2 make a message of two pages. Keys are returned, not texts, because the key also
    // names the page's voice.
    for (int page = 0; page < MaxPages; ++page) {
        std::string key = Concat(base, "_", page);
        if (LocalizeSystem::Has(key)) tokens.push_back(std::move(key));
    }
    return tokens;
}

void PrologueGuideGroupBase::ShowGuideMsg(const std::string& localKey, bool isSystem, float duration) {
    ShowGuideMsg({.MsgDuration = duration, .IsSystem = isSystem, .LocalKey = localKey});
}

void PrologueGuideGroupBase::ShowGuideMsg(const PrologueGuide::MsgInfo& message) {
    std::vector<std::string> tokens = GetGuideTokens(message.LocalKey);
    _msgDuration = message.MsgDuration;
    // A message without pages closes the group but leaves a waiting follow-up alone; a follow-up
    // set after this finds no message running and starts at once.
    if (tokens.empty()) {
        _currentMsgIndex = -1;
        _msgTokenList.reset();
        DeactivateAllPortraits();
        if (IsOpened()) Close();
        return;
    }
    Open();
    SetUIActive(message);
    if (message.PlaySnd) SoundManager::PlayEvent(_itemGetSound);
    // ShowNextGuideMsg counts up before it reads, so -1 makes page 0 the first.
    _currentMsgIndex = -1;
    _msgTokenList = std::move(tokens);
    _isSystemMsg = message.IsSystem;
    ShowNextGuideMsg(false);
}

void PrologueGuideGroupBase::SetUIActive(const PrologueGuide::MsgInfo& message) {
    _guideGroup->SetActive(!message.IsSystem);
    _systemMsgLabel->GetNode()->SetActive(message.IsSystem);
    _msgLabel->GetNode()->SetActive(true);
    ActivatePortrait(message.Portrait, true);
    if (!message.NameTag.empty()) ActivateNameTag(message.NameTag, true);
    DoNotFinishByTouch = message.DoNotFinishByTouch;
    _hidableCaption = message.HidableCaption;
    OnSetUIActive(message);
}

// The portrait is shown last because both the hiding and the name tag may turn portraits off. The
// node is looked up by the whole name, tag key included. An empty name or "None" just hides the
// others, if asked.
void PrologueGuideGroupBase::ActivatePortrait(const std::string& name, bool hideOthers) {
    if (hideOthers) DeactivateAllPortraits();
    if (name.empty() || name == "None") return;
    if (std::smatch match; std::regex_match(name, match, NameTagToken)) ActivateNameTag(match[1].str(), true);
    if (Node* portrait = FindPortraitByName(name)) portrait->SetActive(true);
}

Node* PrologueGuideGroupBase::FindPortraitByName(const std::string& name) const {
    for (const auto& portrait : _portraits)
        if (portrait && portrait->Name == name) return portrait.Get();
    return nullptr;
}

void PrologueGuideGroupBase::DeactivateAllPortraits() {
    for (const auto& portrait : _portraits)
        if (portrait) portrait->SetActive(false);
}

void PrologueGuideGroupBase::ShowNextGuideMsg(bool byClick) {
    if (!_msgTokenList) return;
    if (byClick) StopGuideVoice();
    // With two pages the index runs 0, 1, and at 2 the message ends. Only a click cuts the voice
    // short here; when time ends the last page, its voice plays on.
    if (++_currentMsgIndex >= static_cast<int>(_msgTokenList->size())) return ClearGuideMsg(false);

    const std::string& pageKey = (*_msgTokenList)[_currentMsgIndex];
    std::string text = LocalizeSystem::Get(pageKey);
    if (_isSystemMsg) {
        _systemMsgLabel->SetText(ConditionalText::Format(text));
    } else {
        // The portrait is set before the text, since the PC layout puts the speaker's name into
        // the line. It must also be read from the match before text is replaced, as the match
        // points into text. "[#portrait_kid]Hello" shows portrait_kid and leaves "Hello"; a page
        // without a token keeps the portrait of the page before.
        if (std::smatch match; std::regex_search(text, match, PortraitToken)) {
            ActivatePortrait(match[1].str(), true);
            text = std::regex_replace(text, PortraitToken, "");
        }
        SetGuideMsg(text);
        PlayGuideVoice(pageKey);
    }
    _currentMsgShowTime = Time::Now();
}

void PrologueGuideGroupBase::SetGuideMsg(const std::string& text) {
    _msgLabel->SetText(ConditionalText::Format(text));
    // A press begun on the page before must not turn this one: if the timer changes the page while
    // the finger is down, the release only ends the fast typing.
    _readyToNext = false;
    Typewriter->SetFastFoward(false);
    Typewriter->Reset();
    Typewriter->SetEnabled(true);
    // A touch on a page that may not be finished by touch switches the click object off, so a new
    // page brings it back.
    if (_clickObject) _clickObject->SetActive(true);
}

// Turning a page takes a press that begins after the typing has ended, and its release. A press
// during the typing only speeds it up for as long as it is held.
void PrologueGuideGroupBase::OnClickObjectPressed(Node*, bool pressed) {
    if (pressed) {
        _readyToNext = !Typewriter->IsEnabled();
        Typewriter->SetFastFoward(true);
        return;
    }
    if (!_readyToNext) return Typewriter->SetFastFoward(false);
    // The message goes on running here even if its caption is hidden; the touch neither ends it
    // nor starts its follow-up.
    if (DoNotFinishByTouch) {
        if (_clickObject) _clickObject->SetActive(false);
        if (_hidableCaption) HideCaptionOnly();
        return;
    }
    ShowNextGuideMsg(true);
    Typewriter->SetFastFoward(false);
}

// A duration of zero or less means no timer, and each page gets the full time anew.
void PrologueGuideGroupBase::OnUpdate() {
    if (!_msgTokenList || _msgDuration <= 0) return;
    // A timed page under an open screen, out of sight, keeps its time for when the screen closes: it went unread.
    if (HasOpenedUI()) {
        // Moving the start along with the clock freezes the time spent. A page of 5 seconds shown
        // at 10, with a screen open from 12 to 20, has its start moved to 18 and ends just after
        // 23.
        _currentMsgShowTime += Time::Delta();
        return;
    }
    if (Time::Now() - _currentMsgShowTime > _msgDuration) ShowNextGuideMsg(false);
}

// The event is the page key without its first character: "#talk_0" plays "talk_0". Keys from
// GetGuideTokens end in a page number, so there is always a character to drop. A page without such
// an event is silent, but still stops the voice before it.
void PrologueGuideGroupBase::PlayGuideVoice(const std::string& pageKey) {
    StopGuideVoice();
    const std::string event = pageKey.substr(1);
    if (SoundManager::HasEvent(event)) _voiceInstanceId = SoundManager::PlayEvent(event, {}, true);
}

void PrologueGuideGroupBase::StopGuideVoice() {
    SoundManager::StopEvent(std::exchange(_voiceInstanceId, 0));
}

// Pages and index are kept, so the message still counts as running and its follow-up goes on
// waiting.
void PrologueGuideGroupBase::HideCaptionOnly() {
    DeactivateAllPortraits();
    if (IsOpened()) Close();
}

void PrologueGuideGroupBase::ClearGuideMsg(bool dropDelayedFollowUp) {
    PrologueGuideSystem::Instance()->OnPreEndGuide();
    _msgTokenList.reset();
    _currentMsgIndex = -1;
    _currentMsgShowTime = -1;
    DeactivateAllPortraits();
    if (IsOpened()) Close();
    // Drops both a follow-up already counting down its delay and one still waiting for this
    // message, which leaves the dispatch below nothing to start.
    if (dropDelayedFollowUp) {
        _guideExecutionSequence.Stop();
        _lastOnFinish.reset();
    }
    DispathOnFinish();
}

// One follow-up waits at a time: an earlier one is started before the new one takes its place.
// With no message running, the new one starts right away.
void PrologueGuideGroupBase::SetOnFinishDisplayMsg(const PrologueGuide::OnFinishInfo& onFinish) {
    if (_lastOnFinish) DispathOnFinish();
    _lastOnFinish = onFinish;
    if (!_msgTokenList) DispathOnFinish();
}

// The follow-up is taken out as it starts, so it runs once. There is one sequence only, and
// starting another stops the one still in its delay.
void PrologueGuideGroupBase::DispathOnFinish() {
    if (!_lastOnFinish) return;
    _guideExecutionSequence.Stop();
    _guideExecutionSequence = StartRoutine(ExecutedDelayedGuide(*std::exchange(_lastOnFinish, std::nullopt)));
}

// Takes its argument by value, since the routine outlives the call that started it and needs the
// data after the delay. The commands go out before the next guide is set.
Routine PrologueGuideGroupBase::ExecutedDelayedGuide(PrologueGuide::OnFinishInfo onFinish) {
    co_await Seconds(onFinish.Delay);
    auto& guide = *PrologueGuideSystem::Instance();
    if (onFinish.CustomCmds) guide.DispatchCustomCmds(*onFinish.CustomCmds);
    if (onFinish.Next) guide.SetNextGuide(*onFinish.Next);
}

// The touch layout.

void PrologueGuideGroup::OnAwake() {
    PrologueGuideGroupBase::OnAwake();
    // The hand invites a touch only once the text is typed out, and only where a touch can turn
    // the page.
    Typewriter->Finished.Add(this, [this] { _touchHand->SetActive(!DoNotFinishByTouch); });
}

// The base class calls this whenever it hides the portraits, so the name tag goes with them and no
// old name stays over a new page.
void PrologueGuideGroup::DeactivateAllPortraits() {
    PrologueGuideGroupBase::DeactivateAllPortraits();
    _nameTagLabel->GetNode()->SetActive(false);
}

void PrologueGuideGroup::ActivateNameTag(const std::string& nameTagKey, bool hideOthers) {
    // Hiding comes first, because it would also take away the tag shown below.
    if (hideOthers) DeactivateAllPortraits();
    _nameTagLabel->SetText(LocalizeSystem::Get(nameTagKey));
    _nameTagLabel->GetNode()->SetActive(true);
}

void PrologueGuideGroup::SetGuideMsg(const std::string& text) {
    PrologueGuideGroupBase::SetGuideMsg(text);
    _touchHand->SetActive(false);
}

// The PC layout.

void PrologueGuideGroup_PC::OnAwake() {
    PrologueGuideGroupBase::OnAwake();
    _confirmLabel->SetText(L10N::T::_("다음"));
    PointerEvents::Get(_confirmShortcut)->Pressed.Add(this, &PrologueGuideGroup_PC::OnClickObjectPressed);
}

void PrologueGuideGroup_PC::OnUpdate() {
    PrologueGuideGroupBase::OnUpdate();
    // The space key belongs to an open screen.
    if (!_confirmShortcut->IsActive() || HasOpenedUI()) return;
    // Space acts as a press and a release on the shortcut, so holding it speeds up the typing just
    // as a held pointer does.
    if (Input::WentDown(KeyCode::Space)) OnClickObjectPressed(_confirmShortcut, true);
    if (Input::WentUp(KeyCode::Space)) OnClickObjectPressed(_confirmShortcut, false);
}

void PrologueGuideGroup_PC::DeactivateAllPortraits() {
    PrologueGuideGroupBase::DeactivateAllPortraits();
    // An empty name is what marks a page as the narrator's in SetGuideMsg.
    _nameTxt.clear();
}

void PrologueGuideGroup_PC::OnSetUIActive(const PrologueGuide::MsgInfo& message) {
    _confirmShortcut->SetActive(message.ShowConfirmShortcut);
}

// Only stores the name, which appears when SetGuideMsg next builds a line; no portrait is hidden
// here.
void PrologueGuideGroup_PC::ActivateNameTag(const std::string& nameTagKey, bool) {
    _nameTxt = LocalizeSystem::Get(nameTagKey);
}

// With the name "Clerk", the text "Hello" becomes "Clerk : Hello" on the talk background; without
// a name it stays as it is, on the guide background. The name is part of the typed text, so there
// is no label of its own to hide.
void PrologueGuideGroup_PC::SetGuideMsg(const std::string& text) {
    const bool narrator = _nameTxt.empty();
    PrologueGuideGroupBase::SetGuideMsg(narrator ? text : L10N::T::_("{0} [89D2FF]:[-] {1}", _nameTxt, text));
    _guideTextBg->GetNode()->SetActive(narrator);
    _talkTextBg->GetNode()->SetActive(!narrator);
}

} // namespace Tarvish
