#pragma once
#include <QComboBox>

#include "game/Language.h"

namespace pc {

// A chooser of species, moves or items by the names the games of one
// language give them, with completion as the user types; each item's data is
// the byte the save stores. A name typed is taken in that language or in
// English, spelt as loosely as the model finds names (GLURAK and CHARIZARD,
// POKEBALL for POKé BALL).
class NameChooser : public QComboBox {
    Q_OBJECT
public:
    enum class Kind { Species, Moves, Items };
    NameChooser(Kind kind, game::Language language, QWidget* parent = nullptr);

    game::Language Language() const { return language_; }
    // Lists the names as the games of language spell them, unless they are
    // listed so already.
    void ShowLanguage(game::Language language);
    // Shows the item whose data is code; one that is not listed is added as its byte.
    void ShowCode(int code);
    // The code of the name typed or picked; -1 when it names nothing listed.
    int Code() const;
    // The name listed nearest to the one typed, as the model finds it.
    QString NearestName() const;
    // The nearest name offered in place of the text typed, selected, so that
    // the next Enter or Add takes it.
    void OfferNearest();

private:
    void List();
    // A name typed that is no name listed, but names one in the model's
    // loose reading, is that one: shown as the games spell it, and activated.
    void TakeTyped();

    Kind kind_;
    game::Language language_;
};

NameChooser* SpeciesChooser(game::Language language, QWidget* parent = nullptr);
// Its first entry empties the move slot.
NameChooser* MoveChooser(game::Language language, QWidget* parent = nullptr);
// The items the game gives, under the headings of its kinds.
NameChooser* ItemChooser(game::Language language, QWidget* parent = nullptr);

}  // namespace pc
