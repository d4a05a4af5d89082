/*
 * Completes a shop description from the entry it stands for. `FillDefaultData` first fills the
 * placeholders in the texts that the table set, then gives defaults to parts that are still empty.
 * Items differ from the rest, as their name and badges come from a preset that is fetched on
 * request. `FillDefaultData` prepares the shared preview, `Load` requests the preset, and
 * `GetName` and `GetText` fall back on it once it has arrived.
 */
#include "data/shop/ContentDescription.h"

#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/formatting/Format.h"
#include "core/maths/Truncate.h"
#include "core/text/L10N.h"
#include "core/text/ObjectReferenceText.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "data/pets/Pets.h"
#include "data/player/StatusEffects.h"
#include "data/shop/Contents.h"
#include "data/shop/ShopCategories.h"
#include "data/social/Emotions.h"
#include "data/structures/Blueprints.h"
#include "engine/reflect/TypeOf.h"

namespace Tarvish::Yaml {

// Held through a shared pointer, so that one request serves all copies made after the item was
// described.
struct ContentDescription::ItemPreview {
    // Moves forward only, from `Waiting` to `Loaded`. `Loaded` means that the answer came, and
    // `Preset` may still be empty then.
    enum class Stage { Waiting, Loading, Loaded };

    ItemContent Entry;
    Stage State = Stage::Waiting;
    std::optional<PrototypePreset> Preset;
    Owner Requests;
};

namespace {

std::vector<std::string> DefaultColors(const Prototype& prototype) {
    std::vector<std::string> colors;
    for (const std::string* key : {&prototype.ColorR, &prototype.ColorG, &prototype.ColorB}) {
        const std::optional<Color> color = ColorTableLoader::TryGetDefaultColor(*key);
        // Stops at the first missing colour instead of skipping it, so that later colours do not
        // move into an earlier channel's place. With red and blue but no green, only red is
        // returned.
        if (!color) break;
        colors.push_back(ToHex(*color));
    }
    return colors;
}

// The first performance with a pet type decides, and the result is null if the pet table lacks
// that type. The type is stored as a float, hence the truncation to an integer.
const Pet* PetOf(const PrototypePreset& preset) {
    for (const PrototypePresetPerformance& performance : preset.Performances) {
        if (const float* entityType = Collections::TryGet(performance.Nums, "pet_entity_type"))
            return Pets::Get(Maths::Truncate<int>(*entityType));
    }
    return nullptr;
}

// Each badge starts with a space to separate it from the one before, and the trim at the end
// removes the first one.
std::string Badges(const PrototypePreset& preset) {
    std::string text;
    const auto addLock = [&](bool shown, const std::string& label) {
        if (shown) text += Strings::Format(" [preset=rect_box?text=[icon=img_notool] {0},color=724835]", label);
    };
    const ShopItemTraits item = ShopItemTraits::Of(preset);
    addLock(ShopCategories::IsShowTradeLock(item), L10N::T::_("거래"));
    addLock(ShopCategories::IsShowDumpLock(item), L10N::T::_("버리기"));
    addLock(ShopCategories::IsShowDyeLock(item), L10N::T::_("염색"));
    addLock(ShopCategories::IsShowRepairLock(item), L10N::T::_("수리"));
    if (ShopCategories::IsShowAvator(item))
        text += Strings::Format(" [preset=rect_box?text={0},color=4E7737]", L10N::T::_("외형"));
    if (const Pet* pet = PetOf(preset)) {
        // For pets the lock marks a missing ability, hence the negations.
        addLock(!pet->IsFightable, L10N::T::_("전투"));
        addLock(!pet->IsRidable, L10N::T::_("탑승"));
    }
    return std::string(Strings::Trim(text));
}

} // namespace

// Runs before the defaults are set, so it affects only what the table wrote. For an entry with a
// count of 3, "{count}" becomes "3".
void ContentDescription::FillPlaceholders(const FormatValue& entry) {
    const auto fill = [&](const std::string& text) {
        ObjectReferenceText filled(text);
        filled.SetParent(entry);
        return filled.ToString();
    };
    IconDescription = fill(IconDescription);
    Name = fill(Name.ToString());
    Text = fill(Text.ToString());
}

void ContentDescription::SetDefaults(const std::string& icon, const std::string& name) {
    if (Icon.empty()) Icon = icon;
    if (Name.IsEmpty()) Name = name;
}

// Sets no default name or text, since `GetName` and `GetText` take these from the preview. Colours
// come from the table first, then the entry, then the prototype.
void ContentDescription::FillDefaultData(const ItemContent& entry) {
    FillPlaceholders(FormatValue::OfRecord(entry));
    // Created before the prototype lookup can return early, so an item without a known prototype
    // can still be requested. The entry is copied because `Load` may run much later.
    _preview = std::make_shared<ItemPreview>();
    _preview->Entry = entry;
    if (IconColors.empty()) IconColors = entry.colors;

    const Prototype* prototype = PrototypeYaml::GetItemPrototype(entry.prototype_id, entry.level);
    if (!prototype) return;
    if (Icon.empty()) Icon = prototype->Icon;
    if (IconColors.empty()) IconColors = DefaultColors(*prototype);
    // A single item shows no number on its icon.
    if (IconDescription.empty() && entry.count > 1) IconDescription = CurrencyText::CurrencyFormat(entry.count);
}

void ContentDescription::FillDefaultData(const MoneyContent& entry) {
    FillPlaceholders(FormatValue::OfRecord(entry));
    if (IconDescription.empty()) IconDescription = CurrencyText::CurrencyFormat(entry.amount);
    const std::string currency = L10N::T::GetName(entry.currency);
    // This currency puts its name before the amount and adds a counter word; the others put the
    // amount first.
    const bool isCounted = entry.currency == Shared::Economy::Currency::RPiece;
    SetDefaults(CurrencyText::GetIcon(entry.currency), isCounted
                                                           ? L10N::T::_("{0} {1:N0}개", currency, entry.amount)
                                                           : L10N::T::Format("{0:N0} {1}", entry.amount, currency));
}

void ContentDescription::FillDefaultData(const StatusEffectsContent& entry) {
    FillPlaceholders(FormatValue::OfRecord(entry));
    // An id can stand for several effects, and the first one supplies the icon and the name. With
    // none, the description keeps what the table gave it.
    const auto& templates = StatusEffectTemplateYaml::GetOrEmpty(entry.status_effects_id);
    if (templates.empty()) return;
    SetDefaults(templates.front().Icon,
                L10N::T::_("{0} 일 동안 {1} 효과", entry.duration_days, templates.front().Name));
}

void ContentDescription::FillDefaultData(const ModularArtifactContent& entry) {
    FillPlaceholders(FormatValue::OfRecord(entry));
    if (const Blueprint* blueprint = BlueprintDict::Get(entry.artifact_id)) {
        SetDefaults(blueprint->icon, Strings::Format("{0}  {1} × {2}", blueprint->name, entry.size_x, entry.size_y));
    }
}

void ContentDescription::FillDefaultData(const VoucherContent& entry) {
    FillPlaceholders(FormatValue::OfRecord(entry));
    const Voucher& voucher = Vouchers::GetOrEmpty(entry.voucher_id);
    SetDefaults(voucher.Icon, voucher.Name.ToString());
    if (Text.IsEmpty()) Text = voucher.Description;
}

void ContentDescription::FillDefaultData(const std::string& motionId) {
    // Set even when the motion is unknown; only the icon and the name depend on the table.
    Motion = motionId;
    const Yaml::Motion* motion =
        Emotions::Instance() ? Collections::TryGet(Emotions::Instance()->Motions, motionId) : nullptr;
    if (motion) SetDefaults("icon_emotionbook", motion->Name.ToString());
}

// Can be const because it changes the shared preview and not the description itself. Anything but
// an item entry has no preview and is ignored.
void ContentDescription::Load() const {
    if (!_preview || _preview->State != ItemPreview::Stage::Waiting) return;
    ItemPreview& preview = *_preview;
    // Set before the request, so a second call cannot send another and an immediate answer would
    // not be overwritten.
    preview.State = ItemPreview::Stage::Loading;
    PrototypePreset::Request(preview.Entry.prototype_id, preview.Entry.level,
                             {&preview.Requests, [&preview](std::optional<PrototypePreset> preset) {
                                  preview.Preset = std::move(preset);
                                  preview.State = ItemPreview::Stage::Loaded;
                              }});
}

// Without a preview there is nothing to wait for. An item stays unloaded until some copy calls
// `Load`.
bool ContentDescription::IsLoaded() const {
    return !_preview || _preview->State == ItemPreview::Stage::Loaded;
}

const PrototypePreset* ContentDescription::Preview() const {
    return _preview && _preview->Preset ? &*_preview->Preset : nullptr;
}

// Until the preset arrives an unnamed item has an empty name. After that, a count of 3 and the
// name "Rope" give "Rope x3".
std::string ContentDescription::GetName() const {
    if (!Name.IsEmpty() || !Preview()) return Name.ToString();
    const int count = _preview->Entry.count;
    return count > 1 ? L10N::T::_("{0} x{1}", Preview()->Name, count) : Preview()->Name.ToString();
}

std::string ContentDescription::GetText() const {
    return Text.IsEmpty() && Preview() ? Badges(*Preview()) : Text.ToString();
}

} // namespace Tarvish::Yaml
