/*
 * Turns a performance record into display rows in three steps: collect attributes with their sort
 * order, sort them, then strip the order off. Numbers of the "modifiers" record are worded by the
 * skill modifier table, while other numbers and all strings need both an entry in the record's
 * visibility info and a localized name. Of drives the steps, and the helpers add at most one row
 * each per value.
 */
#include "ui/screens/inventory/ItemPerformanceRows.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/items/PerformanceVisibility.h"
#include "data/progress/Modifiers.h"
#include "net/messages/items/PerformanceExtension.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tarvish {
namespace ItemContextPerformance {

/// One line of an item's performance list, before sorting: an order below 1 sorts after every ordered line.
struct SimpleValueAttribute {
    SimpleValueAttribute(std::string text, std::string value, int order)
        : Text(std::move(text)), Value(std::move(value)), _order(order < 1 ? INT_MAX : order) {}

    std::string Text;
    std::string Value;
    int _order;
};

} // namespace ItemContextPerformance

namespace ItemPerformanceRows {
namespace {

using Attribute = ItemContextPerformance::SimpleValueAttribute;

// A zero modifier makes no row. An unknown key is shown as it stands, with at most one decimal: 3
// gives 3 and 2.5 gives 2.5. Rows made here have order 0, so they go to the end in the order they
// were added.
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

void AddNumber(std::vector<Attribute>& rows, const std::string& key, float value,
               const Yaml::PerformanceVisibleInfo& info) {
    std::string text = LocalizedAttributeName(key);
    if (text.empty()) return;
    // A MinValue of 0 turns this filter off, so even a zero is listed. With MinValue 5, 4.9 is
    // dropped and 5 stays; with MinValue -10, -20 and 0 are dropped but -5 stays.
    if (info.MinValue != 0 && (value == 0 || value < info.MinValue)) return;
    const bool ratio = info.Type == Shared::Item::PerformanceVisibleType::Ratio;
    rows.emplace_back(std::move(text), FormatCut(value, info.Digits, ratio), info.Order);
}

} // namespace

std::string LocalizedAttributeName(const std::string& key) {
    const std::string id = "#attribute_" + key;
    return LocalizeSystem::Has(id) ? LocalizeSystem::Get(id) : std::string();
}

std::string LocalizedAttributeValue(const std::string& value) {
    return LocalizeSystem::Get("#attribute_value_" + value);
}

std::string FormatCut(float value, int digits, bool ratio) {
    // A percentage shows the value times 100, so a ratio keeps two more decimals before the cut.
    // 0.1234 with one digit is scaled by 1000 to 123.4, cut to 0.123 and shown as 12.3 percent.
    // The cut goes towards minus infinity: -1.25 with one digit becomes -1.3.
    const double scale = std::pow(10.0, digits + (ratio ? 2 : 0));
    // The float's own error must not push an exact value below itself: 0.29 is 0.28999999.
    const double cut = std::floor(static_cast<double>(value) * scale + 1e-6) / scale;
    const std::string format = std::string("{0:") + (ratio ? "P" : "N") + std::to_string(digits) + "}";
    return L10N::T::Format(format, cut);
}

std::vector<Row> Of(const Messages::Performance& record) {
    if (PerformanceExtension::IsEmpty(record)) return {};
    // The "modifiers" record needs an entry here too, although its numbers are not looked up in
    // it.
    const auto* visibility = Yaml::PerformanceVisibleInfoDict::Get(record.Id);
    if (!visibility) return {};
    std::vector<Attribute> attributes;
    for (const auto& [key, value] : record.Nums) {
        if (record.Id == "modifiers") {
            AddModifier(attributes, key, value);
        } else if (auto found = visibility->find(key); found != visibility->end()) {
            AddNumber(attributes, key, value, found->second);
        }
    }
    for (const auto& [key, value] : record.Strs) {
        auto found = visibility->find(key);
        if (found == visibility->end()) continue;
        std::string text = LocalizedAttributeName(key);
        if (text.empty()) continue;
        attributes.emplace_back(std::move(text), LocalizedAttributeValue(value), found->second.Order);
    }
    // The sort must be stable: attributes of equal order, among them all those without one, keep
    // the order in which they were added, numbers before strings.
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const Attribute& a, const Attribute& b) { return a._order < b._order; });
    std::vector<Row> rows;
    for (auto& attribute : attributes) rows.push_back({std::move(attribute.Text), std::move(attribute.Value)});
    return rows;
}

} // namespace ItemPerformanceRows
} // namespace Tarvish
