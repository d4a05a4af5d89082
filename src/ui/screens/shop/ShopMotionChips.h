// Emote motions in the shop's previews: the row of chips for the motions that a previewed item unlocks, the motion
// that the previewed figure plays, and the player's own figure shown playing one.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ListObjectPool.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Motion;
}

class Node;
class SelectableWidget;
class UIModelViewer;
class UIWidget;

struct ShopMotionChips {
    /// Hidden while there is no chip.
    Ref<Node> Container;
    /// The chips run right from its left edge.
    Ref<UIWidget> ListWidget;
    /// Each chip has a child label "Text".
    ListObjectPool<SelectableWidget> Chips;
    float Gap = 5;
    FIELDS(Container, ListWidget, Chips, Gap)

    /// The keys behind the chips, in chip order.
    std::vector<std::string> Keys;
    /// The chip whose motion plays.
    std::optional<std::string> Selected;
    /// The clip that the previewed figure played when it loaded.
    std::optional<std::string> DefaultClip;

    /// A chip's click hands over its index.
    void Init(const Owner* owner, std::function<void(int index)> clicked);
    /// One chip for each key that the emotion catalogue knows.
    void Set(const std::vector<std::string>* keys);
    /// The motion plays on the previewed figure; none, or one the catalogue lacks, brings back its clip from loading.
    void Play(UIModelViewer& viewer, const std::string* key, bool immediately = false);
    /// Keeps the clip that the loaded figure plays, to come back to.
    void RememberClip(Node* model);

    static const Logic::Social::Motion* Find(const std::string& key);
    /// The player's own figure, unclothed of its equipment, as the shop shows a motion.
    static void ShowLocalPlayer(UIModelViewer& viewer, Callback<void(Node* model)> loaded);
    /// One of the motion's clips, chosen at random, played by the figure.
    static void PlayOn(Node* model, const Logic::Social::Motion& motion, bool immediately);

private:
    void Mark();
};

} // namespace Tarvish
