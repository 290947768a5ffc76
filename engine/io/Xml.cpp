/*
 * Turns element text into booleans and floating-point values, and wraps the tinyxml2 calls that
 * parse, build and print a document. On a load ParseDocument comes first, and the codecs then
 * convert what Text hands them; on a save the tree grows through AddChild and SetText and ends in
 * Print. Failures are reported as return values.
 */
#include "engine/io/Xml.h"

#include <cmath>

namespace engine {

// Writes v only on a match, so a failed read leaves it alone. Case matters: " 1 " reads as true,
// "True" fails.
bool XmlCodec<bool>::Read(const XmlElement& e, bool& v, RecordReader&) {
    std::string_view t = xml_detail::Text(e);
    const auto b = t.find_first_not_of(" \t\r\n");
    t = b == std::string_view::npos ? std::string_view() : t.substr(b, t.find_last_not_of(" \t\r\n") - b + 1);
    if (t == "true" || t == "1")
        v = true;
    else if (t == "false" || t == "0")
        v = false;
    else
        return false;
    return true;
}

namespace xml_detail {

// GetText gives null for an element without text, which becomes an empty view here. The view
// points into the document's memory, so it must not outlive the document.
std::string_view Text(const XmlElement& element) {
    const char* t = element.GetText();
    return t ? std::string_view(t) : std::string_view();
}

// The copy supplies the terminating zero that a string_view need not have.
void SetText(XmlElement& element, std::string_view text) { element.SetText(std::string(text).c_str()); }

XmlElement& AddChild(XmlElement& parent, const char* name) { return *parent.InsertNewChildElement(name); }

// XML Schema spells the special values INF, -INF and NaN.
std::string FloatText(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return single ? NumberText::Float(static_cast<float>(value)) : NumberText::Double(value);
}

std::optional<double> ParseFloat(std::string_view text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return std::nullopt;
    const std::string_view t = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    if (t == "NaN") return NAN;
    if (t == "INF") return INFINITY;
    if (t == "-INF") return -INFINITY;
    // Refuses spellings such as "inf" or "0x1F" before the number parser sees them; the three
    // special names must therefore be matched first.
    if (t.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    return NumberText::ParseDouble(t);
}

bool ParseDocument(tinyxml2::XMLDocument& doc, std::string_view text, std::string_view rootName, std::string* error) {
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        if (error) *error = doc.ErrorStr() ? doc.ErrorStr() : "malformed XML";
        return false;
    }
    const XmlElement* root = doc.RootElement();
    // A document can parse and still have no root, so null is tested before Name(). FromXml
    // dereferences the root without a check of its own, relying on this.
    if (!root || rootName != root->Name()) {
        if (error) *error = "the root element is not " + std::string(rootName);
        return false;
    }
    return true;
}

std::string Print(tinyxml2::XMLDocument& doc) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return printer.CStr();
}

}  // namespace xml_detail
}  // namespace engine
