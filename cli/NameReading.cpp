/*
 * Writes typed text into a save's name slot, turning a refusal from save::PutNameText into a
 * thrown BadInput.
 */
#include "cli/NameReading.h"

#include "cli/BadInput.h"
#include "cli/RefusalText.h"
#include "save/NameText.h"

namespace cli {

void PutName(const std::string& text, size_t maxLength, const std::string& key, save::NameSlot& slot,
             const NameReading& reading) {
    // A verdict that tests true carries the refusal, whose allowed text is worded for the save's
    // language.
    if (const save::EditVerdict refused =
            save::PutNameText(text, maxLength, key, slot, reading.save))
        throw BadInput{refused->field, refused->value, NameAllowedText(*refused, reading.save)};
}

}  // namespace cli
