#include "bench/PcBenchSave.h"

#include "support/SoundSave.h"

const std::vector<uint8_t>& PcBenchSaveImage() {
    static const std::vector<uint8_t> image = [] {
        std::vector<uint8_t> save = fixture::SoundSave();
        fixture::PutBox(save, 0x4462, 3);
        fixture::PutBox(save, 0x48C4, 7);
        fixture::PutBox(save, 0x4D26, 20);
        fixture::AddPartyMember(save, "IVY");
        fixture::AddPartyMember(save, "VENUS");
        fixture::SealBanks(save);
        fixture::SealMainData(save);
        return save;
    }();
    return image;
}
