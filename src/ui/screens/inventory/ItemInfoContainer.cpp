#include "ui/screens/inventory/ItemInfoContainer.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/constants/Constants.h"
#include "data/items/Prototypes.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeContainer.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/inventory/ItemPerformanceRows.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoContainer, _content, _empty, _name, _level, _durability, _description, _warning, _tagsSection,
                 _tagsViewer, _enableCraftLink, _fullDetails, _maxCraftLinks);

namespace {

using L10N::T::_;

constexpr const char* StabiliseHelp = L10N::T::N_("불안정한 아이템들은 섬 간 이동시 사라져버리며, 사용이 제한됩니다. "
                                                  "안정화하려면 화물 워프홀을 통해 전송해야 합니다.");

constexpr double SecondsPerDay = 86400;

constexpr std::array RepairKitTags = {"artifact_repair_kit", "tool_repair_kit", "clothes_repair_kit"};

/// Quotes a value for a preset's parameters; our texts never hold a double quote, other players' are escaped.
std::string Quoted(std::string_view text) {
    std::string result(text);
    std::erase(result, '"');
    return result;
}

void AddRow(std::string& text, std::string_view key, std::string_view value) {
    text += "\n[preset=key_value?key=\"" + Quoted(key) + "\",value=\"" + Quoted(value) + "\"]";
}

void AddSection(std::string& text, std::string_view title) {
    if (!text.empty()) text += "\n";
    text += "\n<em>" + std::string(title) + "</em>";
}

void AddPerformances(std::string& text, const ItemData& item) {
    std::string rows;
    if (item.HasAttribute("slot")) {
        const int minLevel = item.Prototype ? item.Prototype->MinLevel : item.Level;
        // Before the statistics arrive the player's level reads as -1, so the row is red then too.
        const int playerLevel = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : -1;
        const std::string_view format = playerLevel >= minLevel ? "[FFFFFF]{0}[-]" : "[DD5C56]{0}[-]";
        AddRow(rows, L10N::T::Format(format, _("착용 가능 레벨")),
               L10N::T::Format(format, LocalizeUtil::FormatLevel(minLevel)));
    }
    for (const auto& performance : item.Performances()) {
        for (const auto& row : ItemPerformanceRows::Of(performance)) AddRow(rows, row.Text, row.Value);
    }
    if (rows.empty()) return;
    AddSection(text, _("정보"));
    text += rows;
}

void AddMaintenance(std::string& text, const ItemData& item) {
    const bool isKit = std::ranges::any_of(RepairKitTags, [&](const char* tag) { return item.HasTag(tag); });
    if (isKit) {
        int ability = 0;
        for (const auto& performance : item.Performances()) {
            if (auto found = performance.Nums.find("ability"); found != performance.Nums.end())
                ability += static_cast<int>(std::trunc(found->second));
        }
        AddSection(text, _("수리키트 정보"));
        AddRow(text, _("키트의 성능"), std::to_string(ability));
        return;
    }
    AddSection(text, _("유지보수 정보"));
    const bool repairable = item.IsRepairable();
    AddRow(text, _("수리"), repairable ? _("가능") : _("불가능"));
    AddRow(text, _("필요 성능"), repairable ? std::to_string(item.RepairRequirement->RepairPerformance) : "-");
}

std::string LinkTo(std::string_view kind, const Crafting::CategoryItem& entry, bool craftLinks) {
    const std::string name = EscapeMarkup(entry.Name);
    const std::string icon = entry.Icon.empty() ? "" : "[icon=" + entry.Icon + "] ";
    if (!craftLinks) return "\n" + icon + name;
    // The link's caption follows its first comma, so the id stands before it.
    return "\n" + icon + "[preset=link_text?ui://Recipe/" + std::string(kind) + "/" + entry.Id + "," +
           L10N::T::Format("{0} [FFFFFF7F]>[-]", name) + "]";
}

void AddCraftLinks(std::string& text, const ItemData& item, bool craftLinks, int maxLinks) {
    if (item.IsEquipments || !RecipeSystem::HasInstance()) return;
    const auto& system = *RecipeSystem::Instance();
    std::vector<const Crafting::Recipe*> recipes;
    system.FillAvailableRecipesByItemData(recipes, item);
    std::vector<const Building::Blueprint*> blueprints;
    system.FillAvailableBlueprintsByItemData(blueprints, item);
    const auto section = [&](const auto& entries, std::string_view kind, std::string_view title) {
        if (entries.empty()) return;
        AddSection(text, std::string(title));
        const int shown = std::min(static_cast<int>(entries.size()), maxLinks);
        for (int index = 0; index < shown; ++index) text += LinkTo(kind, *entries[index], craftLinks);
    };
    section(recipes, "Crafting", _("제작 가능한 아이템"));
    section(blueprints, "Building", _("건설 가능한 건축물"));
}

/// How long an item that lasts a fixed time has left, in its largest unit.
std::string RemainingPeriod(const Gauge& durability) {
    const double now = Gauge::CurrentTime();
    const double end = durability.When(0);
    if (end > 0) {
        return end > now ? _("{0} 남음", TimedeltaFormatter::Format(end - now, 1, "min")) : _("파괴됨");
    }
    const float current = durability.Get(now);
    if (current <= 0) return _("파괴됨");
    // A gauge that names no end wears at the daily rate that the constants give.
    const float velocity = Yaml::Constants::Instance() ? Yaml::Constants::Instance()->Durability.DailyVelocity : 0;
    if (velocity < 0) return _("{0} 남음", TimedeltaFormatter::Format(current / velocity * -SecondsPerDay, 1, "min"));
    return ItemUtil::LocalizedDurability(current, durability.Max(now));
}

} // namespace

std::string ItemInfoContainer::NameOf(const ItemData& item) {
    const std::string name = EscapeMarkup(item.Name);
    return item.IsDestroyed() ? _("부서진 {0}", name) : name;
}

std::string ItemInfoContainer::DefaultWarning(const ItemData& item) {
    if (item.Unstable) return _("사용하려면 안정화 <help>{0}</help> 필요", _(StabiliseHelp));
    FormatValue::List denied;
    if (!item.Tradable) denied.emplace_back(_("거래"));
    if (!item.Dumpable()) denied.emplace_back(_("버리기"));
    return denied.empty() ? "" : _("[icon=icon_make_alert] {0:l:{}|, } 불가", FormatValue(std::move(denied)));
}

std::string ItemInfoContainer::DurabilityLine(const ItemData& item) {
    std::string line;
    if (item.Durability) {
        const bool immune = item.Prototype && item.Prototype->ImmuneToTime;
        const bool timeLimited = !immune && item.Prototype && item.Prototype->TimeLimited;
        const std::string icon = immune        ? "bg_itemview_durability"
                                 : timeLimited ? "icon_make_alert"
                                               : "img_clock_small";
        line = "[icon=" + icon + "] " +
               (timeLimited ? RemainingPeriod(*item.Durability)
                            : ItemUtil::LocalizedDurability(item.Durability->Get(), item.Durability->Max()));
    }
    if (item.ModifiableCount > 0) {
        if (!line.empty()) line += "    ";
        line += ItemUtil::LocalizedModifiableCount(item.ModifiableCount);
    }
    return line;
}

std::string ItemInfoContainer::DetailText(const ItemData& item, bool craftLinks, int maxLinks) {
    std::string text;
    if (item.Prototype && !item.Prototype->Help.IsEmpty()) text = _(item.Prototype->Help.ToString());
    if (!item.Description.empty()) text += (text.empty() ? "" : "\n\n") + item.Description;
    AddPerformances(text, item);
    AddMaintenance(text, item);
    AddCraftLinks(text, item, craftLinks, maxLinks);
    return text;
}

void ItemInfoContainer::Show(std::shared_ptr<const ItemData> item, const std::string& warning) {
    _item = std::move(item);
    if (!_item) return Hide();
    UIExtension::Show(_content, true);
    UIExtension::Show(_empty, false);
    _name->SetText(NameOf(*_item));
    _level->SetText(LocalizeUtil::FormatLevel(_item->Level));
    const std::string durability = DurabilityLine(*_item);
    _durability->SetText(durability);
    _description->SetText(_fullDetails ? DetailText(*_item, _enableCraftLink, _maxCraftLinks) : _item->Description);
    const std::string shownWarning = warning.empty() ? DefaultWarning(*_item) : warning;
    _warning->SetText(shownWarning);
    UIExtension::Show(_warning, !shownWarning.empty());
    ShowTags(*_item);
    // Another item is read from its top.
    if (auto* scroll = _description->GetNode()->GetInParents<UIScrollView>()) scroll->ResetPosition();
}

void ItemInfoContainer::ShowTags(const ItemData& item) {
    if (!_tagsViewer) return;
    const bool shown = _tagsViewer->Set(item.Tags());
    UIExtension::Show(_tagsViewer, shown);
    // An empty section keeps its place in the column but takes no room.
    if (!shown && _tagsSection) _tagsSection->SetHeight(UIWidget::SmallestSize);
}

void ItemInfoContainer::Hide() {
    _item = nullptr;
    UIExtension::Show(_content, false);
    UIExtension::Show(_empty, true);
}

} // namespace Tarvish
