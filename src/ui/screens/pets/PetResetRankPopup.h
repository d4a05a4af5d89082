// Resetting a pet's rank in two steps: a paid draw of a new rank, then adopting it. The ready page shows the rank
// the pet has with its bonus attributes and the price; the result page puts the new rank beside it. Every step asks
// first, and leaving a drawn rank unadopted asks too, since the reset is spent all the same.
#pragma once

#include "engine/base/Callback.h"
#include "net/messages/pets/PetGrowth.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UISprite;

/// One rank: its title, letter and the bonus attributes that come with it.
class PetResetRankInfoWidget : public AnimationWidget {
    COMPONENT(PetResetRankInfoWidget, AnimationWidget)

public:
    void Set(const std::string& title, Shared::Animal::PetRank rank, const std::vector<std::string>& tags,
             bool loopEffect);
    void PlayEffect(float delay);

    const UILabel& RankLabel() const { return *_rankLabel; }
    const UILabel& TagLabel() const { return *_tagLabel; }

private:
    Link<UILabel> _titleLabel;
    Link<UILabel> _rankLabel;
    Link<UILabel> _tagLabel;
    Link<TweenerPlayer> _loopEffectTweener;
    Link<TweenerPlayer> _effectTweener;
};

class PetResetRankPopup : public TooltipBase {
    COMPONENT(PetResetRankPopup, TooltipBase)

public:
    NESTED_ENUM(Page, Ready, Result);

    void Set(const Messages::Pet& pet, Callback<> onConfirmed);
    /// The tags of the pet that no milestone gave it, in order.
    static std::vector<std::string> BonusAttributes(const Messages::Pet& pet);

    /// The server's answer to the draw: the new rank, or none when it refused.
    void OnCandidate(const std::optional<Messages::RevertPetRankCandidate>& candidate);
    void Hide() override;
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

    Page CurrentPage() const { return _page; }
    const std::optional<Messages::RevertPetRankCandidate>& Candidate() const { return _candidate; }
    PetResetRankInfoWidget* Panel(int index) const;
    SelectableButton& ConfirmButton() const { return *_confirmButton; }
    SelectableButton& CancelButton() const { return *_cancelButton; }

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton}; }

    void ShowReadyPage();
    void ShowResultPage(bool instant);
    void OnConfirm();
    void AskToDraw();
    void AskToAdopt();

    Link<UILabel> _titleLabel;
    Link<UILabel> _helpLabel;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _confirmButton;
    Link<PetResetRankInfoWidget> _rankWidgetBase;
    Link<UISprite> _lineSprite;
    RectLayout _layout;

    ListObjectPool<PetResetRankInfoWidget> _rankWidgets;
    Messages::Pet _pet;
    Callback<> _onConfirmed;
    std::optional<Messages::RevertPetRankCandidate> _candidate;
    bool _isWait = false;
    int _onHideFrame = 0;
    bool _hideConfirm = false;
    Page _page = Page::Ready;
};

} // namespace Tarvish
