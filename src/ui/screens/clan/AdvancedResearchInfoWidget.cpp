/*
 * Refresh asks for the tribe's research list, and the answer rebuilds a pooled row of icons from
 * the static research table, not from the list itself.
 */
#include "ui/screens/clan/AdvancedResearchInfoWidget.h"

#include "data/progress/Research.h"
#include "engine/scene/Node.h"
#include "logic/research/ResearchSystem.h"
#include "net/messages/progression/Research.h"
#include "ui/screens/clan/ClanResearchIconWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(AdvancedResearchInfoWidget, _iconList);

void AdvancedResearchInfoWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _iconList.Init();
    _iconList.Clear();
}

void AdvancedResearchInfoWidget::Refresh() {
    Init();
    ResearchSystem::Instance()->GetClanResearchList(
        {this, [this](const Messages::ClanResearchList& list) { OnClanResearchList(list); }});
}

void AdvancedResearchInfoWidget::OnClanResearchList(const Messages::ClanResearchList& list) {
    // This handler is public and may run without Refresh, so it prepares the pool itself.
    Init();
    _iconList.BeginLoad();
    for (const auto& [id, research] : Yaml::ClanResearchs::All()) {
        if (research.Category != Shared::Laboratory::ResearchCategory::Advanced) continue;
        // A research that the list lacks still gets an icon, from a default message that carries
        // only its id.
        const auto found = std::ranges::find(list.ResearchList, id, &Messages::ClanResearch::ResearchId);
        _iconList.GetNext()->Set(found != list.ResearchList.end() ? *found : Messages::ClanResearch{.ResearchId = id});
    }
    _iconList.EndLoad();
    // Icons run leftwards from the right edge: a width of 400 puts them at 160, 125, 90.
    const float right = LocalSize().x / 2 - RightInset;
    for (int index = 0; index < _iconList.Count(); ++index)
        _iconList[index]->GetNode()->SetLocalPosition({right - static_cast<float>(index) * IconGap, 0, 0});
}

} // namespace Tarvish::UI
