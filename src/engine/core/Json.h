// A JSON value that is cheap to include. Objects keep their members in the order written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A mistake in content. On its way out, each reader adds the file, object or field that it was reading.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Read>
decltype(auto) Within(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value) : kind_(Kind::Bool), number_(value ? 1 : 0) {}
    Json(int value) : kind_(Kind::Number), number_(value) {}
    Json(double value) : kind_(Kind::Number), number_(value) {}
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Array();
    static Json Object();

    // Throws ContentError.
    static Json Parse(std::string_view text);
    // On one line unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // These throw ContentError for a value of another kind.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // Null counts as an empty array or object, so that optional lists need no test.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    // Null for a member that is not there.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    // Null becomes an array or object as needed.
    std::vector<Json>& EditItems();
    Json& Edit(std::string_view key);
    void Erase(std::string_view key);

private:
    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

}  // namespace engine
