// The prologue's narrator: one guide message at a time as pages that type themselves out beside a portrait, each
// with its voice line, moved on by a touch, a key or a timer. When the message ends its follow-up runs after a delay.
// The screen also carries the prologue guide file.
#pragma once

#include "audio/SoundTypes.h"
#include "prologue/guide/PrologueGuideFile.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TypeWriterEffect;
class UILabel;
class UISprite;

class PrologueGuideGroupBase : public UIBase {
    COMPONENT(PrologueGuideGroupBase, UIBase)

public:
    /// The text of the guide file; empty without one.
    std::string PrologueGuideFile() const;

    void ShowGuideMsg(const PrologueGuide::MsgInfo& message);
    void ShowGuideMsg(const std::string& localKey, bool isSystem, float duration);
    /// Past the last page the message ends.
    void ShowNextGuideMsg(bool byClick);
    void ClearGuideMsg(bool dropDelayedFollowUp);
    /// Held until the message that shows ends; at once when none shows.
    void SetOnFinishDisplayMsg(const PrologueGuide::OnFinishInfo& onFinish);
    void HideCaptionOnly();
    bool IsShowingMessage() const { return _msgTokenList.has_value(); }
    /// The page keys of a message: the key followed by "_0" to "_9", those that have texts.
    static std::vector<std::string> GetGuideTokens(const std::string& localKey);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    virtual void DeactivateAllPortraits();
    virtual void OnSetUIActive(const PrologueGuide::MsgInfo& message) { (void)message; }
    virtual void ActivateNameTag(const std::string& nameTagKey, bool hideOthers) = 0;
    virtual void SetGuideMsg(const std::string& text);
    void OnClickObjectPressed(Node* object, bool pressed);

    Ref<Node> _clickObject;
    Link<Node> _guideGroup;
    Link<UILabel> _msgLabel;
    Link<UILabel> _systemMsgLabel;
    Link<Node> _portraitsGroup;
    SoundEventType _itemGetSound;
    Ref<TypeWriterEffect> Typewriter;
    bool DoNotFinishByTouch = false;
    bool _hidableCaption = false;

private:
    void SetUIActive(const PrologueGuide::MsgInfo& message);
    void ActivatePortrait(const std::string& name, bool hideOthers);
    Node* FindPortraitByName(const std::string& name) const;
    void PlayGuideVoice(const std::string& pageKey);
    void StopGuideVoice();
    void DispathOnFinish();
    Routine ExecutedDelayedGuide(PrologueGuide::OnFinishInfo onFinish);
    void HideEverything();

    std::string _prologueGuideFile;
    RoutineHandle _guideExecutionSequence;
    bool _isSystemMsg = false;
    std::optional<std::vector<std::string>> _msgTokenList;
    int _currentMsgIndex = -1;
    double _currentMsgShowTime = -1;
    float _msgDuration = 0;
    std::vector<Ref<Node>> _portraits;
    std::uint32_t _voiceInstanceId = 0;
    std::optional<PrologueGuide::OnFinishInfo> _lastOnFinish;
    bool _readyToNext = false;
};

/// The speaker's name on a tag of its own, and a hand that shows when a page has typed out.
class PrologueGuideGroup : public PrologueGuideGroupBase {
    COMPONENT(PrologueGuideGroup, PrologueGuideGroupBase)

protected:
    void OnAwake() override;
    void DeactivateAllPortraits() override;
    void ActivateNameTag(const std::string& nameTagKey, bool hideOthers) override;
    void SetGuideMsg(const std::string& text) override;

private:
    Link<UILabel> _nameTagLabel;
    Link<Node> _touchHand;
};

/// The speaker's name leads the text, over a box of its own, and the confirm key's hint moves the text on.
class PrologueGuideGroup_PC : public PrologueGuideGroupBase {
    COMPONENT(PrologueGuideGroup_PC, PrologueGuideGroupBase)

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void DeactivateAllPortraits() override;
    void OnSetUIActive(const PrologueGuide::MsgInfo& message) override;
    void ActivateNameTag(const std::string& nameTagKey, bool hideOthers) override;
    void SetGuideMsg(const std::string& text) override;

private:
    Link<Node> _confirmShortcut;
    Link<UILabel> _confirmLabel;
    Link<UISprite> _guideTextBg;
    Link<UISprite> _talkTextBg;
    std::string _nameTxt;
};

} // namespace Tarvish
