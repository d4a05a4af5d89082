// Writing and drawing on a message board, and dressing a mannequin.
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/structures/ArtifactActions.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish::Logic::Interactions {
namespace {

using L10N::T::_;
using Shared::MessageBoard::Drawing;

/// Nothing when the board has gone meanwhile.
void SendScribble(const Ref<Artifact>& board, Drawing type, Bytes data) {
    if (!board) return;
    Connections::Frontend().Send(Messages::Scribble{
        .EntityId = board->EntityId, .Tile = board->WorldTile, .Type = type, .Data = std::move(data)});
}

void AskForText(Ref<Artifact> board, const std::string& previous) {
    auto* popup = PopupGroup::Take<TextInputPopup>();
    if (!popup) return;
    popup->Show({Forever(),
                 [board](const std::string& text) {
                     MessageBox* box = UIManager::GetMessageBox();
                     if (!box) return;
                     box->Show(_("완성하시겠습니까?"),
                               MessageBox::OnOkCancel{Forever(), [board, text](bool confirmed) {
                                                          if (confirmed)
                                                              SendScribble(board, Drawing::Text,
                                                                           Bytes(text.begin(), text.end()));
                                                          else
                                                              AskForText(board, text);
                                                      }});
                 }},
                _("표지판에 남길 글을 적어주세요."), previous, true);
}

} // namespace

void ArtifactInteractions::ScribbleText(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    AskForText(&artifact, {});
}

void ArtifactInteractions::ScribbleDrawing(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    // TODO(pixel-art): open the drawing screen on the blueprint's canvas with the board's palette, and send what is
    // drawn as a PNG, or an animated PNG at a second a frame, with SendScribble.
}

void ArtifactInteractions::ChangeMannequin(Artifact& artifact, const std::string& slot) {
    // TODO(item-selector): choose one unworn item whose "slot" is the slot ("body" or "hoody" for the body), confirm
    // a locked one, take the mannequin's present item off and send ChangeMannequinDisplay.
}

void ArtifactInteractions::TakeOffMannequin(Artifact& artifact, const std::string& slot) {
    // TODO(interaction): the item to take back is the slot's in the last Touched reply
    // (InteractionSystem::LastTouched); InventorySystem::TakeOutItems then takes it into the bag.
}

} // namespace Tarvish::Logic::Interactions
