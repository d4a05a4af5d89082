// Writing and drawing on a message board, and dressing a mannequin.
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/interactions/StructureOrders.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/render/AnimatedPng.h"
#include "engine/render/Texture.h"
#include "logic/building/BuildSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <functional>

namespace Tarvish::Logic::Interactions {
namespace {

// Seconds that the notice about an unaffordable rename stays on screen.
constexpr float MessageSeconds = 3;

using L10N::T::_;
using Shared::MessageBoard::Drawing;

/// The tag whose level picks a board's palette.
constexpr const char* PaletteTag = "color_scribble";
constexpr float SecondsPerFrame = 1;
/// How long the item selector may stay open.
constexpr float SelectorSeconds = 3600;
// The slot name that means the body piece. The lookup and the item filter below both take any
// other slot name as the head, so a new slot needs its own case in both.
const std::string BodySlot = "body";

/// Nothing when the board has gone meanwhile.
void SendScribble(const Ref<Artifact>& board, Drawing type, Bytes data) {
    if (!board) return;
    // The board shows it when the server tells its new state; without one the player hears why it does not.
    StructureOrders::Send(
        Messages::Scribble{
            .EntityId = board->EntityId, .Tile = board->WorldTile, .Type = type, .Data = std::move(data)},
        board->EntityId);
}

/// One frame as a PNG, several as an animated PNG of a second a frame.
Bytes EncodeDrawing(const UI::DrawPixelGroup::Frames& frames) {
    std::vector<Image> pictures;
    // The frames go in as they come, so the animation runs in the order of the drawing's frames.
    for (const auto& frame : frames) pictures.push_back(frame->Pixels());
    const std::string encoded = AnimatedPng::Encode(pictures, SecondsPerFrame);
    // The encoded picture comes back in a string that may hold zero bytes. Copying from begin to
    // end keeps its full length, where a C string would stop at the first zero.
    return Bytes(encoded.begin(), encoded.end());
}

/// Dresses the mannequin once its slot is free; the builder's flourish says it is done.
void SendDress(const Ref<Artifact>& mannequin, const std::string& slot, const std::string& itemId) {
    if (!mannequin) return;
    // The centre is read before sending, so the reply handler needs only a position and can still
    // play the effect if the mannequin has gone by then.
    const Vector3 centre = mannequin->Center();
    Connections::Frontend()
        .Send(Messages::ChangeMannequinDisplay{
            .EntityId = mannequin->EntityId, .Tile = mannequin->WorldTile, .Slot = slot, .ItemId = itemId})
        .All(Forever(), [centre](const Network::Packet& reply) {
            if (Network::Packet::IsSuccess(reply)) BuildSystem::PlayBuildFinished(centre);
        });
}

// Asks for the text, then for a confirmation. When the player declines, it calls itself with the
// text just typed as the previous one, so declining "abc" reopens the popup with "abc" handed to
// it. Only a yes leads to SendScribble.
void AskForText(Ref<Artifact> board, const std::string& previous) {
    auto* popup = PopupGroup::Take<TextInputPopup>();
    if (!popup) return;
    popup->Show({Forever(),
                 [board](const std::string& text) {
                     // Without a message box the typed text goes no further, as nothing is sent
                     // that the player has not confirmed.
                     MessageBox* box = UIManager::GetMessageBox();
                     if (!box) return;
                     box->Show(_("완성하시겠습니까?"),
                               MessageBox::OnOkCancel{Forever(), [board, text](bool confirmed) {
                                                          // The string's bytes are sent as they are, without a
                                                          // terminator, under the type Text. A picture travels
                                                          // in the same message under the type Canvas, so the
                                                          // type alone says how to read the data.
                                                          if (confirmed)
                                                              SendScribble(board, Drawing::Text,
                                                                           Bytes(text.begin(), text.end()));
                                                          else
                                                              AskForText(board, text);
                                                      }});
                 }},
                _("표지판에 남길 글을 적어주세요."), previous, true);
}

/// The drawing screen for the board's canvas; the picture goes to the board once the player confirms it.
void OpenDrawing(Artifact& artifact) {
    // Relies on ScribbleDrawing having checked the prototype, its scribble entry and the canvas
    // size. Another caller would have to make the same checks first.
    const auto& canvas = artifact.Blueprint.Prototype->scribble->canvas;
    // Looked up again although ScribbleDrawing has found it once, because the question about
    // replacing may have stood open between the two.
    auto* screen = UIManager::FindScript<UI::DrawPixelGroup>();
    if (!screen) return;

    // The tag's level becomes a two-digit number in the palette's file name: level 3 gives
    // color_board_L03.raw. A board without the tag uses level 1, which is color_board_L01.raw.
    const Messages::Tag* tag = artifact.GetTag(PaletteTag);
    const std::string palette = L10N::T::Format("color_board_L{0:00}.raw", tag ? tag->Level : 1);
    // A board that no server has given a level (the local server gives none) is named alone, not as "Lv. 0".
    const int level = artifact.ArtifactState.Level;
    // Escaped before it goes into the title, so that markup characters in a name show as plain
    // text.
    const std::string name = EscapeMarkup(artifact.LocalizedName());
    const std::string title = level > 0 ? _("{0:lv:} {1}", level, name) : name;
    // The callbacks below run long after this method has returned. They therefore hold Refs to the
    // board and the screen, and these are tested again at the moment of use.
    const Ref<Artifact> board = &artifact;
    const Ref<UI::DrawPixelGroup> editor = screen;
    screen->Set(
        canvas.width, canvas.height, artifact.EntityId, canvas.frame, palette, title,
        _("정말 그리기를 종료하시겠습니까?\n완성하지 않은 그림은 임시 저장됩니다."),
        {screen, [board, editor](const UI::DrawPixelGroup::Frames& frames, UI::DrawPixelGroup::Confirm confirm) {
             MessageBox* box = UIManager::GetMessageBox();
             if (!box) return;
             box->Show(_("완성하시겠습니까?"),
                       MessageBox::OnOkCancel{Forever(), [board, editor, frames, confirm](bool confirmed) {
                                                  // The editor hears the answer first, whether yes or
                                                  // no, before the picture is sent or the screen
                                                  // closed. After a no this is all that happens, so
                                                  // the player can go on drawing.
                                                  if (confirm) confirm(confirmed);
                                                  if (!confirmed) return;
                                                  // Encoding waits for the yes, so a declined picture
                                                  // is never encoded. The screen is closed only after
                                                  // the picture has been handed over.
                                                  SendScribble(board, Drawing::Canvas, EncodeDrawing(frames));
                                                  if (editor) editor->Close();
                                              }});
         }});
    screen->SetWarningText(
        L10N::T::Format("<alert>[icon=icon_make_alert]{0}</alert>", _("그림은 1회만 완성할 수 있습니다.")));
}

/// A board shows one text or one picture, so what it shows now goes when the other is put there: the player is asked
/// before starting, and a board that shows nothing, or the same kind, starts at once.
void AskBeforeReplacing(const Artifact& board, Drawing putting, std::function<void()> start) {
    const auto& shown = board.ArtifactState.Scribble;
    // Asks only if the board shows something of another, valid kind that holds data. A board with
    // written text asks before a drawing; one whose text has no bytes does not.
    const bool replaces = shown && shown->Type != putting && shown->Type != Drawing::Invalid && !shown->Data.empty();
    // The box is fetched only when something would be replaced. Null therefore covers two cases,
    // nothing to lose and no box to ask with, and both start at once.
    MessageBox* box = replaces ? UIManager::GetMessageBox() : nullptr;
    if (!box) return start();
    // The question names what will be lost, which is the opposite of what is being put there: a
    // drawing warns about the text, a text about the picture.
    const std::string question = putting == Drawing::Canvas
                                     ? _("그림을 완성하면 표지판에 적힌 글이 지워집니다.\n그림을 그리시겠습니까?")
                                     : _("글을 남기면 표지판의 그림이 지워집니다.\n글을 적으시겠습니까?");
    // The box keeps its own copy of start and may run it much later, so start must not hold plain
    // references to the caller's locals. Both callers capture a Ref and test it when they run.
    box->Show(question, MessageBox::OnOkCancel{Forever(), [start](bool confirmed) {
                                                   if (confirmed) start();
                                               }});
}

} // namespace

// Gives a finished structure its first name, with no cost and no question. IsFirstRename is true
// and no previous name is sent, which tells this request from the one that RenameArtifact sends.
void ArtifactInteractions::NameArtifact(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    auto* popup = PopupGroup::Take<TextInputPopup>();
    if (!popup) return;
    Ref<Artifact> target(&artifact);
    popup->Show(
        {Forever(),
         [target](const std::string& name) {
             if (target)
                 Connections::Frontend()
                     .Send(Messages::Rename{
                         .EntityId = target->EntityId, .Tile = target->WorldTile, .Name = name, .IsFirstRename = true})
                     .Awaited(Forever());
         }},
        _("이름을 입력해주세요."), {}, true);
}

// Goes through three steps: the question with the cost, the check against the wallet, and the
// popup for the new name. The request leaves only at the end of the last one, so stopping earlier
// sends nothing. The wallet is only read here, never charged.
void ArtifactInteractions::RenameArtifact(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    MessageBox* box = UIManager::GetMessageBox();
    const auto* costs = Yaml::CostsYaml::Instance();
    if (!box || !costs) return;
    // Copied before the dialogs open, so PrevName is the name that stood when the rename began,
    // even if the structure's state changes while the player is typing.
    const std::string previous = artifact.ArtifactState.ChangedName;
    Ref<Artifact> target(&artifact);
    // The name may be the owner's own words: it carries no markup of theirs into the question.
    box->ShowCostConfirm(
        &costs->ArtifactRename, _("<em>{0}</em>의 이름을 바꿉니다.", EscapeMarkup(artifact.LocalizedName())), {},
        MessageBox::OnOkCancel{Forever(), [target, previous](bool confirmed) {
                                   // This runs when the player answers, not while the box is being
                                   // opened, so the cost table and the structure are both tested
                                   // again.
                                   const auto* costs = Yaml::CostsYaml::Instance();
                                   if (!confirmed || !target || !costs) return;
                                   const Messages::Wallet& wallet = InventorySystem::Wallet();
                                   // The wallet counts as it is at the moment of the yes. Money
                                   // spent while the question stood open is thus noticed before
                                   // the player types a name.
                                   if (!costs->ArtifactRename.Payable(wallet)) {
                                       UIManager::SystemMsg(
                                           _("{0:이} 필요합니다.", costs->ArtifactRename.CostToString(wallet)),
                                           MessageSeconds);
                                       return;
                                   }
                                   auto* popup = PopupGroup::Take<TextInputPopup>();
                                   if (!popup) return;
                                   popup->Show({Forever(),
                                                [target, previous](const std::string& name) {
                                                    if (target)
                                                        Connections::Frontend()
                                                            .Send(Messages::Rename{.EntityId = target->EntityId,
                                                                                   .Tile = target->WorldTile,
                                                                                   .Name = name,
                                                                                   .PrevName = previous,
                                                                                   .IsFirstRename = false})
                                                            .Awaited(Forever());
                                                }},
                                               _("바꿀 이름을 입력해주세요."), {}, true);
                               }});
}

// Begins with an empty text, so what the board already says is not offered for editing. Only a
// text declined in AskForText comes back into the popup.
void ArtifactInteractions::ScribbleText(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    AskBeforeReplacing(artifact, Drawing::Text, [board = Ref<Artifact>(&artifact)] {
        if (board) AskForText(board, {});
    });
}

// Checks everything that OpenDrawing needs before asking about the text on the board. In the other
// order a player could agree to lose the text and then find that no drawing screen opens.
void ArtifactInteractions::ScribbleDrawing(Artifact& artifact) {
    if (!artifact.BuildCompleted()) return;
    const auto* prototype = artifact.Blueprint.Prototype;
    if (!prototype || !prototype->scribble) return;
    const auto& canvas = prototype->scribble->canvas;
    // A canvas without area cannot be drawn on: 0 by 16 stops here, while 1 by 1 passes.
    if (canvas.width < 1 || canvas.height <= 0) return;
    if (!UIManager::FindScript<UI::DrawPixelGroup>()) return;
    AskBeforeReplacing(artifact, Drawing::Canvas, [board = Ref<Artifact>(&artifact)] {
        if (board) OpenDrawing(*board);
    });
}

// Reads the worn piece from the last touch that InteractionSystem keeps, not from the artifact, so
// it can answer only for the structure touched last. It gives nothing when there is no interaction
// system, when another entity was touched last, or when the touched one carries no mannequin data.
std::optional<Messages::Item> ArtifactInteractions::GetTouchedMannequinItem(const Artifact& artifact,
                                                                            const std::string& slot) {
    if (!InteractionSystem::HasInstance()) return std::nullopt;
    const Messages::Touched& touched = InteractionSystem::Instance()->LastTouched;
    if (touched.EntityId != artifact.EntityId || !touched.Mannequin) return std::nullopt;
    return slot == BodySlot ? touched.Mannequin->Body : touched.Mannequin->Head;
}

void ArtifactInteractions::TakeOffMannequin(Artifact& artifact, const std::string& slot,
                                            Callback<void(bool succeeded)> onResult) {
    const auto worn = GetTouchedMannequinItem(artifact, slot);
    if (!worn) {
        // Nothing known to be worn counts as success, so that ChangeMannequin goes on to dress the
        // slot. Reporting false here would keep a bare mannequin from ever being dressed.
        if (onResult) onResult(true);
        return;
    }
    // The callback is moved into the inventory request, which reports the outcome from here on;
    // onResult must not be used after this line.
    InventorySystem::TakeOutItems(artifact.EntityId, artifact.WorldTile, {worn->Id}, std::move(onResult));
}

// Works in a fixed order: choose a piece, confirm it, take off the old piece, put on the new one.
// SendDress runs only from the success of TakeOffMannequin, so when the old piece cannot be taken
// off, no order to dress is sent.
void ArtifactInteractions::ChangeMannequin(Artifact& artifact, const std::string& slot) {
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    const bool isBody = slot == BodySlot;
    Ref<Artifact> mannequin(&artifact);
    selector->MyInventory()
        .Filter([isBody](const ItemData& item) {
            // Tested before the slot, so such an item is left out even when its slot attribute
            // would match.
            if (item.IsEquipments) return false;
            // A hoody is worn on the body as well, so two slot values pass for the body and one
            // for the head.
            return isBody ? item.HasAttribute("slot", "body") || item.HasAttribute("slot", "hoody")
                          : item.HasAttribute("slot", "head");
        })
        .Title(isBody ? _("옷 고르기") : _("모자 고르기"))
        // One piece dresses the mannequin: there is nothing to fill, and the button picks the first piece.
        .AutoFillText(_("선택"))
        .OnConfirmed(PopupItemSelector::OnItem{
            Forever(),
            [mannequin, slot](const ItemData* chosen) {
                MessageBox* box = UIManager::GetMessageBox();
                if (!chosen || !mannequin || !box) return;
                // Only the id is kept for the later steps, which run after this callback has
                // returned and should not lean on the selector's item pointer.
                const std::string itemId = chosen->Id;
                box->ShowLockConfirm(*chosen, {Forever(), [mannequin, slot, itemId] {
                                                   if (mannequin)
                                                       TakeOffMannequin(*mannequin, slot,
                                                                        {Forever(), [mannequin, slot, itemId](bool ok) {
                                                                             if (ok) SendDress(mannequin, slot, itemId);
                                                                         }});
                                               }});
            }})
        .Show(SelectorSeconds);
}

} // namespace Tarvish::Logic::Interactions
