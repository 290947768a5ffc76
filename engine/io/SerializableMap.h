// SerializableMap: a map that the record utilities store as two parallel
// arrays, {"m_keys":[...],"m_values":[...]}, the form the saved game keeps
// its per-kind counters in. Otherwise it is a plain std::map.
#pragma once
#include <map>

namespace engine {

template <class K, class V>
class SerializableMap : public std::map<K, V> {
public:
    using std::map<K, V>::map;
};

}  // namespace engine
