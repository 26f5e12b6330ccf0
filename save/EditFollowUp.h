#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "save/Member.h"
#include "save/MemberBounds.h"

// What the game derives from a member's fields when they change, so that an
// edit of some fields holds in the game rather than being undone by it.
namespace save {

// The fields of a member an edit gives. A document gives the fields it
// names, whatever the save holds, so that one document means the same each
// time it is put in; where they disagree with what the game derives from
// the others it gives, the game's rule decides. A form gives the fields its
// user changed, which stand as typed.
struct GivenFields {
    bool byDocument = false;
    bool species = false;
    bool types = false;
    bool level = false;
    bool experience = false;
    bool hp = false;
    bool dvs = false;
    bool statExp = false;
    std::array<bool, kStatCount> stats{};
    std::array<bool, 4> moves{};
    std::array<bool, 4> ppLeft{};
    std::array<bool, 4> ppUps{};
    bool Pp(size_t slot) const { return ppLeft[slot] || ppUps[slot]; }
};

// The fields of after that differ from before, as a form gives them.
GivenFields FieldsThatDiffer(const Member& before, const Member& after, MemberPlace place);

// A value an edit gave that the game's rules did not take, and why.
struct Overruled {
    enum class Rule {
        LevelDecides,    // the experience given is not the level's: its least (basis: the level)
        StatFormula,     // a stat given is not what the formula gives (basis: the level)
        HpFollowsMaxHp,  // the max HP given was not the formula's: the HP moved as much (basis: the max HP)
        HpWithinMaxHp,   // the HP given is more than the max HP (basis: the max HP)
        PpWithinMove,    // the PP given are more than the move holds with its PP Ups (basis: the move)
        SpeciesDecidesTypes,  // types given with a species are not its: its own (basis: the species byte;
                              // given and taken: type 1 in the high byte, type 2 in the low)
    };
    std::string field;  // relative to the member: "exp", "stats.attack", "hp", "moves.2.pp"
    uint32_t given = 0;
    uint32_t taken = 0;
    Rule rule = Rule::LevelDecides;
    uint32_t basis = 0;
    bool operator==(const Overruled&) const = default;
};

struct FollowedEdit {
    Member member;
    std::vector<Overruled> overruled;
};

// after is before with the edit's values put in; given says which the edit
// gives. Returns after with what the game derives from them (where a rule
// overrules a value given, only for a document; a form's values stand):
// - another species: its two types, as an evolution rewrites them, and the
//   party list's species byte. A form's types typed stand; a document's
//   types not the species' are overruled, unless the document gives the
//   species and the types as the save holds them;
// - the level and the experience: the experience given alone gives the
//   level, as the game sets it at the next experience gain; the level given,
//   or another species, takes the least experience of the level unless the
//   experience already gives it. Given both and disagreeing, the level
//   decides (overruling the experience);
// - the moves: a slot whose move changed takes full PP with no PP Up unless
//   its PP were given; PP Ups given without the PP left move the PP left as
//   the game's PP UP does (WithPpUps, from the slot's PP before, or a new
//   move's full PP); PP given with a move that holds fewer take the most it
//   holds (overruled); an emptied slot holds no PP; the moves are packed
//   from the first slot, as the game needs them;
// - in the party, the five stats by the formula where the level, DVs, stat
//   experience or species changed, unless given; a stat given with any of
//   what it derives from, and not the formula's, takes the formula's
//   (overruled). A form that gives a stat keeps every stat as it stands;
// - the HP not given moves by as much as its maximum moved (within 0 and
//   it): the party's max HP, or a stored member's by the formula. Given with
//   the party's max HP that the formula overruled, it moves as much
//   (overruled); given with what the maximum derives from, it is at most the
//   maximum (overruled).
// Each rule leaves a part the edit gives as the save holds it (the level and
// the experience, the stats and what they derive from, a move and its PP):
// a member the game left odd stays so where it is not edited. The level is
// the party level in the party and the box level elsewhere. Values out of
// range are left for the member's checks to refuse.
FollowedEdit FollowTheGame(const Member& before, const Member& after, MemberPlace place, const GivenFields& given);

}  // namespace save
