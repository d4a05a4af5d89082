/*
 * Shows how a building's stat total comes about, with the pieces inside it and the penalty listed
 * beneath. Set writes the title and the total, has Breakdown build two parallel text columns,
 * sizes the body to the taller one, then renews the layout and scrolls back. The caller picks the
 * stat through two accessors, so the same page serves different stats. Closing is only reported,
 * through the Closed event raised by a click on the title.
 */
#include "ui/screens/structures/ArtifactStatsInfo.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <set>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactStatsInfo, _widget, _titleWidget, _titleLabel, _scrollView, _statsHeadKeyLabel,
                 _statsHeadValueLabel, _statsBodyWigdet, _statsBodyKeyLabel, _statsBodyValueLabel, _layout);

namespace {

constexpr int BodyPadding = 40;

// The cast matters because std::isspace is undefined for negative values, which bytes of Korean
// text are where char is signed. Text of nothing but whitespace comes back empty.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const auto start = text.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

void ArtifactStatsInfo::OnAwake() {
    Init();
}

void ArtifactStatsInfo::Init() {
    // Both OnAwake and Set come through here, in either order. Without the flag the title would
    // get a second handler and one click would raise Closed twice.
    if (std::exchange(_isInit, true)) return;
    PointerEvents::Get(_titleWidget->GetNode())->Clicked.Add(this, [this](Node*) { Closed.Raise(); });
    _layout.UpdateLayout();
}

// Each entry appends one line to both strings, which is what keeps a name level with its number.
// The interiors are dereferenced unchecked, so the caller must test them first, as Set does.
std::pair<std::string, std::string> ArtifactStatsInfo::Breakdown(const Artifact& artifact, const Accessor& factor,
                                                                 const Accessor& complexity) {
    std::string names, numbers;
    std::set<std::string> listed;
    for (const auto& slot : *artifact.GetInteriors()) {
        const Artifact* piece = slot.Get();
        // The insert stands last so that only pieces with stats are recorded. An entity found in
        // several slots is listed once.
        if (!piece || !piece->ArtifactState.Stats || !listed.insert(piece->EntityId).second) continue;
        const int value = factor(*piece->ArtifactState.Stats);
        if (value == 0) {
            listed.erase(piece->EntityId);
            continue;
        }
        // A piece may carry a name of its owner's, which shows as typed.
        names += EscapeMarkup(piece->LocalizedName()) + "\n";
        // The three-part format signs the number: 5 gives "+5" and -3 gives "-3".
        numbers += L10N::T::Format("{0:+0;-0;0}", value) + "\n";
    }
    const int penalty = artifact.ArtifactState.Stats ? complexity(*artifact.ArtifactState.Stats) : 0;
    if (penalty != 0) {
        names += L10N::T::_("복잡함") + "\n";
        numbers += L10N::T::Format("<alert>{0:+0;-0;0}</alert>", penalty) + "\n";
    }
    // Trimming drops the newline after the last row, so that it adds no blank line to the labels
    // Set measures.
    return {Trimmed(names), Trimmed(numbers)};
}

void ArtifactStatsInfo::Set(const Artifact& artifact, const std::string& title, const std::string& head,
                            const Accessor& factor, const Accessor& complexity) {
    Init();
    _titleLabel->SetText(title);
    if (!artifact.ArtifactState.Stats) return;
    _statsHeadKeyLabel->SetText(head);
    _statsHeadValueLabel->SetText(std::to_string(factor(*artifact.ArtifactState.Stats)));
    // The rows are as wide as the page, which is narrower on an upright screen.
    if (auto* headRow = _statsHeadKeyLabel->GetNode()->Parent()->Get<UIWidget>()) headRow->SetWidth(_widget->Width());
    _statsBodyWigdet->SetWidth(_widget->Width());
    if (!artifact.GetInteriors()) {
        _statsBodyWigdet->GetNode()->SetActive(false);
    } else {
        const auto [names, numbers] = Breakdown(artifact, factor, complexity);
        _statsBodyKeyLabel->SetText(names);
        _statsBodyValueLabel->SetText(numbers);
        // Read only after both texts are set, since the heights depend on them. Columns of 120 and
        // 96 give a body of 160.
        _statsBodyWigdet->SetHeight(std::max(_statsBodyKeyLabel->Height(), _statsBodyValueLabel->Height()) +
                                    BodyPadding);
        _statsBodyWigdet->GetNode()->SetActive(true);
    }
    // The body's height and active state must be settled before this, and the scroll position is
    // reset against the finished layout.
    _layout.UpdateLayout();
    _scrollView->ResetPosition();
}

} // namespace Tarvish
