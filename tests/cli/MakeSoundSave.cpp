// Writes a save the game would take as it is (fixture::SoundSave), for the
// terminal program's tests to run on, in one of a few variants:
//   sound         32 KiB, the trainer ASH, a party of one BULBASAUR
//   short         the same in 13604 bytes: no PC boxes but the current one
//   boxes         boxes 2, 3 and 4 hold 3, 7 and 20 BULBASAUR
//   yellow        Pikachu as the starter, happiness 90 and mood 128
//   unknown-game  Yellow's block written beside a Red/Blue starter
//   pc            the boxes variant with a party of two more BULBASAUR, IVY and VENUS
//   japanese      a save of the Japanese games (fixture::japanese::SoundSave)
//   japanese-yellow  the same of Japanese Yellow (fixture::japanese::SoundYellowSave)
//   french, german, spanish, italian
//                 the sound save as those games leave it, names in their letters
//                 (fixture::SoundSaveOfLanguage)
//   german-charizard  a save of the German games: CHARIZARD KÄFER and BULBASAUR BULBA
//                 (fixture::european::SaveWithCharizard)
#include <cstring>
#include <iostream>
#include <vector>

#include "support/FixtureSave.h"
#include "support/JapaneseSoundSave.h"
#include "support/LanguageSaves.h"
#include "support/SoundSave.h"

int main(int argc, char** argv) {
    const char* variant = argc == 3 ? argv[2] : "sound";
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0]
                  << " OUTPUT.sav [sound|short|boxes|yellow|unknown-game|pc|japanese|japanese-yellow|french|german|spanish|"
                     "italian|german-charizard]\n";
        return 2;
    }
    if (std::strcmp(variant, "japanese") == 0) return fixture::WriteFileOrSay(argv[1], fixture::japanese::SoundSave());
    if (std::strcmp(variant, "japanese-yellow") == 0)
        return fixture::WriteFileOrSay(argv[1], fixture::japanese::SoundYellowSave());
    if (std::strcmp(variant, "german-charizard") == 0)
        return fixture::WriteFileOrSay(argv[1], fixture::european::SaveWithCharizard(fixture::european::kKaefer));
    if (const std::vector<uint8_t> language = fixture::SoundSaveOfLanguage(variant); !language.empty())
        return fixture::WriteFileOrSay(argv[1], language);
    std::vector<uint8_t> image = fixture::SoundSave(std::strcmp(variant, "short") == 0 ? 13604 : 32768);
    if (std::strcmp(variant, "boxes") == 0) {
        fixture::PutBoxesOfThreeSevenAndTwenty(image);
    } else if (std::strcmp(variant, "pc") == 0) {
        image = fixture::PartyOfThreeAndBoxes();
    } else if (std::strcmp(variant, "yellow") == 0) {
        image[0x29C3] = 0x54;
        image[0x271C] = 90, image[0x271D] = 128;
    } else if (std::strcmp(variant, "unknown-game") == 0) {
        image[0x271D] = 128;
    } else if (std::strcmp(variant, "sound") != 0 && std::strcmp(variant, "short") != 0) {
        std::cerr << "no such variant: " << variant << '\n';
        return 2;
    }
    fixture::SealBanks(image);
    fixture::SealMainData(image);
    return fixture::WriteFileOrSay(argv[1], image);
}
