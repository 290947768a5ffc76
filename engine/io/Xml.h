// Xml: plain records (QS_RECORD) to XML text and back, on tinyxml2.
//
//   struct MTState {
//       int mti = 625;
//       std::vector<std::uint32_t> mt = std::vector<std::uint32_t>(624);
//   };
//   QS_RECORD(MTState, mti, mt)
//
//   engine::WriteXmlFile(path, "MTState", state);
//   MTState loaded;
//   std::string why;
//   if (!engine::ReadXmlFile(path, "MTState", loaded, &why)) { /* missing, unreadable or not an MTState */ }
//
// The text:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <MTState>
//       <mti>625</mti>
//       <mt>
//           <unsignedInt>0</unsignedInt>
//           ...
//       </mt>
//   </MTState>
// The root element is named by the caller, each field is a child element named
// after it, a list holds one element per item (named after the item type:
// int, unsignedInt, long, float, double, boolean, string; records "item"),
// numbers are written in the C locale, enums as their numbers, a
// std::optional only when it holds a value.
//
// Reading is strict: malformed text, another root element or a value that
// does not read as its field's type fails the read, and the record is left
// untouched. Missing elements keep the record's values; unknown ones, and the
// names of list items, are not looked at.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "engine/io/NumberText.h"
#include "engine/io/Record.h"
#include "engine/io/RecordReader.h"
#include "engine/io/SerializableMap.h"
#include "engine/io/TextFile.h"

namespace engine {

using XmlElement = tinyxml2::XMLElement;

// Write fills an element made for the value; Read returns false when the
// element does not hold a value of the type.
template <class T, class Enable = void>
struct XmlCodec;

namespace xml_detail {
template <class T>
void Write(XmlElement& element, const T& value) {
    XmlCodec<T>::Write(element, value);
}

template <class T>
void Read(const XmlElement& element, T& value, RecordReader& reader) {
    if (!XmlCodec<T>::Read(element, value, reader)) reader.Problem(std::string("is not ") + XmlCodec<T>::kExpected);
}

std::string_view Text(const XmlElement& element);
void SetText(XmlElement& element, std::string_view text);
XmlElement& AddChild(XmlElement& parent, const char* name);

template <class T>
bool ReadInteger(const XmlElement& element, T& value) {
    if constexpr (std::is_signed_v<T>) {
        const auto v = NumberText::ParseInt(Text(element));
        if (!v || !std::in_range<T>(*v)) return false;
        value = static_cast<T>(*v);
    } else {
        const auto v = NumberText::ParseUnsigned(Text(element));
        if (!v || !std::in_range<T>(*v)) return false;
        value = static_cast<T>(*v);
    }
    return true;
}

template <class T>
constexpr const char* IntegerItemName() {
    constexpr bool s = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1)
        return s ? "byte" : "unsignedByte";
    else if constexpr (sizeof(T) == 2)
        return s ? "short" : "unsignedShort";
    else if constexpr (sizeof(T) == 4)
        return s ? "int" : "unsignedInt";
    else
        return s ? "long" : "unsignedLong";
}

std::string FloatText(double value, bool single);
std::optional<double> ParseFloat(std::string_view text);

template <class T, class List>
void WriteItems(XmlElement& element, const List& items) {
    for (const T& item : items) Write<T>(AddChild(element, XmlCodec<T>::kItemName), item);
}

bool ParseDocument(tinyxml2::XMLDocument& doc, std::string_view text, std::string_view rootName, std::string* error);
std::string Print(tinyxml2::XMLDocument& doc);
}  // namespace xml_detail

template <>
struct XmlCodec<bool> {
    static constexpr const char* kExpected = "true or false";
    static constexpr const char* kItemName = "boolean";
    static void Write(XmlElement& e, bool v) { xml_detail::SetText(e, v ? "true" : "false"); }
    static bool Read(const XmlElement& e, bool& v, RecordReader&);
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct XmlCodec<T, void> {
    static constexpr const char* kExpected = "a whole number in range";
    static constexpr const char* kItemName = xml_detail::IntegerItemName<T>();
    static void Write(XmlElement& e, T v) {
        if constexpr (std::is_signed_v<T>)
            xml_detail::SetText(e, std::to_string(static_cast<long long>(v)));
        else
            xml_detail::SetText(e, std::to_string(static_cast<unsigned long long>(v)));
    }
    static bool Read(const XmlElement& e, T& v, RecordReader&) { return xml_detail::ReadInteger(e, v); }
};

template <class T>
requires std::is_enum_v<T>
struct XmlCodec<T, void> {
    using U = std::underlying_type_t<T>;
    static constexpr const char* kExpected = "a whole number in range";
    static constexpr const char* kItemName = xml_detail::IntegerItemName<U>();
    static void Write(XmlElement& e, T v) { XmlCodec<U>::Write(e, static_cast<U>(v)); }
    static bool Read(const XmlElement& e, T& v, RecordReader&) {
        U u{};
        if (!xml_detail::ReadInteger(e, u)) return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct XmlCodec<T, void> {
    static constexpr bool kSingle = std::is_same_v<T, float>;
    static constexpr const char* kExpected = "a number";
    static constexpr const char* kItemName = kSingle ? "float" : "double";
    static void Write(XmlElement& e, T v) { xml_detail::SetText(e, xml_detail::FloatText(v, kSingle)); }
    static bool Read(const XmlElement& e, T& v, RecordReader&) {
        const auto d = xml_detail::ParseFloat(xml_detail::Text(e));
        if (!d) return false;
        if (kSingle && std::isfinite(*d) && !(std::fabs(*d) < 3.4028235677973366e38)) return false;
        v = static_cast<T>(*d);
        return true;
    }
};

template <>
struct XmlCodec<std::string> {
    static constexpr const char* kExpected = "a text";
    static constexpr const char* kItemName = "string";
    static void Write(XmlElement& e, const std::string& v) { xml_detail::SetText(e, v); }
    static bool Read(const XmlElement& e, std::string& v, RecordReader&) {
        v = std::string(xml_detail::Text(e));
        return true;
    }
};

template <class T>
struct XmlCodec<std::optional<T>, void> {
    static constexpr const char* kExpected = XmlCodec<T>::kExpected;
    static constexpr const char* kItemName = XmlCodec<T>::kItemName;
    static void Write(XmlElement& e, const std::optional<T>& v) {
        if (v) xml_detail::Write(e, *v);
    }
    static bool Read(const XmlElement& e, std::optional<T>& v, RecordReader& reader) {
        if (!v) v.emplace();
        return XmlCodec<T>::Read(e, *v, reader);
    }
};

template <class T, class A>
struct XmlCodec<std::vector<T, A>, void> {
    static constexpr const char* kExpected = "a list";
    static constexpr const char* kItemName = "item";
    static void Write(XmlElement& e, const std::vector<T, A>& v) { xml_detail::WriteItems<T>(e, v); }
    static bool Read(const XmlElement& e, std::vector<T, A>& v, RecordReader& reader) {
        std::vector<T, A> out;
        std::size_t i = 0;
        for (const XmlElement* item = e.FirstChildElement(); item; item = item->NextSiblingElement(), ++i) {
            T value{};
            reader.AtIndex(i, [&] { xml_detail::Read(*item, value, reader); });
            out.push_back(std::move(value));
        }
        v = std::move(out);
        return true;
    }
};

template <class T, std::size_t N>
struct XmlCodec<std::array<T, N>, void> {
    static constexpr const char* kExpected = "a list of the right length";
    static constexpr const char* kItemName = "item";
    static void Write(XmlElement& e, const std::array<T, N>& v) { xml_detail::WriteItems<T>(e, v); }
    static bool Read(const XmlElement& e, std::array<T, N>& v, RecordReader& reader) {
        std::array<T, N> out = v;
        std::size_t i = 0;
        for (const XmlElement* item = e.FirstChildElement(); item; item = item->NextSiblingElement(), ++i) {
            if (i >= N) return false;
            reader.AtIndex(i, [&] { xml_detail::Read(*item, out[i], reader); });
        }
        if (i != N) return false;
        v = out;
        return true;
    }
};

template <class K, class V>
struct XmlCodec<SerializableMap<K, V>, void> {
    static constexpr const char* kExpected = "m_keys and m_values of one length";
    static constexpr const char* kItemName = "item";
    static void Write(XmlElement& e, const SerializableMap<K, V>& m) {
        XmlElement& keys = xml_detail::AddChild(e, "m_keys");
        XmlElement& values = xml_detail::AddChild(e, "m_values");
        for (const auto& [k, v] : m) {
            xml_detail::Write(xml_detail::AddChild(keys, XmlCodec<K>::kItemName), k);
            xml_detail::Write(xml_detail::AddChild(values, XmlCodec<V>::kItemName), v);
        }
    }
    static bool Read(const XmlElement& e, SerializableMap<K, V>& m, RecordReader& reader) {
        std::vector<K> keys;
        std::vector<V> values;
        if (const XmlElement* k = e.FirstChildElement("m_keys")) xml_detail::Read(*k, keys, reader);
        if (const XmlElement* v = e.FirstChildElement("m_values")) xml_detail::Read(*v, values, reader);
        if (keys.size() != values.size()) return false;
        SerializableMap<K, V> out;
        for (std::size_t i = 0; i < keys.size(); ++i) out.insert_or_assign(keys[i], values[i]);
        m = std::move(out);
        return true;
    }
};

template <RecordType T>
struct XmlCodec<T, void> {
    static constexpr const char* kExpected = "a record";
    static constexpr const char* kItemName = "item";
    static void Write(XmlElement& e, const T& record) {
        record_detail::BeforeSave(record, [&e](const T& r) {
            QsRecordFields(r, [&e](const char* name, const auto& field) {
                using F = std::remove_cvref_t<decltype(field)>;
                if constexpr (record_detail::IsOptional<F>::value) {
                    if (!field) return;
                }
                xml_detail::Write(xml_detail::AddChild(e, name), field);
            });
        });
    }
    static bool Read(const XmlElement& e, T& record, RecordReader& reader) {
        QsRecordFields(record, [&e, &reader](const char* name, auto& field) {
            const XmlElement* child = e.FirstChildElement(name);
            if (!child) return;
            reader.AtMember(name, [&] { xml_detail::Read(*child, field, reader); });
        });
        record_detail::AfterLoad(record);
        return true;
    }
};

// The record as an XML document whose root element is `rootName`.
template <RecordType T>
std::string ToXml(const T& record, std::string_view rootName) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    XmlElement* root = doc.NewElement(std::string(rootName).c_str());
    doc.InsertEndChild(root);
    XmlCodec<T>::Write(*root, record);
    return xml_detail::Print(doc);
}

// Reads the record from an XML document; false (and the reason in `error`)
// when the text is malformed, its root is not `rootName` or a value does not
// read, leaving the record untouched.
template <RecordType T>
bool FromXml(std::string_view text, std::string_view rootName, T& record, std::string* error = nullptr) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!xml_detail::ParseDocument(doc, text, rootName, error)) return false;
    RecordReader reader("xml", true);
    T copy = record;
    XmlCodec<T>::Read(*doc.RootElement(), copy, reader);
    if (reader.failed()) {
        if (error) *error = reader.error();
        return false;
    }
    record = std::move(copy);
    return true;
}

template <RecordType T>
bool ReadXmlFile(const std::string& path, std::string_view rootName, T& record, std::string* error = nullptr) {
    const auto text = TextFile::Read(path);
    if (!text) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return FromXml(*text, rootName, record, error);
}

// Creates or replaces the file atomically; false when it could not be written.
template <RecordType T>
bool WriteXmlFile(const std::string& path, std::string_view rootName, const T& record) {
    return TextFile::Write(path, ToXml(record, rootName));
}

}  // namespace engine
