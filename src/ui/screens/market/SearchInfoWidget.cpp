/*
 * Turns the filled criteria of a search option into chips and lets a tap remove one. Set first
 * gathers pairs of text and removal action, then binds each pair to a node of the scroll view. A
 * tap edits the option in place and raises SearchClicked; the strip itself changes with the next
 * call of Set.
 */
#include "ui/screens/market/SearchInfoWidget.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "data/items/Prototypes.h"
#include "logic/items/TagFilter.h"
#include "logic/market/SearchOption.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/market/SearchInfoItemNode.h"

#include <functional>

namespace Tarvish {

DEFINE_COMPONENT(SearchInfoWidget, _scrollView);

using L10N::T::_;

namespace {

// An unset bound becomes an empty string, so a range open at one end still shows its dash.
std::string Bound(const auto& value, bool grouped) {
    if (!value) return "";
    return grouped ? L10N::T::Format("{0:N0}", *value) : std::to_string(*value);
}

} // namespace

void SearchInfoWidget::OnEnable() {
    // Hides the strip if it is enabled before Init or Set has run.
    if (!_isInit) GetNode()->SetActive(false);
}

void SearchInfoWidget::Set(Logic::Market::SearchOption* option) {
    // Set before the node is activated below, because OnEnable would otherwise hide the strip
    // again.
    _isInit = true;
    _texts.clear();
    if (!option) return GetNode()->SetActive(false);

    // The removal actions hold the bare option pointer, so the option must outlive the chips.
    std::vector<std::pair<std::string, std::function<void()>>> chips;
    if (!option->Prototype.empty()) {
        // A prototype without records gets no chip, as there is no name to show.
        if (const auto* records = Yaml::PrototypeYaml::Get(option->Prototype); records && !records->empty()) {
            chips.emplace_back(L10N::T::Format("{0}: {1}", _("원형"), records->front().Name),
                               [option] { option->Prototype.clear(); });
        }
    }
    if (!option->SearchKeyword.empty()) {
        chips.emplace_back(L10N::T::Format("{0}: {1}", _("검색"), option->SearchKeyword),
                           [option] { option->SearchKeyword.clear(); });
    }
    if (option->Price.Min || option->Price.Max) {
        // With only a minimum of 1000 the text is "1,000 - " and the trim drops the trailing
        // space.
        const std::string range(Strings::Trim(
            L10N::T::Format("{0} - {1}", Bound(option->Price.Min, true), Bound(option->Price.Max, true))));
        chips.emplace_back(_("[icon={0}] {1}", CurrencyText::GetIcon(Shared::Economy::Currency::TStone), range),
                           [option] { option->Price.Min.reset(), option->Price.Max.reset(); });
    }
    if (option->Level.Min || option->Level.Max) {
        const std::string range(Strings::Trim(
            L10N::T::Format("Lv: {0} - {1}", Bound(option->Level.Min, false), Bound(option->Level.Max, false))));
        chips.emplace_back(range, [option] { option->Level.Min.reset(), option->Level.Max.reset(); });
    }
    for (const auto& tag : option->Tags) {
        // The filter's address serves as the key for Remove; the option's list goes on owning the
        // filter.
        chips.emplace_back(tag->GetName(), [option, filter = tag.get()] { option->Tags.Remove(filter); });
    }
    for (const auto& material : option->Materials) {
        chips.emplace_back(material->GetName(),
                           [option, filter = material.get()] { option->Materials.Remove(filter); });
    }

    auto& nodes = _scrollView->Nodes;
    nodes.Init();
    nodes.Set(static_cast<int>(chips.size()));
    for (int i = 0; i < nodes.Count(); ++i) {
        _texts.push_back(chips[i].first);
        // The action is copied into the handler because chips ends with this call. It runs before
        // the event, so listeners already see the option without the criterion.
        nodes[i]->Get<SearchInfoItemNode>()->Set(chips[i].first, {this, [this, remove = chips[i].second](Node*) {
                                                                      remove();
                                                                      SearchClicked.Raise();
                                                                  }});
    }
    GetNode()->SetActive(!chips.empty());
    if (!chips.empty()) _scrollView->ResetPosition();
}

} // namespace Tarvish
