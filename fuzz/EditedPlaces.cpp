/*
 * Names what a fuzz run's edits wrote, so each finding can be checked against them. Edited records
 * each edit as a few small numbers while the edits run. Named turns those into key strings for one
 * layout. Written::Touched answers whether a finding's key falls under one of them: a key in lists
 * must match exactly, while a key in places covers itself and anything below it after a dot.
 */
#include "EditedPlaces.h"

#include <algorithm>

#include "save/DocumentKeys.h"
#include "save/PlaceKeys.h"
#include "save/TrainerFields.h"

namespace fuzz {

// Example: with "party.1" among the places, "party.1" and "party.1.moves" are touched but
// "party.10" is not, because the character after the prefix must be a dot.
bool Written::Touched(const std::string& where) const {
    if (std::find(lists.begin(), lists.end(), where) != lists.end()) return true;
    // Compared in place: a save laid over at random holds findings by the
    // hundred, each asked about.
    for (const std::string& place : places)
        if (where.compare(0, place.size(), place) == 0 && (where.size() == place.size() || where[place.size()] == '.'))
            return true;
    return false;
}

// Checksum keys go only into lists, so they match exactly. Money is a list key and coins a place.
// A party or box member adds both its list's key and its own name.
Written Edited::Named(const save::SaveLayout& layout) const {
    using save::MemberSlot;
    Written w;
    const uint8_t perBank = layout.BoxesPerBank();
    w.lists.reserve(2 + save::kBoxBanks * (1 + perBank) + count_);
    w.places.reserve(count_);
    if (mainChecksum_) w.lists.push_back(save::FieldKey(save::DocumentKey::MainChecksum));
    // Box numbers count across banks: with perBank boxes a bank, bank b names boxes b * perBank
    // through b * perBank + perBank - 1.
    for (uint8_t bank = 0; bank < save::kBoxBanks; ++bank) {
        if (!banks_[bank]) continue;
        w.lists.push_back(save::BankChecksumKey(bank));
        for (size_t k = 0; k < perBank; ++k) w.lists.push_back(save::BoxChecksumKey(bank * perBank + k));
    }
    for (size_t n = 0; n < count_; ++n) {
        const Done& d = done_[n];
        switch (d.what) {
            case What::MoneyAndCoins:
                w.lists.emplace_back(save::KeyOf(save::TrainerField::Money));
                w.places.emplace_back(save::KeyOf(save::TrainerField::Coins));
                break;
            case What::Bag: w.places.push_back(save::FieldKey(save::DocumentKey::Bag)); break;
            case What::PcItems: w.places.push_back(save::FieldKey(save::DocumentKey::PcItems)); break;
            case What::PartyMember:
                w.lists.push_back(save::ListNameOf(MemberSlot::Party(d.index)));
                w.places.push_back(save::NameOf(MemberSlot::Party(d.index)));
                break;
            case What::BoxMember:
                w.lists.push_back(save::ListNameOf(MemberSlot::Box(d.box, d.index)));
                w.places.push_back(save::NameOf(MemberSlot::Box(d.box, d.index)));
                break;
            case What::Daycare: w.places.push_back(save::NameOf(MemberSlot::Daycare())); break;
        }
    }
    return w;
}

}  // namespace fuzz
