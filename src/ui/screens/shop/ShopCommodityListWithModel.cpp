/*
 * Adds a detail pane to the plain list: a click on a card selects it, and the pane's button raises
 * Selected for the purchase. Every change of selection goes through Select, which marks the card
 * and hands the commodity to SetCommodity for the preview, the information and the price. If the
 * content to preview is not known yet, its descriptions are loaded and OnUpdate tries again once
 * they are ready. SetItemPreview then chooses between model and picture and fills the pet's
 * skills. The pane keeps a plain pointer to the commodity, which has to live until the next
 * selection.
 */
#include "ui/screens/shop/ShopCommodityListWithModel.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/pets/PetSkills.h"
#include "data/shop/ContentDescription.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/shop/Commodity.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListWithModel, _infoWidget, _previewDescription, _modelViewer, _previewIcon, _buyButton,
                 _petActiveSkillLabel, _petActiveSkills);

using L10N::T::_;

namespace {

constexpr float TooltipSeconds = 10;
constexpr int CaptionTooltipWidth = 500;
constexpr auto QuestionSprite = "img_loading_unknown_question1";

// May give null, which both callers check before they use it.
WidgetTooltipControl* TextTooltip() {
    return PopupGroup::Take<WidgetTooltipControl>();
}

} // namespace

void ShopCommodityListWithModel::OnInit() {
    ShopCommodityList::OnInit();
    _buyButton->Clicked.Add(this, [this] {
        // SelectedId is empty while nothing is selected, and the button then does nothing.
        if (!SelectedId.empty()) Selected.Raise(SelectedId);
    });
    _petActiveSkillLabel->SetText(L10N::T::Format("{0} [icon={1}]", _("특수 행동"), QuestionSprite));
    // The caption answers clicks only where its node carries a SelectableWidget.
    if (auto* caption = _petActiveSkillLabel->GetNode()->Get<SelectableWidget>())
        caption->Clicked.Add(this, &ShopCommodityListWithModel::OnClickSkillCaption);
    _petActiveSkills->Nodes.Init({this, [this](Node* node) {
                                      node->Get<SelectableWidget>()->Clicked.Add(
                                          this, [this, node] { OnClickActiveSkillItem(*node); });
                                  }});
}

void ShopCommodityListWithModel::OnClickSkillCaption() {
    auto* tooltip = TextTooltip();
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set(std::string{},
                 _("유료 펫만 얻을 수 있는 특수행동이며, 이 이외에도 여러가지 일반 특수 행동을 얻을 수 있습니다."),
                 CaptionTooltipWidth, 0);
    tooltip->Show(_petActiveSkillLabel->GetNode(), Vector2{0, 20}, TooltipSeconds);
}

void ShopCommodityListWithModel::OnClickActiveSkillItem(Node& node) {
    const int index = _petActiveSkills->Nodes.IndexOf(&node);
    if (index < 0 || index >= std::ssize(_petActiveSkillList)) return;
    // The icons are laid out in the order of _petActiveSkillList, so the icon's index finds its
    // skill.
    const std::string& skillId = _petActiveSkillList[static_cast<std::size_t>(index)].SkillId;
    // Every rank that the pet may learn, the highest first: their names together, the first description met.
    std::vector<Messages::PetActiveSkill> ranks;
    for (const auto& skill : _petLearnableSkills)
        if (skill.SkillId == skillId) ranks.push_back(skill);
    // Ranks 1, 3, 2 become 3, 2, 1, so the description comes from the highest rank whose record
    // has one.
    std::ranges::stable_sort(ranks, std::greater{}, &Messages::PetActiveSkill::Rank);
    std::vector<std::string> names;
    std::string description;
    for (const auto& skill : ranks) {
        const auto* record = Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
        // A rank without a record adds neither a name nor a description.
        if (!record) continue;
        names.push_back(record->Name.ToString());
        if (description.empty()) description = record->Description();
    }
    auto* tooltip = TextTooltip();
    const UIWidget* widget = UIUtility::GetWidget(&node);
    if (!tooltip || !widget) return;
    // Automatic placement is switched off because the tooltip is placed by hand against the icon
    // after it is shown.
    tooltip->AutoPosition = false;
    tooltip->Set(Strings::Join(names, ", "), description, 0, 0);
    tooltip->Show(TooltipSeconds);
    tooltip->SetPosition(*widget, {0.5f, 1}, {0.5f, 0}, Vector2{0, 20});
}

// Two lists are kept: all learnable ranks for the tooltip, and one entry a skill for the icons.
// Type 0 stands for no pet and leaves both empty, which hides the icons and their caption.
void ShopCommodityListWithModel::SetPetSkills(int petType) {
    _petLearnableSkills.clear();
    _petActiveSkillList.clear();
    if (petType != 0) PetUtil::FindLearnableSkills(_petLearnableSkills, petType, false);
    for (const auto& skill : _petLearnableSkills) {
        // The first entry met for a skill represents it. Entries A1, A2, B1 give two icons, A1 and
        // B1, while a tap on A still lists both its ranks.
        if (std::ranges::find(_petActiveSkillList, skill.SkillId, &Messages::PetActiveSkill::SkillId) ==
            _petActiveSkillList.end())
            _petActiveSkillList.push_back(skill);
    }
    auto& nodes = _petActiveSkills->Nodes;
    nodes.BeginLoad();
    for (const auto& skill : _petActiveSkillList) {
        const auto* record = Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
        // A missing record sets an empty name, so that a node used before does not keep its former
        // icon.
        nodes.GetNext()->Find("Icon")->Get<UISprite>()->SetSpriteName(record ? record->Icon : std::string{});
    }
    nodes.EndLoad();
    _petActiveSkills->ResetPosition();
    const bool shown = !_petActiveSkillList.empty();
    _petActiveSkills->GetNode()->SetActive(shown);
    _petActiveSkillLabel->GetNode()->SetActive(shown);
}

void ShopCommodityListWithModel::SetList(const CommodityList& list, bool reset) {
    ShopCommodityList::SetList(list, reset);
    // Selecting the old id again refreshes the cards and the pane for the new list. With "b"
    // selected, the list a, b keeps "b"; the list a, c clears it, and the next line selects "a".
    // An empty list leaves nothing selected and the pane hidden.
    Select(SelectedId);
    if (SelectedId.empty() && !list.empty()) Select(list.front()->Id);
}

void ShopCommodityListWithModel::OnItemClicked(Commodity& commodity) {
    // Only selects: the pane's button buys.
    Select(commodity.Id);
}

void ShopCommodityListWithModel::SelectAndMoveTo(const std::string& commodityId) {
    // The base scrolls now or queues the move, while the selection below happens at once. A queued
    // move comes back through this override and selects the same card again. An id that is not in
    // the list clears the selection.
    ShopCommodityList::SelectAndMoveTo(commodityId);
    Select(commodityId);
}

void ShopCommodityListWithModel::Select(const std::string& commodityId) {
    const auto found = std::ranges::find(CurrentList, commodityId, &Commodity::Id);
    const int index = found == CurrentList.end() ? -1 : static_cast<int>(found - CurrentList.begin());
    // The argument may be SelectedId itself, as in SetList, so the index is worked out before this
    // assignment.
    SelectedId = index < 0 ? std::string{} : commodityId;
    auto& nodes = ScrollList().Nodes;
    // Every card is visited, so the one selected before is cleared in the same pass; an index of
    // -1 clears them all.
    for (int i = 0; i < nodes.Count(); ++i) nodes[i]->Get<ShopCommodityWidget>()->SetSelected(i == index);
    SetCommodity(index < 0 ? nullptr : CurrentList[index]);
}

std::string ShopCommodityListWithModel::PriceText(Commodity& commodity) {
    // A voucher that can pay for at least one purchase goes before both the free text and the
    // currency price. If its record is missing, the amount stands without an icon.
    if (WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) >= 1) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(commodity.Data->VoucherId);
        return L10N::T::Format("{0} {1}", voucher ? voucher->GetIconText() : std::string{},
                               commodity.Data->VoucherAmount);
    }
    // What the purchase costs now, the currency's icon and the amount: the struck price stays on the card.
    return commodity.IsFree() ? _("무료!") : commodity.Currency;
}

void ShopCommodityListWithModel::SetCommodity(Commodity* commodity) {
    _isWaitPreviewData = false;
    // Set before SetPreview runs, because SetItemPreview takes the fallback picture from this
    // field.
    _commodity = commodity;
    _infoWidget->GetNode()->SetActive(commodity != nullptr);
    if (!commodity) {
        // The picture is an optional link, so it is checked before each use.
        if (_previewIcon) _previewIcon->GetNode()->SetActive(false);
        return;
    }
    SetPreview(*commodity);
    _infoWidget->Set(*commodity);
    // While GetQuestPurchase finds one for the Level condition, the button says that it is in
    // progress instead of naming a price.
    _buyButton->SetText(commodity->GetQuestPurchase(Yaml::CommodityCondition::Type::Level)
                            ? _("진행중")
                            : L10N::T::Format("{0}  [preset=round_box?{1}]", _("구매"), PriceText(*commodity)));
}

void ShopCommodityListWithModel::SetPreview(Commodity& commodity) {
    _isWaitPreviewData = false;
    const Yaml::ContentDescription* content = nullptr;
    if (!commodity.TryGetPreviewContent(content)) {
        _isWaitPreviewData = true;
        for (auto& description : commodity.ContentDescriptions) description.Load();
    }
    // Runs while the descriptions still load too, so the pane is updated for the new commodity
    // without waiting for them.
    SetItemPreview(content);
}

void ShopCommodityListWithModel::OnUpdate() {
    if (!_isWaitPreviewData || !_commodity) return;
    if (!std::ranges::all_of(_commodity->ContentDescriptions, &Yaml::ContentDescription::IsLoaded)) return;
    // Cleared before the retry, since SetPreview raises it again if it still has to wait.
    _isWaitPreviewData = false;
    SetPreview(*_commodity);
    // The filled preview can change what the pane shows after its first layout, so its anchors are
    // updated again.
    UIUtility::UpdateAnchors(_infoWidget->GetNode());
}

void ShopCommodityListWithModel::SetItemPreview(const Yaml::ContentDescription* content) {
    const std::optional<ItemData> previewed = content ? Logic::Shop::PreviewItem(*content) : std::nullopt;
    const ItemData item = previewed.value_or(ItemData{});
    // The viewer is not asked when there is no item; the default ItemData only keeps the code
    // below simple.
    const bool shown = previewed && ItemUtil::SetPreview(&item, _modelViewer.Get());
    _modelViewer->GetNode()->SetActive(shown);
    // Without a model to turn (seeds, passes), the pane shows the commodity's own picture rather than an empty well.
    if (_previewIcon) {
        const bool pictured = !shown && _commodity;
        _previewIcon->GetNode()->SetActive(pictured);
        if (pictured) _previewIcon->SetIcon(_commodity->GetIcon(true));
    }
    // shown implies that content is not null, since the item came from it. Without a model the
    // description is hidden and the pet type is 0, so no skills of the previous pet remain.
    const std::string text = shown ? content->GetText() : std::string{};
    _previewDescription->GetNode()->SetActive(!text.empty());
    _previewDescription->SetText(text);
    SetPetSkills(shown ? ItemUtil::GetPetEntityType(&item) : 0);
}

} // namespace Tarvish
