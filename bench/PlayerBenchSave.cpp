/*
 * Adds three party members to the PC bench save, seals its main data again, and caches the result
 * on first call.
 */
#include "bench/PlayerBenchSave.h"

#include "bench/PcBenchSave.h"
#include "support/SoundSave.h"

const std::vector<uint8_t>& PlayerBenchSaveImage() {
    static const std::vector<uint8_t> image = [] {
        std::vector<uint8_t> save = PcBenchSaveImage();
        for (const char* nickname : {"SEED", "LEAF", "ROOT"}) fixture::AddPartyMember(save, nickname);
        fixture::SealMainData(save);
        return save;
    }();
    return image;
}
