#include "ui/screens/crafting/RecipeInfoWidget.h"

#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/explore/Region.h"
#include "logic/items/ItemUtil.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RecipeMaterialInfoItem, _checkSprite, _textLabel, _countLabel);
DEFINE_COMPONENT(RecipeInfoWidget, _titleLabel, _likeButton, _likeIcon, _content, _descriptionLabel, _timeRow,
                 _conditionRows, _materialTitle, _pinButton, _materialRows, _toolTitle, _toolRow, _buttonWidget,
                 _nextButton);

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float PinMessageSeconds = 5;
constexpr int RowGap = 8;
constexpr int SectionGap = 16;
constexpr std::string_view CheckedBox = "button_checkbox_selected";
constexpr std::string_view UncheckedBox = "button_checkbox_normal";

std::string CheckKey(std::string_view text, bool met) {
    return L10N::T::Format("[c][icon={1}][/c] {0}", text, met ? CheckedBox : UncheckedBox);
}

std::string RequiredName(const Crafting::CategoryItem* item, const std::string& id) {
    return item ? item->Name : id;
}

/// The first condition block: what the result can reach.
void AddResultConditions(RecipeInfoWidget::Rows& rows, int maxLevel,
                         const std::optional<Shared::Ability::Derived>& ability,
                         const SkillSystem::SkillNode* teacher) {
    if (maxLevel > 0) rows.emplace_back(L10N::T::_("완성품 최대 레벨"), L10N::T::_("<em>{0:lv:}</em>", maxLevel));
    if (ability)
        rows.emplace_back(L10N::T::_("관련 능력"), L10N::T::Format("<em>{0}</em>", L10N::T::GetName(*ability)));
    if (teacher)
        rows.emplace_back(
            L10N::T::_("스킬 계열"),
            L10N::T::Format("<em>{0}</em>", Logic::Skill::Util::CategoryLocalizeName(teacher->Category())));
}

} // namespace

void RecipeMaterialInfoItem::Set(const SlotStruct& slot) {
    const bool short_ = slot.Count < slot.RequiredCount;
    _countLabel->SetText(L10N::T::Format(short_ ? "[DD5C56]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]"
                                                : "[FFD85B]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]",
                                         slot.Count, slot.RequiredCount));
    _textLabel->SetText(slot.RequiredLevel > 1 ? L10N::T::_("{0} {1:lv:}", slot.Name, slot.RequiredLevel) : slot.Name);
    _checkSprite->SetSpriteName(short_ ? "icon_minus" : "icon_check");
    _checkSprite->SetColor(short_ ? Color::FromRgb(0x71716b) : Color::FromRgb(0xffd85b));
}

void RecipeInfoWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void RecipeInfoWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _nextButton->Clicked.Add(this, [this] { Confirmed.Raise(); });
    _likeButton->Clicked.Add(this, [this] { LikeButtonClicked.Raise(); });
    _pinButton->Clicked.Add(this, &RecipeInfoWidget::OnPinToggle);
    _conditionRows.Init();
    _materialRows.Init();
    GetNode()->Get<UIWidget>()->SetAlpha(0);
}

bool RecipeInfoWidget::Show(Kind type, const std::string& id, bool /*reset*/) {
    Init();
    if (type == Kind::None) return false;
    Crafting::CategoryItem* item = RecipeSystem::GetCategoryItem(type, id);
    if (!item) return false;
    GetNode()->SetActive(true);
    TweenAlpha::Begin(GetNode(), FadeSeconds, 1);
    if (const auto* recipe = dynamic_cast<const Crafting::Recipe*>(item)) ShowRecipe(*recipe);
    if (const auto* blueprint = dynamic_cast<const Building::Blueprint*>(item)) ShowBlueprint(*blueprint);
    return true;
}

void RecipeInfoWidget::Hide() {
    TweenAlpha::Begin(GetNode(), FadeSeconds, 0);
}

Node* RecipeInfoWidget::GetButtonTransform() const {
    return _buttonWidget.Get();
}

void RecipeInfoWidget::SetHeader(const Crafting::CategoryItem& item, const std::string& description) {
    _id = item.Id;
    _titleLabel->SetText(item.Name);
    SetLike(item.Like);
    _descriptionLabel->GetNode()->SetActive(!description.empty());
    _descriptionLabel->SetText(description);
}

void RecipeInfoWidget::SetLike(bool like) {
    _likeIcon->SetActive(like);
}

void RecipeInfoWidget::SetRemainTime(float seconds) {
    _timeRow->GetNode()->SetActive(seconds > 0);
    if (seconds > 0)
        _timeRow->Set(L10N::T::_("[icon=icon_clock_small:1.5] [D0CBC0]제작 시간[-]"),
                      TimedeltaFormatter::Format(seconds, 2, "sec"));
}

void RecipeInfoWidget::AddConditions(const Rows& rows) {
    for (const auto& [key, value] : rows) _conditionRows.GetNext()->Set(key, value);
}

RecipeInfoWidget::SlotStruct RecipeInfoWidget::ToolRow(const OrTagFilter& tools) {
    if (tools.Count() == 0) return {};
    return {.Name = ItemUtil::LocalizedTagRequiredMsg(&tools, false),
            .Count = RecipeSystem::HasTool(tools) ? 1 : 0,
            .RequiredCount = 1,
            .RequiredLevel = tools.RequiredLevel()};
}

void RecipeInfoWidget::ShowRecipe(const Crafting::Recipe& recipe) {
    SetHeader(recipe, recipe.Description);
    SetRemainTime(recipe.Entrusts ? recipe.DurationWait : 0);
    const bool workbenchMet =
        !recipe.HasRequiredWorkbench() || RecipeSystem::Instance()->FindNearestAvailableWorkbench(recipe);

    _conditionRows.BeginLoad();
    Rows rows;
    AddResultConditions(rows, recipe.MaxLevel, recipe.RequiredAbility,
                        SkillSystem::Instance()->FindRecipeSkill(recipe.Id));
    if (!recipe.RequiredRecipe.empty())
        rows.emplace_back(CheckKey(L10N::T::_("요구 제작법"), recipe.HasRequiredRecipe()),
                          RequiredName(RecipeSystem::GetRecipe(recipe.RequiredRecipe), recipe.RequiredRecipe));
    if (recipe.DeductModifiableCount) {
        if (dynamic_cast<const Crafting::RecipeReform*>(&recipe))
            rows.emplace_back(L10N::T::_("개조 슬롯 필요"), "");
        else
            rows.emplace_back(L10N::T::Format("[icon=bg_itemview_work_white] {0}", L10N::T::_("가공횟수 소모")), "1");
    }
    if (recipe.HasRequiredWorkbench())
        rows.emplace_back(CheckKey(L10N::T::_("제작대"), workbenchMet),
                          ItemUtil::LocalizedTagRequiredMsg(&recipe.AllowedWorkbench, true));
    AddConditions(rows);
    _conditionRows.EndLoad();

    std::vector<const ItemSlot*> slots;
    for (const auto& slot : recipe.Slots) slots.push_back(&slot);
    std::vector<int> held;
    RecipeSystem::HasMaterials(slots, 1, held);
    std::vector<SlotStruct> materials;
    for (std::size_t index = 0; index < recipe.Slots.size(); ++index) {
        const auto& slot = recipe.Slots[index];
        materials.push_back({slot.Name, held[index], slot.Count, slot.RequiredLevel});
    }
    SetMaterials(materials, ToolRow(recipe.AllowedTool));
    SetNextButton(L10N::T::GetParticularString("button", "제작"));
    UpdatePin();
    Relayout();
}

void RecipeInfoWidget::ShowBlueprint(const Building::Blueprint& blueprint) {
    SetHeader(blueprint, blueprint.Description);
    SetRemainTime(0);

    _conditionRows.BeginLoad();
    Rows rows;
    AddResultConditions(rows, blueprint.MaxLevel, blueprint.RequiredAbility,
                        SkillSystem::Instance()->FindBlueprintSkill(blueprint.Id));
    if (!blueprint.RequiredBlueprint.empty()) {
        const auto* required = RecipeSystem::GetBlueprint(blueprint.RequiredBlueprint);
        rows.emplace_back(CheckKey(L10N::T::_("요구 건설법"), required && required->Available),
                          RequiredName(required, blueprint.RequiredBlueprint));
    }
    AddConditions(rows);
    _conditionRows.EndLoad();

    // TODO(building): the size selectors of a blueprint whose size is chosen when placing it
    const RecipeSystem::SlotList list = RecipeSystem::BlueprintSlots(blueprint.Id);
    const std::vector<ItemSlot>& slots = list.Slots;
    const std::vector<const ItemSlot*> pointers = list.Pointers();
    std::vector<int> held;
    RecipeSystem::HasMaterials(pointers, 1, held);
    std::vector<SlotStruct> materials;
    for (std::size_t index = 0; index < slots.size(); ++index)
        materials.push_back({slots[index].Name, held[index], slots[index].Count, slots[index].RequiredLevel});
    SetMaterials(materials, ToolRow(blueprint.AllowedToolTag));
    SetNextButton(L10N::T::GetParticularString("button", "건설"));
    UpdatePin();
    Relayout();
}

void RecipeInfoWidget::SetMaterials(const std::vector<SlotStruct>& rows, const SlotStruct& tool) {
    _materialTitle->GetNode()->SetActive(!rows.empty());
    _materialRows.BeginLoad();
    for (const SlotStruct& row : rows) _materialRows.GetNext()->Set(row);
    _materialRows.EndLoad();
    _toolTitle->GetNode()->SetActive(!tool.Name.empty());
    _toolRow->GetNode()->SetActive(!tool.Name.empty());
    if (!tool.Name.empty()) _toolRow->Set(tool);
}

void RecipeInfoWidget::UpdatePin() {
    // A warp rush has no to-do list to pin to.
    const bool warpRush = GameManager::Region && GameManager::Region->IsWarpRush();
    _pinButton->GetNode()->SetActive(!warpRush);
    _pinButton->SetSelected(!_id.empty() && RecipeSystem::Instance()->TrackingTarget() == _id);
}

void RecipeInfoWidget::OnPinToggle() {
    auto system = RecipeSystem::Instance();
    const std::string target = system->TrackingTarget() == _id ? std::string() : _id;
    system->SetTrackingTarget(target);
    UpdatePin();
    UIManager::SystemMsg(target.empty() ? L10N::T::_("할 일 목록에서 해제되었습니다.")
                                        : L10N::T::_("할 일 목록에 고정되었습니다."),
                         PinMessageSeconds);
}

void RecipeInfoWidget::SetNextButton(const std::string& text) {
    _nextButton->SetText(text);
    _nextButton->SetDisabled(false);
}

void RecipeInfoWidget::Relayout() {
    const int width = _content->Width();
    float y = 0;
    const auto place = [&](UIWidget* widget, int gapAfter) {
        if (!widget || !widget->GetNode()->IsActiveSelf()) return;
        widget->SetWidth(width);
        UIUtility::SetPosition(*widget, Vector2(0, -y), Vector2(0, 1));
        y += static_cast<float>(widget->Height() + gapAfter);
    };
    place(_descriptionLabel.Get(), SectionGap);
    place(_timeRow->GetNode()->Get<UIWidget>(), RowGap);
    for (KeyValueLabel* row : _conditionRows) place(row->GetNode()->Get<UIWidget>(), RowGap);
    y += _conditionRows.Count() > 0 ? SectionGap - RowGap : 0;
    place(_materialTitle.Get(), RowGap);
    for (RecipeMaterialInfoItem* row : _materialRows) place(row->GetNode()->Get<UIWidget>(), RowGap);
    y += SectionGap - RowGap;
    place(_toolTitle.Get(), RowGap);
    place(_toolRow->GetNode()->Get<UIWidget>(), RowGap);
    _content->SetHeight(std::max(1, static_cast<int>(y)));
}

} // namespace Tarvish
