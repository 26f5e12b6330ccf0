/*
 * Builds the fixture save once, on first call, then returns that same image.
 */
#include "bench/PcBenchSave.h"

#include "support/SoundSave.h"

const std::vector<uint8_t>& PcBenchSaveImage() {
    static const std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    return image;
}
