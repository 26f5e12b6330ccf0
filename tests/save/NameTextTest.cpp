/*
 * Tests NameText, which reads a name's codes as text, and CodesOfText and PutNameText, which turn
 * text back into codes and write them into a name slot. A code a character set has no glyph for
 * reads as a "<0xNN>" token, and a tile holding two characters reads as a token like "<'s>", so
 * every code except the 0x50 end mark can come back from its text. PutNameText returns something
 * false on success. On failure it returns a Refusal naming the key, the text, the length limit,
 * the reason and the offending letter, and it leaves the slot as it was. The English,
 * French/German, Spanish/Italian and Japanese character sets each read some bytes their own way.
 */
#include "save/NameText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "save/Member.h"

namespace {

using game::CharacterSet;
using save::NameSlot;
using Bytes = std::vector<uint8_t>;

// Builds an eleven-byte slot filled with fill, by default the 0x50 end mark, then lays the given
// codes over its start.
NameSlot SlotOf(std::vector<uint8_t> codes, uint8_t fill = 0x50) {
    NameSlot slot;
    slot.fill(fill);
    std::copy(codes.begin(), codes.end(), slot.begin());
    return slot;
}

// The text of codes a name may hold, written out from the character map.
TEST(NameText, ReadsEachKindOfCodeAsTheGamePrintsIt) {
    // Each case's codes are followed by end marks, so the expected text stops where they do.
    struct Case {
        std::vector<uint8_t> codes;
        std::string text;
    } cases[] = {
        {{0x80, 0x99, 0xA0, 0xB9, 0x7F, 0xF6, 0xFF}, "AZaz 09"},
        {{0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xE0, 0xE3, 0xE6, 0xE7}, "():;[]'-?!"},
        {{0xE8, 0xF3, 0xF4, 0xBA, 0xEF, 0xF5, 0xF1, 0xF0}, "./,é♂♀×¥"},
        {{0xE1, 0xE2, 0xBB, 0xE0, 0xA3}, "<PK><MN><'d>'d"},
        {{0xBC, 0xBD, 0xBE, 0xBF, 0xE4, 0xE5}, "<'l><'s><'t><'v><'r><'m>"},
        {{0x4E, 0x00, 0xC0, 0xF2, 0x5D, 0x70}, "<0x4E><0x00><0xC0><0xF2><0x5D><0x70>"},
        {{0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE}, "ァゥェ▷▶▼"},
    };
    // Without a character set, NameText reads English letters; 0xBA reads as "é" here, as in the
    // English case further down.
    for (const Case& c : cases) EXPECT_EQ(save::NameText(SlotOf(c.codes)), c.text);
}

TEST(NameText, ANameWithoutEndMarkReadsAllElevenCodes) {
    // With no 0x50 among the codes, NameText reads all eleven bytes and stops at the slot's end.
    EXPECT_EQ(save::NameText(SlotOf({}, 0x80)), "AAAAAAAAAAA");
}

// Every code but the end mark, alone in a name, comes back from its text.
TEST(NameText, EveryCodeComesBackFromItsText) {
    // Each code except 0x50 is put alone in a slot, read as text, and written into a slot
    // prefilled with other bytes. Equality then shows that the code came back and that PutNameText
    // filled the rest with end marks. 0x50 is skipped because alone it makes an empty name, which
    // is refused.
    for (int code = 0; code < 256; ++code) {
        if (code == 0x50) continue;
        const NameSlot original = SlotOf({uint8_t(code)});
        NameSlot slot = SlotOf({0x80, 0x81, 0x82}, 0x00);
        ASSERT_FALSE(save::PutNameText(save::NameText(original), 10, "nickname", slot)) << code;
        EXPECT_EQ(slot, original) << code;
    }
}

TEST(PutNameText, WritesTheCodesAndEndMarksToTheSlotsEnd) {
    NameSlot slot = SlotOf({0x80}, 0x00);
    // The token "<0x4e>" is accepted in lower-case hex. Five codes are written, and the six bytes
    // after them, 0x00 before, all become 0x50.
    ASSERT_FALSE(save::PutNameText("Mr.<0x4e>x", 10, "nickname", slot));
    EXPECT_EQ(slot, SlotOf({0x8C, 0xB1, 0xE8, 0x4E, 0xB7}));
    // Ten letters fill ten of the eleven bytes, and the last byte stays an end mark.
    ASSERT_FALSE(save::PutNameText("ABCDEFGHIJ", 10, "nickname", slot));
    EXPECT_EQ(slot, SlotOf({0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89}));
}

TEST(PutNameText, TheSameTextKeepsWhatLiesAfterTheEndMark) {
    // The bytes after RED's end mark are leftovers. Writing the same text must leave them as they
    // were, so an unchanged name keeps the slot identical byte for byte.
    NameSlot slot = SlotOf({0x91, 0x84, 0x83, 0x50, 0x80, 0x92, 0x87});  // RED, then ASH's leftovers
    const NameSlot before = slot;
    ASSERT_FALSE(save::PutNameText("RED", 7, "trainer.name", slot));
    EXPECT_EQ(slot, before);
}

// A length refusal names no letter. "<0x50>" is refused because it is the end mark, "<0xG1>" is
// not hex, and "<pk>" is not the upper-case <PK> token.
TEST(PutNameText, RefusesWhatNoSlotHoldsAndLeavesTheSlot) {
    struct Case {
        std::string text;
        size_t maxLength;
        save::Reason reason;
        std::string letter;  // the one the refusal names
    } cases[] = {
        {"", 10, save::Reason::NameLength, ""},
        {"ABCDEFGHIJK", 10, save::Reason::NameLength, ""},
        {"ABCDEFGH", 7, save::Reason::NameLength, ""},
        {"R&D", 10, save::Reason::NameCharacter, "&"},
        {"AB<0x50>", 10, save::Reason::NameCharacter, "<0x50>"},
        {"<0xG1>", 10, save::Reason::NameCharacter, "<0xG1>"},
        {"<pk>", 10, save::Reason::NameCharacter, "<pk>"},
    };
    for (const Case& c : cases) {
        NameSlot slot = SlotOf({0x80});
        EXPECT_EQ(save::PutNameText(c.text, c.maxLength, "party.2.nickname", slot),
                  (save::Refusal{"party.2.nickname", c.text, 1, uint32_t(c.maxLength), c.reason, c.letter}))
            << c.text;
        // After a refusal the slot still holds its single 0x80.
        EXPECT_EQ(slot, SlotOf({0x80})) << c.text;
    }
}

// The bytes each character set reads its own way, as the games' fonts draw
// them; each reads back from its text.
TEST(NameText, EachCharacterSetReadsItsOwnLetters) {
    constexpr CharacterSet en = CharacterSet::English, frDe = CharacterSet::FrenchGerman,
                           esIt = CharacterSet::SpanishItalian, ja = CharacterSet::Japanese;
    struct Case {
        CharacterSet set;
        Bytes codes;
        std::string text;
    } cases[] = {
        {en, {0x8F, 0x8E, 0x8A, 0xBA}, "POKé"},
        {frDe, {0x8F, 0x8E, 0x8A, 0xBC}, "POKé"},
        {esIt, {0x8F, 0x8E, 0x8A, 0xBC}, "POKé"},
        {frDe, {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF}, "àèéùßç"},
        {esIt, {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF}, "àèéùÀÁ"},
        {frDe, {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}, "ÄÖÜäöü"},
        {esIt, {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5}, "ÄÖÜäöü"},
        {en, {0xC0, 0xCD, 0xDF}, "<0xC0><0xCD><0xDF>"},
        {frDe, {0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC}, "ëïâôûêî"},
        {esIt, {0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC}, "ÈÉÌÍÑÒÓ"},
        {esIt, {0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3}, "ÙÚáìíñò"},
        {frDe, {0xCD, 0xD3}, "<0xCD><0xD3>"},
        {frDe, {0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9}, "<c'><d'><j'><l'><m'><n'>"},
        {frDe, {0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF}, "<p'><s'><'s><t'><u'><y'>"},
        {esIt, {0xD4, 0xD5, 0xD6, 0xD7}, "óúº&"},
        {esIt, {0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE}, "<'d><'l><'m><'r><'s><'t><'v>"},
        {en, {0xE4, 0xE5}, "<'r><'m>"},
        {frDe, {0xE4, 0xE5}, "+<0xE5>"},
        {esIt, {0xE4, 0xE5}, "¿¡"},
        {frDe, {0xE1, 0xE2, 0xF2, 0xF0}, "<PK><MN><0xF2>¥"},
        {ja, {0x80, 0x81, 0x82, 0x83, 0x84, 0xAB}, "アイウエオン"},
        {ja, {0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xDE}, "あいうえおん"},
        {ja, {0x05, 0x13, 0x19, 0x1C, 0x40, 0x43}, "ガドバボパポ"},
        {ja, {0x26, 0x34, 0x3A, 0x3E, 0x44, 0x48}, "がどばぼぱぽ"},
        {ja, {0xAC, 0xAD, 0xDF, 0xE0, 0xE3, 0x7F}, "ッャっゃー　"},
        {ja, {0xF6, 0xFF, 0xEF, 0xF5, 0xE6, 0xE7}, "０９♂♀？！"},
        {ja, {0xE4, 0xE5, 0x4E}, "<0xE4><0xE5><0x4E>"},
    };
    // Each case is checked both ways: the codes read as the text, and the text writes exactly
    // those codes again.
    for (const Case& c : cases) {
        EXPECT_EQ(save::NameText(c.codes, c.set), c.text) << c.text;
        EXPECT_EQ(save::CodesOfText(c.text, c.set).codes, c.codes) << c.text;
    }
}

// Any code a slot may hold, in every character set, comes back from its text.
TEST(NameText, EveryCodeOfEveryCharacterSetComesBackFromItsText) {
    // Each code is placed on both sides of a 0x80, so the round trip must hold with a neighbour
    // before and after it. This matters in Japanese, where 0x80 is katakana ア and a tile both
    // scripts share takes its script from the kana around it. As above, 0x50 is skipped.
    for (const CharacterSet set : {CharacterSet::English, CharacterSet::FrenchGerman, CharacterSet::SpanishItalian,
                                   CharacterSet::Japanese})
        for (int code = 0; code < 256; ++code) {
            if (code == 0x50) continue;
            const NameSlot original = SlotOf({uint8_t(code), 0x80, uint8_t(code)});
            NameSlot slot = SlotOf({0x81}, 0x00);
            ASSERT_FALSE(save::PutNameText(save::NameText(original, set), 10, "nickname", slot, set)) << code;
            // The set is cast to int so the message prints it.
            EXPECT_EQ(slot, original) << int(set) << " " << code;
        }
}

// A tile both scripts share reads as the kana around it are written: the
// nearest kana before it that is no shared one, else the nearest after it,
// else hiragana. The long vowel mark and signs do not count.
TEST(NameText, AJapaneseTileOfBothScriptsReadsAsTheKanaAroundIt) {
    // Worked cases: {0xCD} alone has no kana around it and reads as hiragana "へ". In {0xE3, 0xD8,
    // 0xF6} the long mark and the digit do not count, so り is hiragana. In "ヘリベペカ" no unshared
    // kana comes before, and the nearest one after is katakana カ, so every shared tile reads as
    // katakana.
    struct Case {
        Bytes codes;
        std::string text;
    } cases[] = {
        {{0x07, 0xD8, 0xE3, 0xAB, 0x19, 0xAC, 0x0B}, "グリーンバッジ"},
        {{0xB6, 0xD0, 0xC5, 0xD8, 0x40, 0xAB, 0x90}, "かみなりパンチ"},
        {{0xCD, 0x13, 0xA8, 0xBA, 0xB3, 0x29, 0xB7}, "ヘドロこうげき"},
        {{0xCD}, "へ"},
        {{0xE3, 0xD8, 0xF6}, "ーり０"},
        {{0xCD, 0xD8, 0x3D, 0x47, 0x85}, "ヘリベペカ"},
        {{0xB6, 0x47, 0x85}, "かぺカ"},
    };
    for (const Case& c : cases) EXPECT_EQ(save::NameText(c.codes, CharacterSet::Japanese), c.text);
}

// A voiced kana is one byte however it is typed; either script writes a
// tile both share.
TEST(CodesOfText, AJapaneseKanaIsOneByteHoweverItIsTyped) {
    // A dakuten or handakuten, typed as a spacing sign or as a combining mark, joins the kana
    // before it into one byte. Shared tiles such as べ/ベ, ヘ/へ and リ/り are written as one byte from
    // either script.
    struct Case {
        std::string text;
        Bytes codes;
    } cases[] = {
        {"ガ", {0x05}},        {"カ゛", {0x05}},     {"カ\u3099", {0x05}}, {"パ", {0x40}},
        {"ハ゜", {0x40}},      {"ハ\u309A", {0x40}}, {"ぢ", {0x31}},        {"ち゛", {0x31}},
        {"べ", {0x3D}},        {"ベ", {0x3D}},       {"ヘ゛", {0x3D}},      {"へ゛", {0x3D}},
        {"ヘ", {0xCD}},        {"へ", {0xCD}},       {"リ", {0xD8}},        {"り", {0xD8}},
        {"ピカチュウ", {0x41, 0x85, 0x90, 0xAE, 0x82}},
    };
    for (const Case& c : cases) {
        const save::NameCodes written = save::CodesOfText(c.text, CharacterSet::Japanese);
        EXPECT_EQ(written.codes, c.codes) << c.text;
        // An empty refused means every letter was written.
        EXPECT_EQ(written.refused, "") << c.text;
    }
}

// What a character set cannot hold is refused by its first such letter.
TEST(CodesOfText, ALetterTheCharacterSetLacksIsNamed) {
    // refused holds the first letter, as typed, that the set cannot write. "ウ゛" is refused whole
    // because no voiced ウ tile exists, and a lone ゛ has no kana to voice.
    struct Case {
        CharacterSet set;
        std::string text;
        std::string refused;
    } cases[] = {
        {CharacterSet::English, "KÄFER", "Ä"},
        {CharacterSet::English, "ガ", "ガ"},
        {CharacterSet::FrenchGerman, "ÑU", "Ñ"},
        {CharacterSet::FrenchGerman, "A<'d>", "<'d>"},
        {CharacterSet::SpanishItalian, "STRAßE", "ß"},
        {CharacterSet::SpanishItalian, "A+B", "+"},
        {CharacterSet::Japanese, "ピカPIKA", "P"},
        {CharacterSet::Japanese, "ウ゛", "ウ゛"},
        {CharacterSet::Japanese, "ヴ", "ヴ"},
        {CharacterSet::Japanese, "゛", "゛"},
        {CharacterSet::Japanese, "ア<0x50>", "<0x50>"},
    };
    for (const Case& c : cases) EXPECT_EQ(save::CodesOfText(c.text, c.set).refused, c.refused) << c.text;
}

// A tile of two characters: the games' own names spell it as the two, and
// it is written before a lone apostrophe; a person types it as a token.
TEST(CodesOfText, TheGamesSpellingWritesATileOfTwoCharacters) {
    // 0xBD is the single "'s" tile.
    const Bytes parcel = {0x8E, 0x80, 0x8A, 0xBD, 0x7F, 0x8F, 0x80, 0x91, 0x82, 0x84, 0x8B};
    // Spelling::Game writes "'s" as its one tile. The default spelling writes a lone apostrophe as
    // 0xE0 followed by s, unless the tile is typed as the token "<'s>".
    EXPECT_EQ(save::CodesOfText("OAK's PARCEL", CharacterSet::English, save::Spelling::Game).codes, parcel);
    EXPECT_EQ(save::CodesOfText("OAK<'s> PARCEL", CharacterSet::English).codes, parcel);
    EXPECT_EQ(save::CodesOfText("OAK's", CharacterSet::English).codes, (Bytes{0x8E, 0x80, 0x8A, 0xE0, 0xB2}));
    // Under the game's spelling, French "c'" becomes the tile 0xD4. The default writes c,
    // apostrophe and e separately.
    EXPECT_EQ(save::CodesOfText("c'est", CharacterSet::FrenchGerman, save::Spelling::Game).codes,
              (Bytes{0xD4, 0xA4, 0xB2, 0xB3}));
    EXPECT_EQ(save::CodesOfText("c'est", CharacterSet::FrenchGerman).codes, (Bytes{0xA2, 0xE0, 0xA4, 0xB2, 0xB3}));
}

TEST(PutNameText, WritesTheLettersOfTheGamesCharacterSet) {
    NameSlot slot = SlotOf({0x80}, 0x00);
    // In the French/German set "Ä" is 0xC0, so the name is written. English has no Ä, so the same
    // call is refused with "Ä" named as the letter.
    ASSERT_FALSE(save::PutNameText("KÄFER", 10, "party.1.nickname", slot, CharacterSet::FrenchGerman));
    EXPECT_EQ(slot, SlotOf({0x8A, 0xC0, 0x85, 0x84, 0x91}));
    EXPECT_EQ(save::PutNameText("KÄFER", 10, "party.1.nickname", slot, CharacterSet::English),
              (save::Refusal{"party.1.nickname", "KÄFER", 1, 10, save::Reason::NameCharacter, "Ä"}));
}

// A Japanese name slot is 6 bytes: 5 characters, a voiced kana one of them,
// and the end mark.
TEST(PutNameText, AJapaneseNameFillsItsSixByteSlotAndNoMore) {
    // Guard bytes of 0xAA on both sides of the six-byte span catch any write outside the slot.
    std::array<uint8_t, 8> bytes{};
    bytes.fill(0xAA);
    const std::span<uint8_t> slot = std::span(bytes).subspan(1, 6);
    // Five kana fill five bytes and the end mark takes the sixth.
    ASSERT_FALSE(save::PutNameText("ピカチュウ", 5, "party.1.nickname", slot, CharacterSet::Japanese));
    EXPECT_EQ(bytes, (std::array<uint8_t, 8>{0xAA, 0x41, 0x85, 0x90, 0xAE, 0x82, 0x50, 0xAA}));
    // "ガ" is a single byte, so the remaining five bytes become end marks.
    ASSERT_FALSE(save::PutNameText("ガ", 5, "party.1.nickname", slot, CharacterSet::Japanese));
    EXPECT_EQ(bytes, (std::array<uint8_t, 8>{0xAA, 0x05, 0x50, 0x50, 0x50, 0x50, 0x50, 0xAA}));
    // Six characters exceed the limit of 5, so the call is refused and the bytes keep the previous
    // write.
    EXPECT_EQ(save::PutNameText("ガガガガガガ", 5, "party.1.nickname", slot, CharacterSet::Japanese),
              (save::Refusal{"party.1.nickname", "ガガガガガガ", 1, 5, save::Reason::NameLength}));
    EXPECT_EQ(bytes, (std::array<uint8_t, 8>{0xAA, 0x05, 0x50, 0x50, 0x50, 0x50, 0x50, 0xAA}));
}

// Text as keyboards and terminals send it: an accent typed after its letter
// as a combining mark, and the keyboard's space in a Japanese name.
TEST(CodesOfText, TakesADecomposedLetterAndTheKeyboardsSpaceAsTheGamesLetters) {
    // A combining acute after e composes into é (0xBC), and N with a combining tilde composes into
    // Ñ (0xCA), before lookup.
    EXPECT_EQ(save::CodesOfText("Le\u0301o", CharacterSet::FrenchGerman).codes, (Bytes{0x8B, 0xBC, 0xAE}));
    EXPECT_EQ(save::CodesOfText("N\u0303U\u0301", CharacterSet::SpanishItalian).codes, (Bytes{0xCA, 0xCE}));
    EXPECT_EQ(save::CodesOfText("A\u0308", CharacterSet::FrenchGerman).codes, (Bytes{0xC0}));
    // Both the ASCII space and the ideographic space are written as 0x7F in Japanese.
    EXPECT_EQ(save::CodesOfText("サ シ", CharacterSet::Japanese).codes, (Bytes{0x8A, 0x7F, 0x8B}));
    EXPECT_EQ(save::CodesOfText("サ　シ", CharacterSet::Japanese).codes, (Bytes{0x8A, 0x7F, 0x8B}));
    // A combining mark with no letter before it is refused on its own.
    EXPECT_EQ(save::CodesOfText("\u0301", CharacterSet::FrenchGerman).refused, "\u0301") << "a mark alone is no letter";
}

// While a save's language is a guess, a letter its possible games write in
// other bytes is named; one they all write alike is not.
TEST(LetterWrittenOtherwise, NamesTheFirstLetterTheGamesLeftWriteInOtherBytes) {
    using game::Language;
    // While the language is unsure, LetterWrittenOtherwise returns the first letter that the
    // candidate games write in bytes other than the given language's, and nullopt when they all
    // agree. For example, é is 0xBA in English but 0xBC in German and Spanish.
    const game::LanguageSet englishGermanSpanish =
        game::SetOf(Language::English) | game::SetOf(Language::German) | game::SetOf(Language::Spanish);
    const game::LanguageSet frenchGerman = game::SetOf(Language::French) | game::SetOf(Language::German);
    const game::LanguageSet spanishItalian = game::SetOf(Language::Spanish) | game::SetOf(Language::Italian);
    EXPECT_EQ(save::LetterWrittenOtherwise("Andrés", englishGermanSpanish, Language::English), "é");
    EXPECT_EQ(save::LetterWrittenOtherwise("ASH-2.", englishGermanSpanish, Language::English), std::nullopt);
    // French and German share one character map, so no letter can differ between them.
    EXPECT_EQ(save::LetterWrittenOtherwise("Léo", frenchGerman, Language::French), std::nullopt) << "one map";
    EXPECT_EQ(save::LetterWrittenOtherwise("PEÑA", spanishItalian, Language::Spanish), std::nullopt) << "one map";
    EXPECT_EQ(save::LetterWrittenOtherwise("Kä", frenchGerman | spanishItalian, Language::German), std::nullopt)
        << "ä is 0xC3 in both maps";
    // à is 0xBA in both maps, but 0xBF is ç in French/German and Á in Spanish/Italian, so ç is the
    // first letter that differs.
    EXPECT_EQ(save::LetterWrittenOtherwise("çà", frenchGerman | spanishItalian, Language::French), "ç");
}

}  // namespace
