#pragma once
#include <string>
#include <vector>

#include "cli/JsonWriter.h"

// The document as text, byte for byte what Json's dump(2) makes of the same
// document, appended to a string as it is made.
namespace cli {

class JsonTextWriter final : public JsonWriter {
public:
    explicit JsonTextWriter(std::string& text) : text_(text) {}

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

private:
    struct Open {
        char closer;       // } or ]
        bool empty = true;
    };

    // Before a value: its line within an array, nothing after an object's key.
    void StartValue();
    // The line of the next entry of the object or array open.
    void NextEntry();
    void Begin(char opener, char closer);
    void Quoted(std::string_view text);
    void Indent(size_t depth);

    std::string& text_;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

}  // namespace cli
