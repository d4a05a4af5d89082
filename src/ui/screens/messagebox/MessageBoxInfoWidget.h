// The message box's block of key-and-value rows, centred, with their separators in one line.
#pragma once

#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/messagebox/MessageBoxInfoItem.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <utility>
#include <vector>

namespace Tarvish {

class MessageBoxInfoWidget : public UIWidget, public IUIInitializable {
    COMPONENT(MessageBoxInfoWidget, UIWidget)

public:
    void Init() override;
    void Add(SyncString key, SyncString value) { _texts.emplace_back(std::move(key), std::move(value)); }
    /// Shows the rows that were added since the last refresh, or hides itself when there are none.
    void Refresh();

private:
    ListObjectPool<MessageBoxInfoItem> _infos;
    std::vector<std::pair<SyncString, SyncString>> _texts;
};

} // namespace Tarvish
