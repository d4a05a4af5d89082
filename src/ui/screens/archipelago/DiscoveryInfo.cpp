/*
 * Fills the discovery cards: demands compared with the player's powers, plants, animals and
 * mission progress. They share a header with a count and an arrow, and a click on it folds the
 * body. The list cards load their rows into a pool, set the count, place the rows, size the body
 * from the measured length, and only then lay out and show the card. An empty list hides the card
 * instead.
 */
#include "ui/screens/archipelago/DiscoveryInfo.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/islands/Archipelagos.h"
#include "data/pets/Animals.h"
#include "engine/base/Strings.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/map/Archipelago.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(DiscoveryInfo, _layout, _countLabel, _nodesWidget, _nodes);
DEFINE_COMPONENT(ArchipelagoInfo, _collectingPower, _resistance);
DEFINE_COMPONENT(BiocomInfo);
DEFINE_COMPONENT(AnimalInfo, _selector);
DEFINE_COMPONENT(MissionInfo);
DEFINE_COMPONENT(DiscoverMissionNode, _nameLabel, _progressRatio, _progressLabel, _lockedIcon);

using L10N::T::_;

namespace {

constexpr Color FoundAnimalTint{149.f / 255, 100.f / 255, 100.f / 255, 60.f / 255};
constexpr Color UnknownAnimalTint{0, 0, 0, 0.5f};
constexpr float RowStep = 20;
constexpr float BodyMargin = 40;
constexpr float AnimalTooltipSeconds = 60;

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

} // namespace

// ---- The card ----

void DiscoveryInfo::OnAwake() {
    PointerEvents::Get(_countLabel->GetNode())->Clicked.Add(this, [this] {
        _isFolded = !_isFolded;
        _nodesWidget->GetNode()->SetActive(!_isFolded);
        Relayout();
        // Raised after the card's own layout, so that listeners place the cards by the new height.
        LayoutUpdated.Raise();
        Refresh();
    });
}

void DiscoveryInfo::OnEnable() {
    Relayout();
}

void DiscoveryInfo::Relayout() {
    if (_layout.HasItems()) _layout.UpdateLayout();
}

Node& DiscoveryInfo::Header() const {
    return *_countLabel->GetNode();
}

void DiscoveryInfo::SetCountLabel(const std::string& content) {
    // The count is kept apart from the label's text, so a fold can rebuild the header with the
    // other arrow without knowing the number.
    _countString = content;
    Refresh();
}

void DiscoveryInfo::Refresh() {
    _countLabel->SetText(
        Concat(_countString, "  [c=ui_dark_gray][icon=", _isFolded ? "img_arrow_down" : "img_arrow_up", ":0.65][-]"));
}

// ---- Demands ----

void ArchipelagoInfo::ShowUnknown() {
    // Demands have no placeholder form, so unknown means hidden.
    GetNode()->SetActive(false);
}

void ArchipelagoInfo::Set(Shared::Region::Biome biome, int unstableFactor) {
    // _Set returns false before it touches the card when a value it needs is missing, and the card
    // is then hidden.
    if (!_Set(biome, unstableFactor)) ShowUnknown();
}

bool ArchipelagoInfo::_Set(Shared::Region::Biome biome, int unstableFactor) {
    const auto* constants = Yaml::Constants::Instance();
    if (!constants) return false;
    const auto& byBiome = constants->Resistance.TypeByBiome;
    const auto ability = byBiome.find(biome);
    if (ability == byBiome.end()) return false;
    const auto* demand = Yaml::UnstableFactorDict::Get(unstableFactor);
    if (!demand) return false;
    const StatisticsSystem& statistics = *StatisticsSystem::Instance();
    if (!statistics.HasStatistics()) return false;
    // The lookups that can fail all come before this point, so the card is not shown half filled.
    GetNode()->SetActive(true);
    SetCountLabel(_("<em>{0}</em>", unstableFactor));

    const auto& powers = statistics.Statistics().RepresentPowers;
    const auto power = powers.find(Shared::Ability::RepresentType::CollectingPower);
    const float collecting = power == powers.end() ? 0 : power->second;
    // Meeting the demand exactly is enough: 500 against 500 stays white, while 499 turns red and
    // gets a down arrow. A power missing from the statistics counts as 0.
    const bool strongEnough = collecting >= static_cast<float>(demand->CollectingPower);
    _collectingPower->SetColor(strongEnough ? Colors::White : PresetColor::ExploreRed);
    // The number shown is the demand; the player's own power shows only through the colour and the
    // arrow.
    _collectingPower->SetText(
        _("{0:N0} {1}", demand->CollectingPower, strongEnough ? "" : "[icon=img_arrow_down:0.5]"));

    const auto& levels = statistics.Statistics().ResistanceLevels;
    const auto level = levels.find(ability->second);
    // The level compared is that of the resistance which TypeByBiome gives for this biome, and a
    // missing one counts as 0.
    const int resistance = level == levels.end() ? 0 : level->second;
    const bool resistant = resistance >= demand->ResistanceLevel;
    _resistance->SetColor(resistant ? Colors::White : PresetColor::ExploreRed);
    _resistance->SetText(_("[c][icon={0}][/c] {1:N0} {2}", IconMap::Get(biome), demand->ResistanceLevel,
                           resistant ? "" : " [icon=img_arrow_down:0.5]"));
    Relayout();
    return true;
}

// ---- Plants ----

const BiocomInfo::Names& BiocomInfo::UnknownBiocoms() {
    // Given to Set, this makes one row with a question mark and a count of 0/1.
    static const Names unknown{{"?", false}};
    return unknown;
}

void BiocomInfo::Set(const Names& names) {
    // This return also protects the call to rows.Items.front() below, which needs at least one
    // row.
    if (names.empty()) return GetNode()->SetActive(false);
    int found = 0;
    _nodes.BeginLoad();
    for (const auto& [name, isFound] : names) {
        Node* row = _nodes.GetNext();
        if (auto* label = row->Find("Label")) label->Get<UILabel>()->SetText(isFound ? name : _("?"));
        SetActive(row->Find("Check"), isFound);
        // The bool adds 1 or 0, so two finds among three names read 2/3.
        found += isFound;
    }
    _nodes.EndLoad();
    SetCountLabel(_("<em>{0}</em>/{1}", found, static_cast<int>(names.size())));
    UIUtility::WidgetList rows(_nodes);
    const Vector2 top = UIUtility::GetPosition(*_nodesWidget, {0.5f, 1}) + Vector2(0, -RowStep);
    // The gap is what remains of RowStep after the row's height, so rows advance by 20 whatever
    // their size: a row 16 high gets a gap of 4.
    const float length = UIUtility::WidgetsReposition(rows, {0, -1}, top, RowStep - rows.Items.front()->Height(), 0);
    // The fraction is cut before the margin is added: a length of 60.5 gives 60 + 40 = 100.
    _nodesWidget->SetHeight(static_cast<int>(length) + static_cast<int>(BodyMargin));
    Relayout();
    GetNode()->SetActive(true);
}

// ---- Animals ----

const AnimalInfo::Types& AnimalInfo::UnknownAnimals() {
    // Given to Set, this makes three unknown tiles and a count of 0/3. The type numbers are not
    // looked up, because none is marked as found.
    static const Types unknown{{0, false}, {1, false}, {2, false}};
    return unknown;
}

void AnimalInfo::Init() {
    // Set calls Init each time; the flag keeps the pool and its click handlers from being set up
    // again.
    if (std::exchange(_isInit, true)) return;
    if (_selector) _selector->GetNode()->SetActive(false);
    _nodes.Init({this, [this](Node* row) {
                     PointerEvents::Get(row)->Clicked.Add(this, [this](Node* clicked) { OnClickAnimal(clicked); });
                 }});
}

void AnimalInfo::Set(const Types& types) {
    Init();
    _animalNames.clear();
    if (types.empty()) return GetNode()->SetActive(false);
    int found = 0;
    _nodes.BeginLoad();
    for (const auto& [type, isFound] : types) {
        Node* row = _nodes.GetNext();
        auto* portrait = row->Find("Portrait");
        std::string name;
        if (isFound) {
            const auto* animal = Yaml::AnimalYaml::Get(type);
            // A found type without an animal record still counts as found, but its portrait is
            // hidden and its name stays empty.
            SetActive(portrait, animal != nullptr);
            if (animal) {
                name = animal->Name;
                portrait->Get<UISprite>()->SetSpriteName(animal->Portrait);
                SetActive(row->Find("Portrait/Tamable"), animal->Tamable);
            }
            ++found;
        } else {
            SetActive(portrait, false);
        }
        if (auto* ground = row->Find("Bg"))
            ground->Get<UISprite>()->SetColor(isFound ? FoundAnimalTint : UnknownAnimalTint);
        SetActive(row->Find("Unknown"), !isFound);
        // Names and tiles are paired by index, and OnClickAnimal relies on that, so each tile adds
        // exactly one entry, found or not.
        _animalNames.emplace_back(name, isFound);
    }
    _nodes.EndLoad();
    SetCountLabel(_("<em>{0}</em>/{1}", found, static_cast<int>(types.size())));
    UIUtility::WidgetList rows(_nodes);
    const auto* card = GetNode()->Get<UIWidget>();
    const UIWidget* model = _nodes.BaseObject ? _nodes.BaseObject->Get<UIWidget>() : nullptr;
    // Tiles start 15 in and 20 down from the body's top left corner and share the card's width
    // less 30, so a card 330 wide offers 300. Without a base tile to measure, a size of 64 is
    // used.
    UIUtility::GridLayout grid{.Direction = {0, -1},
                               .BasePos = UIUtility::GetPosition(*_nodesWidget, {0, 1}) + Vector2(15, -20),
                               .Breadth = static_cast<float>(card->Width() - 30),
                               .BaseNodeSize = model ? model->LocalSize() : Vector2(64),
                               .RowMargin = 5,
                               .ColMargin = 5,
                               .RowPivot = 0};
    const auto laid = UIUtility::WidgetsGridReposition(rows, grid);
    _nodesWidget->SetHeight(static_cast<int>(laid.Size.y) + static_cast<int>(BodyMargin));
    Relayout();
    GetNode()->SetActive(true);
}

void AnimalInfo::OnClickAnimal(Node* row) {
    int index = -1;
    for (int at = 0; at < _nodes.Count(); ++at)
        if (_nodes[at] == row) index = at;
    // A row that is not in the pool leaves the index at -1, and the click ends here.
    if (index < 0 || index >= static_cast<int>(_animalNames.size())) return;
    const auto& [name, found] = _animalNames[index];
    const std::string title =
        Concat("[size=24]", found ? Concat("<em>", name, "</em>") : _("아직 찾지 못한 동물입니다."), "[/size]");
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->Tooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip) return;
    tooltip->Set(title, "");
    // Above or below the row, so that it leaves the card's other animals in sight.
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(row, {0, 0}, AnimalTooltipSeconds);
    if (!_selector) return;
    tooltip->AddOnFinished({this, [this] { _selector->GetNode()->SetActive(false); }});
    // One selector serves all the tiles, so it moves under the clicked one, and its position is
    // zeroed to sit on the new parent. The callback above hides it when the tooltip ends.
    _selector->GetNode()->SetParent(row);
    _selector->GetNode()->SetLocalPosition({});
    _selector->GetNode()->SetActive(true);
    _selector->Play();
}

// ---- A mission row ----

void MissionInfo::Set(const std::vector<Messages::ArchipelagoRegionInfo>* includedRegions) {
    if (!includedRegions || includedRegions->empty()) return GetNode()->SetActive(false);
    const auto& regions = *includedRegions;
    int sum = 0;
    _nodes.BeginLoad();
    for (std::size_t index = 0; index < regions.size(); ++index) {
        // The first region is never locked, and a later one is locked while the region before it
        // is below 100. With 100, 30 and 0 only the third is locked.
        const bool locked = index > 0 && regions[index - 1].Progess < 100;
        const std::string name = ExploreSystem::HasInstance()
                                     ? ExploreSystem::Instance()->GetRegion(regions[index].Id)->Name
                                     : std::string();
        _nodes.GetNext()->Get<DiscoverMissionNode>()->Set(name, regions[index].Progess, locked);
        // Locked regions count too, although their rows hide the number.
        sum += regions[index].Progess;
    }
    _nodes.EndLoad();
    // The total is a share of the full score: 100, 50 and 0 give 150 / 300 = 0.5. The early return
    // for an empty list rules out a division by zero.
    SetCountLabel(_("<em>{0:P0}</em>", sum / (static_cast<double>(regions.size()) * 100)));
    // The rows are the body's own children, so they are laid from its top in its own space.
    UIUtility::WidgetList rows(_nodes);
    const float length = UIUtility::WidgetsReposition(rows, *_nodesWidget, {0, -1}, 0, 0);
    _nodesWidget->SetHeight(static_cast<int>(std::lround(length)));
    Relayout();
    GetNode()->SetActive(true);
    // Comes last, so that listeners see the card at its new height.
    LayoutUpdated.Raise();
}

void DiscoverMissionNode::Set(const std::string& regionName, int percentage, bool isLocked) {
    _progressLabel->GetNode()->SetActive(!isLocked);
    _lockedIcon->SetActive(isLocked);
    if (isLocked) {
        _nameLabel->SetText("???");
        // Rows are reused, so the bar is emptied here; otherwise it could keep the fill of an
        // earlier region.
        _progressRatio->SetFillAmount(0);
        return;
    }
    _nameLabel->SetText(regionName);
    // Progress of 40 fills 0.4 of the bar.
    _progressRatio->SetFillAmount(percentage / 100.f);
    _progressLabel->SetText(_("{0:P0}", percentage / 100.0));
}

} // namespace Tarvish
