/*
 * Fills one page of a details panel from either an item or a pet, and lays out whichever sections
 * got content. Both Set overloads take the same path: BeginLoad opens the pools and clears the
 * section flags, the Fill methods take rows and icons from the pools, and EndLoad closes the
 * pools, hides empty sections and calls UpdateLayout if anything is left to show. The Fill methods
 * therefore work only between BeginLoad and EndLoad. Tooltip handlers run later, on a click or
 * hover, and read what the last load left behind: the pet copy, the list of effects and the
 * colours on the swatches. The static helpers turn performance records and raw numbers into text
 * without touching the page.
 */
#include "ui/screens/inventory/info/ItemContextPerformance.h"

#include "actors/structures/parts/MessageBoard.h"
#include "audio/media/ApngTexture.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/PerformanceVisibility.h"
#include "data/items/Prototypes.h"
#include "data/pets/PetSkills.h"
#include "data/player/StatusEffects.h"
#include "data/progress/Modifiers.h"
#include "data/structures/Blueprints.h"
#include "engine/render/AnimatedPng.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotion.h"
#include "logic/social/emotions/Emotional.h"
#include "logic/status/StatusEffect.h"
#include "net/messages/items/PerformanceExtension.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/structures/Capsules.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tarvish {

// Names the Link fields and the pools. Plain state such as _item, _pet and the _has flags is not
// in the list and is set by the code below.
DEFINE_COMPONENT(ItemContextPerformance, _simpleValueContainer, _simpleValues, _descriptionContainer, _descriptionLabel,
                 _colorsContainer, _colors, _canvasContainer, _canvasText, _canvasViewer, _statusEffectsContainer,
                 _statusEffects, _skillsContainer, _skillsLabel, _skillsPool, _separators);

namespace {

using L10N::T::_;
using Attribute = ItemContextPerformance::SimpleValueAttribute;
using Derived = Shared::Ability::Derived;

constexpr int RowGap = 16;
// Used twice in UpdateLayout: as the space between sections and, halved, as the height of a
// separator above the section below it.
constexpr int SectionGap = 26;
constexpr int BodyTop = 12;
// Added to the stacked extent to give the body's height, so change it together with BodyTop, which
// shifts the stack down.
constexpr int BodyPadding = 24;
constexpr int SwatchInset = 20;
constexpr Vector2 SkillsStart{120, 0};
// An hour, in effect no time limit: the hover handler in Init hides the tooltip when the pointer
// leaves the swatch.
constexpr float ColorTooltipSeconds = 3600;
constexpr float EffectTooltipSeconds = 10;
constexpr float SkillTooltipSeconds = 5;
constexpr int EffectTooltipWidth = 500;
constexpr int SkillTooltipWidth = 400;

// Gives null for a null node, a missing child or a child without the component, so each caller
// tests the result and simply leaves that part of the icon or row unchanged.
template <class T>
T* PartOf(Node* node, std::string_view name) {
    Node* part = node ? node->Find(name) : nullptr;
    return part ? part->Get<T>() : nullptr;
}

// A zero modifier changes nothing and gets no row. A key without a modifier entry still shows,
// under its raw key and with at most one decimal: 2.5 gives "2.5" and 2 gives "2". All these rows
// carry order 0, so among themselves they keep the order of the record.
void AddModifier(std::vector<Attribute>& rows, const std::string& key, float value) {
    if (value == 0) return;
    const auto* modifier = Yaml::SkillModifierYaml::Get(key);
    if (!modifier) {
        rows.emplace_back(key, L10N::T::Format("{0:0.#}", value), 0);
        return;
    }
    const std::string shown = modifier->ReduceType == "sum" ? modifier->GetValueString(value, "={0}", "+{0}", "-{0}")
                                                            : L10N::T::Format(modifier->GetValueFormat(), value);
    rows.emplace_back(modifier->Name, shown, 0);
}

// A key without a localized name makes no row, whatever its value.
void AddNumber(std::vector<Attribute>& rows, const std::string& key, float value,
               const Yaml::PerformanceVisibleInfo& info) {
    auto text = ItemContextPerformance::GetLocalizedAttributeName(key);
    if (!text) return;
    // A MinValue of 0 switches the filter off, so even a zero value is shown. With MinValue 5, a 4
    // is dropped and a 5 stays. With MinValue -3, a 0 is dropped although it is above the minimum,
    // while -2 stays.
    if (info.MinValue != 0 && (value == 0 || value < info.MinValue)) return;
    const bool ratio = info.Type == Shared::Item::PerformanceVisibleType::Ratio;
    rows.emplace_back(std::move(*text), ItemContextPerformance::DigitFormat(value, info.Digits, ratio), info.Order);
}

// Leaves the decimals to the format alone; the value is not cut down first as DigitFormat does.
std::string Whole(float value) {
    return L10N::T::Format("{0:0}", value);
}

float DerivedOf(const Messages::Pet& pet, Derived ability) {
    return PetUtil::GetDerived(pet, ability);
}

WidgetTooltipControl* SimpleTooltip() {
    return PopupGroup::Take<WidgetTooltipControl>();
}

// Clamping first keeps the result within 0 to 255 even for a component outside 0 to 1. Halves
// round up: 0.5 becomes 127.5 and then 128.
int ChannelOf(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

// Orders below 1 become INT_MAX, so a plain ascending comparison puts them last: orders 2, 0, 1
// sort as 1, 2, 0.
ItemContextPerformance::SimpleValueAttribute::SimpleValueAttribute(std::string text, std::string value, int order)
    : Text(std::move(text)), Value(std::move(value)), _order(order < 1 ? INT_MAX : order) {}

// Asks Has before Get, so that a missing text comes back as none and the callers can drop the row
// instead of showing a placeholder.
std::optional<std::string> ItemContextPerformance::GetLocalizedAttributeName(const std::string& key) {
    const std::string id = "#attribute_" + key;
    if (!LocalizeSystem::Has(id)) return std::nullopt;
    return LocalizeSystem::Get(id);
}

std::string ItemContextPerformance::GetLocalizedAttributeValue(const std::string& value) {
    return LocalizeSystem::Get("#attribute_value_" + value);
}

std::string ItemContextPerformance::DigitFormat(float value, int digits, bool ratio) {
    // A ratio keeps two more places because a percentage shows hundredths as whole units. With
    // digits 0, 0.29 is scaled by 100 to about 28.9999992, the small addition lifts it past 29,
    // floor gives 29, and dividing back gives 0.29, shown as 29 percent. Without ratio, 1.239 at 2
    // digits becomes 123.9, then 123, then 1.23.
    const double scale = std::pow(10.0, digits + (ratio ? 2 : 0));
    // The float's own error must not push an exact value below itself: 0.29 is 0.28999999.
    const double cut = std::floor(static_cast<double>(value) * scale + 1e-6) / scale;
    // Builds the format at run time, for example "{0:P0}" for a ratio without decimals or "{0:N2}"
    // for a number with two.
    const std::string format = std::string("{0:") + (ratio ? "P" : "N") + std::to_string(digits) + "}";
    return L10N::T::Format(format, cut);
}

std::vector<ItemContextPerformance::Row> ItemContextPerformance::RowsOf(const Messages::Performance& record) {
    if (PerformanceExtension::IsEmpty(record)) return {};
    const auto* visibility = Yaml::PerformanceVisibleInfoDict::Get(record.Id);
    // This lookup comes before the branch for "modifiers", so that record too needs an entry in
    // the table, even though its numbers are then formatted by AddModifier and not by the table.
    if (!visibility) return {};
    std::vector<Attribute> attributes;
    for (const auto& [key, value] : record.Nums) {
        if (record.Id == "modifiers") {
            AddModifier(attributes, key, value);
        } else if (auto found = visibility->find(key); found != visibility->end()) {
            AddNumber(attributes, key, value, found->second);
        }
    }
    // Texts have no minimum to pass; they need only an entry in the table and a localized name.
    // They are added after the numbers, which matters for ties in the sort.
    for (const auto& [key, value] : record.Strs) {
        auto found = visibility->find(key);
        if (found == visibility->end()) continue;
        auto text = GetLocalizedAttributeName(key);
        if (!text) continue;
        attributes.emplace_back(std::move(*text), GetLocalizedAttributeValue(value), found->second.Order);
    }
    // The sort must be stable: rows of equal order, including all those without one, keep the
    // sequence in which they were added, numbers before texts.
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const Attribute& a, const Attribute& b) { return a._order < b._order; });
    std::vector<Row> rows;
    for (auto& attribute : attributes) rows.push_back({std::move(attribute.Text), std::move(attribute.Value)});
    return rows;
}

// The prototype's MinLevel wins over the item's own Level. Set picks the level it displays by the
// same rule, so change both together or the colour will no longer match the number. Without
// statistics the player counts as level -1, which is below any level from 0 up.
bool ItemContextPerformance::CheckEquipablity(const ItemData& item, const Yaml::Prototype* prototype) {
    const int playerLevel = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : -1;
    return playerLevel >= (prototype ? prototype->MinLevel : item.Level);
}

void ItemContextPerformance::Init() {
    // BeginLoad calls Init on every load, so this guard is what keeps the pools from being set up
    // and the handlers from being added again.
    if (std::exchange(_initialized, true)) return;
    ItemContextBase::Init();
    _simpleValues.Init();
    _separators.Init();
    _colors.Init({this, [this](Node* swatch) {
                      auto* events = PointerEvents::Get(swatch);
                      events->Clicked.Add(this, &ItemContextPerformance::ShowColorTooltip);
                      // Hovering opens the same tooltip as a click. Leaving looks up the open
                      // tooltip through the popup layer, and both that layer and the tooltip may
                      // be absent.
                      events->Hovered.Add(this, [this](Node* node, bool hovered) {
                          if (hovered) return ShowColorTooltip(node);
                          if (auto* tooltip = UIManager::Popup()
                                                  ? UIManager::Popup()->FindTooltip<WidgetTooltipControl>()
                                                  : nullptr)
                              tooltip->Hide();
                      });
                  }});
    _statusEffects.Init({this, [this](Node* icon) {
                             PointerEvents::Get(icon)->Clicked.Add(this, &ItemContextPerformance::ShowEffectTooltip);
                         }});
    _skillsPool.Init({this, [this](Node* row) {
                          PointerEvents::Get(row)->Clicked.Add(this, &ItemContextPerformance::ShowSkillTooltip);
                      }});
    SetHeaderText(_("정보"));
    // The order here is the order on screen from top to bottom, since UpdateLayout stacks the
    // sections as it meets them in this array.
    _widgets = {Ref<UIWidget>(_statusEffectsContainer.Get()), Ref<UIWidget>(_canvasContainer.Get()),
                Ref<UIWidget>(_skillsContainer.Get()),        Ref<UIWidget>(_simpleValueContainer.Get()),
                Ref<UIWidget>(_colorsContainer.Get()),        Ref<UIWidget>(_descriptionContainer.Get())};
}

// _skillsPool and _separators are not opened here: FillSkill and UpdateLayout each open and close
// their own pool.
void ItemContextPerformance::BeginLoad() {
    Init();
    _simpleValues.BeginLoad();
    _colors.BeginLoad();
    _statusEffects.BeginLoad();
    _hasCanvas = _hasSkills = _hasDescription = false;
}

void ItemContextPerformance::EndLoad() {
    // The pools are closed before their counts are read, so that each section's visibility follows
    // from the load that has just ended.
    _simpleValues.EndLoad();
    _colors.EndLoad();
    _statusEffects.EndLoad();
    _simpleValueContainer->GetNode()->SetActive(_simpleValues.Count() > 0);
    _colorsContainer->GetNode()->SetActive(_colors.Count() > 0);
    _statusEffectsContainer->GetNode()->SetActive(_statusEffects.Count() > 0);
    _canvasContainer->GetNode()->SetActive(_hasCanvas);
    _skillsContainer->GetNode()->SetActive(_hasSkills);
    _descriptionContainer->GetNode()->SetActive(_hasDescription);
    // Looks at each section's own active flag, not at whether it is visible on screen, so the
    // answer does not depend on this page or a parent being hidden at the moment.
    const bool any = std::ranges::any_of(
        _widgets, [](const Ref<UIWidget>& section) { return section && section->GetNode()->IsActiveSelf(); });
    // The page is activated before UpdateLayout measures and places its sections; an empty page
    // skips the layout altogether.
    GetNode()->SetActive(any);
    if (any) UpdateLayout();
}

void ItemContextPerformance::AddKeyValueInfo(const std::string& key, const std::string& value) {
    KeyValueLabel* row = _simpleValues.GetNext();
    row->GetNode()->SetActive(true);
    row->Set(key, value);
}

std::vector<std::pair<std::string, std::string>> ItemContextPerformance::ShownRows() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const KeyValueLabel* row : _simpleValues) rows.emplace_back(row->KeyText(), row->ValueText());
    return rows;
}

// The label keeps its old text when a later item has no description, so the flag decides and not
// the label.
std::string ItemContextPerformance::DescriptionText() const {
    return _hasDescription ? _descriptionLabel->GetText() : std::string();
}

// A null item is allowed: nothing is filled, and EndLoad hides the whole page. Dropping the pet
// here makes ShowSkillTooltip do nothing while an item is shown.
void ItemContextPerformance::Set(std::shared_ptr<const ItemData> item) {
    _item = std::move(item);
    _pet.reset();
    BeginLoad();
    if (_item) {
        const ItemData& shown = *_item;
        const Yaml::Prototype* prototype = shown.Prototype;
        // Only items with a "slot" attribute get the level row. Its label and number share one
        // colour, white when the player's level suffices and red when it does not.
        if (shown.HasAttribute("slot")) {
            const std::string_view format = CheckEquipablity(shown, prototype) ? "[FFFFFF]{0}[-]" : "[DD5C56]{0}[-]";
            AddKeyValueInfo(L10N::T::Format(format, _("착용 가능 레벨")),
                            L10N::T::Format(format, prototype ? prototype->MinLevel : shown.Level));
        }
        // Called without a condition because it also clears the effects remembered from the
        // previous item.
        FillEffectOn(shown);
        if (!shown.EmotionalMotions.empty()) FillEmotions(shown.EmotionalMotions);
        for (const auto& performance : shown.Performances()) FillData(performance);
        if (shown.Capsule) FillData(*shown.Capsule);
        // An item without a prototype shows its colours; only a prototype with HidingColor set
        // suppresses them.
        if (!prototype || !prototype->HidingColor) FillColors(shown);
        if (!shown.Description.empty()) {
            _descriptionLabel->SetText(shown.Description);
            // The height has to be read after the text is set. UpdateLayout does not measure the
            // description again, so this is where the section gets its size.
            _descriptionContainer->SetHeight(_descriptionLabel->Height());
            _hasDescription = true;
        }
    }
    EndLoad();
}

void ItemContextPerformance::Set(const Messages::Pet& pet) {
    _item = nullptr;
    // The pet is copied because ShowSkillTooltip reads it long after this call, when the caller's
    // object may be gone.
    _pet = std::make_shared<const Messages::Pet>(pet);
    BeginLoad();
    if (CarriesStats(pet)) FillStats(pet);
    if (!pet.Statistics.AvailableActiveSkill.empty()) FillSkill(pet);
    EndLoad();
}

// One sign is enough: a pet of size 0 with no derived abilities but a Life maximum of 50 still
// gets its full set of rows.
bool ItemContextPerformance::CarriesStats(const Messages::Pet& pet) {
    // The local server tames and trains no pet: the pet of its reins has a name and a level, and no stats at all. A
    // gauge that is not there comes over the wire as one of no nodes and a maximum of 0, so only a maximum tells.
    return pet.Stat.Size != 0 || !pet.Statistics.DerivedAbilities.empty() || pet.Stat.Life.Max() > 0 ||
           pet.Stat.Hungry.Max() > 0;
}

void ItemContextPerformance::FillStats(const Messages::Pet& pet) {
    AddKeyValueInfo(_("크기"), std::to_string(pet.Stat.Size));
    AddKeyValueInfo(_("가방"), Whole(DerivedOf(pet, Derived::InventoryCapacity)));
    AddKeyValueInfo(_("이동속도"), Whole(DerivedOf(pet, Derived::Speed)));
    // A gauge that is none shows as 0, and a fractional maximum loses its fraction: 120.7 is shown
    // as 120.
    AddKeyValueInfo(_("생명"), std::to_string(pet.Stat.Life.IsNone() ? 0 : static_cast<int>(pet.Stat.Life.Max())));
    AddKeyValueInfo(_("활력"), std::to_string(pet.Stat.Hungry.IsNone() ? 0 : static_cast<int>(pet.Stat.Hungry.Max())));
    AddKeyValueInfo(_("공격"), Whole(DerivedOf(pet, Derived::Attack)));
    AddKeyValueInfo(_("방어"), Whole(DerivedOf(pet, Derived::Defense)));
    AddKeyValueInfo(_("명중"), Whole(DerivedOf(pet, Derived::Accuracy)));
}

// _effectOnList and the icons grow together, so the icon at a given index belongs to the effect at
// that index. ShowEffectTooltip depends on this, and an effect without a template is therefore
// left out of both.
void ItemContextPerformance::FillEffectOn(const ItemData& item) {
    _effectOnList.clear();
    for (const auto& [id, level] : ItemUtil::GetStatusEffects(item)) {
        const auto* effect = Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(id, level);
        if (!effect) continue;
        _effectOnList.emplace_back(id, level);
        Node* icon = _statusEffects.GetNext();
        icon->SetActive(true);
        if (auto* sprite = PartOf<UISprite>(icon, "icon")) sprite->SetSpriteName(effect->Icon);
        auto* arrow = PartOf<UISprite>(icon, "arrow");
        if (!arrow) continue;
        if (effect->IconColor == "negative") {
            arrow->SetSpriteName("icon_se_decr");
            arrow->SetColor(PresetColor::UIDebuff);
        } else if (effect->IconColor == "positive") {
            arrow->SetSpriteName("icon_se_incr");
            arrow->SetColor(PresetColor::UIBuff);
        } else {
            // Any other IconColor hides the arrow by making it transparent. The other two branches
            // set both sprite and colour, so a reused icon gets its arrow back.
            arrow->SetColor(Colors::Clear);
        }
    }
}

void ItemContextPerformance::FillEmotions(const std::vector<std::string>& motions) {
    // Inside a tooltip each motion is drawn as a plain box; elsewhere it is a button that links to
    // the motion's preview.
    const bool inPopup = GetNode()->GetInParents<TooltipBase>() != nullptr;
    const auto* emotional = SocialSystem::HasInstance() ? &SocialSystem::Instance()->Emotional() : nullptr;
    std::string text = _("전용 감정 표현");
    for (const std::string& id : motions) {
        const auto* motion = emotional ? emotional->GetMotion(id) : nullptr;
        // Falls back to the id when the social system is not there yet, the motion is unknown or
        // its name is empty. The link always carries the id, never the name.
        const std::string name = motion && !motion->Name.empty() ? motion->Name : id;
        text += "<br>20</br>";
        text += inPopup ? L10N::T::Format("[preset=rect_box?<em>[icon=icon_mainhud_equip] {0}</em>]", name)
                        : L10N::T::Format("<ref_button>ui://Emotion/MotionPreview/{1},<em>[icon=icon_mainhud_equip] "
                                          "{0}</em></ref_button>",
                                          name, id);
    }
    // The heading and all motions form a single row: the whole text goes in as the key, and the
    // value stays empty.
    AddKeyValueInfo(text, {});
}

void ItemContextPerformance::FillData(const Messages::Performance& record) {
    for (const auto& row : RowsOf(record)) AddKeyValueInfo(row.Text, row.Value);
}

void ItemContextPerformance::FillData(const Messages::ArtifactCapsule& capsule) {
    AddKeyValueInfo(_("레벨"), LocalizeUtil::FormatLevel(capsule.ArtifactLevel));
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(capsule.BlueprintId);
    // An unknown blueprint leaves just the level row, because the size fallback, the look names
    // and the drawing's limits all need the blueprint.
    if (!blueprint) return;
    // A size stored in the capsule takes precedence over the blueprint's.
    const Point2 size = capsule.OccupySize.value_or(blueprint->Size);
    AddKeyValueInfo(_("면적"), L10N::T::Format("{0} × {1}", size.x, size.y));
    if (!capsule.LookNames.empty()) {
        for (const auto& slot : blueprint->Slots) {
            // HasLook is tested before Looks is dereferenced below. A slot without a name is
            // skipped too, since the name is the row's key.
            if (!slot.HasLook() || slot.Name.empty()) continue;
            const auto chosen = capsule.LookNames.find(slot.Id);
            if (chosen == capsule.LookNames.end()) continue;
            const std::string& modelKey = chosen->second;
            for (const auto& [tag, look] : *slot.Looks) {
                // The capsule stores a model key, not a look's name, so the looks are searched for
                // the matching one. The first match ends the search even if it has no name, in
                // which case the slot gets no row.
                if (look.model_key != modelKey) continue;
                if (!look.name.IsEmpty()) AddKeyValueInfo(slot.Name, _(look.name.ToString()));
                break;
            }
        }
    }
    const auto& scribble = capsule.State.Scribble;
    if (!scribble) return;
    // A view onto the capsule's own bytes, not a copy: it must not be kept beyond this call.
    const std::string_view bytes(reinterpret_cast<const char*>(scribble->Data.data()), scribble->Data.size());
    using Drawing = Shared::MessageBoard::Drawing;
    if (scribble->Type == Drawing::Canvas) {
        _canvasText->Set(_("그림"), {});
        _canvasViewer->GetNode()->SetActive(true);
        if (auto picture = DecodeDrawing(bytes, *blueprint)) _canvasViewer->Set(*picture);
        _hasCanvas = true;
    } else if (scribble->Type == Drawing::Text) {
        _canvasText->Set(_("글"), BoardText(bytes));
        // With the viewer inactive, UpdateLayout sizes the section by the text alone.
        _canvasViewer->GetNode()->SetActive(false);
        _hasCanvas = true;
    }
}

std::optional<AnimatedPng> ItemContextPerformance::DecodeDrawing(std::string_view bytes,
                                                                 const Building::Blueprint& blueprint) {
    // A blueprint without scribble settings is limited to a single frame.
    const int frames = blueprint.Scribblable ? blueprint.Scribblable->LimitFrame : 1;
    return AnimatedPng::Decode(bytes, MessageBoard::PictureLimits(frames));
}

std::string ItemContextPerformance::BoardText(std::string_view bytes) {
    // Text that is empty or all blanks finds no first character and gives an empty string. For "
    // hi " the first is at 2 and the last at 3, so two characters are taken; the blanks between
    // words stay.
    const auto first = bytes.find_first_not_of(" \t\r\n");
    const auto last = bytes.find_last_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string() : EscapeMarkup(bytes.substr(first, last - first + 1));
}

void ItemContextPerformance::FillColors(const ItemData& item) {
    const ItemColor& colors = item.Colors();
    if (!colors.HasValue()) return;
    for (int index = 0; index < colors.Count(); ++index) {
        const Color color = colors.GetColor(index, true);
        // A clear colour makes no swatch, so a swatch's position can differ from its colour index.
        // ShowColorTooltip avoids the mismatch by reading the colour from the swatch.
        if (color == Colors::Clear) continue;
        Node* swatch = _colors.GetNext();
        swatch->SetActive(true);
        if (auto* upper = PartOf<UISprite>(swatch, "upper")) upper->SetColor(color);
    }
}

void ItemContextPerformance::FillSkill(const Messages::Pet& pet) {
    // Makes EndLoad show the section. For a pet without skills this method is not called and the
    // section is simply hidden, whatever rows the pool still holds.
    _hasSkills = true;
    _skillsLabel->SetText(_("특수 행동"));
    _skillsPool.BeginLoad();
    for (const auto& skill : pet.Statistics.AvailableActiveSkill) {
        const auto* record = Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
        if (!record) continue;
        Node* row = _skillsPool.GetNext();
        row->SetActive(true);
        if (auto* icon = PartOf<UISprite>(row, "Icon")) icon->SetSpriteName(record->Icon);
        if (auto* name = PartOf<UILabel>(row, "Name")) name->SetText(_(record->Name.ToString()));
    }
    _skillsPool.EndLoad();
}

// Works from the inside out: each section is first given its height, then the sections are stacked
// by those heights, and last the separators are placed by the final positions.
void ItemContextPerformance::UpdateLayout() {
    UIWidget& body = Body();
    const float width = static_cast<float>(body.Width());
    if (_statusEffectsContainer->GetNode()->IsActiveSelf() && _statusEffects.Count() > 0) {
        const UIWidget* first = UIUtility::GetWidget(_statusEffects[0]);
        // The first icon sets the cell size for the whole grid; 48 by 48 stands in when it has no
        // widget.
        const Vector2 cell = first ? Vector2(first->Width(), first->Height()) : Vector2(48);
        const auto grid = UIUtility::WidgetsGridReposition(
            _statusEffects, {.Direction = {0, -1},
                             .BasePos = UIUtility::GetLocalPosition(*_statusEffectsContainer, {0, 1}),
                             .Breadth = static_cast<float>(_statusEffectsContainer->Width()),
                             .BaseNodeSize = cell,
                             .Pivot = Vector2(0, 1)});
        // The height never goes below SmallestSize, here and in the sections below, even if the
        // measured extent is smaller.
        _statusEffectsContainer->SetHeight(std::max(UIWidget::SmallestSize, static_cast<int>(grid.Size.y)));
    }
    if (_hasCanvas) {
        _canvasText->UpdateLayout(static_cast<int>(width));
        // Text and picture share the section, so the taller of the two gives its height. The text
        // must be laid out to the current width before its height is read.
        int height = _canvasText->Widget().Height();
        if (_canvasViewer->GetNode()->IsActiveSelf())
            if (const auto* viewer = _canvasViewer->GetNode()->Get<UIWidget>())
                height = std::max(height, viewer->Height());
        _canvasContainer->SetHeight(height);
    }
    if (_hasSkills) {
        const Vector2 start = UIUtility::GetLocalPosition(*_skillsContainer, {0, 1}) + SkillsStart;
        const float extent = UIUtility::WidgetsReposition(_skillsPool, {0, -1}, start, RowGap);
        _skillsContainer->SetHeight(std::max(UIWidget::SmallestSize, static_cast<int>(std::ceil(extent))));
    }
    for (KeyValueLabel* row : _simpleValues) row->UpdateLayout(static_cast<int>(width));
    if (_simpleValues.Count() > 0) {
        const float extent = UIUtility::WidgetsReposition(_simpleValues, *_simpleValueContainer, {0, -1}, RowGap);
        _simpleValueContainer->SetHeight(std::max(UIWidget::SmallestSize, static_cast<int>(std::ceil(extent))));
    }
    if (_colors.Count() > 0) {
        const Vector2 top = UIUtility::GetLocalPosition(*_colorsContainer, {0.5f, 1});
        const float half = _colorsContainer->Width() / 2.0f;
        // Places for the left edge, the middle and the right edge. In a container 200 wide, half
        // is 100 and the offsets are -80, 0 and 80. Each pivot matches its side, so the outer
        // swatches grow inwards.
        const std::array<std::pair<Pivot, float>, 3> places = {
            std::pair{Pivot::TopLeft, -half + SwatchInset}, {Pivot::Top, 0.0f}, {Pivot::TopRight, half - SwatchInset}};
        for (int index = 0; index < std::min(_colors.Count(), 3); ++index) {
            auto* swatch = UIUtility::GetWidget(_colors[index]);
            if (!swatch) continue;
            swatch->SetPivot(places[index].first);
            swatch->GetNode()->SetLocalPosition({top.x + places[index].second, top.y, 0});
        }
    }
    // Hidden sections are left out here, so they take up neither height nor a gap.
    std::vector<UIWidget*> shown;
    for (const auto& section : _widgets)
        if (section && section->GetNode()->IsActiveSelf()) shown.push_back(section.Get());
    const Vector2 start = UIUtility::GetLocalPosition(body, {0.5f, 1}) - Vector2(0, BodyTop);
    const float extent = UIUtility::WidgetsReposition(UIUtility::WidgetList(shown), {0, -1}, start, SectionGap);
    body.SetHeight(static_cast<int>(std::ceil(extent)) + BodyPadding);
    _separators.BeginLoad();
    // Starts at 1 because a separator belongs above every section but the first: three sections
    // get two separators, and a single one gets none.
    for (std::size_t index = 1; index < shown.size(); ++index) {
        UISprite* separator = _separators.GetNext();
        separator->GetNode()->SetActive(true);
        const Vector2 edge = UIUtility::GetPosition(*shown[index], {0.5f, 1});
        // Half of SectionGap above the section's top edge, 13 of 26, which is the middle of the
        // gap. This must follow the stacking above, since it reads the section's new position.
        separator->GetNode()->SetLocalPosition({edge.x, edge.y + SectionGap / 2.0f, 0});
    }
    _separators.EndLoad();
}

// Takes the colour from the sprite itself, so it needs neither the item nor an index into its
// colours.
void ItemContextPerformance::ShowColorTooltip(Node* swatch) {
    const auto* upper = PartOf<UISprite>(swatch, "upper");
    auto* tooltip = SimpleTooltip();
    if (!upper || !tooltip) return;
    const Color color = upper->GetColor();
    tooltip->Set({},
                 L10N::T::Format("R: {0}\nG: {1}\nB: {2}", ChannelOf(color.r), ChannelOf(color.g), ChannelOf(color.b)));
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Sign = 1;
    tooltip->Show(upper->GetNode(), Vector2(0, 0), ColorTooltipSeconds);
}

// Finds the icon's index among those in use and takes the effect at the same index of
// _effectOnList; an icon that is not found opens nothing.
void ItemContextPerformance::ShowEffectTooltip(Node* icon) {
    int index = -1;
    for (int at = 0; at < _statusEffects.Count(); ++at)
        if (_statusEffects[at] == icon) index = at;
    if (index < 0 || index >= std::ssize(_effectOnList)) return;
    const auto& [id, level] = _effectOnList[index];
    const auto* effect = Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(id, level);
    auto* tooltip = SimpleTooltip();
    if (!effect || !tooltip) return;
    std::string text = _(effect->Description.ToString());
    if (!effect->Effects.empty()) {
        const std::string effects = Logic::StatusEffect::EffectsText(effect->GetEffects(level));
        if (!effects.empty()) text += "\n\n<em>" + effects + "</em>";
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    // Trims the joined text: when the description is empty, the blank lines put before the effects
    // would otherwise open the tooltip. Text of blanks alone becomes empty, and the check for that
    // comes first because substr must not start at npos.
    text =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    tooltip->Set(L10N::T::Format("<em>{0}</em>", _(effect->Name.ToString())), text, EffectTooltipWidth);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Sign = 1;
    tooltip->Show(icon, Vector2(0, 0), EffectTooltipSeconds);
}

void ItemContextPerformance::ShowSkillTooltip(Node* row) {
    // No pet is kept while an item is shown, so there are no skills to look up.
    if (!_pet) return;
    const int index = _skillsPool.IndexOf(row);
    const auto& skills = _pet->Statistics.AvailableActiveSkill;
    if (index < 0 || index >= std::ssize(skills)) return;
    const auto* record = Yaml::PetActiveSkills::Get(skills[index].SkillId, skills[index].Rank);
    auto* tooltip = SimpleTooltip();
    if (!record || !tooltip) return;
    tooltip->Set(L10N::T::Format("<em>{0}</em>", _(record->Name.ToString())), record->Description(), SkillTooltipWidth);
    tooltip->Show(row, Vector2(0, 0), SkillTooltipSeconds);
}

} // namespace Tarvish
