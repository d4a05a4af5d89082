// Shows an illustrated explanation over the whole screen, as cards that the player pages through.
//
//     if (popup->Load("taming")) popup->Show();
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/guides/CardNewsAsset.h"

#include <memory>
#include <string>

namespace Tarvish {

class PageIndexSprite;
class QScrollView;

class CardNewsPopup : public TooltipBase {
    COMPONENT(CardNewsPopup, TooltipBase)

public:
    /// False if there is no card news of that name. Until its cards arrive, the popup shows the last ones.
    bool Load(const std::string& newsName);
    /// Null is ignored.
    void SetSource(std::shared_ptr<CardNewsAsset> source);
    void GoPrevPage() { TurnPage(*_prev, -1); }
    void GoNextPage() { TurnPage(*_next, 1); }
    /// The cards it holds now.
    int PageCount() const { return _source ? static_cast<int>(_source->Cards.size()) : 0; }

    bool DragLock() const override { return true; }

private:
    void OnAwake() override;
    void OnVisibleUpdate() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { GoNextPage(); }
    void OnTryCancelOnModal() override { Hide(); }

    void FillCard(Node& node, const CardNewsAsset::Card& card);
    void TurnPage(const Node& button, int step);

    Link<Node> _close;
    Link<Node> _prev;
    Link<Node> _next;
    Link<PageIndexSprite> _pageIndex;
    /// Each of its nodes has the children "Texture", "Subject" and "Explain".
    Link<QScrollView> _scroll;

    std::shared_ptr<CardNewsAsset> _source;
};

} // namespace Tarvish
