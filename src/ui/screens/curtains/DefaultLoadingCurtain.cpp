#include "ui/screens/curtains/DefaultLoadingCurtain.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Time.h"
#include "logic/explore/Region.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/memos/MemoSystem.h"
#include "net/messages/map/Archipelago.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/TextBuilder.h"
#include "ui/toolkit/text/TextTokens.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenColor.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(DefaultLoadingCurtain, _regionInfo, _gameTipInfo, _bg, _continueLabel, _loadingIcon);

namespace {

constexpr float BackgroundSeconds = 1;
constexpr float RevealSeconds = 0.5f;
constexpr float TipDelay = 1;
constexpr float RegionDelay = 2;
constexpr float SubtitleGap = 18;
/// What the island's box keeps clear of the screen's sides.
constexpr float ScreenMargin = 32;

/// Before the island is drawn under the card.
constexpr int WordAloneFrames = 2;

/// How wide a label's text is on one line at its own font size, whatever its box.
float NaturalWidth(UILabel& label) {
    TextBuilder builder = label.GetTextBuilder();
    builder.FontScale = 1;
    builder.Width = TextBuilder::Unlimit;
    builder.Height = TextBuilder::Unlimit;
    TextTokens lines;
    Vector2 printed{};
    builder.ProcessText(label.Tokens(), lines, printed, label.GetFontSize(), false, false);
    return printed.x;
}

void Reveal(UIWidget& widget, float delay) {
    widget.SetAlpha(0);
    TweenAlpha::Begin(widget.GetNode(), RevealSeconds, 1)->Delay = delay;
}

std::vector<std::string> Subtitles(Shared::Region::Biome biome) {
    const int factor = GameManager::Archipelago ? GameManager::Archipelago->UnstableFactor : 0;
    if (factor < DefaultLoadingCurtain::MinimumUnstableFactor) return {L10N::T::GetName(biome)};

    std::vector subtitles{L10N::T::Format("<em>[icon=icon_unstable_factor] {0}</em>", factor), L10N::T::GetName(biome)};
    const auto* recommends = Yaml::UnstableFactorDict::Get(factor);
    const auto* resistance = Collections::TryGet(Yaml::Constants::Instance()->Resistance.TypeByBiome, biome);
    if (recommends && resistance)
        subtitles.push_back(L10N::T::Format("{0} {1:lv:}", L10N::T::GetName(*resistance), recommends->ResistanceLevel));
    return subtitles;
}

} // namespace

void DefaultLoadingCurtain::OnEnable() {
    // Only a press on the card lifts it: the card takes that press, and the world under it never hears of it, nor of
    // the key that lifts it.
    EventCamera::Pressed.Add(this, [this](Node* pressed, bool down) {
        if (down && TesselTools::IsChild(GetNode(), pressed)) _isTap = true;
    });
    EventCamera::KeyPressed.Add(this, [this] { _isTap = true; });
    HoldKeys();
    Cover();
    SetState(LoadingState::Open);
    StartRoutine(CoShowRoutine());
}

void DefaultLoadingCurtain::OnDisable() {
    EventCamera::Pressed.RemoveAll(this);
    EventCamera::KeyPressed.RemoveAll(this);
    Uncover();
}

void DefaultLoadingCurtain::HoldKeys() {
    if (!InputSystem::HasInstance() || _keysHeldOn.Get() == InputSystem::Instance()) return;
    _keysHeldOn = InputSystem::Instance();
    _keysHeldOn->Keyboard->ClaimLayer(
        InputLayer::Curtain,
        {this, [this] { return IsActiveAndEnabled() && _isCardUp && State() != LoadingState::Closed; }});
}

void DefaultLoadingCurtain::OnUpdate() {
    HoldKeys(); // The session's systems may be made anew under the card.
    if (!_isRegionLoaded) _isRegionLoaded = TryUpdateRegionInfo();
}

Routine DefaultLoadingCurtain::CoShowRoutine() {
    _isRegionLoaded = false;
    _isCardUp = false;
    Widget()->SetAlpha(1);
    _regionInfo.Parent->SetAlpha(0);
    ShowWaiting(true);
    _bg->SetColor(Colors::Black);
    const auto shownMemo = UpdateMemoText();
    co_await NextFrame();

    TweenColor::Begin(_bg->GetNode(), BackgroundSeconds, PresetColor::LoadingColor);
    Reveal(*_gameTipInfo.Parent, TipDelay);
    co_await WaitForChunkLoading();
    if (IsChunkLoadFailed) co_return;
    // The session's systems are made anew while the curtain shows: the memo on it counts as read once they are.
    if (shownMemo) MemoSystem::SetMemoAvailable(shownMemo->first, shownMemo->second);

    ShowWaiting(false);
    // From now the card waits for its key; while the land still loads, Back gives up the visit as before.
    _isCardUp = true;
    _isTap = false;
    const double readyAt = Time::Real();
    // The card shows its word at once, whichever part of a frame the land came in, and only then is the island drawn
    // under it. Once more before the fade, for whatever has come into view meanwhile.
    for (int frame = 0; frame < WordAloneFrames; ++frame) co_await NextFrame();
    co_await DrawWorldUnder();
    while (!_isTap && Time::Real() - readyAt <= CurtainWaitingTime) co_await NextFrame();
    co_await DrawWorldUnder();
    LetGoOfPicturesOutOfView();
    co_await FadeOutAndClose();
}

void DefaultLoadingCurtain::ShowWaiting(bool isLoading) {
    _loadingIcon->SetActive(isLoading);
    _continueLabel->GetNode()->SetActive(!isLoading);
}

bool DefaultLoadingCurtain::TryUpdateRegionInfo() {
    const Region& region = *GameManager::Region;
    _regionInfo.Parent->GetNode()->SetActive(region.Template() != nullptr);
    if (!region.Template()) return false;

    Reveal(*_regionInfo.Parent, RegionDelay);
    Region::InstantiateIcon(_regionInfo.Icon, region.GetEmblem());
    _regionInfo.Lv->SetText(L10N::T::_("{0:lv:} {1}", region.Level(), L10N::T::GetName(region.Role())));
    // The host of the island named it, and may be anyone on the network.
    _regionInfo.Region->SetText(EscapeMarkup(region.ShownName()));

    auto& labels = _regionInfo.Nodes;
    labels.Clear();
    for (const std::string& subtitle : Subtitles(region.MajorBiome())) labels.Add()->SetText(subtitle);
    // The box is sized first: the subtitles are placed from where their row then begins.
    FitRegionInfo();
    UIUtility::WidgetsReposition(labels, *_regionInfo.SubtitlesWidget, {1, 0}, SubtitleGap);
    return true;
}

void DefaultLoadingCurtain::FitRegionInfo() {
    float subtitles = 0;
    for (UILabel* label : _regionInfo.Nodes) subtitles += NaturalWidth(*label) + (subtitles > 0 ? SubtitleGap : 0);
    const float lines = std::max({NaturalWidth(*_regionInfo.Lv), NaturalWidth(*_regionInfo.Region), subtitles});
    // The name stretches across the box but for the emblem's side and an inset: the box grows by what it lacks.
    UIWidget& box = *_regionInfo.Parent;
    const float wanted = box.GetWidth() - _regionInfo.Region->GetWidth() + lines;
    const auto* screen = GetNode()->Get<UIRect>();
    const float most = (screen ? screen->GetWidth() : wanted) - 2 * ScreenMargin;
    box.SetWidth(static_cast<int>(std::ceil(std::min(wanted, most))));
    UIUtility::UpdateAnchors(box.GetNode());
    // A name shrunk to the screen may end short of its box, cut at a word or an ellipsis: the box closes up on it.
    const float longest = std::max({_regionInfo.Lv->GetWidth(), _regionInfo.Region->PrintedSize().x, subtitles});
    if (const float spare = _regionInfo.Region->GetWidth() - longest; spare >= 1) {
        box.SetWidth(static_cast<int>(std::ceil(box.GetWidth() - spare)));
        UIUtility::UpdateAnchors(box.GetNode());
    }
}

std::optional<std::pair<Yaml::MemoType, int>> DefaultLoadingCurtain::UpdateMemoText() {
    _gameTipInfo.Parent->SetAlpha(0);
    _gameTipInfo.Parent->GetNode()->SetActive(true);
    const auto type = LoadingCurtainGroup::LoadingCount() == 0 ? Yaml::MemoType::Fiction : Yaml::MemoType::Tooltip;
    const auto memo = MemoSystem::GetRandomMemo(type, false);
    _gameTipInfo.Contents->SetText(memo ? MemoSystem::GetMemoFullText(type, *memo) : std::string());
    if (!memo) return std::nullopt;
    return std::pair{type, *memo};
}

} // namespace Tarvish
