/*
 * Shows the details of one recipe or blueprint: header, time, conditions, build size, materials
 * and tool. Show finds the item by kind and id and passes it to the matching detail method, which
 * fills the sections from top to bottom and ends with Relayout, since the heights are known only
 * then. Pooled lists are filled between BeginLoad and EndLoad. The _id kept by SetHeader ties the
 * pin to the item shown, while clicks on the like button, the next button and the size selectors
 * are passed on as events for the owner to answer.
 */
#include "ui/screens/crafting/RecipeInfoWidget.h"

#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/explore/Region.h"
#include "logic/items/ItemUtil.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RecipeMaterialInfoItem, _checkSprite, _textLabel, _countLabel, _linkIcon);
DEFINE_COMPONENT(RecipeMaterialInfoWidget, _titleWidget, _titleLabel, _pinButton, _materialItems);
DEFINE_COMPONENT(RecipeInfoConditionWidget, _lists, _bgSprite);
DEFINE_COMPONENT(RecipeInfoWidget, _titleLabel, _likeButton, _likeIcon, _scrollView, _content, _descriptionLabel,
                 _timeRow, _conditionsItems, _sizeSelectorWidget, _xSelector, _ySelector, _materialItemWidgets,
                 _buttonWidget, _nextButton);

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float PinMessageSeconds = 5;
constexpr int SectionGap = 16;
constexpr std::string_view CheckedBox = "button_checkbox_selected";
constexpr std::string_view UncheckedBox = "button_checkbox_normal";
// A condition block's rows stand this far inside its ground, and no further below the last of them than above the
// first: upright the panel must hold two blocks and the materials above its button.
constexpr int ConditionGap = 4;
constexpr int ConditionInsetX = 16;
constexpr int ConditionInsetY = 8;
constexpr Color ResultConditions{0, 0, 0, 0.4f};
constexpr Color RequiredConditions{0, 0, 0, 0.2f};

// The box stands before the text although the text is the first argument; the numbered places in
// the format decide the order.
std::string CheckKey(std::string_view text, bool met) {
    return L10N::T::Format("[c][icon={1}][/c] {0}", text, met ? CheckedBox : UncheckedBox);
}

std::string RequiredName(const Crafting::CategoryItem* item, const std::string& id) {
    // Falls back to the raw id when the required recipe or blueprint is not found, so the row
    // still names something.
    return item ? item->Name : id;
}

/// The first condition block: what the result can reach.
void AddResultConditions(RecipeInfoWidget::Rows& rows, int maxLevel,
                         const std::optional<Shared::Ability::Derived>& ability,
                         const SkillSystem::SkillNode* ownerSkill) {
    // A maximum level of 0 or less adds no row. If the ability and skill are missing too, the rows
    // stay empty and AddCondition makes no block.
    if (maxLevel > 0) rows.emplace_back(L10N::T::_("완성품 최대 레벨"), L10N::T::_("<em>{0:lv:}</em>", maxLevel));
    if (ability)
        rows.emplace_back(L10N::T::_("관련 능력"), L10N::T::Format("<em>{0}</em>", L10N::T::GetName(*ability)));
    if (ownerSkill) {
        const auto category = ownerSkill->Category();
        rows.emplace_back(L10N::T::_("스킬 계열"), L10N::T::Format("<em>[icon={1}:1.5]{0}</em>",
                                                                   Logic::Skill::Util::CategoryLocalizeName(category),
                                                                   Logic::Skill::Util::CategoryIcon(category)));
    }
}

/// The tool's row: its tags, whether one is held, and the level of the first.
RecipeInfoWidget::SlotStruct ToolRow(const OrTagFilter& tools) {
    // The empty row stands for no tool; SetMaterials recognises it by its empty name.
    if (tools.Count() == 0) return {};
    // A tool is held or not, however many there are: the row reads 1 / 1 or 0 / 1 and is marked
    // like a material row.
    return {.Name = ItemUtil::LocalizedTagRequiredMsg(&tools, false),
            .Count = RecipeSystem::HasTool(tools) ? 1 : 0,
            .RequiredCount = 1,
            .RequiredLevel = tools.RequiredLevel(),
            .Tags = tools};
}

RecipeInfoWidget::SlotStruct MaterialRow(const ItemSlot& slot, int held, int required) {
    return {.Name = slot.Name,
            .Count = held,
            .RequiredCount = required,
            .RequiredLevel = slot.RequiredLevel,
            .Tags = slot.AllowedTags,
            .Materials = slot.AllowedMaterials,
            .SourceInfos = slot.SlotSourceInfos};
}

/// Lays the shown children of a list out downwards from `origin`, the top-left corner of the first, with a gap between
/// them; returns their length.
float StackDown(const std::vector<UIWidget*>& widgets, float gap, Vector2 origin = {}) {
    float y = 0;
    for (UIWidget* widget : widgets) {
        // Hidden widgets take neither height nor gap.
        if (!widget || !widget->GetNode()->IsActiveSelf()) continue;
        // Length is counted downwards but the y axis points up, so y is subtracted. Three widgets
        // 30 high with a gap of 4 go to 0, -34 and -68 below the origin.
        UIUtility::SetPosition(*widget, origin - Vector2(0, y), Vector2(0, 1));
        y += static_cast<float>(widget->Height()) + gap;
    }
    // Takes off the gap added after the last widget: in that example y ends at 102 and 98 is
    // returned. With nothing shown the result is 0, not a negative gap.
    return y > 0 ? y - gap : 0;
}

} // namespace

void RecipeMaterialInfoItem::OnAwake() {
    Component::OnAwake();
    if (auto* button = GetNode()->Get<Selectable>()) button->Clicked.Add(this, &RecipeMaterialInfoItem::OnClick);
}

void RecipeMaterialInfoItem::Set(const SlotStruct& slot) {
    // Holding exactly the required number is enough: 3 of 3 is met, 2 of 3 is short. The count's
    // colour, the icon and its tint all follow from this.
    const bool short_ = slot.Count < slot.RequiredCount;
    _countLabel->SetText(L10N::T::Format(short_ ? "[DD5C56]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]"
                                                : "[FFD85B]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]",
                                         slot.Count, slot.RequiredCount));
    // The level is added to the name from 2 upwards, the same limit as in the material bar.
    const std::string name =
        slot.RequiredLevel > 1 ? L10N::T::_("{0} {1:lv:}", slot.Name, slot.RequiredLevel) : slot.Name;
    // The marker tells that the row opens the slot's details.
    _textLabel->SetText(L10N::T::Format("{0} [size=24][icon={1}][/size]", name, _linkIcon));
    _checkSprite->SetSpriteName(short_ ? "icon_minus" : "icon_check");
    _checkSprite->SetColor(short_ ? Color::FromRgb(0x71716b) : Color::FromRgb(0xffd85b));
}

void RecipeMaterialInfoWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void RecipeMaterialInfoWidget::Init() {
    // Set may be called before OnAwake, so both go through Init and the flag keeps the handlers
    // from being added twice.
    if (std::exchange(_isInit, true)) return;
    // The click handler is added in the list's set-up callback and not in Set, so filling a row
    // again adds no second handler.
    _materialItems.Init(
        {this, [this](RecipeMaterialInfoItem* row) { row->Clicked.Add(this, [this, row] { OnRowClicked(row); }); }});
    _pinButton->Clicked.Add(this, [this] { PinClicked.Raise(); });
}

void RecipeMaterialInfoWidget::Set(const std::string& title, const std::vector<SlotStruct>& slots) {
    Init();
    // Kept because a row does not know its slot: OnRowClicked finds it in this copy by the row's
    // place.
    _slots = slots;
    _titleLabel->SetText(title);
    _materialItems.BeginLoad();
    for (const SlotStruct& slot : _slots) _materialItems.GetNext()->Set(slot);
    _materialItems.EndLoad();
    // The title is stacked as the first widget, so the rows start below it.
    std::vector<UIWidget*> widgets{_titleWidget.Get()};
    for (RecipeMaterialInfoItem* row : _materialItems) widgets.push_back(row->GetNode()->Get<UIWidget>());
    auto* own = GetNode()->Get<UIWidget>();
    // Widths come from the list's own width, which the caller must have set before Set. They are
    // applied before StackDown reads the heights.
    for (UIWidget* widget : widgets) widget->SetWidth(own->Width());
    // Rounded up so that a fraction of a unit is not cut off, and at least 1 so that the widget
    // never gets a height of 0.
    own->SetHeight(std::max(1, static_cast<int>(std::ceil(StackDown(widgets, 0)))));
}

void RecipeMaterialInfoWidget::SetPinButton(std::optional<bool> isPin) {
    const bool warpRush = GameManager::Region && GameManager::Region->IsWarpRush();
    // No value means that this list has no pin at all, while false shows the pin unselected. In a
    // warp rush region it is hidden either way.
    _pinButton->GetNode()->SetActive(isPin && !warpRush);
    if (isPin) _pinButton->SetSelected(*isPin);
}

void RecipeMaterialInfoWidget::OnRowClicked(const RecipeMaterialInfoItem* row) {
    // The place among the shown rows equals the index in _slots, because Set filled them in that
    // order.
    int index = 0;
    for (const RecipeMaterialInfoItem* shown : _materialItems) {
        if (shown == row) break;
        ++index;
    }
    // A row that is not found leaves the index at the number of rows, and the popup then gets an
    // empty slot.
    const SlotStruct slot = index < static_cast<int>(_slots.size()) ? _slots[index] : SlotStruct{};
    if (auto* popup = PopupGroup::Take<SlotInfoPopup>())
        popup->Set(slot.Name, slot.RequiredLevel, slot.Tags, slot.Materials, slot.SourceInfos)->Show();
}

void RecipeInfoConditionWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _lists.Init();
}

void RecipeInfoConditionWidget::Set(const Rows& rows) {
    Init();
    auto* own = GetNode()->Get<UIWidget>();
    _lists.BeginLoad();
    for (const auto& [key, value] : rows) _lists.GetNext()->Set(key, value);
    _lists.EndLoad();
    std::vector<UIWidget*> widgets;
    for (KeyValueLabel* label : _lists) {
        auto* widget = label->GetNode()->Get<UIWidget>();
        // The inset is taken off on both sides: a block 400 wide gives rows of 368.
        widget->SetWidth(own->Width() - 2 * ConditionInsetX);
        widgets.push_back(widget);
    }
    const float length = StackDown(widgets, ConditionGap, Vector2(ConditionInsetX, -ConditionInsetY));
    // StackDown's length leaves out the origin, so the inset is added above and below. Two rows 24
    // high give 24 + 4 + 24 = 52, and the block becomes 68 high.
    own->SetHeight(static_cast<int>(std::ceil(length)) + 2 * ConditionInsetY);
}

void RecipeInfoConditionWidget::SetBackgroundColor(Color color) {
    _bgSprite->SetColor(color);
}

void RecipeInfoWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void RecipeInfoWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _nextButton->Clicked.Add(this, [this] { Confirmed.Raise(); });
    _likeButton->Clicked.Add(this, [this] {
        // Set before the event so that the SetLike that follows the click plays the animation.
        _likeIconAnimation = true;
        LikeButtonClicked.Raise();
    });
    _likeIconTween = _likeIcon->Get<TweenScale>();
    // Reports the new size and recounts nothing; the amounts shown change when the blueprint is
    // shown again.
    const auto sizeChanged = [this] { BuildSizeChanged.Raise(_xSelector->Value(), _ySelector->Value()); };
    _xSelector->ValueChanged.Add(this, sizeChanged);
    _ySelector->ValueChanged.Add(this, sizeChanged);
    _conditionsItems.Init();
    _materialItemWidgets.Init(
        {this, [this](RecipeMaterialInfoWidget* list) { list->PinClicked.Add(this, &RecipeInfoWidget::OnPinToggle); }});
    // Starts transparent, so that the first Show fades in.
    GetNode()->Get<UIWidget>()->SetAlpha(0);
}

// Returns false for no kind or an unknown id and leaves what is on screen as it was; the caller
// has to hide the panel if it wants that. With reset the scroll goes back to the top.
bool RecipeInfoWidget::Show(Kind type, const std::string& id, bool reset) {
    Init();
    if (type == Kind::None) return false;
    Crafting::CategoryItem* item = RecipeSystem::GetCategoryItem(type, id);
    if (!item) return false;
    GetNode()->SetActive(true);
    TweenAlpha::Begin(GetNode(), FadeSeconds, 1);
    // The item comes as its base class, and its real type picks the method that fills the panel.
    if (const auto* recipe = dynamic_cast<const Crafting::Recipe*>(item)) ShowRecipeDetailInfo(*recipe, reset);
    if (const auto* blueprint = dynamic_cast<const Building::Blueprint*>(item))
        ShowBlueprintDetailInfo(*blueprint, reset);
    return true;
}

void RecipeInfoWidget::Hide() {
    // Only the alpha changes. The node stays active and keeps its content.
    TweenAlpha::Begin(GetNode(), FadeSeconds, 0);
}

Node* RecipeInfoWidget::GetButtonTransform() const {
    return _buttonWidget.Get();
}

void RecipeInfoWidget::SetHeader(const Crafting::CategoryItem& item, const std::string& description) {
    // UpdatePin and OnPinToggle compare the tracked target with this id, so it must be set before
    // either runs.
    _id = item.Id;
    _titleLabel->SetText(item.Name);
    // Only an online server keeps the player's favourites; a local island would leave the heart unanswered.
    _likeButton->GetNode()->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    SetLike(item.Like);
    _descriptionLabel->GetNode()->SetActive(!description.empty());
    _descriptionLabel->SetText(description);
}

void RecipeInfoWidget::SetLike(bool like) {
    _likeIcon->SetActive(like);
    // The tween is looked up in Init and may be missing; the icon is then simply switched on or
    // off.
    if (like && _likeIconTween) {
        // The flag tells a like just clicked here from one that was already there. Clicked, the
        // animation plays from its beginning.
        if (_likeIconAnimation) {
            _likeIconTween->ResetToBeginning();
            _likeIconTween->PlayForward();
        } else {
            // Liked elsewhere, or shown again: the heart simply stands there.
            _likeIconTween->SetFactor(1);
            // Puts the icon at the tween's end and then stops it, so an animation still running
            // from an earlier item does not go on.
            _likeIconTween->Sample(1, true);
            _likeIconTween->SetEnabled(false);
        }
    }
    // Dropped after each call, also when the like was taken back, so that one click cannot animate
    // a later item.
    _likeIconAnimation = false;
}

void RecipeInfoWidget::SetRemainTime(float seconds) {
    // Zero hides the row; blueprints, and recipes without Entrusts, pass it for that reason.
    _timeRow->GetNode()->SetActive(seconds > 0);
    if (seconds > 0)
        _timeRow->Set(L10N::T::_("[icon=icon_clock_small:1.5] [D0CBC0]제작 시간[-]"),
                      TimedeltaFormatter::Format(seconds, 2, "sec"));
}

Point2 RecipeInfoWidget::Size() const {
    return {_xSelector->Value(), _ySelector->Value()};
}

void RecipeInfoWidget::BeginConditionSetting() {
    // AddCondition may be called only between this and EndConditionSetting, which closes the load
    // of the pooled blocks.
    _conditionsItems.BeginLoad();
}

void RecipeInfoWidget::AddCondition(const Rows& rows, Color background) {
    // Leaves before GetNext, so that no empty coloured block appears.
    if (rows.empty()) return;
    RecipeInfoConditionWidget* block = _conditionsItems.GetNext();
    // The width must be set before Set, which derives the width of the rows from it.
    block->GetNode()->Get<UIWidget>()->SetWidth(_content->Width());
    block->Set(rows);
    block->SetBackgroundColor(background);
}

void RecipeInfoWidget::EndConditionSetting() {
    _conditionsItems.EndLoad();
}

void RecipeInfoWidget::SetResizable(int xMax, int yMax) {
    // With at most one cell both ways there is nothing to choose, so the selectors are hidden.
    if (xMax <= 1 && yMax <= 1) return SetNonResiable();
    _sizeSelectorWidget->GetNode()->SetActive(true);
    // The value chosen so far is handed back in with the new limits. The upper limit is at least
    // 1, so a size of 0 by 3 still gives x the range 1 to 1.
    _xSelector->Set(_xSelector->Value(), 1, std::max(1, xMax));
    _ySelector->Set(_ySelector->Value(), 1, std::max(1, yMax));
}

void RecipeInfoWidget::SetNonResiable() {
    _sizeSelectorWidget->GetNode()->SetActive(false);
}

void RecipeInfoWidget::ShowRecipeDetailInfo(const Crafting::Recipe& recipe, bool reset) {
    SetHeader(recipe, recipe.Description);
    SetRemainTime(recipe.Entrusts ? recipe.DurationWait : 0);
    // A recipe that needs no workbench counts as met and is not searched for.
    const bool workbenchMet =
        !recipe.HasRequiredWorkbench() || RecipeSystem::Instance()->FindNearestAvailableWorkbench(recipe);

    BeginConditionSetting();
    Rows rows;
    AddResultConditions(rows, recipe.MaxLevel, recipe.RequiredAbility,
                        SkillSystem::Instance()->FindRecipeSkill(recipe.Id));
    AddCondition(rows, ResultConditions);
    // The same vector is used for the second block, so the rows of the first must go.
    rows.clear();
    if (!recipe.RequiredRecipe.empty())
        rows.emplace_back(CheckKey(L10N::T::_("요구 제작법"), recipe.HasRequiredRecipe()),
                          RequiredName(RecipeSystem::GetRecipe(recipe.RequiredRecipe), recipe.RequiredRecipe));
    if (recipe.DeductModifiableCount) {
        // Both kinds use up something of the item: a reform is told as needing a reform slot, any
        // other recipe as costing one modification.
        if (dynamic_cast<const Crafting::RecipeReform*>(&recipe))
            rows.emplace_back(L10N::T::_("개조 슬롯 필요"), "");
        else
            rows.emplace_back(L10N::T::Format("[icon=bg_itemview_work_white] {0}", L10N::T::_("가공횟수 소모")), "1");
    }
    if (recipe.HasRequiredWorkbench())
        rows.emplace_back(CheckKey(L10N::T::_("제작대"), workbenchMet),
                          ItemUtil::LocalizedTagRequiredMsg(&recipe.AllowedWorkbench, true));
    AddCondition(rows, RequiredConditions);
    EndConditionSetting();

    std::vector<const ItemSlot*> slots;
    for (const auto& slot : recipe.Slots) slots.push_back(&slot);
    std::vector<int> held;
    // Fills held with one number for each slot in the order of the pointers, so index i below
    // means the same slot in both lists. The return value is not needed, as each row compares its
    // own numbers.
    RecipeSystem::HasMaterials(slots, 1, held);
    std::vector<SlotStruct> materials;
    for (std::size_t index = 0; index < recipe.Slots.size(); ++index)
        materials.push_back(MaterialRow(recipe.Slots[index], held[index], recipe.Slots[index].Count));
    SetNonResiable();
    SetMaterials(materials, ToolRow(recipe.AllowedTool));
    SetNextButton(L10N::T::GetParticularString("button", "제작"));
    // Comes after SetMaterials because the pin belongs to the first material list, and before
    // Relayout, which must be last.
    UpdatePin();
    Relayout(reset);
}

void RecipeInfoWidget::ShowBlueprintDetailInfo(const Building::Blueprint& blueprint, bool reset) {
    SetHeader(blueprint, blueprint.ShownDescription());
    SetRemainTime(0);

    BeginConditionSetting();
    Rows rows;
    AddResultConditions(rows, blueprint.MaxLevel, blueprint.RequiredAbility,
                        SkillSystem::Instance()->FindBlueprintSkill(blueprint.Id));
    AddCondition(rows, ResultConditions);
    rows.clear();
    if (!blueprint.RequiredBlueprint.empty())
        rows.emplace_back(
            CheckKey(L10N::T::_("요구 건설법"), blueprint.HasRequiredBlueprint()),
            RequiredName(RecipeSystem::GetBlueprint(blueprint.RequiredBlueprint), blueprint.RequiredBlueprint));
    AddCondition(rows, RequiredConditions);
    EndConditionSetting();

    // A blueprint that grows is laid out at a size chosen here, up to its own; a modular one also up to what the
    // player's ability allows.
    if (blueprint.IsSizeVariable) {
        Point2 largest = blueprint.Size;
        // Without a statistics system the blueprint's own size stays the limit.
        if (blueprint.IsModular && StatisticsSystem::HasInstance()) {
            const int ability = static_cast<int>(
                StatisticsSystem::Instance()->GetDeriveds(Shared::Ability::Derived::MaxModularSize, 0));
            // Each side is limited separately: a blueprint of 8 by 3 with an ability of 5 may be
            // laid out up to 5 by 3.
            largest = {std::min(largest.x, ability), std::min(largest.y, ability)};
        }
        SetResizable(largest.x, largest.y);
    } else {
        SetNonResiable();
    }
    // Read after SetResizable, which has just given the selectors their new limits.
    const Point2 size = Size();
    std::vector<ItemSlot> scaled;
    for (const Building::BlueprintSlot& slot : blueprint.Slots) {
        // Works on copies so that the blueprint's own slots keep their basic counts. The reference
        // is used before the next emplace_back, which may move the elements.
        ItemSlot& copy = scaled.emplace_back(slot);
        // Counts from the blueprint's basic count: 5 with a modifier of 3 makes 15, however often
        // the size is changed.
        if (blueprint.IsSizeVariable) copy.Count = slot.Count * slot.GetSlotCountModifier(size);
    }
    std::vector<const ItemSlot*> pointers;
    // The pointers are taken once scaled is complete, since a vector that grows would leave them
    // dangling.
    for (const ItemSlot& slot : scaled) pointers.push_back(&slot);
    std::vector<int> held;
    RecipeSystem::HasMaterials(pointers, 1, held);
    std::vector<SlotStruct> materials;
    for (std::size_t index = 0; index < scaled.size(); ++index)
        materials.push_back(MaterialRow(scaled[index], held[index], scaled[index].Count));
    SetMaterials(materials, ToolRow(blueprint.AllowedToolTag));
    SetNextButton(L10N::T::GetParticularString("button", "건설"));
    UpdatePin();
    Relayout(reset);
}

void RecipeInfoWidget::SetMaterials(const std::vector<SlotStruct>& rows, const SlotStruct& tool) {
    const bool hasTool = !tool.Name.empty();
    _materialItemWidgets.BeginLoad();
    // With a tool but no materials the material list is still made, empty but for its title.
    // UpdatePin takes the first list as the one with the pin, and the tool list must not end up
    // there.
    if (!rows.empty() || hasTool) {
        RecipeMaterialInfoWidget* materials = _materialItemWidgets.GetNext();
        materials->GetNode()->Get<UIWidget>()->SetWidth(_content->Width());
        materials->Set(L10N::T::_("재료"), rows);
        if (hasTool) {
            RecipeMaterialInfoWidget* tools = _materialItemWidgets.GetNext();
            tools->GetNode()->Get<UIWidget>()->SetWidth(_content->Width());
            tools->Set(L10N::T::_("도구"), {tool});
            // The tool list comes from the same pool and has a pin button too, so it is hidden
            // here.
            tools->SetPinButton(std::nullopt);
        }
    }
    _materialItemWidgets.EndLoad();
}

void RecipeInfoWidget::UpdatePin() {
    // An item with neither materials nor tool has no list to carry a pin.
    if (_materialItemWidgets.Count() == 0) return;
    // The check of _id keeps an empty id from matching an empty target, which is how OnPinToggle
    // stores that nothing is tracked.
    _materialItemWidgets[0]->SetPinButton(!_id.empty() && RecipeSystem::Instance()->TrackingTarget() == _id);
}

void RecipeInfoWidget::OnPinToggle() {
    auto system = RecipeSystem::Instance();
    // One target is tracked at a time: pressing the pin of the tracked item clears it, and
    // pressing another replaces it.
    const std::string target = system->TrackingTarget() == _id ? std::string() : _id;
    system->SetTrackingTarget(target);
    UpdatePin();
    // The answer stands beside the pin that was pressed, above or below it as there is room.
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    // The target and the pin are already updated here, so without a tooltip only the message is
    // missing.
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set({}, target.empty() ? L10N::T::_("할 일 목록에서 해제되었습니다.")
                                    : L10N::T::_("할 일 목록에 고정되었습니다."));
    Node* pressed = Selectable::Current ? Selectable::Current->GetNode() : nullptr;
    // Falls back to the first material list when no selectable is current.
    if (!pressed && _materialItemWidgets.Count() > 0) pressed = _materialItemWidgets[0]->GetNode();
    tooltip->Show(pressed, {}, PinMessageSeconds);
}

void RecipeInfoWidget::SetNextButton(const std::string& text) {
    _nextButton->SetText(text);
    _nextButton->SetDisabled(false);
}

// Stacks the visible sections from the top of the content and then fits the scroll view to them.
// It needs the final heights, so it has to run after all sections are filled.
void RecipeInfoWidget::Relayout(bool reset) {
    const int width = _content->Width();
    float y = 0;
    // The gap comes before the next section shown, so that none is left under the last to be scrolled to.
    int gap = 0;
    // A description 60 high is placed at 0 and a time row 30 high at -76, after the gap of 16; y
    // ends at 106. A hidden section returns early and leaves the pending gap for the next one
    // shown.
    const auto place = [&](UIWidget* widget, int gapAfter) {
        if (!widget || !widget->GetNode()->IsActiveSelf()) return;
        y += static_cast<float>(gap);
        widget->SetWidth(width);
        UIUtility::SetPosition(*widget, Vector2(0, -y), Vector2(0, 1));
        y += static_cast<float>(widget->Height());
        gap = gapAfter;
    };
    place(_descriptionLabel.Get(), SectionGap);
    place(_timeRow->GetNode()->Get<UIWidget>(), SectionGap);
    // The condition blocks stand against each other, told apart by their grounds.
    for (RecipeInfoConditionWidget* block : _conditionsItems) place(block->GetNode()->Get<UIWidget>(), 0);
    // The blocks have set the gap to 0; this puts the usual distance back before the next section.
    // With no blocks the gap left by the section above still holds.
    if (_conditionsItems.Count() > 0) gap = SectionGap;
    place(_sizeSelectorWidget.Get(), SectionGap);
    for (RecipeMaterialInfoWidget* list : _materialItemWidgets) place(list->GetNode()->Get<UIWidget>(), SectionGap);
    _content->SetHeight(std::max(1, static_cast<int>(y)));
    // The content has a new height, so the bounds are invalidated before the scroll position is
    // set against them.
    _scrollView->InvalidateBounds();
    // Without reset the player's scroll position is kept and only brought back within the bounds,
    // for content that has become shorter.
    if (reset)
        _scrollView->ResetPosition();
    else
        _scrollView->RestrictWithinBounds(false);
}

} // namespace Tarvish
