#include "save/NameText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "game/CharacterMaps.h"
#include "save/CharacterCodes.h"
#include "save/ComposedLetters.h"
#include "save/GameText.h"

namespace save {

namespace {

using game::CharacterRow;
using game::CharacterSet;
using game::Glyph;

// What a key of the text index is: a character, a token in angle brackets,
// a kana with its voicing mark, or a tile's two characters as the games'
// own names spell them.
enum class Form : uint8_t { Character, Token, KanaAndMark, TileLetters };

struct Keyed {
    Form form;
    std::string_view key;  // empty: a free slot of the index
    uint8_t code;
};

constexpr bool IsToken(Glyph glyph) { return glyph == Glyph::Ligature || glyph == Glyph::Tile; }

// FNV-1a over a key's form and bytes.
constexpr uint32_t HashOf(Form form, std::string_view key) {
    uint32_t hash = (2166136261u ^ uint8_t(form)) * 16777619u;
    for (const char c : key) hash = (hash ^ uint8_t(c)) * 16777619u;
    return hash;
}

// A map's rows by the text that writes them, each at the slot of its hash or
// the first free one after it, at most half the slots taken: a lookup goes
// straight to its key, where a binary search compared strings all the way
// down, and names are written for every member an edit of a whole save
// touches.
template <const auto& Map>
constexpr auto TextIndex() {
    constexpr size_t kKeys = [] {
        size_t n = 0;
        for (const CharacterRow& row : Map) {
            if (!row.text.empty()) ++n;
            if (!row.madeOf.empty()) ++n;
            if (row.glyph == Glyph::Ligature) ++n;
        }
        return n;
    }();
    constexpr size_t kSlots = std::bit_ceil(2 * kKeys);
    std::array<Keyed, kSlots> index{};
    const auto put = [&index](Form form, std::string_view key, uint8_t code) {
        size_t at = HashOf(form, key) & (kSlots - 1);
        while (!index[at].key.empty()) at = (at + 1) & (kSlots - 1);
        index[at] = {form, key, code};
    };
    for (const CharacterRow& row : Map) {
        if (!row.text.empty()) put(IsToken(row.glyph) ? Form::Token : Form::Character, row.text, row.code);
        if (!row.madeOf.empty()) put(Form::KanaAndMark, row.madeOf, row.code);
        if (row.glyph == Glyph::Ligature) put(Form::TileLetters, row.text.substr(1, row.text.size() - 2), row.code);
    }
    return index;
}

constexpr auto kIndexEnglish = TextIndex<game::kCharacterMapEnglish>();
constexpr auto kIndexFrenchGerman = TextIndex<game::kCharacterMapFrenchGerman>();
constexpr auto kIndexSpanishItalian = TextIndex<game::kCharacterMapSpanishItalian>();
constexpr auto kIndexJapanese = TextIndex<game::kCharacterMapJapanese>();

// The slot of a key, or none.
constexpr const Keyed* SlotOf(std::span<const Keyed> index, Form form, std::string_view key) {
    for (size_t at = HashOf(form, key) & (index.size() - 1); !index[at].key.empty(); at = (at + 1) & (index.size() - 1))
        if (index[at].form == form && index[at].key == key) return &index[at];
    return nullptr;
}

// A text that wrote two codes would read back as either: each key is found
// in its own slot.
constexpr bool EachKeyOnce(std::span<const Keyed> index) {
    for (const Keyed& k : index)
        if (!k.key.empty() && SlotOf(index, k.form, k.key) != &k) return false;
    return true;
}
static_assert(EachKeyOnce(kIndexEnglish) && EachKeyOnce(kIndexFrenchGerman) && EachKeyOnce(kIndexSpanishItalian) &&
                  EachKeyOnce(kIndexJapanese),
              "a character map writes a text with two codes");

std::span<const Keyed> IndexOf(CharacterSet set) {
    switch (set) {
        case CharacterSet::English: return kIndexEnglish;
        case CharacterSet::FrenchGerman: return kIndexFrenchGerman;
        case CharacterSet::SpanishItalian: return kIndexSpanishItalian;
        case CharacterSet::Japanese: return kIndexJapanese;
    }
    return {};
}

// The characters of one byte (A-Z, digits, signs) straight from the byte:
// most letters of most names are one, and this spares them the hash.
using OneByteCodes = std::array<int16_t, 256>;  // the code, or -1

template <const auto& Index>
constexpr OneByteCodes OneByteIndex() {
    OneByteCodes codes{};
    codes.fill(-1);
    for (const Keyed& k : Index)
        if (k.form == Form::Character && k.key.size() == 1) codes[uint8_t(k.key[0])] = k.code;
    return codes;
}

constexpr OneByteCodes kOneByteEnglish = OneByteIndex<kIndexEnglish>();
constexpr OneByteCodes kOneByteFrenchGerman = OneByteIndex<kIndexFrenchGerman>();
constexpr OneByteCodes kOneByteSpanishItalian = OneByteIndex<kIndexSpanishItalian>();
constexpr OneByteCodes kOneByteJapanese = OneByteIndex<kIndexJapanese>();

const OneByteCodes& OneByteOf(CharacterSet set) {
    switch (set) {
        case CharacterSet::English: return kOneByteEnglish;
        case CharacterSet::FrenchGerman: return kOneByteFrenchGerman;
        case CharacterSet::SpanishItalian: return kOneByteSpanishItalian;
        case CharacterSet::Japanese: break;
    }
    return kOneByteJapanese;
}

std::optional<uint8_t> Find(CharacterSet set, Form form, std::string_view key) {
    if (form == Form::Character && key.size() == 1) {
        const int16_t code = OneByteOf(set)[uint8_t(key[0])];
        return code < 0 ? std::nullopt : std::optional<uint8_t>(uint8_t(code));
    }
    const Keyed* slot = SlotOf(IndexOf(set), form, key);
    return slot ? std::optional<uint8_t>(slot->code) : std::nullopt;
}

constexpr size_t kHexTokenLength = 6;  // <0xNN>

// Appended in place: a slot of codes without text has one for each code.
void AppendHexToken(uint8_t code, std::string& text) {
    static const char* kDigits = "0123456789ABCDEF";
    const char token[kHexTokenLength] = {'<', '0', 'x', kDigits[code >> 4], kDigits[code & 0xF], '>'};
    text.append(token, kHexTokenLength);
}

// Read by table, as every byte of every name is: a hex digit's value (-1
// for no digit), and the bytes of a UTF-8 character by its lead byte (a
// stray byte alone).
constexpr std::array<int8_t, 256> kHexDigits = [] {
    std::array<int8_t, 256> digits{};
    digits.fill(-1);
    for (int c = '0'; c <= '9'; ++c) digits[c] = int8_t(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) digits[c] = digits[c - 'A' + 'a'] = int8_t(c - 'A' + 10);
    return digits;
}();

constexpr std::array<uint8_t, 256> kCharacterLengths = [] {
    std::array<uint8_t, 256> lengths{};
    for (int lead = 0; lead < 256; ++lead)
        lengths[lead] = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xC0 && lead < 0xE0 ? 2 : 1;
    return lengths;
}();

int HexDigit(char c) { return kHexDigits[uint8_t(c)]; }

size_t CharacterLength(std::string_view text) { return std::min<size_t>(kCharacterLengths[uint8_t(text[0])], text.size()); }

// The voicing marks a kana may be typed with: the spacing ゛ ゜ the naming
// screen shows, and the combining marks of decomposed text, as ゛ ゜.
std::optional<std::string_view> VoicingMark(std::string_view character) {
    if (character == "゛" || character == "\u3099") return "゛";
    if (character == "゜" || character == "\u309A") return "゜";
    return std::nullopt;
}

struct Taken {
    std::optional<uint8_t> code;
    size_t length;  // of the text taken, or of the letter refused
};

// <0xNN>, its hex digits in either case, or one of the set's tokens.
Taken TokenAt(std::string_view rest, CharacterSet set) {
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) return {std::nullopt, 1};
    const std::string_view token = rest.substr(0, close + 1);
    if (token.size() == 6 && token[1] == '0' && (token[2] == 'x' || token[2] == 'X')) {
        const int high = HexDigit(token[3]), low = HexDigit(token[4]);
        if (high >= 0 && low >= 0) return {uint8_t(high << 4 | low), token.size()};
    }
    return {Find(set, Form::Token, token), token.size()};
}

Taken CodeAt(std::string_view rest, CharacterSet set, Spelling spelling) {
    if (rest[0] == '<') return TokenAt(rest, set);
    const size_t first = CharacterLength(rest);
    const std::string_view after = rest.substr(first);
    const size_t second = after.empty() ? 0 : CharacterLength(after);
    if (spelling == Spelling::Game && second > 0)
        if (const auto code = Find(set, Form::TileLetters, rest.substr(0, first + second))) return {code, first + second};
    if (second > 0 && set == CharacterSet::Japanese)
        if (const auto mark = VoicingMark(after.substr(0, second))) {
            // A kana is at most four bytes and a mark three: no copy on the heap.
            std::array<char, 8> kanaAndMark{};
            std::copy(rest.begin(), rest.begin() + long(first), kanaAndMark.begin());
            std::copy(mark->begin(), mark->end(), kanaAndMark.begin() + long(first));
            return {Find(set, Form::KanaAndMark, {kanaAndMark.data(), first + mark->size()}), first + second};
        }
    if (second > 0)
        if (const auto letter = Composed(rest.substr(0, first), after.substr(0, second)))
            return {Find(set, Form::Character, *letter), first + second};
    // The Japanese naming screen's space is the width of a kana; typed, it
    // is the keyboard's space.
    if (set == CharacterSet::Japanese && rest.substr(0, first) == " ") return {Find(set, Form::Character, "　"), first};
    return {Find(set, Form::Character, rest.substr(0, first)), first};
}

bool IsKana(Glyph glyph) { return glyph == Glyph::Hiragana || glyph == Glyph::Katakana; }

// The script of the nearest kana before codes[at] whose tile is no shared
// one, else of the nearest after it; hiragana when there is none.
Glyph ScriptAround(std::span<const uint8_t> codes, size_t at) {
    const auto scriptOf = [&](size_t i) -> std::optional<Glyph> {
        const CodeReading& r = ReadingOf(CharacterSet::Japanese, codes[i]);
        if (!IsKana(r.glyph) || !r.katakana.empty()) return std::nullopt;
        return r.glyph;
    };
    for (size_t i = at; i-- > 0;)
        if (const auto script = scriptOf(i)) return *script;
    for (size_t i = at + 1; i < codes.size(); ++i)
        if (const auto script = scriptOf(i)) return *script;
    return Glyph::Hiragana;
}

}  // namespace

NameCodes CodesOfText(std::string_view text, CharacterSet set, Spelling spelling) {
    NameCodes result;
    for (size_t at = 0; at < text.size();) {
        const Taken taken = CodeAt(text.substr(at), set, spelling);
        if (!taken.code || *taken.code == kNameTerminator) {
            result.refused = std::string(text.substr(at, taken.length));
            return result;
        }
        // Made on the heap once, with room for no more codes than bytes
        // left, and not at all for a text refused at its first letter.
        if (result.codes.empty()) result.codes.reserve(text.size() - at);
        result.codes.push_back(*taken.code);
        at += taken.length;
    }
    return result;
}

std::string NameText(std::span<const uint8_t> slot, CharacterSet set) {
    const std::span<const uint8_t> codes = slot.first(size_t(std::find(slot.begin(), slot.end(), kNameTerminator) - slot.begin()));
    // Room for the longest text the codes may read as, so the text is made
    // at most once on the heap, and a name of a few letters not at all.
    size_t longest = 0;
    for (const uint8_t code : codes) {
        const CodeReading& r = ReadingOf(set, code);
        longest += r.text.empty() ? kHexTokenLength : std::max(r.text.size(), r.katakana.size());
    }
    std::string text;
    text.reserve(longest);
    for (size_t i = 0; i < codes.size(); ++i) {
        const CodeReading& r = ReadingOf(set, codes[i]);
        if (r.text.empty()) AppendHexToken(codes[i], text);
        else if (!r.katakana.empty() && ScriptAround(codes, i) == Glyph::Katakana) text += r.katakana;
        else text += r.text;
    }
    return text;
}

std::optional<std::string> LetterWrittenOtherwise(std::string_view text, game::LanguageSet languages,
                                                  game::Language language) {
    const CharacterSet set = game::CharacterSetOf(language);
    for (size_t at = 0; at < text.size();) {
        const Taken taken = CodeAt(text.substr(at), set, Spelling::Typed);
        if (!taken.code) return std::nullopt;  // no letter of the language at all: refused as such
        const std::string_view letter = text.substr(at, taken.length);
        for (const game::LanguageRow& row : game::kLanguages) {
            if (!game::Holds(languages, row.language) || row.characters == set) continue;
            if (CodeAt(letter, row.characters, Spelling::Typed).code != taken.code) return std::string(letter);
        }
        at += taken.length;
    }
    return std::nullopt;
}

EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, std::span<uint8_t> slot,
                        const SaveLanguage& language) {
    const CharacterSet set = game::CharacterSetOf(language.language);
    if (text == NameText(slot, set)) return std::nullopt;
    if (const auto letter = LetterWrittenOtherwise(text, language.Alike(), language.language))
        return Refusal{field, text, 1, uint32_t(maxLength), Reason::LetterOfLanguageUnsaid, *letter};
    return PutNameText(text, maxLength, field, slot, set);
}

EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, std::span<uint8_t> slot,
                        CharacterSet set) {
    if (text == NameText(slot, set)) return std::nullopt;
    const NameCodes taken = CodesOfText(text, set);
    if (!taken.refused.empty()) return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameCharacter, taken.refused};
    if (taken.codes.empty() || taken.codes.size() > std::min(maxLength, slot.size()))
        return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameLength};
    std::fill(slot.begin(), slot.end(), kNameTerminator);
    std::copy(taken.codes.begin(), taken.codes.end(), slot.begin());
    return std::nullopt;
}

}  // namespace save
