/*
 * Lets the player pick a gender and a job, and describes the job picked. A click on the list only
 * writes the job to the shared display proxy; the proxy's change event then leads back to
 * SelectJobNode, which moves the marker and fills the texts. A job set elsewhere on the proxy thus
 * shows here in the same way.
 */
#include "ui/screens/creator/EditPlayerPresetPage.h"

#include "core/enums/Enums.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/player/Jobs.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/screens/creator/Choices.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(EditPlayerPresetPage, _genderSelector, _presetScrollView, _crosshairMarker, _infoWidget,
                 _selectedJobLabel, _infoTitleLabel, _infoDescriptionLabel);

namespace {

using Shared::Player::Job;

// The format puts the level before the name, though the name is the first argument. A job without
// levels gets a text that says so.
std::string DescribeSkills(const Yaml::Job& job) {
    std::vector<std::string> skills;
    for (const auto& [category, level] : job.category_levels)
        skills.push_back(L10N::T::Format("{1:lv:} {0}", LocalizeUtil::Get(category), level));
    return skills.empty() ? L10N::T::_("스킬 없음") : Strings::Join(skills, ", ");
}

} // namespace

void EditPlayerPresetPage::OnInitialize() {
    Choices::BindGender(*_genderSelector, Display());
    Display().Job.Changed.Add(this, &EditPlayerPresetPage::SelectJobNode);
    Choices::OnClick(*_presetScrollView, {this, [this](int index) { Display().Job = static_cast<Job>(index); }});

    // The click above casts a node's index straight to a job, so the nodes must be added in the
    // order of the jobs' numbers, from 0 and without gaps. One left out would shift every job
    // after it.
    for (const Job job : Enums<Job>::Greater(Job::Invalid)) {
        Node& node = *_presetScrollView->Nodes.Add();
        node.Find("Text")->Get<UILabel>()->SetText(L10N::T::GetName(job));
        node.Find("Icon")->Get<UISprite>()->SetSpriteName(IconMap::Get(job));
    }
    _presetScrollView->ResetPosition();
}

void EditPlayerPresetPage::OnShow() {
    // Read from the proxy on each showing, so the page does not rely on a change event having come
    // first.
    SelectJobNode(Display().Job);
    Choices::ShowGender(*_genderSelector, Display().Gender);
}

void EditPlayerPresetPage::SelectJobNode(const std::optional<Job>& job) {
    if (!job) return;
    Choices::Mark(*_presetScrollView, static_cast<int>(*job), _crosshairMarker);

    // A job without a record still shows its name and marker, with the other two texts blank.
    const Yaml::Job* record = Yaml::JobsYaml::Get(*job);
    _selectedJobLabel->SetText(L10N::T::GetName(*job));
    _infoTitleLabel->SetText(record ? DescribeSkills(*record) : "");
    _infoDescriptionLabel->SetText(record ? std::string(record->description) : "");
    // Comes after the texts, so that the layout reckons with the new ones.
    _infoWidget->UpdateLayout();
}

} // namespace Tarvish
