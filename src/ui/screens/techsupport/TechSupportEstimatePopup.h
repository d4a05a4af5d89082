// The estimate of one reform slot against its tags as they are: locks keep tags out of the next estimate, whose price
// grows with every request and lock, and a new estimate reveals its levels one row after another.
#pragma once

#include "data/items/Recipes.h"
#include "engine/reflect/Enum.h"
#include "logic/crafting/TechSupportTarget.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/structures/PropKey.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/skin/SpriteData.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class SelectableButton;
class UILabel;
class UISprite;
class UISpriteLabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {
class TechSupportTag;
}

namespace Tarvish::UI::Popup {

class TechSupportEstimatePopup : public TooltipBase {
    COMPONENT(TechSupportEstimatePopup, TooltipBase)

public:
    NESTED_ENUM(WorkState, Hidden, Initializing, Idle, RequestEstimate, ShowResult);

    void Set(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target);
    bool DragLock() const override { return true; }

    WorkState State() const { return _currentState; }
    const ListObjectPool<TechSupportTag>& Rows() const { return _tagItems; }
    SelectableButton& IssueButton() const { return *_issueButton; }
    SelectableButton& CloseButton() const { return *_closeButton; }
    /// The price of the next estimate; empty when nothing can be asked for.
    std::string TotalCostText() const;
    std::string InfoText() const;

private:
    void OnAwake() override;
    void OnStart() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnHide() override;
    void EnsureRows();
    void AssignButtons(bool swapped);
    void RefreshEstimateText();
    void RefreshTagRows();
    void RefreshButtonTexts();
    void RefreshButtonStates();
    void OnPrimary();
    void OnSecondary();
    void IssueEstimate();
    void SendRequest();
    void OnEstimateUpdated(const std::string& itemId, const std::optional<Messages::TechSupportEstimateResult>& result);
    void ShowResult();
    void EndShowResult(int serial);
    void OnLockClicked(TechSupportTag& row);
    int LockedCount() const;
    bool HasUnlockedRow() const;
    std::string EstimateCostText() const;
    bool EstimateWorthKeeping() const;

    Link<UISprite> _iconEstimate;
    Link<UISpriteLabel> _textInfo;
    Link<UIWidget> _tags;
    Link<SelectableButton> _primaryButton;
    Link<SelectableButton> _secondaryButton;
    SpriteData _noEstimateSprite;
    SpriteData _estimateSprite;
    float _showTagFinishDelay = 1;
    ListObjectPool<TechSupportTag> _tagItems;

    WorkState _currentState = WorkState::Hidden;
    Messages::PropKey _propKey;
    Crafting::TechSupportTarget _target;
    int _requestCount = 0;
    std::optional<Messages::TechSupportEstimate> _estimate;
    std::optional<Messages::ReformSlot> _reformSlot;
    std::optional<Yaml::ReformTechSupport> _yamlTechSupport;
    bool _nowLoading = false;
    bool _buttonAssignChanged = false;
    bool _started = false;
    /// Counts the results shown, so that a hidden popup's delayed end does nothing.
    int _resultSerial = 0;
    Ref<SelectableButton> _issueButton;
    Ref<SelectableButton> _closeButton;
};

} // namespace Tarvish::UI::Popup
