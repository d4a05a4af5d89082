/*
 * Presents search results in step with the radar's sweep. Show sorts them by distance, gives each
 * a hidden arrow and starts the radar; UpdatePosition then turns the spin count into the index of
 * the arrow to reveal. Once all have had their turn and the extra turns are over, a fade starts,
 * and its end stops the radar, hides the scanner and raises Finished. Init has to come first,
 * since it connects the radar and the fade.
 */
#include "ui/screens/interaction/detector/DetectWarpHoleScanner.h"

#include "logic/progression/StatisticsSystem.h"
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"
#include "ui/screens/interaction/detector/DetectWarpHoleRadar.h"
#include "ui/screens/interaction/detector/DetectorTweens.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(DetectWarpHoleScanner, _detectWarpHoleRadar, _tweenAlphaFadeOut, _detectWarpHoleArrows, _arrowColors,
                 _preSpinCount, _postSpinCount);

namespace {

/// The skill modifier that keeps the results up for more turns.
constexpr std::string_view ExtraTurnsModifier = "poi_searching_plus";

Vector3 CornerOf(const Messages::SearchResult& result) {
    return Terrain::Util::TilePositionToClientPosition(result.Tile);
}

} // namespace

int DetectWarpHoleScanner::SearchResultCompare::GetDistance(const Messages::SearchResult& result) const {
    // Whole units only, so results at 100.2 and 100.9 count as equally far.
    return static_cast<int>(glm::distance(Position, CornerOf(result)));
}

int DetectWarpHoleScanner::SearchResultCompare::Compare(const Messages::SearchResult& x,
                                                        const Messages::SearchResult& y) const {
    return GetDistance(x) - GetDistance(y);
}

void DetectWarpHoleScanner::Init() {
    _detectWarpHoleRadar->Init();
    _detectWarpHoleArrows.Init();
    _tweenAlphaFadeOut->Finished.Add(this, &DetectWarpHoleScanner::OnFadedOut);
    // Returns early on a scanner that was never shown, so Finished is not raised; that is why the
    // node is switched off separately.
    Hide();
    // Hidden until a search has results, whatever the screen's opening switches on.
    GetNode()->SetActive(false);
}

void DetectWarpHoleScanner::Show(std::vector<Messages::SearchResult> results, Vector3 position) {
    _isShow = true;
    // A fade still running from the last search would otherwise end by hiding the new results.
    DetectorTweens::StopAtBeginning(_tweenAlphaFadeOut.Get());
    GetNode()->SetActive(true);
    SetSearchResults(std::move(results), position);
    _additionalSpinCount = GetAdditionalCountBySkill();
    _detectWarpHoleRadar->BeginSpinning();
}

void DetectWarpHoleScanner::SetSearchResults(std::vector<Messages::SearchResult> results, Vector3 position) {
    _compare.Position = position;
    // Stable, so equally distant results keep the order in which they came.
    std::ranges::stable_sort(results, [this](const auto& x, const auto& y) { return _compare.Compare(x, y) < 0; });
    _detectWarpHoleArrows.Set(static_cast<int>(results.size()));
    for (int index = 0; index < std::ssize(results); ++index) {
        DetectWarpHoleArrow* arrow = _detectWarpHoleArrows[index];
        const auto type = static_cast<std::size_t>(results[index].Type);
        // Colours are indexed by the result's type; a type beyond the list is drawn white.
        const Color color = type < _arrowColors.size() ? _arrowColors[type] : Colors::White;
        arrow->SetTarget(CornerOf(results[index]), color);
        arrow->GetNode()->SetActive(false);
    }
    // Hidden arrows are turned too, because ShowCurrentArrow compares their angle with the sweep
    // before they appear.
    UpdateArrows(position);
}

int DetectWarpHoleScanner::GetAdditionalCountBySkill() {
    // Without the statistics system there are simply no extra turns.
    if (!StatisticsSystem::HasInstance()) return 0;
    return static_cast<int>(StatisticsSystem::Instance()->GetModifier(std::string(ExtraTurnsModifier), 0));
}

void DetectWarpHoleScanner::UpdatePosition(Vector3 position) {
    if (!GetNode()->IsActiveSelf()) return;
    UpdateArrows(position);
    // Negative during the opening turns, when no arrow is due. With one such turn, spin count 0
    // gives -1 and spin count 1 gives the first arrow.
    const int turn = _detectWarpHoleRadar->CurrentSpinCount() - _preSpinCount;
    ShowCurrentArrow(turn);
    ShowPreviousArrows(turn);
    // Three arrows, two closing turns and no bonus start the fade at turn 5, which is spin count 6
    // with one opening turn.
    if (turn >= _detectWarpHoleArrows.Count() + _postSpinCount + _additionalSpinCount) BeginFadeOut();
}

void DetectWarpHoleScanner::UpdateArrows(Vector3 position) {
    for (DetectWarpHoleArrow* arrow : _detectWarpHoleArrows) arrow->UpdatePosition(position);
}

void DetectWarpHoleScanner::ShowCurrentArrow(int index) {
    // Opening and closing turns fall outside the arrows and reveal nothing here.
    if (index < 0 || index >= _detectWarpHoleArrows.Count()) return;
    DetectWarpHoleArrow* arrow = _detectWarpHoleArrows[index];
    if (arrow->GetNode()->IsActiveSelf()) return;
    // The sweep's angle falls as it turns clockwise, so it has passed the arrow once it is no
    // greater. An arrow at 270 stays hidden at 300 and appears at 265.
    if (_detectWarpHoleRadar->CurrentAngle() <= arrow->CurrentAngle()) arrow->GetNode()->SetActive(true);
}

// Catches arrows whose turn ended before an update saw the sweep pass them, as can happen with an
// angle close to 0. A negative index shows none.
void DetectWarpHoleScanner::ShowPreviousArrows(int index) {
    const int shown = std::min(index, _detectWarpHoleArrows.Count());
    for (int before = 0; before < shown; ++before)
        if (Node* arrow = _detectWarpHoleArrows[before]->GetNode(); !arrow->IsActiveSelf()) arrow->SetActive(true);
}

void DetectWarpHoleScanner::BeginFadeOut() {
    // UpdatePosition calls this on each update once the turns are over; restarting the tween every
    // time would keep the fade from ending.
    if (_tweenAlphaFadeOut->IsEnabled()) return;
    DetectorTweens::PlayFromBeginning(_tweenAlphaFadeOut.Get());
}

void DetectWarpHoleScanner::OnFadedOut() {
    // Comes before Hide, whose event may lead a listener to call Show: stopping afterwards would
    // halt the new sweep.
    _detectWarpHoleRadar->FinishSpinning();
    Hide();
}

void DetectWarpHoleScanner::Hide() {
    // Makes a repeated call harmless and keeps Finished to one raise for each time shown.
    if (!_isShow) return;
    _isShow = false;
    GetNode()->SetActive(false);
    // Raised last, when the flag and the node already say hidden, so a listener can show the
    // scanner again.
    Finished.Raise();
}

} // namespace Tarvish
