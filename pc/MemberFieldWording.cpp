/*
 * Turns a member's field, or a move slot's field, into the translated words the window names it
 * by, and finds such a field at the end of a longer key by trying the key's dot-separated tails in
 * turn and wording the first one save recognises.
 */
#include "pc/MemberFieldWording.h"

#include "pc/WordingContext.h"

namespace pc {

QString MemberFieldText(save::MemberField field) {
    using F = save::MemberField;
    switch (field) {
        case F::Species: return Words::tr("species");
        case F::Types: return Words::tr("types");
        case F::Nickname: return Words::tr("nickname");
        case F::OtName: return Words::tr("OT name");
        case F::OtId: return Words::tr("OT ID");
        case F::Level: return Words::tr("level");
        case F::Experience: return Words::tr("experience");
        case F::Hp: return Words::tr("HP");
        case F::Status: return Words::tr("status");
        case F::Moves: return Words::tr("moves");
        case F::Dvs: return Words::tr("DVs");
        case F::DvAttack: return Words::tr("Attack DV");
        case F::DvDefense: return Words::tr("Defense DV");
        case F::DvSpeed: return Words::tr("Speed DV");
        case F::DvSpecial: return Words::tr("Special DV");
        case F::StatExp: return Words::tr("stat experience");
        case F::StatExpHp: return Words::tr("HP stat experience");
        case F::StatExpAttack: return Words::tr("Attack stat experience");
        case F::StatExpDefense: return Words::tr("Defense stat experience");
        case F::StatExpSpeed: return Words::tr("Speed stat experience");
        case F::StatExpSpecial: return Words::tr("Special stat experience");
        case F::Stats: return Words::tr("stats");
        case F::MaxHp: return Words::tr("max HP");
        case F::Attack: return Words::tr("Attack");
        case F::Defense: return Words::tr("Defense");
        case F::Speed: return Words::tr("Speed");
        case F::Special: return Words::tr("Special");
        case F::CatchRate: return Words::tr("catch rate");
    }
    // Reached only by a value that no case names; the caller then gets an empty string, not a
    // placeholder word.
    return {};
}

QString MoveSlotFieldText(save::MoveSlotField field) {
    using F = save::MoveSlotField;
    switch (field) {
        case F::Move: return Words::tr("move");
        case F::Pp: return Words::tr("PP");
        case F::PpUps: return Words::tr("PP Ups");
    }
    return {};
}

std::optional<QString> MemberFieldTextAtEndOf(const std::string& key) {
    // The first part that names a field is the field: "stats.hp" before "hp".
    for (size_t start = 0;;) {
        const std::string_view rest = std::string_view(key).substr(start);
        if (const auto field = save::MemberFieldOf(rest)) return MemberFieldText(*field);
        if (const auto part = save::MoveSlotOf(rest)) return MoveSlotFieldText(part->field);
        const size_t dot = key.find('.', start);
        // A key whose last part names nothing ends here with no words, and a key without dots gets
        // a single try.
        if (dot == std::string::npos) return std::nullopt;
        start = dot + 1;
    }
}

}  // namespace pc
