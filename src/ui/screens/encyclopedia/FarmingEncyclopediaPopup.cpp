/*
 * Shows one crop's encyclopedia entry: its progress to the next level, what it needs to grow, and
 * a row of masteries for each mastery level. Set only stores the crop's key; FillData reads the
 * data for it and fills the labels, icon and rows, and UpdateLayout fits the popup's height to
 * those rows. A click on a mastery goes through its row, which adds the level, to OnSelectMastery,
 * which asks in a message box before it calls the system. An update of the same crop's data then
 * marks the visible popup for a refresh.
 */
#include "ui/screens/encyclopedia/FarmingEncyclopediaPopup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/economy/Costs.h"
#include "data/items/Crops.h"
#include "data/progress/Encyclopedia.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(FarmingMasterySelectWidget, _nameLabel, _effectLabel, _iconSprite, _arrowSprite, _bgSprite,
                 _iconEmphasisObjects);
DEFINE_COMPONENT(FarmingMasteryWidget, _levelLabel, _activateBorder, _masteryWidgets);
DEFINE_COMPONENT(FarmingEncyclopediaPopup, _titleLabel, _nameLabel, _infoLabel, _descriptionLabel, _iconTexture,
                 _progressSprite, _masteriesWidget, _masteries, _layout);

using L10N::T::_;
using State = FarmingMasterySelectWidget::State;

namespace {

/// The help mark that the note on needs growing with the level leaves in the info line, by its preset's name.
constexpr const char* HelpMark = "help";
/// The popup leaves this much of the screen's width free and is never wider than the most, and leaves the gap of its
/// height.
constexpr float ScreenMargin = 60;
constexpr float MostWidth = 740;
constexpr float ScreenGap = 20;
constexpr int HelpWidth = 400;
constexpr float HelpSeconds = 10;
constexpr Color GrowingColor{59 / 255.f, 96 / 255.f, 123 / 255.f, 1};

std::string RangeNote() {
    return _("종자 레벨에 따라 필요한 물, 비료 및 성장 시간이 달라집니다.");
}

std::string ModifierValue(const Yaml::SkillModifier& modifier, float value) {
    return modifier.GetValueString(value, {}, "[icon=img_pet_arrow_up] {0}", "[icon=img_pet_arrow_down] {0}");
}

/// "Yield +10%" for the first pair of an option; its id when the modifier is unknown.
std::string OptionText(const FarmingMasteryWidget::Mastery* option) {
    // OnSelectMastery passes null for an option index that is out of range, and the text is then
    // empty.
    if (!option || option->empty()) return {};
    const auto& [id, value] = *option->begin();
    const auto* modifier = Yaml::EncyclopediaModifiersYaml::Get(id);
    return modifier ? L10N::T::Format("{0} {1}", modifier->Name.ToString(), ModifierValue(*modifier, value)) : id;
}

// A key without crop data is shown as it is, so messages still name something.
std::string CropName(const std::string& key) {
    const auto* crop = Yaml::CropData::Get(key);
    return crop ? crop->Name.ToString() : key;
}

} // namespace

void FarmingMasterySelectWidget::Set(int index, const std::string& modifierId, float value) {
    _index = index;
    const auto* modifier = Yaml::EncyclopediaModifiersYaml::Get(modifierId);
    // An id without a modifier stands in for the name, and the effect is left blank.
    _nameLabel->SetText(modifier ? modifier->Name.ToString() : modifierId);
    _effectLabel->SetText(modifier ? ModifierValue(*modifier, value) : std::string());
    _iconSprite->SetSprite(modifier ? modifier->Icon : std::string());
}

void FarmingMasterySelectWidget::SetState(State state) {
    _state = state;
    // The bright states get yellow text, the background and the arrow. Of the others, Unselected
    // is the fainter at 0.3 alpha, so options passed over recede behind those still locked at 0.5.
    const bool bright = state == State::Acquired || state == State::Selectable;
    const Color color = bright                       ? Color(PresetColor::UIYellow)
                        : state == State::Unselected ? Colors::White.WithAlpha(0.3f)
                                                     : Colors::White.WithAlpha(0.5f);
    _nameLabel->SetColor(color);
    _effectLabel->SetColor(color);
    _bgSprite->GetNode()->SetActive(bright);
    if (state == State::Acquired) {
        // Puts the background at the end of its tween and stops it there, so an acquired option
        // stands still where a selectable one plays.
        _bgSprite->Sample(1, true);
        _bgSprite->SetEnabled(false);
    } else if (state == State::Selectable) {
        // Enabled first, since the same widget may have been switched off earlier as Acquired.
        _bgSprite->SetEnabled(true);
        _bgSprite->ResetToBeginning();
        _bgSprite->PlayForward();
    }
    _arrowSprite->SetAlpha(bright ? 1 : 0);
    for (const auto& emphasis : _iconEmphasisObjects) emphasis->SetActive(state == State::Acquired);
}

void FarmingMasteryWidget::OnStart() {
    Component::OnStart();
    // _level is read at the click and not when connecting, so a row refilled for another level
    // reports the new one.
    for (const auto& option : _masteryWidgets)
        option->Clicked.Add(this, [this](int index) { MasterySelected.Raise(_level, index); });
}

void FarmingMasteryWidget::Set(int level, const Messages::FarmingEncyclopediaData& data,
                               const std::vector<Mastery>& options) {
    _level = level;
    _levelLabel->SetText(LocalizeUtil::FormatLevel(level));
    // Options beyond the row's widgets are not shown, and widgets beyond the options are hidden:
    // two options on three widgets hide the third.
    const std::size_t shown = std::min(options.size(), _masteryWidgets.size());
    for (std::size_t index = 0; index < _masteryWidgets.size(); ++index) {
        FarmingMasterySelectWidget& option = *_masteryWidgets[index];
        option.GetNode()->SetActive(index < shown);
        if (index >= shown || options[index].empty()) continue;
        const auto& [id, value] = *options[index].begin();
        option.Set(static_cast<int>(index), id, value);
    }
    const auto chosen = data.MasteryLevelToIndex.find(level);
    const bool picked = chosen != data.MasteryLevelToIndex.end();
    // A level with a choice made is not locked, whatever the current level. Without one it opens
    // when the current level reaches it: at level 4, the row for 5 is locked and the row for 4 is
    // selectable.
    const bool locked = !picked && data.CurrentLevel < level;
    _activateBorder->GetNode()->SetActive(!locked);
    for (std::size_t index = 0; index < shown; ++index) {
        // After a pick, the option at the chosen index is Acquired and the rest are Unselected;
        // OnSelectMastery treats a click on one of those as a swap.
        const State state = picked   ? (static_cast<int>(index) == chosen->second ? State::Acquired : State::Unselected)
                            : locked ? State::Locked
                                     : State::Selectable;
        _masteryWidgets[index]->SetState(state);
    }
}

void FarmingEncyclopediaPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("작물 정보"));
    PointerEvents::Get(_infoLabel->GetNode())->Clicked.Add(this, [this](Node*) { ShowHelp(); });
    if (FarmingEncyclopediaSystem::HasInstance()) {
        FarmingEncyclopediaSystem::Instance()->FarmingDataUpdated.Add(
            this, [this](const std::string& key, const auto&, const auto&) {
                // Updates of other crops, and those that come while the popup is hidden, ask for
                // no refresh.
                if (key == _key && IsVisible()) MarkAsChanged(ChangedType::Refresh);
            });
    }
    // The rows are connected here and not in FillData, so filling them again adds no second
    // handler.
    _masteries->Nodes.Init({this, [this](Node* row) {
                                row->Get<FarmingMasteryWidget>()->MasterySelected.Add(
                                    this, &FarmingEncyclopediaPopup::OnSelectMastery);
                            }});
}

void FarmingEncyclopediaPopup::Set(std::string key) {
    // Must be set before FillData, which leaves the popup untouched while the key is empty or has
    // no data.
    _key = std::move(key);
}

void FarmingEncyclopediaPopup::OnEnable() {
    TooltipBase::OnEnable();
    // Starts the bar from empty each time the popup is enabled; OnVisibleUpdate then fills it.
    _fill = 0;
    _fillSpeed = 0;
    _filling = true;
}

void FarmingEncyclopediaPopup::OnVisibleUpdate() {
    if (!_filling) return;
    if (_fill < _expRatio) {
        _progressSprite->SetFillAmount(_fill);
        // The speed grows by 2 each second, so the fill is about the square of the time: a full
        // bar takes about one second, and a quarter of it about half a second.
        _fillSpeed += 2 * Time::Delta();
        _fill += Time::Delta() * _fillSpeed;
        return;
    }
    // The last step can overshoot the ratio, so the exact value is set before the animation ends.
    _progressSprite->SetFillAmount(_expRatio);
    _filling = false;
}

void FarmingEncyclopediaPopup::OnHide() {
    TooltipBase::OnHide();
    // Consumed by the next UpdateLayout, so the list goes back to its top only after the popup was
    // hidden, not at each refresh.
    _reset = true;
}

std::vector<FarmingMasteryWidget*> FarmingEncyclopediaPopup::Rows() const {
    std::vector<FarmingMasteryWidget*> rows;
    for (Node* row : _masteries->Nodes) rows.push_back(row->Get<FarmingMasteryWidget>());
    return rows;
}

void FarmingEncyclopediaPopup::FillData() {
    const auto* system =
        FarmingEncyclopediaSystem::HasInstance() ? FarmingEncyclopediaSystem::Instance().Get() : nullptr;
    const auto* data = system && !_key.empty() ? system->GetFarmingEncyclopediaData(_key) : nullptr;
    if (!data) return;
    const auto* item = Yaml::EncyclopediaItems::Get(Shared::Encyclopedia::EncyclopediaType::Farming, _key);
    const int level = data->CurrentLevel;
    // Experience and thresholds are running totals, so the level's own part is a difference: 150
    // gained between thresholds 100 and 300 is 50 of 200, a ratio of 0.25.
    const int progress = data->CurrentExp - data->CurrentLevelExpThreshold;
    const int span = data->NextLevelExpThreshold - data->CurrentLevelExpThreshold;
    // A span below 1 would divide by zero or turn the sign, so the ratio is 0 and the name line
    // below leaves out the numbers.
    _expRatio = span >= 1 ? static_cast<float>(progress) / static_cast<float>(span) : 0;
    // Sets the bar at once for a refresh after the opening animation; while _filling holds,
    // OnVisibleUpdate draws over it from _fill.
    _progressSprite->SetFillAmount(_expRatio);
    // Yellow marks the highest level; without an item that level is unknown and the bar keeps the
    // growing color.
    _progressSprite->SetColor(item && level >= item->MaxLevel ? Color(PresetColor::UIYellow) : GrowingColor);
    _nameLabel->SetText(span < 1 ? _("<em>{0}</em>  <weak>[size=*0.7]{1:lv:}", CropName(_key), level)
                                 : _("<em>{0}</em>  <weak>[size=*0.7]{1:lv:}  <bar/>  {2:N0} / {3:N0}[/size]</weak>",
                                     CropName(_key), level, progress, span));

    if (const auto* crop = Yaml::CropData::Get(_key)) {
        _descriptionLabel->SetText(
            L10N::T::Format("<weak>[icon=icon_popup_player_note]</weak> {0}", crop->Description.ToString()));
        if (level != 0) {
            _iconTexture->HideShadow = false;
            _iconTexture->SetIcon(crop->Icon, crop->ColorR, crop->ColorG, crop->ColorB);
        } else {
            // Not grown yet: a dark silhouette.
            _iconTexture->HideShadow = true;
            const Color shade(0, 0, 0, 0.75f);
            _iconTexture->SetIcon(crop->Icon, ItemColor(shade, shade, shade));
        }
        _infoLabel->SetText(CropInfoText(*crop));
    } else {
        // A key without crop data clears these, so nothing of the crop shown before stays.
        _infoLabel->SetText(std::string());
        _descriptionLabel->SetText(std::string());
        _iconTexture->SetMainTexture(nullptr);
    }

    auto& rows = _masteries->Nodes;
    rows.BeginLoad();
    // The load is begun and ended even without an item, so that rows of an earlier crop are not
    // kept.
    if (item) {
        for (const auto& [masteryLevel, options] : item->GetMasteryModifiersList())
            rows.GetNext()->Get<FarmingMasteryWidget>()->Set(masteryLevel, *data, options);
    }
    rows.EndLoad();
}

std::string FarmingEncyclopediaPopup::CropInfoText(const Yaml::CropInfo& crop) {
    // Set by either lambda below when a range has two different ends, so it may be read only after
    // all the parts are built.
    bool ranged = false;
    const auto amount = [&](const Yaml::CropInfo::Range& range) {
        // A range of 3 to 5 reads 3~5, while equal or reversed ends give the lower bound alone and
        // need no note.
        if (range.Max > range.Min) {
            ranged = true;
            return L10N::T::Format("{0:0}~{1:0}", range.Min, range.Max);
        }
        return L10N::T::Format("{0:0}", range.Min);
    };
    const auto time = [&](const Yaml::CropInfo::Range& range) {
        if (range.Max <= range.Min) return TimedeltaFormatter::Format(range.Min, 2, "sec");
        ranged = true;
        return L10N::T::Format("{0}~{1}", TimedeltaFormatter::Format(range.Min, 2, "sec"),
                               TimedeltaFormatter::Format(range.Max, 2, "sec"));
    };
    // A crop that needs no water or no fertilizer names none.
    std::vector<std::string> parts;
    if (const auto water = crop.TryGetRequiredWaterRange())
        parts.push_back("[9bd2ec][icon=encyclopedia_info_1][-] " + amount(*water));
    if (const auto fertilizer = crop.TryGetRequiredFertilizerRange())
        parts.push_back("[af8a59][icon=encyclopedia_info_2][-] " + amount(*fertilizer));
    if (const auto grows = crop.TryGetGrowsUntillRange())
        parts.push_back("[icon=encyclopedia_info_3]  " + time(*grows));
    // Without parts there is nothing to frame, so the box is left out as well.
    if (parts.empty()) return {};
    const std::string joined = Strings::Join(parts, "   <bar/>   ");
    // With fixed needs the help tag is left out, and ShowHelp then finds no mark to attach its
    // tooltip to.
    if (!ranged) return L10N::T::Format("[preset=round_box?   {0}   ]", joined);
    return L10N::T::Format("[preset=round_box?   {0}   ]  <em><help>{1}</help></em>", joined, RangeNote());
}

// Two passes are needed because the rows' length is known only once they are laid out at the final
// width. That width is 640 for a safe width of 700 and stops at 740 for one of 1000.
void FarmingEncyclopediaPopup::UpdateLayout() {
    // As tall as the screen allows, then no taller than the masteries need.
    const float width = std::min(static_cast<float>(UIManager::SafeWidth()) - ScreenMargin, MostWidth);
    const float height = static_cast<float>(UIManager::SafeHeight()) - ScreenGap;
    _layout.UpdateLayout(width, height);
    UIUtility::UpdateAnchors(GetNode());
    _masteries->UpdateLayout(true);
    // What the list's view has beyond its rows (the view lies inside the masteries' frame).
    const float spare = _masteries->ViewLength() - _masteries->ContentsLength();
    // With a height of 900, a view of 500 and contents of 380, the 120 to spare make the second
    // pass 780 high. Contents longer than the view keep the full height and scroll.
    if (spare > 0) {
        _layout.UpdateLayout(width, height - spare);
        UIUtility::UpdateAnchors(GetNode());
    }
    // A new crop starts at its first mastery; an update springs back to where the player had scrolled.
    const bool reset = std::exchange(_reset, false);
    _masteries->Reposition(reset, !reset);
}

// A level that already has a choice asks to confirm a swap with its cost; one without asks to
// confirm a first choice, with no cost shown. Nothing is sent until the player confirms.
void FarmingEncyclopediaPopup::OnSelectMastery(int level, int index) {
    const auto* system =
        FarmingEncyclopediaSystem::HasInstance() ? FarmingEncyclopediaSystem::Instance().Get() : nullptr;
    const auto* data = system ? system->GetFarmingEncyclopediaData(_key) : nullptr;
    MessageBox* box = UIManager::GetMessageBox();
    // Without the crop's data or a message box the click is dropped.
    if (!data || !box) return;
    const auto* item = Yaml::EncyclopediaItems::Get(Shared::Encyclopedia::EncyclopediaType::Farming, _key);
    const auto* options = item ? item->GetMasteryModifiers(level) : nullptr;
    // Checks the bounds because the chosen index comes from the crop's data and not from this list
    // of options.
    const auto optionAt = [&](int at) -> const FarmingMasteryWidget::Mastery* {
        return options && at >= 0 && at < static_cast<int>(options->size()) ? &(*options)[at] : nullptr;
    };
    // Copied for the callbacks, so the answer acts on the crop that was asked about even if Set
    // has since stored another key.
    const std::string key = _key;
    if (const auto chosen = data->MasteryLevelToIndex.find(level); chosen != data->MasteryLevelToIndex.end()) {
        // The mastery already held needs no swap, so no box opens.
        if (chosen->second == index) return;
        box->AddKeyValueInfo(L10N::T::Format("{0} [preset=animation_arrow] <em>{1}</em>",
                                             OptionText(optionAt(chosen->second)), OptionText(optionAt(index))),
                             std::string());
        const auto* costs = Yaml::CostsYaml::Instance();
        // Points into the cost table, or is null when the table or its swap entry is absent.
        const Yaml::Cost* cost = costs && costs->EncyclopediaMasterySwap ? &*costs->EncyclopediaMasterySwap : nullptr;
        // The callback's last argument tells the two cases apart: false for this swap, true for
        // the first choice below.
        box->ShowCostConfirm(cost, _("{0} {1:lv:} 작물 특성을 변경합니다.", CropName(key), level), std::string(),
                             {this, [key, level, index](bool confirmed) {
                                  if (confirmed)
                                      FarmingEncyclopediaSystem::ChangeFarmingEncyclopediaMastery(key, level, index,
                                                                                                  false);
                              }});
        return;
    }
    // The same rule as the locked state of a row. It comes after the swap, so a choice already
    // made can be changed even when the current level is below that row's.
    if (data->CurrentLevel < level) return;
    box->AddKeyValueInfo(OptionText(optionAt(index)), std::string());
    box->Show(_("{0} {1:lv:} 작물 특성을 선택합니다.", CropName(key), level),
              MessageBox::OnOkCancel{this, [key, level, index](bool confirmed) {
                                         if (confirmed)
                                             FarmingEncyclopediaSystem::ChangeFarmingEncyclopediaMastery(key, level,
                                                                                                         index, true);
                                     }});
}

void FarmingEncyclopediaPopup::ShowHelp() {
    UIWidget* mark = UIUtility::GetChildSprite(_infoLabel.Get(), HelpMark);
    // A tooltip is taken from the group only once the mark is found, so a click on a line without
    // one takes none.
    auto* tooltip = mark ? PopupGroup::Take<WidgetTooltipControl>() : nullptr;
    if (!tooltip) return;
    tooltip->Set(std::string(), RangeNote(), HelpWidth);
    // Turned off before Show, so that the tooltip keeps the place given to it below.
    tooltip->AutoPosition = false;
    tooltip->Show(HelpSeconds);
    tooltip->SetPosition(*mark, {0.5f, 1}, {0.5f, 0});
    // Moves it by 20 from where SetPosition put it, so it has to come after that call.
    tooltip->GetNode()->SetLocalPosition(tooltip->GetNode()->LocalPosition() + Vector3(0, 20, 0));
}

} // namespace Tarvish
