#include "cli/SlotNames.h"

#include <charconv>

#include "cli/BadInput.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

// A number from 1 to most at the start of text, and the rest.
std::optional<uint8_t> NumberIn(std::string_view text, unsigned most) {
    unsigned n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > most) return std::nullopt;
    return uint8_t(n - 1);
}

}  // namespace

std::optional<save::MemberSlot> SlotIn(const std::string& text, bool daycareToo) {
    if (daycareToo && text == "daycare") return save::MemberSlot::Daycare();
    const std::string_view t = text;
    if (t.rfind("party.", 0) == 0)
        if (const auto index = NumberIn(t.substr(6), save::kMaxPartyCount)) return save::MemberSlot::Party(*index);
    if (t.rfind("boxes.", 0) == 0) {
        const std::string_view rest = t.substr(6);
        const size_t dot = rest.find('.');
        if (dot != std::string_view::npos) {
            const auto box = NumberIn(rest.substr(0, dot), save::kBoxCount);
            const auto index = NumberIn(rest.substr(dot + 1), save::kBoxCapacity);
            if (box && index) return save::MemberSlot::Box(*box, *index);
        }
    }
    return std::nullopt;
}

save::MemberSlot SlotNamed(const std::string& text, const std::string& key, bool daycareToo) {
    if (const auto slot = SlotIn(text, daycareToo)) return *slot;
    throw BadInput{key, text, std::string("party.1 to party.6, boxes.1.1 to boxes.12.20") + (daycareToo ? " or daycare" : "")};
}

std::optional<uint8_t> BoxIn(const std::string& text) {
    if (text.rfind("boxes.", 0) != 0) return std::nullopt;
    return NumberIn(std::string_view(text).substr(6), save::kBoxCount);
}

save::MemberSlot PlaceNamed(const std::string& text, const std::string& key) {
    if (text == "party") return save::MemberSlot::Party(0);
    if (text == "daycare") return save::MemberSlot::Daycare();
    if (const auto box = BoxIn(text)) return save::MemberSlot::Box(*box, 0);
    throw BadInput{key, text, "party, boxes.1 to boxes.12 or daycare"};
}

}  // namespace cli
