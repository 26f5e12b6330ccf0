#include "pc/SlotNames.h"

#include <QCoreApplication>

#include "save/NameLookup.h"
#include "save/NameText.h"

namespace pc {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("pc::SlotNames", text); }

}  // namespace

QString PlaceText(const save::MemberSlot& slot) {
    switch (slot.place) {
        case save::MemberSlot::Place::Party: return Tr("Party, slot %1").arg(slot.index + 1);
        case save::MemberSlot::Place::Box: return Tr("Box %1, slot %2").arg(slot.box + 1).arg(slot.index + 1);
        case save::MemberSlot::Place::Daycare: break;
    }
    return Tr("Day Care");
}

uint8_t LevelShown(const save::MemberSlot& slot, const save::Member& member) {
    return slot.place == save::MemberSlot::Place::Party ? member.record.level : member.record.boxLevel;
}

QString SpeciesText(uint8_t speciesByte) {
    if (const auto name = save::SpeciesName(speciesByte)) return QString::fromStdString(*name);
    return Tr("species 0x%1").arg(QString::number(speciesByte, 16).toUpper().rightJustified(2, QChar('0')));
}

QString NicknameText(const save::Member& member) { return QString::fromStdString(save::NameText(member.nickname)); }

QString MemberText(const save::MemberSlot& slot, const save::Member& member) {
    return Tr("%1 %2, level %3")
        .arg(SpeciesText(member.record.species), NicknameText(member))
        .arg(LevelShown(slot, member));
}

QString SlotText(const save::MemberSlot& slot, const std::optional<save::Member>& member) {
    if (!member) return Tr("%1: empty").arg(PlaceText(slot));
    return Tr("%1: %2").arg(PlaceText(slot), MemberText(slot, *member));
}

}  // namespace pc
