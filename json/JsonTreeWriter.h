#pragma once
#include <vector>

#include "json/JsonWriter.h"

// The document as a Json, for what looks into it (a diff of two saves, the
// changes an edit made, the nearest key).
namespace savejson {

class JsonTreeWriter final : public JsonWriter {
public:
    void BeginObject() override;
    void BeginArray() override;
    void End() override;
    void Key(std::string_view key) override;
    void Text(std::string_view text) override;
    void Signed(int64_t number) override;
    void Unsigned(uint64_t number) override;
    void Flag(bool flag) override;
    void Null() override;
    void Value(const Json& value) override;

    // The document made; the writer is left empty.
    Json Take();

private:
    // Where the next value goes: the document itself, the end of the array
    // open, or the open object's key.
    Json& Next();

    Json document_;
    std::vector<Json*> open_;
    std::string key_;
};

}  // namespace savejson
