/*
 * Converts between JSON text and Json values, and checks kinds on access. Parse lets
 * nlohmann::json read the text and copies its document into Json; Dump goes the other way. Readers
 * accept null as an empty list or object, and the editing calls turn null into the kind they need,
 * so a tree can be built from a default value.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Texts come from the network too, and reading recurses.
constexpr int kMaxDepth = 100;

// Below this limit a double holds every whole number exactly, and the number fits a 64-bit
// integer.
bool IsWhole(double number) {
    return std::abs(number) < 1e15 && number == std::floor(number);
}

Json FromDocument(const Document& document, int depth) {
    // The outermost value has depth 0, so depth 100 is still read and 101 is refused.
    if (depth > kMaxDepth) throw ContentError("nested too deeply");
    if (document.is_boolean()) return document.get<bool>();
    // All numbers become doubles, so integers beyond 2^53 can lose their last digits.
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    Json json;
    if (document.is_array()) {
        std::vector<Json>& items = json.EditItems();
        for (const Document& item : document) items.push_back(FromDocument(item, depth + 1));
    } else if (document.is_object()) {
        // Set outright, because an object without members would otherwise stay null.
        json = Json::Object();
        for (const auto& member : document.items()) json.Edit(member.key()) = FromDocument(member.value(), depth + 1);
    }
    return json;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsString()) return json.AsString();
    if (json.IsNumber()) {
        // Writes 3 instead of 3.0.
        return IsWhole(json.AsDouble()) ? Document(static_cast<std::int64_t>(json.AsDouble()))
                                        : Document(json.AsDouble());
    }
    Document document;
    if (json.IsArray()) {
        document = Document::array();
        for (const Json& item : json.Items()) document.push_back(ToDocument(item));
    } else if (json.IsObject()) {
        document = Document::object();
        for (const Json::Member& member : json.Members()) document[member.first] = ToDocument(member.second);
    }
    return document;
}

}  // namespace

Json Json::Array() {
    Json json;
    json.kind_ = Kind::Array;
    return json;
}

Json Json::Object() {
    Json json;
    json.kind_ = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const Document::exception& error) {
        throw ContentError(error.what());
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw its own
    // exception, even while AsInt words an error.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

void Json::Expect(Kind kind) const {
    // Indexed by Kind, so the order must follow that enumeration. AsBool on a text gives "expected
    // true or false, found a text".
    static constexpr std::array kNames{"nothing", "true or false", "a number", "a text", "a list", "an object"};
    if (kind_ == kind) return;
    throw ContentError(std::string("expected ") + kNames[static_cast<int>(kind)] + ", found " +
                       kNames[static_cast<int>(kind_)]);
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return number_ != 0;
}

int Json::AsInt() const {
    // AsDouble checks the kind first. The range matters because a whole number may still be too
    // large: 3000000000 is refused before the cast, which would be undefined.
    if (!IsWhole(AsDouble()) || number_ < std::numeric_limits<int>::min() ||
        number_ > std::numeric_limits<int>::max()) {
        throw ContentError("expected a whole number, found " + Dump());
    }
    return static_cast<int>(number_);
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    Expect(Kind::Number);
    return number_;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return text_;
}

const std::vector<Json>& Json::Items() const {
    if (!IsNull()) Expect(Kind::Array);
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsNull()) Expect(Kind::Object);
    return members_;
}

const Json& Json::operator[](std::string_view key) const {
    // Static, so that the reference outlives the call. A missing member and one set to null look
    // alike here; Has tells them apart.
    static const Json kNull;
    for (const Member& member : Members()) {
        if (member.first == key) return member.second;
    }
    return kNull;
}

bool Json::Has(std::string_view key) const {
    // Does not check the kind: a text or a number simply has no members.
    return std::any_of(members_.begin(), members_.end(), [key](const Member& member) { return member.first == key; });
}

std::vector<Json>& Json::EditItems() {
    if (IsNull()) kind_ = Kind::Array;
    Expect(Kind::Array);
    return items_;
}

Json& Json::Edit(std::string_view key) {
    if (IsNull()) kind_ = Kind::Object;
    Expect(Kind::Object);
    for (Member& member : members_) {
        if (member.first == key) return member.second;
    }
    // New members go to the end, which keeps the written order. Growing the list can move the
    // others, so references from earlier calls on this object may no longer hold.
    return members_.emplace_back(key, Json()).second;
}

void Json::Erase(std::string_view key) {
    std::erase_if(members_, [key](const Member& member) { return member.first == key; });
}

}  // namespace engine
