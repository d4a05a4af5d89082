/*
 * Keeps one list of labels shown over tiles and another of labels fading out. Show either
 * refreshes the tile's entry or clones the template label for a new one. OnLateUpdate does the
 * rest: it raises the alpha, places labels over their tiles, moves expired entries to the fading
 * list and destroys labels once they are transparent. Both fades take their alpha from FadeIn,
 * counted from the entry's Since.
 */
#include "devtools/overlays/TileLabel.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Development {

DEFINE_COMPONENT(TileLabel, _label);

namespace {

float FadeIn(double since) {
    return std::clamp(static_cast<float>((Time::Now() - since) / TileLabel::FadeSeconds), 0.f, 1.f);
}

} // namespace

void TileLabel::Show(Point2 tile, const std::string& text, float duration, float angle) {
    // A tile that already has an entry keeps its node, angle and Since, so new text neither
    // restarts the fade-in nor turns the label.
    if (const int index = Indexof(tile); index >= 0) {
        TileLabelStruct& known = _labels[static_cast<std::size_t>(index)];
        if (known.Label) known.Label->SetText(text);
        known.Until = Time::Now() + duration;
        return;
    }
    Node* node = _label->GetNode()->Clone(GetNode());
    node->Name = Concat("Tile ", tile.x, ",", tile.y);
    node->SetActive(true);
    auto* label = node->Get<UILabel>();
    label->SetText(text);
    label->SetAlpha(0);
    node->SetLocalRotation(glm::angleAxis(glm::radians(angle), Vector3(0, 0, 1)));
    Follow(*label, tile);
    _labels.push_back({.Tile = tile, .Label = label, .Until = Time::Now() + duration, .Since = Time::Now()});
}

void TileLabel::DestoryLabel(UILabel& label) {
    _fading.push_back({.Label = &label, .Since = Time::Now()});
}

int TileLabel::Indexof(Point2 tile) const {
    const auto found = std::ranges::find(_labels, tile, &TileLabelStruct::Tile);
    return found == _labels.end() ? -1 : static_cast<int>(found - _labels.begin());
}

void TileLabel::Follow(UILabel& label, Point2 tile) const {
    const Vector3 centre = Terrain::Util::TilePositionToClientPosition(tile, true);
    const Vector3 place = MainCamera::WorldToTesselPos(centre, GetNode());
    label.GetNode()->SetLocalPosition({place.x, place.y, 0});
}

void TileLabel::OnLateUpdate() {
    const double now = Time::Now();
    // One label goes a frame, the first whose time is up.
    if (const auto done = std::ranges::find_if(_labels, [now](const auto& entry) { return now > entry.Until; });
        done != _labels.end()) {
        // Once its entry leaves _labels the label is no longer followed, so it fades where it last
        // stood.
        if (done->Label) DestoryLabel(*done->Label);
        _labels.erase(done);
    }
    for (const TileLabelStruct& entry : _labels) {
        if (!entry.Label) continue;
        entry.Label->SetAlpha(FadeIn(entry.Since));
        Follow(*entry.Label, entry.Tile);
    }
    std::erase_if(_fading, [](const Fading& fading) {
        if (!fading.Label) return true;
        // A quarter of a second after Since, FadeIn gives 0.25 / 0.5 = 0.5, leaving an alpha of
        // 0.5; after half a second nothing is left and the node goes.
        const float left = 1 - FadeIn(fading.Since);
        fading.Label->SetAlpha(left);
        if (left > 0) return false;
        fading.Label->GetNode()->Destroy();
        return true;
    });
}

} // namespace Tarvish::Development
