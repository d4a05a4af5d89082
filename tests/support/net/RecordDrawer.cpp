#include "support/net/RecordDrawer.h"

#include "core/values/Gauge.h"
#include "net/messages/items/Items.h"
#include "net/messages/players/Movement.h"

namespace Tarvish::Testing {
namespace {

using Network::ValueAt;
using Network::WireForm;
using Shape = WireForm::Shape;

/// A leading byte from here on says that raw bytes follow.
constexpr uint8_t RawMark = 0xf0;
constexpr uint8_t SentenceMark = 0xc0;
constexpr int MostElements = 3;
constexpr int MaxDepth = 24;

} // namespace

std::span<const uint8_t> RecordDrawer::Take(size_t count) {
    const auto taken = _input.first(std::min(count, _input.size()));
    _input = _input.subspan(taken.size());
    return taken;
}

template <class T>
T RecordDrawer::DrawRaw() {
    T value{};
    std::ranges::copy(Take(sizeof value), reinterpret_cast<uint8_t*>(&value));
    return value;
}

uint8_t RecordDrawer::DrawByte() {
    return DrawRaw<uint8_t>();
}

template <class T>
T RecordDrawer::DrawNumber() {
    const uint8_t lead = DrawByte();
    return lead < RawMark ? static_cast<T>(lead) : DrawRaw<T>();
}

std::string RecordDrawer::DrawText() {
    const uint8_t lead = DrawByte();
    if (lead < SentenceMark) return Words[lead % Words.size()];
    if (lead >= RawMark) return std::string(AsText(Take(2 * (lead - RawMark))));
    std::string sentence;
    for (int count = 1 + lead % 8; count > 0; --count) sentence += DrawText() + " ";
    return sentence;
}

Messages::AnyRecord RecordDrawer::Draw(const Messages::RecordType& type) {
    auto record = type.Create();
    Fill(WireForm::Of(type), record.get());
    return {type, std::move(record)};
}

void RecordDrawer::Fill(const WireForm& form, void* value) {
    if (form.Type->SetInteger) return form.Type->SetInteger(value, DrawNumber<int64_t>());
    switch (form.Kind) {
    case Shape::Float: ValueAt<float>(value) = DrawNumber<float>(); break;
    case Shape::Double: ValueAt<double>(value) = DrawNumber<double>(); break;
    case Shape::String: ValueAt<std::string>(value) = DrawText(); break;
    case Shape::Text: ValueAt<Messages::LocalizedText>(value) = DrawText(); break;
    case Shape::Binary: std::ranges::copy(Take(DrawByte() % 16), std::back_inserter(ValueAt<Bytes>(value))); break;
    case Shape::Point:
    case Shape::BytePoint: ValueAt<Point2>(value) = {DrawNumber<int>(), DrawNumber<int>()}; break;
    case Shape::Position: ValueAt<WorldPosition>(value) = {DrawNumber<float>(), DrawNumber<float>()}; break;
    case Shape::Gauge: ValueAt<Gauge>(value) = Gauge({GaugeNode{DrawNumber<double>(), DrawNumber<float>()}}); break;
    default:
        if (++_depth <= MaxDepth) FillContainer(form, value);
        --_depth;
    }
}

void RecordDrawer::FillContainer(const WireForm& form, void* value) {
    const Reflect::Type& type = *form.Type;
    switch (form.Kind) {
    case Shape::Any:
        if (const auto& choices = form.AsAnyOf().Choices; const uint8_t choice = DrawByte())
            ValueAt<Messages::AnyRecord>(value) = Draw(*choices[choice % choices.size()]);
        break;
    case Shape::Optional:
    case Shape::List:
        type.Resize(value, DrawByte() % (form.Kind == Shape::List ? MostElements + 1 : 2));
        for (size_t i = 0; i < type.Count(value); ++i) Fill(*form.Element, type.At(value, i));
        break;
    case Shape::Map:
        for (int count = DrawByte() % (MostElements + 1); count > 0; --count) {
            const auto key = form.Key->Type->Create();
            Fill(*form.Key, key.get());
            Fill(*form.Element, type.Insert(value, key.get()));
        }
        break;
    default:
        for (const auto& member : form.Members) Fill(*member.Form, member.In(value));
    }
}

} // namespace Tarvish::Testing
