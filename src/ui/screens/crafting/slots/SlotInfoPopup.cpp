/*
 * Fills, measures and lays out a popup about one slot. SlotInfoPopup::Set stores the data,
 * FillData passes it to the info and source widgets and takes the widest result as the popup's
 * width, and UpdateLayout then stacks the parts at that width. Within each widget the texts go in
 * before anything is measured, because sizes follow from how the labels wrap. A click on the
 * search button climbs from SlotInfoWidget to the popup, which holds the filters that the market
 * needs.
 */
#include "ui/screens/crafting/slots/SlotInfoPopup.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemSlot.h"
#include "logic/items/ItemUtil.h"
#include "logic/menu/MenuSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SlotSourceItem, _textLabel);
DEFINE_COMPONENT(SlotSourceWidget, _source);
DEFINE_COMPONENT(SlotInfoWidget, _levelLabel, _levelValueLabel, _materialLabel, _materialValueLabel, _tagLabel,
                 _tagValueLabel, _searchButton, _searchLabel);
DEFINE_COMPONENT(SlotInfoPopup, _titleLabel, _infoWidget, _sourceWidget, _layout, _minWidth, _maxWidth);

using L10N::T::_;
using Source = Shared::Item::SourceDescription;

namespace {

// Taken off the wrap width in both rows, besides the button. With a limit of 600 and a button of
// 120, the tag text wraps at 440.
constexpr int TextMargin = 40;
constexpr int LineEndMargin = 20;

// The part must sit directly under a node that carries a UIWidget; neither the parent nor the
// widget is checked.
UIWidget& FrameOf(const Component& part) {
    return *part.GetNode()->Parent()->Get<UIWidget>();
}

/// The label's width with as much room on its right as it has on its left inside its frame.
int PredictedWidth(const UILabel& label) {
    const UIWidget& frame = FrameOf(label);
    const Bounds bounds = label.CalculateBounds(frame.GetNode());
    const float left = bounds.Min.x - frame.LocalBox().Min.x;
    // A label that starts 15 inside its frame and is 100 wide needs 100 + 2 * 15 = 130. Rounding
    // up keeps a fraction from narrowing the frame below its text.
    return static_cast<int>(std::ceil(bounds.Size().x + 2 * left));
}

/// From the top of the label's frame down to the label's bottom, and a padding below.
int HeightDownTo(const UILabel& label) {
    const UIWidget& frame = FrameOf(label);
    const Bounds bounds = label.CalculateBounds(frame.GetNode());
    // The y axis points up, so the label's bottom is its Min.y. With the frame's top at 0 and the
    // label's bottom at -42.3, that gives 43 plus the padding of 20, so 63.
    return static_cast<int>(std::ceil(frame.LocalBox().Max.y - bounds.Min.y)) + SlotInfoWidget::Padding;
}

int WidthOf(const Ref<UIWidget>& widget) {
    return widget ? widget->Width() : 0;
}

// A recipe that exists but has an empty name counts as unknown too, so the sentence doesn't end up
// with a hole in it.
std::string RecipeName(const std::string& id) {
    const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(id);
    return recipe && !recipe->Name.empty() ? recipe->Name : id;
}

std::string CollectibleName(const std::string& id) {
    const Gettext* text = Yaml::CollectibleYaml::Get(id);
    return text && !text->IsEmpty() ? std::string(*text) : id;
}

std::string GeneratorName(const std::string& id) {
    const Yaml::GeneratorData* generator = Yaml::GeneratorYaml::Get(id);
    return generator && !generator->name.IsEmpty() ? std::string(generator->name) : id;
}

// Unlike the other names, this one is looked up by id and level together, which is why InfoText
// takes the slot's level.
std::string PrototypeName(const std::string& id, int level) {
    const Yaml::Prototype* prototype = Yaml::PrototypeYaml::GetItemPrototype(id, level);
    return prototype && !prototype->Name.IsEmpty() ? std::string(prototype->Name) : id;
}

// A missing filter and one without entries mean the same here: no demand.
bool HasAny(const OrTagFilter* filter) {
    return filter && filter->Count() >= 1;
}

} // namespace

std::optional<std::string> SlotSourceItem::InfoText(const Yaml::SlotSourceInfo& source, int level) {
    switch (source.type) {
    case Source::Text: return std::string(source.text);
    case Source::Craft:
        // With a second recipe the first one's product is the ingredient of the second. The
        // arguments come in pairs of name and id, while the link quotes the id before the name.
        if (source.recipe_id2.empty())
            return _("<ref>ui://Recipe/Crafting/{1},{0}</ref>{0:-으로} 제작합니다.", RecipeName(source.recipe_id),
                     source.recipe_id);
        return _("<ref>ui://Recipe/Crafting/{1},{0}</ref> 결과물로 <ref>ui://Recipe/Crafting/{3},{2}</ref>{2:-을} "
                 "제작합니다.",
                 RecipeName(source.recipe_id), source.recipe_id, RecipeName(source.recipe_id2), source.recipe_id2);
    case Source::Collect:
        return _("<em>{0}</em>에서 <em>{1}</em>{1:-을} 채집합니다.", CollectibleName(source.collectible_id),
                 GeneratorName(source.generator_id));
    case Source::BoxCollect:
        return _("<em>{0}</em>에서 <em>{1}</em>{1:-을} 채집합니다.", CollectibleName(source.collectible_id),
                 PrototypeName(source.prototype_id, level));
    case Source::CollectAndCraft:
        return _("<em>{0}</em>에서 <em>{1}</em>{1:-을} 채집하여 <ref>ui://Recipe/Crafting/{3},{2}</ref>{2:-을} "
                 "제작합니다.",
                 CollectibleName(source.collectible_id), GeneratorName(source.generator_id),
                 RecipeName(source.recipe_id), source.recipe_id);
    // Set of the source widget leaves out a source without a sentence, so no empty line is shown.
    default: return std::nullopt;
    }
}

int SlotSourceItem::Set(const std::string& text, int widthLimit) {
    // Measured once, before the first text changes the label, so it holds the room that the layout
    // left around it. An item of 50 with a label of 30 has a padding of 20, and grows to 80 when
    // its text wraps to a height of 60.
    if (!std::exchange(_isInit, true)) _padding = Height() - _textLabel->Height();
    _textLabel->SetOverflowWidth(widthLimit);
    _textLabel->SetText(text);
    SetHeight(_textLabel->Height() + _padding);
    // The label's distance from the item's left edge belongs to the width needed, as the label
    // doesn't start at that edge.
    const float left = _textLabel->CalculateBounds(GetNode()).Min.x - LocalBox().Min.x;
    return _textLabel->Width() + static_cast<int>(std::round(left)) + LineEndMargin;
}

int SlotSourceWidget::Set(const std::vector<Yaml::SlotSourceInfo>& sources, int level, int widthLimit) {
    // The pool needs its template before the first load, and must be set up just once, as later
    // calls reuse its lines.
    if (!std::exchange(_isInit, true)) {
        _slotSources.BaseObject = _source.Get();
        _slotSources.Init();
    }
    int widest = 0;
    _slotSources.BeginLoad();
    for (const auto& source : sources) {
        const auto text = SlotSourceItem::InfoText(source, level);
        if (!text) continue;
        widest = std::max(widest, _slotSources.GetNext()->Set(*text, widthLimit - LineInset));
    }
    _slotSources.EndLoad();
    FitWidth();
    // Zero when no source gave a line; the popup then keeps the width that the info widget asked
    // for.
    return widest;
}

void SlotSourceWidget::FitWidth() {
    for (SlotSourceItem* line : _slotSources) line->SetWidth(Width());
    // Lines stack downwards, so y goes by -1 a step. Run again after a width change, because the
    // lines are pooled and keep their earlier width.
    const float length = UIUtility::Reposition(_slotSources, {0, -1});
    const Bounds line = _source->CalculateBounds(GetNode());
    // The template line's distance from the widget's top is added to the stack's length: lines of
    // 90 in all that begin 10 below the top give a height of 100.
    SetHeight(static_cast<int>(std::ceil(length + (LocalBox().Max.y - line.Max.y))));
}

void SlotInfoWidget::Init() {
    // Set calls this each time, so the flag keeps the frames from being looked up and the click
    // from being hooked up again.
    if (std::exchange(_isInit, true)) return;
    _searchLabel->SetText(L10N::T::Format("[icon=market_icon_search:1.4]\n{0}", _("장터에서 검색")));
    _levelWidget = &FrameOf(*_levelValueLabel);
    _materialWidget = &FrameOf(*_materialValueLabel);
    _tagWidget = &FrameOf(*_tagValueLabel);
    _buttonWidget = &FrameOf(*_searchButton);
    _searchButton->Clicked.Add(this, [this] { SearchClicked.Raise(); });
}

// False until the first Set, as the button's frame is not known before Init.
bool SlotInfoWidget::IsSearchShown() const {
    return _buttonWidget && _buttonWidget->GetNode()->IsActiveSelf();
}

int SlotInfoWidget::Set(const OrTagFilter* tags, const OrTagFilter* materials, int level, int maxWidth) {
    Init();
    _buttonWidget->GetNode()->SetActive(MenuSystem::Instance()->IsEnabled(MenuType::Market));
    const int buttonWidth = WidthOf(_buttonWidget);

    _levelLabel->SetText(_("레벨"));
    _levelValueLabel->SetText(_("{0:lv:} 이상", level));
    // The level frame must have its final width before the material row is worked out, since the
    // materials wrap in what it leaves over.
    _levelWidget->SetWidth(std::max(PredictedWidth(*_levelLabel), PredictedWidth(*_levelValueLabel)));

    const bool hasTags = HasAny(tags), hasMaterials = HasAny(materials);
    // Materials get a frame of their own beside the level when there are tags as well. Alone they
    // move into the tag frame, under the title for materials.
    const bool materialRow = hasTags && hasMaterials;
    _materialWidget->GetNode()->SetActive(materialRow);
    int levelHeight = HeightDownTo(*_levelValueLabel);
    if (materialRow) {
        _materialLabel->SetText(_("재질"));
        _materialValueLabel->SetOverflowWidth(maxWidth - _levelWidget->Width() - buttonWidth - TextMargin);
        _materialValueLabel->SetText(ItemUtil::LocalizedTagRequiredMsg(materials, false));
        // Both frames of the upper row take the taller height, so materials that wrap to several
        // lines stretch the level frame too.
        levelHeight = std::max(levelHeight, HeightDownTo(*_materialValueLabel));
        _materialWidget->SetHeight(levelHeight);
    }
    _levelWidget->SetHeight(levelHeight);

    // With neither tags nor materials the tag frame stays, titled as tags. A null filter must not
    // reach the message function on this path, hence the empty text.
    const bool tagsListed = hasTags || !hasMaterials;
    _tagValueLabel->SetOverflowWidth(maxWidth - buttonWidth - TextMargin);
    _tagLabel->SetText(tagsListed ? _("속성") : _("재질"));
    _tagValueLabel->SetText(tagsListed ? (tags ? ItemUtil::LocalizedTagRequiredMsg(tags, false) : std::string())
                                       : ItemUtil::LocalizedTagRequiredMsg(materials, false));
    const int tagHeight = HeightDownTo(*_tagValueLabel);
    _tagWidget->SetHeight(tagHeight);
    SetHeight(tagHeight + levelHeight);

    int top = _levelWidget->Width();
    if (materialRow) top += std::max(PredictedWidth(*_materialLabel), PredictedWidth(*_materialValueLabel));
    const int tagRow = std::max(PredictedWidth(*_tagLabel), PredictedWidth(*_tagValueLabel));
    // The rows share the button beside them, so its width is added once to the wider row. Rows of
    // 300 and 340 with a button of 120 need 460.
    return std::max(top, tagRow) + buttonWidth;
}

SlotInfoPopup* SlotInfoPopup::Set(std::string name, int level, std::optional<OrTagFilter> tags,
                                  std::optional<OrTagFilter> materials, std::vector<Yaml::SlotSourceInfo> sources) {
    _name = std::move(name);
    _level = level;
    _tags = std::move(tags);
    _materials = std::move(materials);
    _sourceInfos = std::move(sources);
    return this;
}

SlotInfoPopup* SlotInfoPopup::Set(const ItemSlot& slot) {
    // The parameters are taken by value, so the popup owns copies and doesn't depend on the slot
    // after this call.
    return Set(slot.Name, slot.RequiredLevel, slot.AllowedTags, slot.AllowedMaterials, slot.SlotSourceInfos);
}

void SlotInfoPopup::Open(const ItemSlot& slot) {
    // When no popup can be had, nothing is shown.
    if (auto* popup = PopupGroup::Take<SlotInfoPopup>()) popup->Set(slot)->Show();
}

void SlotInfoPopup::OnStart() {
    TooltipBase::OnStart();
    _infoWidget->SearchClicked.Add(this, &SlotInfoPopup::OnSearch);
}

void SlotInfoPopup::FillData() {
    _titleLabel->SetText(_name);
    // The info widget is asked first, and its answer is raised to the minimum. The pointers lead
    // into the popup's own fields and are null for an absent filter.
    int width = std::max(
        _minWidth, _infoWidget->Set(_tags ? &*_tags : nullptr, _materials ? &*_materials : nullptr, _level, _maxWidth));
    const bool sources = !_sourceInfos.empty();
    _sourceWidget->GetNode()->SetActive(sources);
    if (sources) width = std::max(width, _sourceWidget->Set(_sourceInfos, _level, _maxWidth));
    Widget().SetWidth(width);
}

void SlotInfoPopup::UpdateLayout() {
    _layout.UpdateLayout(Widget().Width(), 0);
    // The first pass gives the source widget its width. Stretching its lines to that width sets
    // its height anew, so the parts have to be stacked a second time.
    if (_sourceWidget->GetNode()->IsActiveSelf()) {
        _sourceWidget->FitWidth();
        _layout.UpdateLayout(Widget().Width(), 0);
    }
    UIUtility::UpdateAnchors(GetNode());
    UpdatePosition();
}

void SlotInfoPopup::UpdatePosition() {
    GetNode()->SetLocalPosition({});
}

void SlotInfoPopup::OnSearch() {
    MarketGroup::OpenAndSearch(_tags ? &*_tags : nullptr, _materials ? &*_materials : nullptr, _level);
    Hide();
}

} // namespace Tarvish
