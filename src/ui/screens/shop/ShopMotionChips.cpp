/*
 * Builds a row of chips from motion keys and plays the chosen motion on a previewed figure. Set
 * fills the row and keeps the keys in chip order, so that a clicked index leads back to its key.
 * RememberClip has to read the figure's clip before Play changes it, because Play returns to that
 * clip when no motion is given. Selected outlives a refill of the row, and Mark brings the chips
 * into line with it.
 */
#include "ui/screens/shop/ShopMotionChips.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/base/Random.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotion.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

constexpr float PreviewCameraAngle = 35;
constexpr float PreviewRotation = 140;

// Null both for a missing model and for one without a PlayerBehavior, so callers need a single
// check.
PlayerBehavior* Figure(Node* model) {
    return model ? model->Get<PlayerBehavior>() : nullptr;
}

} // namespace

// Before the social system exists each key counts as unknown, so Set makes no chips and Play falls
// back to the remembered clip.
const Logic::Social::Motion* ShopMotionChips::Find(const std::string& key) {
    if (!SocialSystem::HasInstance()) return nullptr;
    return SocialSystem::Instance()->Emotional().GetMotion(key);
}

void ShopMotionChips::ShowLocalPlayer(UIModelViewer& viewer, Callback<void(Node* model)> loaded) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    // The viewer is hidden and the loaded callback is not passed on, so a caller cannot count on
    // it being run.
    if (!local) return viewer.GetNode()->SetActive(false);
    // A copy, so that taking off the equipment leaves the real player's display untouched.
    auto display = local->Display;
    display.Equip.reset();
    // An earlier call without a local player may have hidden the viewer.
    viewer.GetNode()->SetActive(true);
    viewer.SetPlayerModel(
        local->IsMale(), display,
        {.CameraAngle = PreviewCameraAngle, .Rotation = PreviewRotation, .Loaded = std::move(loaded)});
}

void ShopMotionChips::PlayOn(Node* model, const Logic::Social::Motion& motion, bool immediately) {
    PlayerBehavior* figure = Figure(model);
    // A motion without clip names has to stop here, as the pick below would have nothing to index.
    if (!figure || motion.MotionNames.empty()) return;
    const auto pick = Random::Range(0, static_cast<int>(motion.MotionNames.size()));
    figure->PlayMotionForcely(motion.MotionNames[static_cast<std::size_t>(pick)], 1, immediately);
}

void ShopMotionChips::Init(const Owner* owner, std::function<void(int index)> clicked) {
    Chips.Init({owner, [this, owner, clicked](SelectableWidget* chip) {
                    chip->Clicked.Add(owner, [this, chip, clicked] {
                        // The index is looked up at the click, not stored with the chip, so it
                        // follows the chip's current place in the pool.
                        const auto found = std::find(Chips.begin(), Chips.end(), chip);
                        if (found != Chips.end()) clicked(static_cast<int>(found - Chips.begin()));
                    });
                }});
}

void ShopMotionChips::Set(const std::vector<std::string>* keys) {
    Keys.clear();
    Chips.BeginLoad();
    // A null list counts as an empty one.
    for (const std::string& key : keys ? *keys : std::vector<std::string>{}) {
        const Logic::Social::Motion* motion = Find(key);
        if (!motion) continue;
        // Added together with its chip, and skipped together for an unknown key: from a, x, b with
        // x unknown, Keys is a, b and the chip for b has index 1.
        Keys.push_back(key);
        SelectableWidget* chip = Chips.GetNext();
        if (auto* text = chip->GetNode()->Find("Text")) text->Get<UILabel>()->SetText(motion->Name);
    }
    Chips.EndLoad();
    if (Container) Container->SetActive(!Keys.empty());
    if (Keys.empty() || !ListWidget) return;
    // The list's left edge relative to its pivot. With width 200 and pivot 0.5 it is -100; a first
    // chip 60 wide is then centred at -70, and with a Gap of 5 the next one starts at -35.
    float left = -ListWidget->Width() * ListWidget->PivotOffset().x;
    for (SelectableWidget* chip : Chips) {
        auto* widget = chip->GetNode()->Get<UIWidget>();
        const float width = widget ? static_cast<float>(widget->Width()) : 0;
        chip->GetNode()->SetLocalPosition({left + width / 2, 0, 0});
        left += width + Gap;
    }
    Mark();
}

void ShopMotionChips::RememberClip(Node* model) {
    if (PlayerBehavior* figure = Figure(model)) DefaultClip = figure->GetCurrentAnimationClipInfo().Name;
}

void ShopMotionChips::Play(UIModelViewer& viewer, const std::string* key, bool immediately) {
    const Logic::Social::Motion* motion = key ? Find(*key) : nullptr;
    Node* model = viewer.ModelObject();
    if (motion && Figure(model)) {
        Selected = *key;
        PlayOn(model, *motion, immediately);
    } else {
        Selected.reset();
        // Without a remembered clip or a figure only the selection is dropped, and whatever is
        // playing goes on.
        if (DefaultClip && !DefaultClip->empty() && Figure(model)) Figure(model)->PlayMotionForcely(*DefaultClip);
    }
    Mark();
}

// With no selection this unmarks every chip. The bound on Keys guards the lookup should the pool
// ever hold more chips than there are keys.
void ShopMotionChips::Mark() {
    for (int index = 0; index < Chips.Count(); ++index)
        Chips[index]->SetSelected(Selected && index < std::ssize(Keys) && Keys[index] == *Selected);
}

} // namespace Tarvish
