/*
 * Resolves member paths such as items[selected.slot].count against a component and keeps a list of
 * watched paths with their dumped values. SplitToken cuts off the first step, TryGetValue resolves
 * it through Literal, Member or Item and calls itself with the rest. Calc evaluates each watched
 * path again from the suspect and tidies the list; SetSuspect, Watch and Reset all end in it when
 * they change something.
 */
#include "devtools/dumps/WatchDocs.h"

#include "core/text/Strings.h"
#include "devtools/dumps/ClassToString.h"
#include "engine/base/Strings.h"

#include <cctype>

namespace Tarvish::Development {

DEFINE_COMPONENT(WatchDocs);

namespace {

using Reflect::Kind;

std::optional<ValueView> Literal(std::string_view step) {
    // At least three characters, so a pair of quotes with nothing between them is no literal.
    // 'gold' becomes the text gold, without its quotes.
    const bool quoted =
        step.size() >= 3 && (step.front() == '\'' || step.front() == '"') && step.back() == step.front();
    if (quoted) return ValueView::OfLiteral(std::string(step.substr(1, step.size() - 2)));
    if (Strings::TryInt(step) || Strings::TryDouble(step)) return ValueView::OfLiteral(std::string(step));
    return std::nullopt;
}

std::optional<ValueView> Member(const ValueView& object, std::string_view name) {
    for (const Reflect::Field& field : object.Fields()) {
        if (field.Name == name && !IsPrivateName(field.Name))
            return ValueView{.Type = &field.GetType(), .Data = field.In(object.Base())};
    }
    return std::nullopt;
}

/// The item of a list or map by the index's value.
std::optional<ValueView> Item(const ValueView& collection, const ValueView& index) {
    const Reflect::Type* type = collection.Type;
    if (!type || collection.Owner || !collection.Data) return std::nullopt;
    // The index is compared as text, whether it was typed or read from a member, so one path
    // syntax serves lists and maps with different key types.
    const std::string key = index.IsLiteral ? index.Literal : ClassToString::SingleText(index);
    if (type->Kind == Kind::List) {
        const auto at = Strings::TryInt(key);
        // The negative check must come before the cast, which would turn -1 into a huge unsigned
        // number. An index equal to the count is refused as well.
        if (!at || *at < 0 || static_cast<std::size_t>(*at) >= type->Count(collection.Data)) return std::nullopt;
        return ValueView{.Type = &type->Element(), .Data = type->At(collection.Data, *at)};
    }
    if (type->Kind != Kind::Map) return std::nullopt;
    std::optional<ValueView> found;
    const Reflect::Type& keyType = type->Key();
    type->ForEach(collection.Data, [&](const void* entryKey, void* entryValue) {
        std::string text = ClassToString::SingleText({.Type = &keyType, .Data = entryKey});
        if (keyType.Kind == Kind::String) text = *static_cast<const std::string*>(entryKey);
        // A text index read from a member arrives from SingleText in quotes, a typed one without;
        // stripping them lets both match the raw key. The first match is kept, as the callback
        // cannot end the loop.
        if (!found && text == Strings::RemoveFromEnd(Strings::RemoveFromBegin(key, "'"), "'"))
            found = ValueView{.Type = &type->Element(), .Data = entryValue};
    });
    return found;
}

} // namespace

// Cuts at the first dot or bracket. For a.b[2].c the first call gives Step a and Rest b[2].c, the
// next gives Step b, Index 2 and Rest c. An opening bracket that is never closed gives no token.
std::optional<WatchDocs::Token> WatchDocs::SplitToken(std::string_view path) {
    Token token;
    for (std::size_t at = 0; at + 1 < path.size(); ++at) {
        const char c = path[at];
        // A dot before a digit does not split, which keeps a number such as 1.5 in one piece.
        if (c == '.' && !std::isdigit(static_cast<unsigned char>(path[at + 1]))) {
            token.Step = std::string(path.substr(0, at));
            token.Rest = std::string(path.substr(at + 1));
            return token;
        }
        if (c != '(' && c != '[') continue;
        const std::size_t close = path.find(c == '(' ? ')' : ']', at);
        if (close == std::string_view::npos) return std::nullopt;
        token.Step = std::string(path.substr(0, at));
        token.Index = std::string(path.substr(at + 1, close - at - 1));
        token.IsCall = c == '(';
        if (close + 2 < path.size() + 1 && close + 1 < path.size() && path[close + 1] == '.')
            token.Rest = std::string(path.substr(close + 2));
        return token;
    }
    // The loop stops before the last character, so a trailing dot ends up here: "b." gives Step b,
    // marked as incomplete.
    token.Incomplete = path.ends_with('.');
    token.Step = std::string(token.Incomplete ? path.substr(0, path.size() - 1) : path);
    return token;
}

// Here object is where the current step is looked up and moves along the path, while root stays
// the same through the recursion. On failure, failing names the piece that could not be resolved,
// and value is left untouched unless the path was merely incomplete.
bool WatchDocs::TryGetValue(std::string_view path, const ValueView& object, ValueView& value, std::string& failing,
                            const ValueView& root) {
    failing.clear();
    if (object.IsNull() || path.empty()) return failing = std::string(path), false;
    const auto token = SplitToken(path);
    if (!token) return failing = std::string(path), false;
    // Only members are read: a path may make nothing run.
    if (token->IsCall) return failing = token->Step, false;

    ValueView step;
    if (token->Index) {
        ValueView collection;
        if (!TryGetValue(token->Step, object, collection, failing, root)) return failing = token->Step, false;
        std::string indexText(Trimmed(*token->Index));
        ValueView index;
        // An index that is no literal is a path of its own and starts at root, not at the object
        // reached so far. In items[selected.slot].count, selected is a member of root.
        if (const auto literal = Literal(indexText))
            index = *literal;
        else if (!TryGetValue(indexText, root, index, failing, root))
            return failing = indexText, false;
        const auto item = Item(collection, index);
        if (!item) return failing = indexText, false;
        step = *item;
    } else if (const auto literal = Literal(token->Step)) {
        value = *literal;
        return true;
    } else {
        const auto member = Member(object, token->Step);
        if (!member) return failing = token->Step, false;
        step = *member;
    }
    if (token->Incomplete) {
        // The value reached so far is handed out despite the false result, so Calc can show the
        // object before the dot while marking the part as not valid.
        value = step;
        return false;
    }
    if (token->Rest.empty()) {
        value = step;
        return true;
    }
    return TryGetValue(token->Rest, step, value, failing, root);
}

bool WatchDocs::TryGetValue(std::string_view path, const ValueView& object, ValueView& value, std::string& failing) {
    return TryGetValue(path, object, value, failing, object);
}

std::optional<ValueView> WatchDocs::GetValue(std::string_view path, const ValueView& object) {
    ValueView value;
    std::string failing;
    // An incomplete path yields nothing here, although TryGetValue has filled the value.
    return TryGetValue(path, object, value, failing) ? std::optional(value) : std::nullopt;
}

std::vector<std::string> WatchDocs::GetAvilableList(const ValueView& object, std::string_view filter) {
    std::vector<std::string> names;
    for (const Reflect::Field& field : object.Fields()) {
        // Matches the filter anywhere in the name and respects case; an empty filter lists every
        // name that is not private.
        if (!IsPrivateName(field.Name) && field.Name.find(filter) != std::string_view::npos)
            names.emplace_back(field.Name);
    }
    return names;
}

void WatchDocs::SetSuspect(Component* suspect) {
    // Setting the same component again keeps the watched paths; a different one clears them
    // through Reset.
    if (_suspect.Get() == suspect) return;
    _suspect = suspect;
    Reset();
}

void WatchDocs::Watch(std::string path) {
    // The first Calc makes sure that the list ends in an empty part, which back() then fills. The
    // second evaluates the new path and adds the next empty part.
    Calc();
    _watchingParts.back().key = std::move(path);
    Calc();
}

void WatchDocs::Reset() {
    _processResult.key.clear();
    _watchingParts.clear();
    Calc();
}

void WatchDocs::Calc() {
    for (ResultSet& part : _watchingParts) {
        if (part.key.empty() || !_suspect) {
            // Without a suspect only the key survives, so no stale value or failure text remains,
            // and the path can be evaluated again later.
            part = {.key = part.key};
            continue;
        }
        const ValueView root = ValueView::Of(*_suspect);
        ValueView value;
        part.isValid = TryGetValue(part.key, root, value, part.failkey, root);
        part.value = value.IsNull() ? "" : ClassToString::Get(value);
    }
    const auto empty = [](const ResultSet& part) { return part.key.empty(); };
    // From here on the list is brought to exactly one empty part, at its end. The keys a, "", b
    // become a, b, "".
    if (_watchingParts.empty() || !empty(_watchingParts.back())) _watchingParts.push_back({});
    if (_watchingParts.size() >= 2 && empty(_watchingParts.end()[-2])) _watchingParts.pop_back();
    // Starts at the last part but one, which spares the empty end, and runs backwards, so an erase
    // shifts only parts that were already checked.
    for (std::size_t index = _watchingParts.size() - 1; index-- > 0;) {
        if (empty(_watchingParts[index])) _watchingParts.erase(_watchingParts.begin() + index);
    }
}

} // namespace Tarvish::Development
