#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/JsonValues.h"

// A JSON document made piece by piece, in the order it reads: the export's
// parts describe themselves once through it, and either a Json comes of
// them (JsonTreeWriter) or the text straight away (JsonTextWriter), without
// a tree built only to be printed.
namespace savejson {

class JsonWriter {
public:
    virtual ~JsonWriter() = default;

    virtual void BeginObject() = 0;
    virtual void BeginArray() = 0;
    // Closes the object or array begun last and not yet closed.
    virtual void End() = 0;
    // Names the value that comes next within an object.
    virtual void Key(std::string_view key) = 0;

    virtual void Text(std::string_view text) = 0;
    virtual void Signed(int64_t number) = 0;
    virtual void Unsigned(uint64_t number) = 0;
    virtual void Flag(bool flag) = 0;
    virtual void Null() = 0;
    // A value already made as a Json, whole.
    virtual void Value(const Json& value) = 0;

    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    void Whole(Number number) {
        if constexpr (std::signed_integral<Number>) Signed(number);
        else Unsigned(number);
    }

    // key and its value, within an object.
    void Field(std::string_view key, std::string_view text) { Key(key), Text(text); }
    void Field(std::string_view key, const char* text) { Key(key), Text(text); }
    void Field(std::string_view key, const std::string& text) { Key(key), Text(text); }
    void Field(std::string_view key, bool flag) { Key(key), Flag(flag); }
    void Field(std::string_view key, const Json& value) { Key(key), Value(value); }
    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    void Field(std::string_view key, Number number) {
        Key(key), Whole(number);
    }
};

}  // namespace savejson
