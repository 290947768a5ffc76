// ComponentCast<T>: dynamic_cast from a component to T, remembered per
// concrete type. Component lookups run many times a frame over the same few
// concrete types, and a full dynamic_cast walks the type's bases each time;
// here a lookup costs one small table probe once a type has been seen.
// Components are whole objects of their concrete type, so the offset from
// the Component part to the T part is fixed per concrete type.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace component_cast_detail {
inline constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
};
// Direct-mapped: a type that collides with another is cast in full again.
inline constexpr std::size_t kSlots = 64;
template <class T>
Entry* Table() {
    thread_local Entry table[kSlots];
    return table;
}
}  // namespace component_cast_detail

template <class T, class From>
T* ComponentCast(From* c) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<T, From>) {
        return c;
    } else {
        namespace d = component_cast_detail;
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        d::Entry& e = d::Table<T>()[(reinterpret_cast<std::uintptr_t>(type) >> 4) % d::kSlots];
        if (e.type != type) {
            T* t = dynamic_cast<T*>(c);
            e.type = type;
            e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : d::kNone;
            return t;
        }
        if (e.offset == d::kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
    }
}

}  // namespace engine
