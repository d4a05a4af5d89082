/*
 * Fills the header rows from an item or a pet and resizes the header between its full height and
 * its title row. Each Set stores its subject, fills or hides every optional row, so that nothing
 * of the previous subject stays, and marks the layout dirty. The layout itself waits until
 * SetExpandRatio or a direct UpdateLayout call, which also measures how far the header can fold.
 * Tooltips work from the state that the last Set left: the stored item and the level-down flag.
 */
#include "ui/screens/inventory/info/ItemInfoView.h"

#include "actors/pets/PetExtension.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/constants/Constants.h"
#include "data/items/Prototypes.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/PetInfoWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoView, _clipPanel, _titleWidget, _itemName, _prototypeWidget, _iconSprite, _portraitSprite,
                 _prototypeNameLabel, _prototypeLevelLabel, _expWidget, _levelModifierWidget, _levelModifierLabel,
                 _durabilityLabel, _durabilitySprite, _modifiableLabel, _modifiableSprite, _durabilityWidget,
                 _modifiableWidget, _ageWidget, _ageLabel, _warningWidget, _warningLabel, _modifiableIconName,
                 _unmodifiableIconName, _container);

namespace {

using L10N::T::_;

constexpr double SecondsPerDay = 86400;
constexpr int TooltipWidth = 400;
constexpr float TooltipSeconds = 5;

/// A container item shows the first item it holds.
const ItemData* ShownItem(const ItemData& item) {
    // The capacity is cut to a whole number, so 0.5 counts as none. An empty container is shown as
    // itself. The result points into the given item and must not outlive it.
    if (item.ContentCount() > 0 && static_cast<int>(item.GetFloatAttribute("capacity")) > 0) return item.GetContent(0);
    return &item;
}

std::string OneUnit(double seconds, std::string_view smallest) {
    return TimedeltaFormatter::Format(seconds, 1, smallest);
}

/// How long an item that lasts a fixed time has left, in its largest unit.
std::string RemainingPeriod(const Gauge& durability) {
    const double now = Gauge::CurrentTime();
    const double end = durability.When(0);
    // A positive end is taken as the moment the gauge runs out and is compared with the clock; any
    // other answer falls through to the estimate below.
    if (end > 0) return end > now ? _("{0} 남음", OneUnit(end - now, "min")) : _("파괴됨");
    const float current = durability.Get(now);
    if (current <= 0) return _("파괴됨");
    // A gauge that names no end wears at the daily rate that the constants give.
    const float velocity = Yaml::Constants::Instance() ? Yaml::Constants::Instance()->Durability.DailyVelocity : 0;
    // The rate is negative and counted per day, so the minus sign makes the time positive: 3 left
    // at -1.5 a day gives 172800 seconds, or two days.
    if (velocity < 0) return _("{0} 남음", OneUnit(current / velocity * -SecondsPerDay, "min"));
    // Without a usable rate no time can be told, so the plain durability is shown instead.
    return ItemUtil::LocalizedDurability(current, durability.Max(now));
}

void Show(UIWidget& widget, bool shown) {
    widget.GetNode()->SetActive(shown);
}

} // namespace

// The name is escaped before the prefix is added, so markup inside it shows as text. Callers must
// not escape the result again.
std::string ItemInfoView::NameOf(const ItemData& item) {
    const std::string name = EscapeMarkup(item.Name);
    return item.IsDestroyed() ? _("부서진 {0}", name) : name;
}

std::string ItemInfoView::DurabilityText(const ItemData& item) {
    if (!item.Durability) return {};
    // ImmuneToTime outranks TimeLimited: a prototype with both shows its durability, not a time.
    // SetDurability and ShowDurabilityTooltip keep the same precedence, so text, icon and tooltip
    // agree.
    if (item.Prototype && !item.Prototype->ImmuneToTime && item.Prototype->TimeLimited)
        return RemainingPeriod(*item.Durability);
    return ItemUtil::LocalizedDurability(item.Durability->Get(), item.Durability->Max());
}

// Looked up on first use and then kept; the node must carry a UIWidget, since the result is
// dereferenced unchecked.
UIWidget& ItemInfoView::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return *_widget;
}

void ItemInfoView::Init() {
    if (std::exchange(_isInit, true)) return;
    // Must be measured before SetWarningText first changes the widget's height. A widget 40 high
    // with a font of 24 gives a margin of 16, and a label that wraps to 48 then makes the widget
    // 64 high.
    _warningMargin = _warningWidget->Height() - _warningLabel->GetFontSize();
    PointerEvents::Get(_prototypeWidget->GetNode())->Clicked.Add(this, &ItemInfoView::ShowPrototypeTooltip);
    auto* durability = PointerEvents::Get(_durabilityWidget->GetNode());
    durability->Clicked.Add(this, &ItemInfoView::ShowDurabilityTooltip);
    // Hovering opens the same tooltip as a click. ToHover wants the tooltip itself, which the
    // handler does not return, so it is looked up in the popup group afterwards.
    durability->Hovered.Add(this, TooltipBase::ToHover([this](Node* node) -> TooltipBase* {
                                ShowDurabilityTooltip(node);
                                return UIManager::Popup() ? UIManager::Popup()->FindTooltip<WidgetTooltipControl>()
                                                          : nullptr;
                            }));
    auto* modifiable = PointerEvents::Get(_modifiableWidget->GetNode());
    modifiable->Clicked.Add(this, &ItemInfoView::ShowModifiableTooltip);
    modifiable->Hovered.Add(this, TooltipBase::ToHover([this](Node* node) -> TooltipBase* {
                                ShowModifiableTooltip(node);
                                return UIManager::Popup() ? UIManager::Popup()->FindTooltip<WidgetTooltipControl>()
                                                          : nullptr;
                            }));
    PointerEvents::Get(_ageWidget->GetNode())->Clicked.Add(this, &ItemInfoView::ShowAgeTooltip);
}

void ItemInfoView::OnEnable() {
    // Before the first Set there is nothing to lay out. Later, this applies the last ratio again,
    // together with any layout still pending.
    if (_isInit) SetExpandRatio(_expandRatio);
}

void ItemInfoView::Set(std::shared_ptr<const ItemData> item, const std::string& warning) {
    Init();
    _targetItem = std::move(item);
    _pet.reset();
    // A null item leaves the rows as they were; only the warning is renewed, and the durability
    // tooltip stays shut.
    if (_targetItem) FillItemData(*_targetItem);
    SetWarningText(warning);
    _isDirtyLayout = true;
}

void ItemInfoView::Set(const Messages::Pet& pet, const std::string& warning) {
    Init();
    // With no item stored, the durability tooltip has nothing to explain and returns at once.
    _targetItem = nullptr;
    // A copy is kept, so the caller's message may go away after the call.
    _pet = std::make_shared<const Messages::Pet>(pet);
    FillPetData(*_pet);
    SetWarningText(warning);
    _isDirtyLayout = true;
}

void ItemInfoView::FillItemData(const ItemData& item) {
    const ItemData& shown = *ShownItem(item);
    // ShownItem returns the item itself unless it picked a content, so comparing addresses tells
    // the two cases apart.
    const bool container = &shown != &item;
    std::string name = shown.Name;
    std::string prototype = shown.PrototypeName;
    std::string level = LocalizeUtil::FormatLevel(shown.Level);
    if (container) {
        // The level label is needed for the filling, so the content's level moves next to its
        // prototype name: 3 items in a container for 10 show "3/10" there.
        prototype = L10N::T::Format("{0} {1}", shown.PrototypeName, LocalizeUtil::FormatLevel(shown.Level));
        level = L10N::T::Format("{0}/{1}", item.ContentCount(), static_cast<int>(item.GetFloatAttribute("capacity")));
    }
    // Also decides whether ShowPrototypeTooltip opens. An item made at level 30 that now counts as
    // 25 gets a badge of 5.
    _isLevelDown = shown.Level < shown.OriginalLevel;
    const std::string badge =
        _isLevelDown ? _("[icon=img_pet_arrow_down] {0:lv:}", shown.OriginalLevel - shown.Level) : std::string();
    name = NameOf(shown);
    if (container) name = L10N::T::Format("{0} ({1})", name, EscapeMarkup(item.Name));
    _itemName->SetText(name);
    SetPrototypeInfo(prototype, level, badge);
    SetIcon(&shown);
    SetDurability(&shown);
    // An item that was never modified and may not be is nothing to count: a seed or a stone says nothing of it.
    SetModifiableInfo(shown.ModifiableCount > 0 || shown.ModifiedCount > 0 ? std::optional(shown.ModifiableCount)
                                                                           : std::nullopt);
    // The view is reused for pets and items alike, so the rows that only a pet has are switched
    // off here.
    Show(*_expWidget, false);
    SetAge(nullptr);
}

void ItemInfoView::FillPetData(const Messages::Pet& pet) {
    std::string prototype;
    std::string portrait;
    if (const auto* record = Yaml::Pets::Get(pet.EntityType)) {
        prototype = _(record->Name.ToString());
        portrait = Yaml::AnimalYaml::GetPortrait(record->VehicleEntityType);
    } else {
        prototype = PetExtension::GetPetName(pet, false);
    }
    // Clears what an earlier item may have left, or a click on the pet's prototype row would
    // explain a lowered equipment level.
    _isLevelDown = false;
    SetPrototypeInfo(prototype, LocalizeUtil::FormatLevel(pet.Statistics.Level), {});
    // Without a record the portrait name is empty, and neither portrait nor icon is shown.
    SetPortrait(portrait);
    SetDurability(nullptr);
    SetModifiableInfo(std::nullopt);
    Show(*_expWidget, true);
    const int required = pet.Statistics.RequiredExp;
    // A requirement of 0 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
    _expWidget->Set(required > 0 ? static_cast<float>(pet.Statistics.Exp) / required : 0.0f);
    SetAge(&pet);
    // The rank's mark is markup of our own; the name was given by a player.
    _itemName->SetText(PetExtension::GetRankedName(PetExtension::GetPetName(pet, false), pet.Rank));
}

void ItemInfoView::SetPrototypeInfo(const std::string& prototype, const std::string& level, const std::string& badge) {
    _prototypeNameLabel->SetText(prototype);
    Show(*_prototypeNameLabel, !prototype.empty());
    _prototypeLevelLabel->SetText(level);
    Show(*_prototypeLevelLabel, !level.empty());
    if (!level.empty()) Show(*_levelModifierWidget, !badge.empty());
    _levelModifierLabel->SetText(badge);
}

std::string ItemInfoView::LevelDownText() const {
    return _levelModifierWidget->GetNode()->IsActiveSelf() ? _levelModifierLabel->GetText() : std::string();
}

void ItemInfoView::SetIcon(const ItemData* item) {
    // The portrait is switched through its parent node, so whatever else sits under that parent
    // goes with it. SetIcon and SetPortrait each turn the other's picture off.
    _portraitSprite->GetNode()->Parent()->SetActive(false);
    if (item) _iconSprite->SetIcon(*item);
    _iconSprite->GetNode()->SetActive(item != nullptr);
}

void ItemInfoView::SetPortrait(const std::string& portrait) {
    _iconSprite->GetNode()->SetActive(false);
    _portraitSprite->GetNode()->Parent()->SetActive(!portrait.empty());
    if (!portrait.empty()) _portraitSprite->SetSpriteName(portrait);
}

namespace {

/// A durability that is whole, never wears with time and cannot be mended tells nothing of the item (so the local
/// server gives a seed or a stone), unless the item is of a kind whose durability the row explains.
bool IsWholeForGood(const ItemData& item) {
    // Needs an item that has a durability; SetDurability tests for that first in the same
    // condition.
    const Gauge& gauge = *item.Durability;
    // What is worn or held wears with use, whatever this server says of it now.
    if (item.IsRepairable() || item.HasAttribute("slot") ||
        (item.Prototype && (item.Prototype->ImmuneToTime || item.Prototype->TimeLimited)))
        return false;
    // A gauge at 100 of 100 that does not move hides the row, and one at 90 of 100 keeps it. The
    // last test keeps the row for a gauge of 0 of 0, which would otherwise pass as full.
    return !gauge.MaxGauge() && !gauge.MinGauge() && gauge.Velocity() == 0 && gauge.Get() >= gauge.Max() &&
           gauge.Max() > 0;
}

} // namespace

void ItemInfoView::SetDurability(const ItemData* item) {
    if (!item || !item->Durability || IsWholeForGood(*item)) return Show(*_durabilityWidget, false);
    Show(*_durabilityWidget, true);
    const bool immune = item->Prototype && item->Prototype->ImmuneToTime;
    const bool timeLimited = !immune && item->Prototype && item->Prototype->TimeLimited;
    _durabilitySprite->SetSpriteName(immune        ? "bg_itemview_durability"
                                     : timeLimited ? "icon_make_alert"
                                                   : "img_clock_small");
    _durabilitySprite->SetColor(immune ? Colors::White : timeLimited ? Colors::Black : Color(PresetColor::UIBlack));
    _durabilityLabel->SetText(DurabilityText(*item));
}

bool ItemInfoView::ShowsDurability() const {
    return _durabilityWidget->GetNode()->IsActive();
}

bool ItemInfoView::ShowsModifications() const {
    return _modifiableWidget->GetNode()->IsActive();
}

// No count and a count of 0 differ: the first hides the row, the second shows it with the
// unmodifiable icon.
void ItemInfoView::SetModifiableInfo(std::optional<int> count) {
    if (!count) return Show(*_modifiableWidget, false);
    Show(*_modifiableWidget, true);
    _modifiableSprite->SetSpriteName(*count > 0 ? _modifiableIconName : _unmodifiableIconName);
    _modifiableLabel->SetText(ItemUtil::LocalizedModifiableCount(*count));
}

void ItemInfoView::SetAge(const Messages::Pet* pet) {
    // A pet without a lifespan never ages (the local server's do not), and "aged, of a lifespan of 0" would be false.
    const float lifespan = pet ? PetUtil::GetDerived(*pet, Shared::Ability::Derived::LifeSpan) : 0;
    Show(*_ageWidget, lifespan > 0);
    if (lifespan <= 0) return;
    const std::string lifespanText = OneUnit(lifespan, "sec");
    const double agingUntil = pet->Stat.AgingUntil;
    const std::optional<double> grazedAt = pet->Stat.GrazedAt;
    // The delegate runs again later, so it holds copies of the times and text and no reference to
    // the pet, which may be replaced meanwhile.
    _ageLabel->SetText(SyncString(SyncString::UpdateDelegate{
        this, [agingUntil, grazedAt, lifespanText](std::string& text, float& period) {
            // A grazing pet is measured from when it began to graze: aging until 1000 and grazing
            // since 400 leaves 600, whatever the clock says. Otherwise the current time is used,
            // and at 900 only 100 are left.
            const double remaining = agingUntil - grazedAt.value_or(Gauge::CurrentTime());
            std::string left;
            period = 0;
            if (remaining > 0) {
                left = OneUnit(remaining, "sec");
                // A grazing pet does not age, so its time stands.
                if (!grazedAt) period = TimedeltaFormatter::NextPeriod(remaining);
            } else {
                left = _("노화된");
            }
            text =
                L10N::T::Format("[icon=icon_timer] {0}/{1} [icon=img_loading_unknown_question1]", left, lifespanText);
        }}));
}

void ItemInfoView::SetWarningText(const std::string& text) {
    if (text.empty()) return Show(*_warningWidget, false);
    Show(*_warningWidget, true);
    _warningLabel->SetText(text);
    // The label's height depends on its text, so this has to follow SetText.
    _warningWidget->SetHeight(_warningLabel->Height() + _warningMargin);
}

void ItemInfoView::UpdateLayout() {
    _isDirtyLayout = false;
    _container->UpdateLayout();
    UIWidget* frame = _container->ParentWidget();
    // The part that can fold away: a frame of 300 with a title of 60 gives 240. Without a frame
    // the value is not positive, which ItemInfoWidget treats as nothing to fold.
    _expandHeight = static_cast<float>((frame ? frame->Height() : 0) - _titleWidget->Height());
    if (!_levelModifierWidget->GetNode()->IsActiveSelf()) return;
    const auto badgeCorners = _levelModifierWidget->LocalCorners();
    // Label and badge have their own local spaces, so the corner goes through world space before
    // the two can be compared.
    const Vector3 labelLeft = _levelModifierWidget->GetNode()->ToLocal(
        _levelModifierLabel->GetNode()->ToWorld(_levelModifierLabel->LocalCorners()[0]));
    const int inset = static_cast<int>(labelLeft.x - badgeCorners[0].x);
    // The gap left of the text is repeated on its right: a label 40 wide with an inset of 6 makes
    // a badge of 52.
    _levelModifierWidget->SetWidth(_levelModifierLabel->Width() + 2 * inset);
    // The position set below is meant for the badge's left edge, so the pivot has to move there
    // first.
    _levelModifierWidget->SetPivot(Pivot::Left);
    const auto levelCorners = _prototypeLevelLabel->LocalCorners();
    const Vector3 levelLeftMiddle = _levelModifierWidget->GetNode()->Parent()->ToLocal(
        _prototypeLevelLabel->GetNode()->ToWorld((levelCorners[0] + levelCorners[1]) * 0.5f));
    // The printed width is used, not the label's own, so the badge follows the end of the text.
    // With the label's left edge at 100, 50 printed and an inset of 6, the badge starts at 156.
    const float printed = _prototypeLevelLabel->PrintedSize().x;
    _levelModifierWidget->GetNode()->SetLocalPosition(
        {levelLeftMiddle.x + static_cast<float>(inset) + printed, levelLeftMiddle.y, 0});
}

// A ratio of 1 shows the whole header and 0 only the title. The ratio is not clamped here;
// ItemInfoWidget limits it before the call.
void ItemInfoView::SetExpandRatio(float ratio) {
    // Has to come first, since the height below relies on the fold height that UpdateLayout
    // measures.
    if (_isDirtyLayout) UpdateLayout();
    _expandRatio = ratio;
    UIWidget* frame = _container->ParentWidget();
    const float full = frame ? static_cast<float>(frame->Height()) : 0;
    // With a frame of 300 and 240 to fold, a ratio of 0.25 gives 300 - 0.75 * 240 = 120. The lower
    // bound keeps the widget from falling under the smallest allowed size.
    Widget().SetHeight(
        std::max(UIWidget::SmallestSize, static_cast<int>(std::lround(full - (1 - ratio) * _expandHeight))));
    // The clip takes up the new height now, so the rows are cut where the header ends.
    _clipPanel->UpdateAnchors();
}

void ItemInfoView::ShowTooltip(Node* target, const std::string& title, const std::string& text) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(title, text, TooltipWidth, 0);
    tooltip->Show(target, Vector2(0, 0), TooltipSeconds);
}

void ItemInfoView::ShowPrototypeTooltip(Node* target) {
    if (!_isLevelDown) return;
    ShowTooltip(target, {}, _("캐릭터 레벨이 장비 레벨보다 낮으면 장비의 능력치가 낮게 발현됩니다."));
}

void ItemInfoView::ShowDurabilityTooltip(Node* target) {
    if (!_targetItem) return;
    // The same choice as in FillItemData, so for a container the tooltip speaks of the content
    // whose durability the row shows.
    const ItemData& item = *ShownItem(*_targetItem);
    const bool immune = item.Prototype && item.Prototype->ImmuneToTime;
    const bool timeLimited = item.Prototype && item.Prototype->TimeLimited;
    // Tested first, because a broken item needs the advice on repair whatever kind of wear it has.
    if (item.IsDestroyed()) {
        ShowTooltip(target, _("내구도 안내"),
                    _("내구도가 0이 되어 사용할 수 없습니다. 대부분의 아이템은 수리키트나 워프젬으로 "
                      "<em>수리</em>하면 다시 사용할 수 있습니다."));
    } else if (immune) {
        ShowTooltip(target, _("내구도 안내"), _("장비나 도구는 <em>사용할 때</em>마다 내구도가 조금씩 줄어듭니다."));
    } else if (timeLimited) {
        ShowTooltip(target, _("사용 기간 안내"), _("사용 횟수와 상관 없이 <em>남은 기간만큼</em> 사용할 수 있습니다."));
    } else if (const float velocity = item.Durability ? item.Durability->Velocity() : 0; velocity < 0) {
        // The gauge's velocity is per second and negative; times -86400 it becomes the daily loss,
        // so -0.00002 reads as 1.7. An item that does not wear gets no tooltip.
        ShowTooltip(target, _("내구도 안내"),
                    _("장비, 도구를 제외한 대부분의 아이템은 <em>하루에 {0:0.#}씩</em> 내구도가 줄어듭니다.",
                      velocity * -static_cast<float>(SecondsPerDay)));
    }
}

void ItemInfoView::ShowModifiableTooltip(Node* target) {
    ShowTooltip(target, _("가공 가능 횟수"),
                _("아이템을 몇 번 더 가공할 수 있는지 표시합니다. 가공할 때마다 1씩 줄어들며, 가공 가능 횟수가 0일 "
                  "때는 아이템을 더 이상 가공할 수 없습니다."));
}

void ItemInfoView::ShowAgeTooltip(Node* target) {
    ShowTooltip(target, _("<em>수명</em>"), PetUtil::GetAgingTooltip());
}

} // namespace Tarvish
