/*
 * Turns the model's verdict on a name into a thrown NameRefused, which also carries the language
 * the save is taken for.
 */
#include "json/NameReading.h"

#include "json/Refused.h"
#include "save/NameText.h"

namespace savejson {

void PutName(const std::string& text, size_t maxLength, const std::string& key, save::NameSlot& slot,
             const NameReading& reading) {
    if (const save::EditVerdict refused =
            save::PutNameText(text, maxLength, key, slot, reading.save))
        throw NameRefused{*refused, reading.save};
}

}  // namespace savejson
