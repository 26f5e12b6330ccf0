#include "pc/SlotNames.h"

#include <QCoreApplication>

#include "save/NameLookup.h"
#include "save/NameText.h"

namespace pc {

namespace {

// The texts' context for the translations.
struct SlotWords {
    Q_DECLARE_TR_FUNCTIONS(pc::SlotNames)
};

}  // namespace

game::Language LanguageOf(const save::SaveDocument& document) { return document.GameLanguage().language; }

QString PlaceText(const save::MemberSlot& slot) {
    switch (slot.place) {
        case save::MemberSlot::Place::Party: return SlotWords::tr("Party, slot %1").arg(slot.index + 1);
        case save::MemberSlot::Place::Box: return SlotWords::tr("Box %1, slot %2").arg(slot.box + 1).arg(slot.index + 1);
        case save::MemberSlot::Place::Daycare: break;
    }
    return SlotWords::tr("Day Care");
}

uint8_t LevelShown(const save::MemberSlot& slot, const save::Member& member) {
    return save::LevelIn(member.record, slot.place);
}

QString SpeciesText(uint8_t speciesByte, game::Language language) {
    const std::string_view name = save::SpeciesSpelling(speciesByte, language);
    if (!name.empty()) return QString::fromUtf8(name.data(), qsizetype(name.size()));
    return SlotWords::tr("species 0x%1").arg(QString::number(speciesByte, 16).toUpper().rightJustified(2, QChar('0')));
}

QString NameSlotText(const save::NameSlot& slot, game::Language language) {
    return QString::fromStdString(save::NameText(slot, game::CharacterSetOf(language)));
}

QString NicknameText(const save::Member& member, game::Language language) {
    return NameSlotText(member.nickname, language);
}

QString MemberText(const save::MemberSlot& slot, const save::Member& member, game::Language language) {
    return SlotWords::tr("%1 %2, level %3")
        .arg(SpeciesText(member.record.species, language), NicknameText(member, language))
        .arg(LevelShown(slot, member));
}

QString WhoText(const save::Member& member, game::Language language) {
    return SlotWords::tr("%1 %2").arg(SpeciesText(member.record.species, language), NicknameText(member, language));
}

QString SlotText(const save::MemberSlot& slot, const std::optional<save::Member>& member, game::Language language) {
    if (!member) return SlotWords::tr("%1: empty").arg(PlaceText(slot));
    return SlotWords::tr("%1: %2").arg(PlaceText(slot), MemberText(slot, *member, language));
}

}  // namespace pc
