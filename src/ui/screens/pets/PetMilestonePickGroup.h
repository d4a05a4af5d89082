// The draw of one pet's growth on the milestone wheel: in milestone mode an attribute of that milestone, which the
// player may spin again for a price until confirming it; in special-action mode a special action, which needs no
// confirmation. The server draws; the wheel spins until the player stops it and lands on what the server drew.
#pragma once

#include "engine/base/Callback.h"
#include "net/messages/pets/PetGrowth.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CurrencyWidgetBase;
class ItemIconTex;
class PetMilestoneCelebrationWidget;
class PetMilestoneResultWidget;
class PetMilestoneRollWidget;
class PetMilestoneSelectedInfoWidget;
class RectLayoutComponent;
class RollDecorationSprite;
class SelectableButton;
class UILabel;
class UIModelViewer;

namespace Yaml {
// Naming Cost as a return type or reference needs no more than this declaration. A source file
// that calls the price functions or reads their result must include the full definition.
struct Cost;
}

class PetMilestonePickGroup : public UIBase {
    COMPONENT(PetMilestonePickGroup, UIBase)

public:
    std::string_view UriKey() const override { return "PetGrowth"; }
    // There is no value for a screen whose state was never set; an empty _rollState stands for
    // that.
    NESTED_ENUM(RollState, Ready, Rolling, Result);

    void ShowPetMilestonePick(const Messages::Pet& pet, int milestoneId, Callback<> picked);
    void ShowPetActiveSkillPick(const Messages::Pet& pet, Callback<> picked);
    void SetState(RollState state);
    // One overload for each result type the wheel can land on, so the argument's type picks the
    // handling and no mode has to be passed.
    void SetResult(const Messages::MilestoneResult& result, bool effect);
    void SetResult(const Messages::DrawSkillResult& result, bool effect);

    // Static, so a price can be worked out from a balance alone, without a screen instance.
    static Yaml::Cost GetRevertMilestoneCost(const Money& money);
    static Yaml::Cost GetRevertActiveSkillCost(const Money& money);

    // Empty until a state is stored, so test it before dereferencing.
    const std::optional<RollState>& State() const { return _rollState; }
    // The mode is read off the presence of the id and not its value: an id of 0 still means
    // milestone mode. Whatever sets or clears _milestoneId therefore switches the mode as well.
    bool IsMilestoneMode() const { return _milestoneId.has_value(); }
    bool IsChangedPet() const { return _isChangedPet; }
    // This and the accessors below dereference their link and return a reference, which leaves a
    // caller nothing to test for null. They may be used only while the link is bound.
    PetMilestoneRollWidget& Wheel() const { return *_rollWidget; }
    PetMilestoneSelectedInfoWidget& Info() const { return *_infoWidget; }
    PetMilestoneResultWidget& ResultPanel() const { return *_resultWidget; }
    UILabel& Title() const { return *_titleLabel; }
    UIModelViewer& Preview() const { return *_previewViewer; }
    UILabel& TouchLabel() const { return *_touchPlzLabel; }
    SelectableButton& ConfirmButton() const { return *_confirmButton; }
    SelectableButton& OkButton() const { return *_okButton; }
    SelectableButton& RerollButton() const { return *_rerollButton; }
    SelectableButton& ExitButton() const { return *_exitButton; }
    Node& RewardBox() const { return *_itemRewardedObject; }
    PetMilestoneCelebrationWidget& Celebration() const { return *_celebrationWidget; }
    const std::vector<Link<RollDecorationSprite>>& Decorations() const { return _rollDecorationSprites; }

protected:
    bool TryClose() override;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnOpened();
    void OnClosed();

    void OnConfirm();
    void Confirm();
    void OnReroll();
    void AskToAccept();
    void StartRollAnimation();
    void OnRollAnimationFinished();
    void RequestPickMilestoneAgain();
    void RequestRedrawActiveSkill();
    // The result is optional, so a reply that brought none comes through the same handler; check
    // it before reading.
    void OnPickedAgain(const std::optional<Messages::MilestoneResult>& result);
    void OnRedrawn(const std::optional<Messages::DrawSkillResult>& result);
    void Rerolled(bool hasResult);
    void OnMilestoneRollFinish(const Messages::MilestoneResult& result);
    void OnTouch(Node* touched, bool pressed);
    void OnUnfocused();
    void SetDecorationSpriteRotateSpeed(float speed);
    void SetMilestoneTitle();
    void SetActiveSkillTitle();
    void SetPreviewModel();
    void SetRerollCaption(const Yaml::Cost& cost);
    // Both the amount passed in and the one returned may be absent. An absent amount is not the
    // same as one of zero.
    std::optional<Money> RetryMoney(const std::optional<Money>& last) const;
    void PlayInfoTweens(float delay);

    Link<Node> _closeButton;
    Link<CurrencyWidgetBase> _currencyWidget;
    Link<UILabel> _titleLabel;
    Link<UIModelViewer> _previewViewer;
    Link<Node> _rollPointSprite;
    Link<Node> _rollTouchedEffect;
    Link<PetMilestoneRollWidget> _rollWidget;
    Link<PetMilestoneSelectedInfoWidget> _infoWidget;
    Link<Node> _itemRewardedObject;
    std::vector<Link<RollDecorationSprite>> _rollDecorationSprites;
    Link<UILabel> _touchPlzLabel;
    Link<SelectableButton> _confirmButton;
    Link<SelectableButton> _okButton;
    Link<SelectableButton> _rerollButton;
    Link<SelectableButton> _exitButton;
    Link<RectLayoutComponent> _buttonsWidget;
    Link<PetMilestoneResultWidget> _resultWidget;
    Link<PetMilestoneCelebrationWidget> _celebrationWidget;

    // Starts empty and not as Ready, which keeps a first change to Ready distinguishable from a
    // repeated one.
    std::optional<RollState> _rollState;
    // Held by value, so the screen does not depend on the lifetime of the object a caller passed
    // by reference.
    Messages::Pet _pet;
    std::optional<int> _milestoneId;
    std::optional<Messages::PetActiveSkill> _petCurrentSkill;
    Callback<> _picked;
    bool _isChangedPet = false;
    int _onHideFrame = 0;
    bool _hideConfirm = false;
    bool _forceSetResult = false;
    std::string _selectedTagId;
    // Unsigned, so counting past the largest value wraps to 0 and is well defined.
    unsigned _sequence = 0;
    // This and the next field each hold one kind of result. They are separate optionals, so having
    // one says nothing about the other.
    std::optional<Messages::MilestoneResult> _lastMilestoneResult;
    std::optional<Messages::DrawSkillResult> _lastDrawSkillResult;
};

} // namespace Tarvish
