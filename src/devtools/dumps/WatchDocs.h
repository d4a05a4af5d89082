// Reads values out of objects by member paths, such as Inventory.Items[0].Name, and keeps a watch list of such paths
// against one watched component. Only public members are read; a path calls nothing.
#pragma once

#include "devtools/dumps/ValueView.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Development {

class WatchDocs : public Component {
    COMPONENT(WatchDocs, Component)

public:
    struct ResultSet {
        std::string key;
        bool isValid = false;
        /// The dump of the last value.
        std::string value;
        /// Where the last evaluation failed; empty on success.
        std::string failkey;
    };

    /// The first step of a path and the rest after it; none for a path that cannot be split.
    struct Token {
        std::string Step;
        std::string Rest;
        /// The text between the brackets of an index, or the parentheses of a call.
        std::optional<std::string> Index;
        bool IsCall = false;
        /// The path ended with a dot.
        bool Incomplete = false;
    };
    static std::optional<Token> SplitToken(std::string_view path);

    /// Arguments of indexes are evaluated on the root; the plain forms use the object as its own root.
    static bool TryGetValue(std::string_view path, const ValueView& object, ValueView& value, std::string& failing,
                            const ValueView& root);
    static bool TryGetValue(std::string_view path, const ValueView& object, ValueView& value, std::string& failing);
    static std::optional<ValueView> GetValue(std::string_view path, const ValueView& object);
    /// The public members whose names hold the filter.
    static std::vector<std::string> GetAvilableList(const ValueView& object, std::string_view filter);

    Component* Suspect() const { return _suspect.Get(); }
    void SetSuspect(Component* suspect);
    const std::vector<ResultSet>& WatchingParts() const { return _watchingParts; }
    /// Puts a path on the line where a new one is typed.
    void Watch(std::string path);
    void Reset();
    void Calc();

private:
    Ref<Component> _suspect;
    std::vector<ResultSet> _watchingParts;
    ResultSet _processResult;
};

} // namespace Tarvish::Development
