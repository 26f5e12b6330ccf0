#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "json/JsonWriter.h"

// The document as text, byte for byte what Json's dump(2) makes of the same
// document (dump() when Compact), written as it is made. The export of a whole save is some
// 40,000 short pieces: each goes straight into a buffer of the writer's own,
// which grows as it fills.
namespace savejson {

class JsonTextWriter final : public JsonWriter {
public:
    // Indented for people to read; Compact for a program, which parses the
    // text at once and for which indents are most of it.
    enum class Spacing { Indented, Compact };
    explicit JsonTextWriter(Spacing spacing = Spacing::Indented);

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

    // What was written so far.
    std::string_view Written() const { return {buffer_.get(), used_}; }

private:
    struct Open {
        char closer;  // } or ]
        bool empty = true;
    };

    // Room for count more bytes at the end of what was written.
    char* Room(size_t count) {
        if (count > capacity_ - used_) Grow(count);
        return buffer_.get() + used_;
    }
    void Grow(size_t count);
    void Put(std::string_view piece);

    // Before a value: its line within an array, nothing after an object's key.
    void StartValue();
    // The line of the next entry of the object or array open.
    void NextEntry();
    // The line break and the indent before what closes the object or array.
    void Break(size_t depth, bool afterEntry);
    void Begin(char opener, char closer);
    void Quoted(std::string_view text);

    Spacing spacing_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0, capacity_ = 0;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

}  // namespace savejson
