/*
 * Builds one WireForm for each type that can travel and hands out the forms of records. The table
 * first gets the value types, whose shapes are fixed by hand, and then resolves the records,
 * descending through their fields, elements and keys until it meets a form that is already there.
 * Forms point at each other inside the same map, so the result is a graph that stays put for the
 * rest of the program. Everything is built during the first call of Of; later calls only look up.
 */
#include "net/wire/WireForm.h"

#include "core/maths/WorldPosition.h"
#include "core/values/Gauge.h"
#include "core/values/Money.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/LocalizedText.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace Tarvish::Network {
namespace {

using Reflect::TypeOf;
using Shape = WireForm::Shape;

class FormTable {
public:
    FormTable() {
        // Must come before the records: Resolve stops at a type that is already in the table, and
        // ShapeOf would throw for a bool or a string.
        AddValueTypes();
        // A record may have been resolved earlier as another's field; its form is then found again
        // and only gains its Record here.
        for (const auto* record : Messages::AllRecords()) Resolve(*record).Record = record;
    }

    const WireForm& At(const Reflect::Type& type) const { return _forms.at(&type); }

private:
    template <class T>
    WireForm& Add(Shape shape) {
        return _forms[&TypeOf<T>()] = {.Kind = shape, .Type = &TypeOf<T>()};
    }

    void AddValueTypes() {
        Add<bool>(Shape::Bool);
        // The pointer stays good while more types are added, since an unordered_map does not move
        // its elements when it grows.
        const auto* integer = &Add<int32_t>(Shape::Int32);
        Add<int64_t>(Shape::Int64);
        Add<uint8_t>(Shape::UInt8);
        Add<uint16_t>(Shape::UInt16);
        Add<uint32_t>(Shape::UInt32);
        Add<uint64_t>(Shape::UInt64);
        const auto* real = &Add<float>(Shape::Float);
        Add<double>(Shape::Double);
        Add<std::string>(Shape::String);
        Add<Messages::LocalizedText>(Shape::Text);
        Add<Bytes>(Shape::Binary);
        Add<Messages::BitArray>(Shape::Bits);
        Add<Point2>(Shape::Point);
        Add<Messages::BytePoint2>(Shape::BytePoint);
        Add<WorldPosition>(Shape::Position);
        Add<Gauge>(Shape::Gauge);

        // The offsets 0, 4 and 8 rely on the vectors holding their components as consecutive
        // floats.
        const WireForm::Member x{"x", 0, real}, y{"y", sizeof(float), real}, z{"z", 2 * sizeof(float), real};
        Add<Vector2>(Shape::Fields).Members = {x, y};
        Add<Vector3>(Shape::Fields).Members = {x, y, z};
        // The currency of a Money is taken as it comes, without the check that other enums get.
        Add<Money>(Shape::Fields).Members = {{"Amount", offsetof(Money, Amount), integer},
                                             {"Currency", offsetof(Money, Currency), integer}};
    }

    WireForm& Resolve(const Reflect::Type& type) {
        // The entry is made before its parts are resolved, so a type that contains itself finds
        // its own unfinished form and points at it instead of recursing for ever.
        const auto [entry, isNew] = _forms.try_emplace(&type);
        WireForm& form = entry->second;
        if (!isNew) return form;

        form.Type = &type;
        if (type.Element) form.Element = &Resolve(type.Element());
        if (type.Key) form.Key = &Resolve(type.Key());
        if (type.Fields) {
            for (const auto& field : type.Fields())
                form.Members.push_back({field.Name, field.Offset, &Resolve(field.GetType())});
        }
        form.Kind = ShapeOf(type);
        if (type.Enum) SetRange(form, type.Enum());
        return form;
    }

    static Shape ShapeOf(const Reflect::Type& type) {
        switch (type.Kind) {
        case Reflect::Kind::Enum: return type.Enum().IsFlags ? Shape::Flags : Shape::Enum;
        case Reflect::Kind::Record:
        case Reflect::Kind::Tuple: return Shape::Fields;
        case Reflect::Kind::List: return Shape::List;
        case Reflect::Kind::Map: return Shape::Map;
        case Reflect::Kind::Optional: return Shape::Optional;
        default:
            if (Messages::AnyOfType::From(type)) return Shape::Any;
            throw std::logic_error(Concat(type.Name, " has no wire form"));
        }
    }

    // Enumerators 0, 1 and 2 give the range 0 to 2, while flags 1, 2 and 4 give Highest 7. Invalid
    // is left out, so its value does not widen the range.
    static void SetRange(WireForm& form, const Reflect::EnumInfo& info) {
        form.Lowest = std::numeric_limits<int>::max();
        for (const auto& enumerator : info.Enumerators) {
            if (enumerator.Name == "Invalid") continue;
            const int value = static_cast<int>(enumerator.Value);
            form.Lowest = std::min(form.Lowest, value);
            form.Highest = info.IsFlags ? form.Highest | value : std::max(form.Highest, value);
        }
    }

    std::unordered_map<const Reflect::Type*, WireForm> _forms;
};

} // namespace

const WireForm& WireForm::Of(const Messages::RecordType& record) {
    // Never taken down: a program that ends through exit() still packs records after the statics made since the
    // local server started are gone, in the island's last save and the visitors' last notices.
    static const FormTable& table = *new FormTable;
    return table.At(record);
}

} // namespace Tarvish::Network
