// Announces a successful taming: the animal, the rank it reached with an effect and a sound, its main abilities
// with their change, its growth count, the attributes it showed and its lesser abilities. The opener says what the
// buttons do.
#pragma once

#include "core/shared/Ability.h"
#include "engine/base/Callback.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class QScrollView;
class TweenerPlayer;
class UILabel;
class UISprite;
class VerticalLayoutWidget;

/// One ability: its name, and its value with the change.
class DomesticationStatDiffWidget : public UIWidget {
    COMPONENT(DomesticationStatDiffWidget, UIWidget)

public:
    void Set(const std::string& title, const std::string& content, bool showSeperator);
    const UILabel& Content() const { return *_content; }

private:
    Link<UILabel> _title;
    Link<UILabel> _content;
    Ref<UISprite> _seperator;
};

class DomesticationRewardPopup : public TooltipBase {
    COMPONENT(DomesticationRewardPopup, TooltipBase)

public:
    using Derived = Shared::Ability::Derived;
    /// The lesser abilities' list shows so many rows before it scrolls.
    static constexpr float MaximumInferorStatScrollHeightRatio = 3.2f;
    static constexpr std::array PriorAbilities{Derived::InventoryCapacity, Derived::LifeMax, Derived::Speed};
    static constexpr std::array InferiorAbilities{Derived::LifeSpan, Derived::Attack, Derived::Defense,
                                                  Derived::Accuracy};

    DomesticationRewardPopup& SetType(int animalType);
    DomesticationRewardPopup& SetLevel(int level);
    DomesticationRewardPopup& SetResult(Messages::DomesticationResult result);
    DomesticationRewardPopup& SetCancelText(std::string text);
    DomesticationRewardPopup& SetConfirm(std::string text, Callback<> action = {});

    /// A pet bought from the shop: shown once its reins are in the bag, with nothing to do but close it.
    static void ShowPurchased(const Messages::DomesticationResult& result);
    /// The ability's name, and its value with the change that taming made.
    static std::pair<std::string, std::string> GetStatData(const Messages::DomesticationResult& result,
                                                           Derived ability);

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    SelectableButton& ConfirmButton() const { return *_confirmButton; }
    std::vector<DomesticationStatDiffWidget*> PriorRows() const;
    int TagCount() const { return _tagsScroll ? CountOf(*_tagsScroll) : 0; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton}; }

    void ResetArguments();
    void ShowRank();
    void ShowPriorStat();
    void ShowTags();
    void ShowInferiorStat();
    void OnConfirm();
    static int CountOf(const QScrollView& list);

    Link<UILabel> _titleLabel;
    Link<UILabel> _itemName;
    Link<UILabel> _itemDesc;
    Link<UILabel> _tagsTitle;
    Link<TweenerPlayer> _rankEffect;
    Link<TweenerPlayer> _rankSpecialEffect;
    Link<UISprite> _petThumbnail;
    Link<VerticalLayoutWidget> _priorStatus;
    Link<UIWidget> _tagsArea;
    Link<UIWidget> _inferiorStatusArea;
    Link<UIWidget> _buttonWidgets;
    Link<QScrollView> _tagsScroll;
    Link<QScrollView> _inferiorStatusScroll;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _confirmButton;
    RectLayout _layout;

    int _animalType = 0;
    int _level = 0;
    Messages::DomesticationResult _result;
    std::string _cancelText;
    std::string _confirmText;
    Callback<> _confirmAction;
};

} // namespace Tarvish
