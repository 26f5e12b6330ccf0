#include "save/MemberFile.h"

#include <algorithm>

#include "game/SpeciesIndex.h"
#include "save/RecordLayout.h"

namespace save {

namespace {

constexpr uint8_t kMagic[4] = {'P', 'K', 'M', 'N'};

// File positions the codec handles by name; plain copies of record bytes
// are listed in kCarried below.
constexpr size_t kDexAt = 4;
constexpr size_t kMovesAt = 6;
constexpr size_t kMarkerAt = 31;  // always 0x46, read by nobody
constexpr uint8_t kMarker = 0x46;
// A zero the format writes and no reader reads: Quorvane says there that the
// names are in the Japanese games' letters, which the other games' readers
// and files of before leave as the zero of the international ones.
constexpr size_t kLettersAt = 32;
constexpr uint8_t kJapaneseLetters = 'J';
constexpr size_t kSpecialCopyAt = 50;  // special a second time, read by nobody
constexpr size_t kNicknameAt = 52;
constexpr size_t kOtNameAt = 62;
constexpr size_t kMustBeZeroAt = 72;
constexpr size_t kXorCheckAt = 73;
constexpr size_t kSumCheckAt = 74;

// Bytes 4..72 are scrambled and covered by both check bytes.
constexpr size_t kScrambledFirst = 4;
constexpr size_t kScrambledLast = 72;

// Record bytes the file carries as they are, in file order.
struct CarriedSpan {
    size_t fileAt;
    size_t recordAt;
    size_t length;
};
constexpr CarriedSpan kCarried[] = {
    {5, record::kCatchRate, 1},
    {kMovesAt, record::kMoves, kMoveSlots},
    {10, record::kOtId, 2},
    {12, record::kExperience, 3},
    {15, record::kStatExp, 16},  // stat experience, DVs and PP
    {35, record::kLevel, 1},
    {36, record::kStatus, 1},
    {38, record::kCurrentHp, 2},
    {40, record::kStatHp, 10},  // max HP and the four stats after it
};

}  // namespace

MemberFile EncodeMemberFile(const Member& member, LayoutKind letters) {
    RecordBytes record;
    EncodeRecord(member.record, record.data());
    MemberFile file{};
    std::copy(std::begin(kMagic), std::end(kMagic), file.begin());
    file[kDexAt] = game::kDexOfInternal[member.record.species];
    for (const CarriedSpan& span : kCarried)
        std::copy_n(record.begin() + span.recordAt, span.length, file.begin() + span.fileAt);
    file[kMarkerAt] = kMarker;
    if (letters == LayoutKind::Japanese) file[kLettersAt] = kJapaneseLetters;
    std::copy_n(record.begin() + record::kSpecial, 2, file.begin() + kSpecialCopyAt);
    std::copy_n(member.nickname.begin(), kFileNameBytes, file.begin() + kNicknameAt);
    std::copy_n(member.otName.begin(), kFileNameBytes, file.begin() + kOtNameAt);

    uint8_t xorCheck = 0;
    uint8_t sumCheck = 0;
    for (size_t i = kScrambledFirst; i <= kScrambledLast; ++i) {
        xorCheck ^= file[i];
        file[i] ^= uint8_t(i);
        sumCheck = uint8_t(sumCheck + file[i]);
    }
    file[kXorCheckAt] = xorCheck;
    file[kSumCheckAt] = sumCheck;
    return file;
}

bool StartsAsMemberFile(std::span<const uint8_t> bytes) {
    return bytes.size() >= std::size(kMagic) && std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin());
}

DecodeResult DecodeMemberFile(std::span<const uint8_t> bytes) {
    DecodeResult result;
    if (bytes.size() != kMemberFileSize) {
        result.check = MemberFileCheck::WrongLength;
        return result;
    }
    if (!StartsAsMemberFile(bytes)) {
        result.check = MemberFileCheck::WrongMagic;
        return result;
    }

    MemberFile plain{};
    uint8_t xorCheck = 0;
    uint8_t sumCheck = 0;
    for (size_t i = kScrambledFirst; i <= kScrambledLast; ++i) {
        sumCheck = uint8_t(sumCheck + bytes[i]);
        plain[i] = bytes[i] ^ uint8_t(i);
        xorCheck ^= plain[i];
    }
    if (xorCheck != bytes[kXorCheckAt] || sumCheck != bytes[kSumCheckAt]) {
        result.check = MemberFileCheck::BadCheckBytes;
        return result;
    }
    if (plain[kMustBeZeroAt] != 0 || plain[kDexAt] > kMostFileDex) {
        result.check = MemberFileCheck::NoSuchSpecies;
        return result;
    }
    for (size_t k = 0; k < kMoveSlots; ++k) {
        if (plain[kMovesAt + k] > kMostFileMove) {
            result.check = MemberFileCheck::NoSuchMove;
            return result;
        }
    }

    RecordBytes record{};
    record[record::kSpecies] = game::kInternalOfDex[plain[kDexAt]];
    for (const CarriedSpan& span : kCarried)
        std::copy_n(plain.begin() + span.fileAt, span.length, record.begin() + span.recordAt);
    DecodedMember& member = result.member;
    member.record = DecodeRecord(record.data());
    std::copy_n(plain.begin() + kNicknameAt, kFileNameBytes, member.nickname.begin());
    std::copy_n(plain.begin() + kOtNameAt, kFileNameBytes, member.otName.begin());
    member.letters = plain[kLettersAt] == kJapaneseLetters ? LayoutKind::Japanese : LayoutKind::International;
    result.check = MemberFileCheck::Ok;
    return result;
}

}  // namespace save
