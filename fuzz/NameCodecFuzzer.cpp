// Arbitrary bytes as a name, through both codecs of names: the editor
// window's ASCII one, and the UTF-8 one of every character set (English,
// French and German, Spanish and Italian, Japanese). Each takes the bytes as
// the text of a name edit, encoded, decoded and encoded again; and as the
// bytes of a name slot, decoded, encoded and decoded again. The slots are
// heap blocks of exactly their size (ten bytes for the window's codec, 11
// and 6 for the others), so a codec that touched a byte past a slot is
// caught by AddressSanitizer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <span>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "game/Language.h"
#include "save/GameText.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace {

// The window's names: those of the international layout.
constexpr size_t kNameLength = save::kInternational.NameLength();

// A slot the codec may use bytes 0..9 of and nothing more.
using Slot = std::unique_ptr<uint8_t[]>;

Slot NewSlot() { return std::make_unique<uint8_t[]>(kNameLength); }

Slot Encoded(const std::string& text) {
    Slot slot = NewSlot();
    save::EncodeName(text, slot.get());
    return slot;
}

bool SameSlot(const Slot& a, const Slot& b) { return std::equal(a.get(), a.get() + kNameLength, b.get()); }

// A character the code table holds comes back from a round trip; any other
// comes back as '-', the character of the code stored for the unknown.
char ShownAfterRoundTrip(char c) {
    return save::GameCharToAscii(save::AsciiToGameChar(c)) == c ? c : save::GameCharToAscii(save::kUnknownCode);
}

void CheckCharacterMaps(uint8_t byte) {
    char shown = save::GameCharToAscii(byte);
    FUZZ_CHECK((shown == '\0') == (byte == save::kNameTerminator), "a code other than the terminator ends a name");
    if (shown != save::kUnknownChar)
        FUZZ_CHECK(save::AsciiToGameChar(shown) == byte, "a code of the table does not come back from its character");
    char typed = char(byte);
    uint8_t code = save::AsciiToGameChar(typed);
    FUZZ_CHECK((code == save::kNameTerminator) == (typed == '\0'), "a character other than NUL encodes to the terminator");
    if (code != save::kUnknownCode)
        FUZZ_CHECK(save::GameCharToAscii(code) == typed, "a character of the table does not come back from its code");
}

// The text of an edit, 1..10 characters as the commit lets through.
void CheckTextRoundTrip(const std::string& text) {
    Slot slot = Encoded(text);
    std::string expected;
    for (char c : text) {
        if (c == '\0') break;
        expected += ShownAfterRoundTrip(c);
    }
    for (size_t i = text.size(); i < kNameLength; ++i)
        FUZZ_CHECK(slot[i] == save::kNameTerminator, "a short name is not padded with the terminator");
    const std::string shown = save::DecodeName(slot.get());
    FUZZ_CHECK(shown == expected, "a name does not decode to its text, with '-' for characters the code lacks");
    if (shown.empty()) return;
    Slot again = Encoded(shown);
    if (expected.size() == text.size())
        FUZZ_CHECK(SameSlot(again, slot), "a name shown and committed unchanged is stored differently");
    FUZZ_CHECK(save::DecodeName(again.get()) == shown, "a name shown and committed unchanged shows differently");
}

// The ten bytes of a slot as a save holds them, any codes at all.
void CheckSlotRoundTrip(const Slot& slot) {
    const std::string shown = save::DecodeName(slot.get());
    const size_t end = size_t(std::find(slot.get(), slot.get() + kNameLength, save::kNameTerminator) - slot.get());
    FUZZ_CHECK(shown.size() == end, "a name does not end at its first terminator");
    for (size_t i = 0; i < shown.size(); ++i)
        FUZZ_CHECK(shown[i] == save::GameCharToAscii(slot[i]), "a code shows as another character than its own");
    if (shown.empty()) return;
    Slot committed = Encoded(shown);
    std::string expected;
    for (char c : shown) expected += ShownAfterRoundTrip(c);
    FUZZ_CHECK(save::DecodeName(committed.get()) == expected,
               "a name shown and committed does not show again with '-' for codes the table lacks");
    FUZZ_CHECK(SameSlot(Encoded(save::DecodeName(committed.get())), committed),
               "a committed name does not stay as it is when committed again");
}

constexpr game::CharacterSet kCharacterSets[] = {game::CharacterSet::English, game::CharacterSet::FrenchGerman,
                                                 game::CharacterSet::SpanishItalian, game::CharacterSet::Japanese};
// An international name slot and a Japanese one: 10 characters and 5, each
// then an end mark.
constexpr size_t kSlotSizes[] = {save::kInternational.nameSlot, save::kJapanese.nameSlot};

std::span<const uint8_t> CodesBeforeEnd(std::span<const uint8_t> slot) {
    return slot.first(size_t(std::find(slot.begin(), slot.end(), save::kNameTerminator) - slot.begin()));
}

bool SameCodes(std::span<const uint8_t> a, std::span<const uint8_t> b) { return std::ranges::equal(a, b); }

// A slot of size bytes to put a name into: a heap block of exactly that
// size, made once for each size and handed out again, whose end
// AddressSanitizer guards as it guards a block made for each use, without
// the two dozen blocks an input would make and free.
std::span<uint8_t> PutSlot(size_t size) {
    static std::array<std::unique_ptr<uint8_t[]>, save::kWidestNameSlot + 1> blocks;
    if (!blocks[size]) blocks[size] = std::make_unique<uint8_t[]>(size);
    return {blocks[size].get(), size};
}

// Any codes, read as text, come back as the same codes: a name the user
// leaves as it is stays byte for byte.
void CheckCodesThroughText(std::span<const uint8_t> slot, game::CharacterSet set) {
    const std::span<const uint8_t> codes = CodesBeforeEnd(slot);
    const std::string text = save::NameText(slot, set);
    const save::NameCodes again = save::CodesOfText(text, set);
    FUZZ_CHECK(again.refused.empty(), "a name's own text is refused");
    FUZZ_CHECK(SameCodes(again.codes, codes), "a name's text does not write its codes back");
    if (codes.empty() || codes.size() >= slot.size()) return;
    const std::span<uint8_t> fresh = PutSlot(slot.size());
    std::fill(fresh.begin(), fresh.end(), uint8_t(0xAA));
    FUZZ_CHECK(!save::PutNameText(text, slot.size() - 1, "nickname", fresh, set), "a name's own text is refused as a name");
    FUZZ_CHECK(SameCodes(CodesBeforeEnd(fresh), codes), "a name's text is put back as other codes");
    FUZZ_CHECK(std::all_of(fresh.begin() + long(codes.size()), fresh.end(), [](uint8_t b) { return b == save::kNameTerminator; }),
               "a name put back is not followed by end marks to the slot's end");
}

// Any text is taken whole, or refused by a letter it holds; what is taken
// reads as a text that writes the same codes, and goes into a slot of
// either size that has room for it. The codes do not hang on the slot's
// size: they are read once for both.
void CheckTextThroughCodes(std::string_view text, game::CharacterSet set, save::Spelling spelling) {
    const save::NameCodes taken = save::CodesOfText(text, set, spelling);
    if (!taken.refused.empty()) {
        FUZZ_CHECK(text.find(taken.refused) != std::string_view::npos, "a refusal names a letter the text does not hold");
        return;
    }
    FUZZ_CHECK(std::find(taken.codes.begin(), taken.codes.end(), save::kNameTerminator) == taken.codes.end(),
               "a text is written with the end mark inside");
    const std::string shown = save::NameText(taken.codes, set);
    FUZZ_CHECK(save::CodesOfText(shown, set).codes == taken.codes, "a name written from text reads as other codes");
    const std::string typed(text);
    for (const size_t slotSize : kSlotSizes) {
        const std::span<uint8_t> bytes = PutSlot(slotSize);
        std::fill(bytes.begin(), bytes.end(), uint8_t(0));
        const save::EditVerdict put = save::PutNameText(typed, slotSize - 1, "nickname", bytes, set);
        if (spelling == save::Spelling::Typed && !taken.codes.empty() && taken.codes.size() < slotSize)
            FUZZ_CHECK(!put && SameCodes(CodesBeforeEnd(bytes), taken.codes), "a text taken whole is not put into a slot with room");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input's bytes as a slot of each size, read in every character set.
    std::array<Slot, std::size(kSlotSizes)> slots;
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k] = std::make_unique<uint8_t[]>(kSlotSizes[k]);
        for (size_t i = 0; i < kSlotSizes[k]; ++i) slots[k][i] = i < size ? data[i] : save::kNameTerminator;
    }
    for (const game::CharacterSet set : kCharacterSets) {
        for (size_t k = 0; k < slots.size(); ++k)
            CheckCodesThroughText(std::span<const uint8_t>(slots[k].get(), kSlotSizes[k]), set);
        CheckTextThroughCodes(text, set, save::Spelling::Typed);
        CheckTextThroughCodes(text, set, save::Spelling::Game);
    }

    for (size_t i = 0; i < size; ++i) CheckCharacterMaps(data[i]);

    const size_t textLength = std::min(size, kNameLength);
    if (textLength > 0) CheckTextRoundTrip(std::string(reinterpret_cast<const char*>(data), textLength));

    Slot slot = NewSlot();
    for (size_t i = 0; i < kNameLength; ++i) slot[i] = i < size ? data[i] : save::kNameTerminator;
    CheckSlotRoundTrip(slot);
    return 0;
}
