#include "save/NameText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "game/CharacterMaps.h"
#include "save/CharacterCodes.h"
#include "save/ComposedLetters.h"
#include "save/GameText.h"
#include "save/SaveLayout.h"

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

// A tile's two characters as the games spell them ('s of <'s>, c' of <c'>):
// two bytes, so that only two letters of one byte each are looked up as one.
constexpr size_t kTileLettersLength = 2;

template <const auto& Map>
constexpr bool TileLettersAreTwoBytes() {
    for (const CharacterRow& row : Map)
        if (row.glyph == Glyph::Ligature && row.text.size() != kTileLettersLength + 2) return false;
    return true;
}
static_assert(TileLettersAreTwoBytes<game::kCharacterMapEnglish>() && TileLettersAreTwoBytes<game::kCharacterMapFrenchGerman>() &&
                  TileLettersAreTwoBytes<game::kCharacterMapSpanishItalian>() &&
                  TileLettersAreTwoBytes<game::kCharacterMapJapanese>(),
              "a tile's letters are looked up as two bytes");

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

std::optional<uint8_t> OneByteCode(CharacterSet set, char letter) {
    const int16_t code = OneByteOf(set)[uint8_t(letter)];
    return code < 0 ? std::nullopt : std::optional<uint8_t>(uint8_t(code));
}

// What the first byte of a text tells before anything else is looked at:
// whether it is a letter of one byte that is no token and that no mark can
// follow into one code of another (the Japanese space is typed as the
// naming screen's), and whether a tile of two letters begins with it.
struct Lead {
    bool plain = false;
    bool startsTile = false;
};
using Leads = std::array<Lead, 256>;

template <const auto& Index>
constexpr Leads LeadIndex(bool japanese) {
    Leads leads{};
    for (int byte = 0; byte < 0x80; ++byte) leads[byte].plain = byte != '<' && !(japanese && byte == ' ');
    for (const Keyed& k : Index)
        if (k.form == Form::TileLetters) leads[uint8_t(k.key[0])].startsTile = true;
    return leads;
}

constexpr Leads kLeadsEnglish = LeadIndex<kIndexEnglish>(false);
constexpr Leads kLeadsFrenchGerman = LeadIndex<kIndexFrenchGerman>(false);
constexpr Leads kLeadsSpanishItalian = LeadIndex<kIndexSpanishItalian>(false);
constexpr Leads kLeadsJapanese = LeadIndex<kIndexJapanese>(true);

const Leads& LeadsOf(CharacterSet set) {
    switch (set) {
        case CharacterSet::English: return kLeadsEnglish;
        case CharacterSet::FrenchGerman: return kLeadsFrenchGerman;
        case CharacterSet::SpanishItalian: return kLeadsSpanishItalian;
        case CharacterSet::Japanese: break;
    }
    return kLeadsJapanese;
}

std::optional<uint8_t> Find(CharacterSet set, Form form, std::string_view key) {
    if (form == Form::Character && key.size() == 1) return OneByteCode(set, key[0]);
    const Keyed* slot = SlotOf(IndexOf(set), form, key);
    return slot ? std::optional<uint8_t>(slot->code) : std::nullopt;
}

constexpr size_t kHexTokenLength = 6;  // <0xNN>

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
    // ゛ ゜ are U+309B U+309C, the combining marks U+3099 U+309A: E3 82 99
    // to E3 82 9C, told by their bytes, for most letters are no mark.
    if (character.size() != 3 || character[0] != '\xE3' || character[1] != '\x82') return std::nullopt;
    switch (uint8_t(character[2])) {
        case 0x99: case 0x9B: return "゛";
        case 0x9A: case 0x9C: return "゜";
    }
    return std::nullopt;
}

struct Taken {
    std::optional<uint8_t> code;
    size_t length;  // of the text taken, or of the letter refused
};

// <0xNN>, its hex digits in either case, or one of the set's tokens.
Taken TokenAt(std::string_view rest, CharacterSet set) {
    // <0xNN> read in place, before a search for its end: every code without
    // a text of its own is one, and none of its letters is a '>'.
    if (rest.size() >= kHexTokenLength && rest[1] == '0' && (rest[2] == 'x' || rest[2] == 'X') && rest[5] == '>') {
        const int high = HexDigit(rest[3]), low = HexDigit(rest[4]);
        if (high >= 0 && low >= 0) return {uint8_t(high << 4 | low), kHexTokenLength};
    }
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) return {std::nullopt, 1};
    const std::string_view token = rest.substr(0, close + 1);
    return {Find(set, Form::Token, token), token.size()};
}

Taken CodeAt(std::string_view rest, CharacterSet set, Spelling spelling) {
    // A letter of one byte before another such byte or the text's end, most
    // letters of most names, told from the two bytes alone: a mark or a
    // letter of more bytes begins with a byte of 0x80 or more.
    const Lead lead = LeadsOf(set)[uint8_t(rest[0])];
    if (lead.plain && (rest.size() == 1 || uint8_t(rest[1]) < 0x80) && !(lead.startsTile && spelling == Spelling::Game))
        return {OneByteCode(set, rest[0]), 1};
    if (rest[0] == '<') return TokenAt(rest, set);
    // Views made in place: every letter of every name comes by here.
    const size_t first = CharacterLength(rest);
    const std::string_view letter(rest.data(), first);
    const size_t second = first < rest.size() ? CharacterLength({rest.data() + first, rest.size() - first}) : 0;
    const std::string_view next(rest.data() + first, second);
    if (spelling == Spelling::Game && first + second == kTileLettersLength)
        if (const auto code = Find(set, Form::TileLetters, {rest.data(), kTileLettersLength})) return {code, kTileLettersLength};
    if (second > 0 && set == CharacterSet::Japanese)
        if (const auto mark = VoicingMark(next)) {
            // A kana is at most four bytes and a mark three: no copy on the heap.
            std::array<char, 8> kanaAndMark{};
            std::copy(letter.begin(), letter.end(), kanaAndMark.begin());
            std::copy(mark->begin(), mark->end(), kanaAndMark.begin() + long(first));
            return {Find(set, Form::KanaAndMark, {kanaAndMark.data(), first + mark->size()}), first + second};
        }
    if (second > 0)
        if (const auto composed = Composed(letter, next)) return {Find(set, Form::Character, *composed), first + second};
    // The Japanese naming screen's space is the width of a kana; typed, it
    // is the keyboard's space.
    if (set == CharacterSet::Japanese && rest[0] == ' ') return {Find(set, Form::Character, "　"), first};
    return {Find(set, Form::Character, letter), first};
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

// Each code of text in turn, with the bytes of text left from its letter
// on; the letter the set cannot hold, where the walk stops, or nothing
// when the whole text was taken.
template <typename Put>
std::string_view EachCode(std::string_view text, CharacterSet set, Spelling spelling, const Put& put) {
    for (size_t at = 0; at < text.size();) {
        const Taken taken = CodeAt({text.data() + at, text.size() - at}, set, spelling);
        if (!taken.code || *taken.code == kNameTerminator) return {text.data() + at, taken.length};
        put(*taken.code, text.size() - at);
        at += taken.length;
    }
    return {};
}

std::span<const uint8_t> CodesBeforeEnd(std::span<const uint8_t> slot) {
    return slot.first(size_t(std::find(slot.begin(), slot.end(), kNameTerminator) - slot.begin()));
}

// The text of codes, piece by piece (a character, a tile's token, <0xNN>),
// each handed to take until it says to stop; whether none did.
template <typename Take>
bool EachPiece(std::span<const uint8_t> codes, CharacterSet set, const Take& take) {
    static const char* kDigits = "0123456789ABCDEF";
    for (size_t i = 0; i < codes.size(); ++i) {
        const CodeReading& r = ReadingOf(set, codes[i]);
        if (r.text.empty()) {
            const char token[kHexTokenLength] = {'<', '0', 'x', kDigits[codes[i] >> 4], kDigits[codes[i] & 0xF], '>'};
            if (!take(std::string_view(token, kHexTokenLength))) return false;
        } else if (!take(!r.katakana.empty() && ScriptAround(codes, i) == Glyph::Katakana ? r.katakana : r.text)) {
            return false;
        }
    }
    return true;
}

// Whether text is NameText(slot, set), read against it piece by piece: a
// name put back as it was shown is the commonest edit of all, and needs no
// copy of its text to be told.
bool ReadsAs(std::span<const uint8_t> slot, CharacterSet set, std::string_view text) {
    return EachPiece(CodesBeforeEnd(slot), set, [&](std::string_view piece) {
               if (text.substr(0, piece.size()) != piece) return false;
               text.remove_prefix(piece.size());
               return true;
           }) &&
           text.empty();
}

}  // namespace

NameCodes CodesOfText(std::string_view text, CharacterSet set, Spelling spelling) {
    NameCodes result;
    const std::string_view refused = EachCode(text, set, spelling, [&](uint8_t code, size_t left) {
        // Made on the heap once, with room for no more codes than bytes
        // left, and not at all for a text refused at its first letter.
        if (result.codes.empty()) result.codes.reserve(left);
        result.codes.push_back(code);
    });
    result.refused = std::string(refused);
    return result;
}

std::string NameText(std::span<const uint8_t> slot, CharacterSet set) {
    const std::span<const uint8_t> codes = CodesBeforeEnd(slot);
    // Room for the longest text the codes may read as, so the text is made
    // at most once on the heap, and a name of a few letters not at all.
    size_t longest = 0;
    for (const uint8_t code : codes) {
        const CodeReading& r = ReadingOf(set, code);
        longest += r.text.empty() ? kHexTokenLength : std::max(r.text.size(), r.katakana.size());
    }
    std::string text;
    text.reserve(longest);
    EachPiece(codes, set, [&](std::string_view piece) {
        text += piece;
        return true;
    });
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
    if (ReadsAs(slot, set, text)) return std::nullopt;
    if (const auto letter = LetterWrittenOtherwise(text, language.Alike(), language.language))
        return Refusal{field, text, 1, uint32_t(maxLength), Reason::LetterOfLanguageUnsaid, *letter};
    return PutNameText(text, maxLength, field, slot, set);
}

EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, std::span<uint8_t> slot,
                        CharacterSet set) {
    if (ReadsAs(slot, set, text)) return std::nullopt;
    // The codes go into a copy of the slot's size: the slot is untouched
    // until the whole text is taken, and nothing is made on the heap.
    std::array<uint8_t, kWidestNameSlot> codes;
    size_t count = 0;
    const std::string_view refused = EachCode(text, set, Spelling::Typed, [&](uint8_t code, size_t) {
        if (count < codes.size()) codes[count] = code;
        ++count;
    });
    if (!refused.empty()) return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameCharacter, std::string(refused)};
    if (count == 0 || count > std::min({maxLength, slot.size(), codes.size()}))
        return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameLength};
    std::fill(slot.begin(), slot.end(), kNameTerminator);
    std::copy_n(codes.begin(), count, slot.begin());
    return std::nullopt;
}

}  // namespace save
