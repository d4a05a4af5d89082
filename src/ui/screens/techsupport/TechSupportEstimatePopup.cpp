/*
 * Requests a new estimate for one target and plays the answer back row by row. Set copies the
 * target and its current estimate; FillData must follow to build the rows and make the state Idle.
 * From there IssueEstimate asks for confirmation, SendRequest sends the locked tags,
 * OnEstimateUpdated takes the answer, ShowResult starts the rows and EndShowResult returns to Idle
 * with the buttons swapped. _currentState is checked along the way, so a late click or answer is
 * dropped.
 */
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"

#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "data/items/Tags.h"
#include "logic/crafting/Recipe.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/techsupport/TechSupportTag.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI::Popup {

DEFINE_COMPONENT(TechSupportEstimatePopup, _iconEstimate, _textInfo, _tags, _primaryButton, _secondaryButton,
                 _noEstimateSprite, _estimateSprite, _showTagFinishDelay, _tagItems);

namespace {

using Rareness = Shared::Item::TagLevelRareness;
using Currency = Shared::Economy::Currency;

TechSupportSystem& TechSupport() {
    return *TechSupportSystem::Instance();
}

} // namespace

void TechSupportEstimatePopup::OnAwake() {
    TooltipBase::OnAwake();
    EnsureRows();
}

void TechSupportEstimatePopup::OnStart() {
    TooltipBase::OnStart();
    EnsureRows();
}

void TechSupportEstimatePopup::EnsureRows() {
    // OnAwake, OnStart and FillData all call this, and whichever comes first does the work. The
    // flag keeps the handlers from being added twice.
    if (std::exchange(_started, true)) return;
    TechSupport().EstimateUpdated.Add(this, &TechSupportEstimatePopup::OnEstimateUpdated);
    _tagItems.Init({this, [this](TechSupportTag* row) {
                        row->Init();
                        row->LockButtonClicked.Add(this, &TechSupportEstimatePopup::OnLockClicked);
                    }});
    _primaryButton->Clicked.Add(this, &TechSupportEstimatePopup::OnPrimary);
    _secondaryButton->Clicked.Add(this, &TechSupportEstimatePopup::OnSecondary);
    AssignButtons(false);
}

void TechSupportEstimatePopup::Set(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target) {
    _propKey = propKey;
    _target = target;
    const Messages::TechSupportEstimateInfo* info = TechSupport().GetEstimateInfo(target);
    // Without a record the request count enters the price as 0 and there is no estimate to compare
    // with.
    _requestCount = info ? info->RequestCount : 0;
    _estimate = info ? info->Estimate : std::nullopt;
    _reformSlot = target.GetReformSlot();
    const Crafting::RecipeReform* recipe = TechSupportSystem::GetReformRecipe(_reformSlot);
    const Yaml::ReformTechSupport* row = recipe ? Yaml::ReformTechSupportDict::Get(recipe->Id) : nullptr;
    // The table's row is copied. If it is missing, RefreshTagRows builds no rows, HasUnlockedRow
    // is then false, and the issue button stays disabled.
    _yamlTechSupport = row ? std::optional(*row) : std::nullopt;
    _currentState = WorkState::Initializing;
}

// The two roles move between the same two buttons: normally the secondary one issues and the
// primary one closes, and after a result it is the reverse. The flag and the pointers must change
// together, because OnPrimary and OnSecondary go by the flag while texts, rings and disabled
// states go by the pointers.
void TechSupportEstimatePopup::AssignButtons(bool swapped) {
    _buttonAssignChanged = swapped;
    _issueButton = swapped ? _primaryButton.Get() : _secondaryButton.Get();
    _closeButton = swapped ? _secondaryButton.Get() : _primaryButton.Get();
}

void TechSupportEstimatePopup::FillData() {
    EnsureRows();
    AssignButtons(false);
    RefreshEstimateText();
    // Rows come before the button texts and states, since the price and the disabled state are
    // both worked out from the rows' locks.
    RefreshTagRows();
    RefreshButtonTexts();
    _currentState = WorkState::Idle;
    _nowLoading = false;
    _issueButton->ShowLoadingRing(false);
    RefreshButtonStates();
}

void TechSupportEstimatePopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
}

void TechSupportEstimatePopup::OnHide() {
    TooltipBase::OnHide();
    if (_nowLoading && _issueButton) _issueButton->ShowLoadingRing(false);
    _nowLoading = false;
    // The new serial cancels an EndShowResult that is still waiting, so it cannot act on the popup
    // after it has been opened again. Leaving the request state likewise makes a late answer count
    // for nothing.
    ++_resultSerial;
    _currentState = WorkState::Hidden;
}

std::string TechSupportEstimatePopup::InfoText() const {
    return _textInfo->GetText();
}

void TechSupportEstimatePopup::RefreshEstimateText() {
    if (_estimate) {
        _estimateSprite.Set(*_iconEstimate);
        // EndShowResult calls this while the state is still ShowResult, and that alone selects the
        // text for a newly issued estimate.
        _textInfo->SetText(_currentState == WorkState::ShowResult ? L10N::T::_("<em>견적서 발급 완료</em>")
                                                                  : L10N::T::_("<em>견적서</em>"));
    } else {
        _noEstimateSprite.Set(*_iconEstimate);
        _textInfo->SetText(L10N::T::_("[c=ui_light_gray]견적서 없음[-]"));
    }
}

void TechSupportEstimatePopup::RefreshTagRows() {
    _tagItems.BeginLoad();
    if (_reformSlot && _yamlTechSupport) {
        for (const Messages::Tag& tag : _reformSlot->Tags) {
            TechSupportTag* row = _tagItems.GetNext();
            row->GetNode()->SetActive(true);
            const Rareness before = TechSupportTag::RarenessOf(_reformSlot->TagRareness, tag.Id);
            const int maxLevel = TechSupportTag::GetMaxLevelFromTechSupport(tag.Id, *_yamlTechSupport);
            if (_estimate)
                row->SetAll(tag.Id, tag.Level, before, TechSupportTag::GetTag(_estimate->Tags, tag.Id).Level,
                            TechSupportTag::RarenessOf(_estimate->TagRareness, tag.Id), maxLevel);
            else
                row->SetBeforeOnly(tag.Id, tag.Level, before, maxLevel);
            // The separator is shown from the second row on, so none stands above the first.
            row->ShowSeperator(_tagItems.GetLoadedCount() > 1);
        }
    }
    _tagItems.EndLoad();
    // The rows stack down from the top of their area, which takes their height.
    float top = 0;
    for (TechSupportTag* row : _tagItems) {
        UIWidget* widget = row->Widget();
        // Rows of height 30, 40 and 30 are placed at 0, -30 and -70, and the area becomes 100
        // high.
        widget->GetNode()->SetLocalPosition({0, -top, 0});
        top += static_cast<float>(widget->Height());
    }
    _tags->SetHeight(static_cast<int>(top));
    UIUtility::UpdateAnchors(GetNode());
}

int TechSupportEstimatePopup::LockedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_tagItems, [](const TechSupportTag* row) { return row->IsLocked(); }));
}

// This is false when every row is locked and also when there are no rows. In both cases a request
// would have no tag to change.
bool TechSupportEstimatePopup::HasUnlockedRow() const {
    return std::ranges::any_of(_tagItems, [](const TechSupportTag* row) { return !row->IsLocked(); });
}

std::string TechSupportEstimatePopup::EstimateCostText() const {
    const Yaml::CostsYaml* costs = Yaml::CostsYaml::Instance();
    if (!costs) return {};
    // The table's cost is shared: work the amount out on a copy.
    Yaml::Cost cost = costs->ReformTechSupportEstimate;
    // Each answer can change the first parameter and each lock click the second, so the price text
    // must be built again after either.
    cost.SetAmountParams({{"request_count", static_cast<double>(_requestCount)},
                          {"locked_tags_count", static_cast<double>(LockedCount())}});
    return CurrencyText::CurrencyFormat(cost.GetAmount(), cost.Currency);
}

// An empty text means that no request can be made, and callers then show their label without a
// price.
std::string TechSupportEstimatePopup::TotalCostText() const {
    if (!_yamlTechSupport || !HasUnlockedRow()) return {};
    return L10N::T::Format("[preset=round_box?{0}   {1}]",
                           CurrencyText::CurrencyFormat(_yamlTechSupport->RandomNumberPiece, Currency::RPiece),
                           EstimateCostText());
}

void TechSupportEstimatePopup::RefreshButtonTexts() {
    const std::string cost = TotalCostText();
    const auto withCost = [&](const std::string& label) {
        return cost.empty() ? label : L10N::T::Format("{0}  {1}", label, cost);
    };
    _issueButton->SetClickSound(UISound::ClickType::ButtonHighlight);
    if (_estimate) {
        // After a result this button carries no price; the message box in IssueEstimate still
        // shows it before anything is sent.
        _issueButton->SetText(_buttonAssignChanged ? L10N::T::_("재요청") : withCost(L10N::T::_("재요청")));
        _closeButton->SetText(_buttonAssignChanged ? L10N::T::_("확인") : L10N::T::_("취소"));
        _closeButton->SetClickSound(_buttonAssignChanged ? UISound::ClickType::TechSupport
                                                         : UISound::ClickType::ButtonHighlight);
    } else {
        _issueButton->SetText(withCost(L10N::T::_("견적서 요청")));
        _closeButton->SetText(L10N::T::_("취소"));
        _closeButton->SetClickSound(UISound::ClickType::ButtonHighlight);
    }
}

void TechSupportEstimatePopup::RefreshButtonStates() {
    _issueButton->SetDisabled(_nowLoading || !HasUnlockedRow());
    _closeButton->SetDisabled(_nowLoading);
}

void TechSupportEstimatePopup::OnPrimary() {
    if (_buttonAssignChanged)
        IssueEstimate();
    else
        Hide();
}

void TechSupportEstimatePopup::OnSecondary() {
    if (_buttonAssignChanged)
        Hide();
    else
        IssueEstimate();
}

// One improved tag is enough. If levels 3 and 5 would become 4 and 2 and the step from 3 to 4 is
// judged an improvement, the result is true despite the other tag. A tag without a verdict does
// not count.
bool TechSupportEstimatePopup::EstimateWorthKeeping() const {
    if (!_estimate || !_reformSlot) return false;
    return std::ranges::any_of(_reformSlot->Tags, [this](const Messages::Tag& tag) {
        const auto improved =
            Yaml::TagYaml::IsTagImproved(tag.Id, tag.Level, TechSupportTag::GetTag(_estimate->Tags, tag.Id).Level);
        return improved && *improved;
    });
}

void TechSupportEstimatePopup::IssueEstimate() {
    if (_currentState != WorkState::Idle) return;
    // A balance equal to the need passes: with 5 needed, 5 goes on, while 4 leads to
    // ChargeCurrency and no box. Without the table's row this check is skipped.
    if (_yamlTechSupport &&
        WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::RPiece) < _yamlTechSupport->RandomNumberPiece)
        return PresetCurrencyWidget::ChargeCurrency(Currency::RPiece);
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    const std::string cost = TotalCostText();
    const auto withCost = [&](const std::string& label) {
        return cost.empty() ? label : L10N::T::Format("{0}  {1}", label, cost);
    };
    const MessageBox::OnOkCancel onOk{this, [this](bool ok) {
                                          if (ok) SendRequest();
                                      }};
    if (_estimate) {
        const std::string warning =
            EstimateWorthKeeping()
                ? L10N::T::_("[B82E2EFF]삭제[-]될 견적서에 현재보다 [B82E2EFF]높은 레벨의 속성[-]이 존재합니다.\n")
                : std::string();
        box->Show(warning + L10N::T::_("<em>견적서</em>를 다시 요청하시겠습니까?"),
                  L10N::T::_("<alert_icon/> 이전 견적서는 삭제됩니다."), onOk, withCost(L10N::T::_("재요청")));
    } else {
        box->Show(L10N::T::_("<em>견적서</em>를 요청하시겠습니까?"), onOk, withCost(L10N::T::_("견적서 요청")));
    }
}

void TechSupportEstimatePopup::SendRequest() {
    // The state stays Idle while the box is open and the popup may be hidden meanwhile, so it is
    // checked again when the answer comes.
    if (_currentState != WorkState::Idle || !_target.Item) return;
    // The state changes before the request goes out, because OnEstimateUpdated accepts an answer
    // only in this state.
    _currentState = WorkState::RequestEstimate;
    _nowLoading = true;
    _issueButton->ShowLoadingRing(true);
    RefreshButtonStates();
    std::vector<std::string> locked;
    for (const TechSupportTag* row : _tagItems)
        if (row->IsLocked()) locked.push_back(row->TagId);
    TechSupport().RequestNewEstimate(_propKey, _target, std::move(locked));
}

void TechSupportEstimatePopup::OnEstimateUpdated(const std::string& itemId,
                                                 const std::optional<Messages::TechSupportEstimateResult>& result) {
    if (_currentState != WorkState::RequestEstimate) return;
    // An empty answer, or one for another item or slot, closes the popup instead of leaving it
    // waiting with its ring on.
    if (!_target.Item || _target.Item->Id != itemId || !result || result->Estimate.Index != _target.ReformSlotIndex)
        return Hide();
    _requestCount = result->RequestCount;
    _estimate = result->Estimate;
    ShowResult();
}

void TechSupportEstimatePopup::ShowResult() {
    _currentState = WorkState::ShowResult;
    const float step = _showTagFinishDelay;
    float delay = step;
    int unlocked = 0;
    // Locked rows take their value at once and use up no time; the unlocked ones finish one after
    // another. With a step of 0.5 and three unlocked rows they finish at 0.5, 1.0 and 1.5, and
    // EndShowResult runs at 2.0, one step after the last.
    for (TechSupportTag* row : _tagItems) {
        const Messages::Tag tag = _estimate ? TechSupportTag::GetTag(_estimate->Tags, row->TagId) : Messages::Tag{};
        const Rareness rareness =
            _estimate ? TechSupportTag::RarenessOf(_estimate->TagRareness, row->TagId) : Rareness{0};
        if (row->IsLocked()) {
            row->UpdateAfter(tag.Level, rareness);
        } else {
            row->UpdateToFinished(tag.Level, rareness, delay);
            delay += step;
            ++unlocked;
        }
    }
    const float end = _estimate ? step * static_cast<float>(1 + unlocked) : 0;
    // The delayed call carries the serial of this run, so that only the latest run can end the
    // show.
    const int serial = ++_resultSerial;
    QUtility::DelayedCall(this, [this, serial] { EndShowResult(serial); }, end);
}

void TechSupportEstimatePopup::EndShowResult(int serial) {
    if (serial != _resultSerial || _currentState != WorkState::ShowResult) return;
    AssignButtons(true);
    RefreshEstimateText();
    RefreshButtonTexts();
    _nowLoading = false;
    // The ring was started on the button that issued before the swap, which may now be the closing
    // one, so it is taken off both.
    _primaryButton->ShowLoadingRing(false);
    _secondaryButton->ShowLoadingRing(false);
    _currentState = WorkState::Idle;
    RefreshButtonStates();
}

void TechSupportEstimatePopup::OnLockClicked(TechSupportTag& row) {
    // Locks can change only in Idle, so the rows that ShowResult treats as locked are the ones
    // that were sent. A change affects both the price and whether a request is possible, hence the
    // two refreshes.
    if (_currentState != WorkState::Idle) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    row.SetLocked(!row.IsLocked());
    RefreshButtonTexts();
    RefreshButtonStates();
}

} // namespace Tarvish::UI::Popup
