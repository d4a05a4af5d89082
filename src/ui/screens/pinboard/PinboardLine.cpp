/*
 * Shows consecutive messages of one writer as a single growing text beside the writer's name. A
 * line can be reused, so Clear has to come before the first AddContent of a run. Each AddContent
 * then appends an entry, places the label again and raises HeightChanged if the row's height came
 * out different. EntityId, taken from the first message, is what a click on the name reports.
 */
#include "ui/screens/pinboard/PinboardLine.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "logic/social/ChatStruct.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PinboardLine, _widget, _nameLabel, _textLabel, _background, _verticalPadding, _textLeftMargin,
                 _textRightMargin);

void PinboardLine::Init() {
    if (std::exchange(_initialized, true)) return;
    // EntityId is read when the click comes, so a reused line reports the writer it shows now.
    // Without the guard above, a second Init would make one click raise the event twice.
    PointerEvents::Get(_nameLabel->GetNode())->Clicked.Add(this, [this](Node*) { NameLabelClicked.Raise(EntityId); });
}

void PinboardLine::Clear(int width, Color background) {
    Init();
    EntityId.clear();
    _text.clear();
    _textLabel->SetText(std::string());
    _nameLabel->SetText(std::string());
    _width = width;
    _widget->SetWidth(width);
    _background->SetColor(background);
}

void PinboardLine::AddContent(const std::string& text, const std::string& writerId, const std::string& writerName,
                              double at) {
    // Other players wrote these: their markup stays text.
    const std::string entry =
        L10N::T::Format("{0} [c][888888][size=16]{1}[/size][-][/c]", EscapeMarkup(text), Times::Timeago(at));
    // Empty text marks the start of a run: an entry is never empty itself, as the format adds its
    // own markup. Later messages leave the name and EntityId alone.
    if (!_text.empty()) {
        _text += "\n" + entry;
    } else {
        EntityId = writerId;
        _text = entry;
        _nameLabel->SetText(EscapeMarkup(writerName));
        _nameLabel->SetColor(writerId == GameManager::PlayerId ? Logic::Social::ChatStruct::ColorNameLocalPlayer
                                                               : Logic::Social::ChatStruct::ColorNameDefault);
    }
    _textLabel->SetText(_text);
    PlaceText();
    const int height = _textLabel->Height() + 2 * _verticalPadding;
    if (height != Height()) {
        SetHeight(height);
        HeightChanged.Raise();
    }
}

void PinboardLine::PlaceText() {
    const Vector3 name = _nameLabel->GetNode()->LocalPosition();
    const float start = _nameLabel->GetText().empty() ? name.x : name.x + _nameLabel->Width() + _textLeftMargin;
    Node* text = _textLabel->GetNode();
    text->SetLocalPosition(Vector3(start, text->LocalPosition().y, 0));
    // With a width of 600 and a name at x 10 that is 80 wide, the text starts at 10 + 80 + 12 =
    // 102 and gets 600 - 102 - 16 = 482. The floor of 1 covers a name that leaves no room.
    _textLabel->SetWidth(std::max(1, static_cast<int>(_width - start - _textRightMargin)));
}

int PinboardLine::Height() const {
    return _widget->Height();
}

void PinboardLine::SetHeight(int height) {
    _widget->SetHeight(height);
}

} // namespace Tarvish
