#pragma once
#include <cstdint>
#include <string_view>

#include "game/Language.h"

// The names the naming screens of the player and the rival offer, besides
// a name of one's own, in the international games: what a first save holds
// where the player took what the game offered. Red and Blue swap their two
// lists; Yellow has its own player list and Blue's player list for the
// rival. Several are the same in more than one language (RED, BLUE, ASH,
// JACK, GARY, JOHN, YELLOW). The Italian games' could not be read; the
// Japanese games' tell nothing their layout does not.
namespace game {

enum class PresetGame : uint8_t { Red, Blue, Yellow };
enum class PresetWhose : uint8_t { Player, Rival };

struct PresetName {
    Language language;
    PresetGame game;
    PresetWhose whose;
    std::string_view name;  // A-Z alone, the same bytes in every international character map
};

inline constexpr PresetName kPresetNames[] = {
    {Language::English,  PresetGame::Red,     PresetWhose::Player, "RED"},
    {Language::English,  PresetGame::Red,     PresetWhose::Player, "ASH"},
    {Language::English,  PresetGame::Red,     PresetWhose::Player, "JACK"},
    {Language::English,  PresetGame::Red,     PresetWhose::Rival,  "BLUE"},
    {Language::English,  PresetGame::Red,     PresetWhose::Rival,  "GARY"},
    {Language::English,  PresetGame::Red,     PresetWhose::Rival,  "JOHN"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Player, "BLUE"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Player, "GARY"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Player, "JOHN"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Rival,  "RED"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Rival,  "ASH"},
    {Language::English,  PresetGame::Blue,    PresetWhose::Rival,  "JACK"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Player, "YELLOW"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Player, "ASH"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Player, "JACK"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Rival,  "BLUE"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Rival,  "GARY"},
    {Language::English,  PresetGame::Yellow,  PresetWhose::Rival,  "JOHN"},
    {Language::French,   PresetGame::Red,     PresetWhose::Player, "RED"},
    {Language::French,   PresetGame::Red,     PresetWhose::Player, "SACHA"},
    {Language::French,   PresetGame::Red,     PresetWhose::Player, "PAUL"},
    {Language::French,   PresetGame::Red,     PresetWhose::Rival,  "BLUE"},
    {Language::French,   PresetGame::Red,     PresetWhose::Rival,  "REGIS"},
    {Language::French,   PresetGame::Red,     PresetWhose::Rival,  "JEAN"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Player, "BLUE"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Player, "REGIS"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Player, "JEAN"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Rival,  "RED"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Rival,  "SACHA"},
    {Language::French,   PresetGame::Blue,    PresetWhose::Rival,  "PAUL"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Player, "YELLOW"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Player, "SACHA"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Player, "PAUL"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Rival,  "BLUE"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Rival,  "REGIS"},
    {Language::French,   PresetGame::Yellow,  PresetWhose::Rival,  "JEAN"},
    {Language::German,   PresetGame::Red,     PresetWhose::Player, "ROT"},
    {Language::German,   PresetGame::Red,     PresetWhose::Player, "ASH"},
    {Language::German,   PresetGame::Red,     PresetWhose::Player, "JACK"},
    {Language::German,   PresetGame::Red,     PresetWhose::Rival,  "BLAU"},
    {Language::German,   PresetGame::Red,     PresetWhose::Rival,  "GARY"},
    {Language::German,   PresetGame::Red,     PresetWhose::Rival,  "JOHN"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Player, "BLAU"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Player, "GARY"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Player, "JOHN"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Rival,  "ROT"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Rival,  "ASH"},
    {Language::German,   PresetGame::Blue,    PresetWhose::Rival,  "JACK"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Player, "ROJO"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Player, "ASH"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Player, "JAIME"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Rival,  "AZUL"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Rival,  "GARY"},
    {Language::Spanish,  PresetGame::Red,     PresetWhose::Rival,  "JUAN"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Player, "AZUL"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Player, "GARY"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Player, "JUAN"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Rival,  "ROJO"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Rival,  "ASH"},
    {Language::Spanish,  PresetGame::Blue,    PresetWhose::Rival,  "JAIME"},
};

}  // namespace game
