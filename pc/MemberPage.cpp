/*
 * Shows and edits the one member that SlotChoice has chosen, reading it from the session's
 * document each time instead of keeping a copy. The constructor builds a heading and a stack
 * holding the scrolled fields and an empty-slot notice, then the Connect methods tie each field to
 * an edit. Every edit takes the same path: read the member at the chosen slot, change a copy, drop
 * it when the copy equals the stored member, otherwise name the step and hand it to Change. Show
 * writes the stored member back into every field, so Refresh undoes a refused edit on screen.
 */
#include "pc/MemberPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include "pc/MemberFieldWording.h"
#include "pc/NameChoosers.h"
#include "pc/SlotNames.h"
#include "pc/TypeColours.h"
#include "pc/RefusalWording.h"
#include "save/MemberRules.h"
#include "save/NameText.h"
#include "save/PartyRecord.h"
#include "save/PlaceKeys.h"
#include "save/SaveLayout.h"
#include "ui/ChooserWidget.h"

namespace pc {

namespace {

using Place = save::MemberSlot::Place;

// Each condition of save::kStatusConditions, in its order, in words.
QString ConditionText(const save::StatusCondition& condition) {
    // Only PSN, BRN and FRZ are matched by name; any other condition in the table reads as
    // Paralysed.
    const std::string_view name = condition.name;
    if (name == "PSN") return MemberPage::tr("Poisoned");
    if (name == "BRN") return MemberPage::tr("Burned");
    if (name == "FRZ") return MemberPage::tr("Frozen");
    return MemberPage::tr("Paralysed");
}

// Zero is checked first, then the condition bits, then the sleep range, so a byte equal to a
// condition's bit reads as that condition even if it is also a valid turn count.
QString StatusText(uint8_t status) {
    if (status == 0) return MemberPage::tr("Healthy");
    for (const save::StatusCondition& c : save::kStatusConditions)
        if (status == c.bit) return ConditionText(c);
    if (status <= save::kSleepTurns) return MemberPage::tr("Asleep, %n turn(s) left", nullptr, status);
    // Whatever reaches this line shows as two upper-case hex digits, so a byte of 200 that gets
    // here reads byte 0xC8.
    return MemberPage::tr("byte 0x%1").arg(QString::number(status, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

}  // namespace

MemberPage::MemberPage(Session& session, SlotChoice& choice, QWidget* parent) : Page(session, parent), choice_(choice) {
    title_ = new QLabel;
    QFont big = title_->font();
    // The heading is 1.3 times the default size and bold, and plain text, so a name with angle
    // brackets is not taken as markup.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    title_->setFont(big);
    title_->setTextFormat(Qt::PlainText);
    // The keyboard comes to the heading when the page is shown for a member,
    // so that a screen reader says which member the page shows.
    title_->setFocusPolicy(Qt::TabFocus);
    title_->setWordWrap(true);

    fields_ = new QWidget;
    auto* columns = new QHBoxLayout(fields_);
    auto* left = new QVBoxLayout;
    left->addWidget(WhoBox());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(MovesBox());
    right->addWidget(StatsBox());
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(fields_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its fields take the keyboard, and it scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // An empty slot shows no fields at all, not those of the member shown before.
    empty_ = new QLabel(tr("There is no member in this slot. Choose one on the Party and boxes page, or put a new "
                           "member here (Member, New member…)."));
    empty_->setWordWrap(true);
    empty_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Index 0 holds the scrolled fields and index 1 the empty-slot notice; Show picks between them
    // by these indices, so the order of addWidget matters.
    shown_ = new QStackedWidget;
    shown_->addWidget(scroll);
    shown_->addWidget(empty_);
    auto* page = new QVBoxLayout(this);
    page->addWidget(title_);
    page->addWidget(shown_, 1);

    // The Connect methods run after every field exists, since they capture the pointers that
    // WhoBox, MovesBox and StatsBox set.
    ConnectWho();
    ConnectStats();
    ConnectMoves();
}

QGroupBox* MemberPage::WhoBox() {
    auto* who = new QGroupBox(tr("Member"));
    auto* whoForm = new QFormLayout(who);
    // The chooser starts in English; Show switches it to the document's language every time it
    // draws.
    species_ = SpeciesChooser(game::Language::English, this);
    AddLabelled(whoForm, tr("&Species"), species_);
    nickname_ = new QLineEdit;
    AddLabelled(whoForm, tr("&Nickname"), nickname_);
    otName_ = new QLineEdit;
    AddLabelled(whoForm, tr("O&T name"), otName_);
    // Each range follows the stored width: 16 bits for OT ID and HP, one byte for level and catch
    // rate, and save::kMostExperienceStored for experience.
    otId_ = NumberField(0, 0xFFFF, this);
    AddLabelled(whoForm, tr("OT &ID"), otId_);
    level_ = NumberField(0, 255, this);
    AddLabelled(whoForm, tr("&Level"), level_);
    experience_ = NumberField(0, int(save::kMostExperienceStored), this);
    AddLabelled(whoForm, tr("E&xperience"), experience_);
    hp_ = NumberField(0, 0xFFFF, this);
    AddLabelled(whoForm, tr("H&P"), hp_);
    // The item data is the status byte itself: 0, then each condition's bit, then every sleep
    // count from 1 to save::kSleepTurns; the edit reads it back through currentData.
    status_ = new ChooserWidget(this);
    status_->addItem(StatusText(0), 0);
    for (const save::StatusCondition& c : save::kStatusConditions) status_->addItem(StatusText(c.bit), c.bit);
    for (uint8_t turns = 1; turns <= save::kSleepTurns; ++turns) status_->addItem(StatusText(turns), turns);
    AddLabelled(whoForm, tr("Stat&us"), status_);
    // Types are shown and not edited; keyboard selection lets the text be reached and copied.
    types_ = new QLabel;
    types_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    AddLabelled(whoForm, tr("Types"), types_);
    catchRate_ = NumberField(0, 255, this);
    AddLabelled(whoForm, tr("&Catch rate"), catchRate_);

    return who;
}

QGroupBox* MemberPage::MovesBox() {
    auto* movesBox = new QGroupBox(tr("Moves"));
    auto* moveGrid = new QGridLayout(movesBox);
    moveGrid->addWidget(new QLabel(tr("PP")), 0, 2);
    moveGrid->addWidget(new QLabel(tr("PP Ups")), 0, 3);
    // Row 0 holds the column headings, so move k sits in row k + 1.
    for (int k = 0; k < 4; ++k) {
        MoveRow& row = moves_[size_t(k)];
        row.move = MoveChooser(game::Language::English, this);
        row.pp = NumberField(0, save::kMostPpLeft, this);
        row.ups = NumberField(0, save::kMostPpUps, this);
        // The label's Alt letter is the move's number and its buddy is the move chooser, so Alt+1
        // to Alt+4 reach the four moves.
        auto* label = new QLabel(tr("Move &%1").arg(k + 1));
        label->setBuddy(row.move);
        row.move->setAccessibleName(Spoken(label->text()));
        row.pp->setAccessibleName(tr("PP of move %1").arg(k + 1));
        row.ups->setAccessibleName(tr("PP Ups of move %1").arg(k + 1));
        moveGrid->addWidget(label, k + 1, 0);
        moveGrid->addWidget(row.move, k + 1, 1);
        moveGrid->addWidget(row.pp, k + 1, 2);
        moveGrid->addWidget(row.ups, k + 1, 3);
    }
    moveGrid->setColumnStretch(1, 1);

    return movesBox;
}

QGroupBox* MemberPage::StatsBox() {
    auto* statsBox = new QGroupBox(tr("DVs, stat experience and stats"));
    auto* statGrid = new QGridLayout(statsBox);
    const QString statNames[5] = {tr("HP"), tr("Attack"), tr("Defense"), tr("Speed"), tr("Special")};
    statGrid->addWidget(new QLabel(tr("DV")), 0, 1);
    statGrid->addWidget(new QLabel(tr("Stat exp.")), 0, 2);
    statGrid->addWidget(new QLabel(tr("By formula")), 0, 3);
    statGrid->addWidget(new QLabel(tr("Stored")), 0, 4);
    // HP's DV is a read-only label, filled from the other four by save::HpDv in Show, so dvs_
    // holds only Attack, Defense, Speed and Special, at index s - 1.
    hpDv_ = new QLabel;
    for (int s = 0; s < 5; ++s) {
        statGrid->addWidget(new QLabel(statNames[s]), s + 1, 0);
        if (s == 0) {
            statGrid->addWidget(hpDv_, 1, 1);
            hpDv_->setAccessibleName(tr("HP DV"));
        } else {
            dvs_[size_t(s - 1)] = NumberField(0, save::kMostDv, this);
            dvs_[size_t(s - 1)]->setAccessibleName(tr("%1 DV").arg(statNames[s]));
            statGrid->addWidget(dvs_[size_t(s - 1)], s + 1, 1);
        }
        statExp_[size_t(s)] = NumberField(0, 0xFFFF, this);
        statExp_[size_t(s)]->setAccessibleName(tr("%1 stat experience").arg(statNames[s]));
        statGrid->addWidget(statExp_[size_t(s)], s + 1, 2);
        formula_[size_t(s)] = new QLabel;
        formula_[size_t(s)]->setAccessibleName(tr("%1 by formula").arg(statNames[s]));
        statGrid->addWidget(formula_[size_t(s)], s + 1, 3);
        stats_[size_t(s)] = NumberField(0, 0xFFFF, this);
        stats_[size_t(s)]->setAccessibleName(tr("Stored %1").arg(statNames[s]));
        statGrid->addWidget(stats_[size_t(s)], s + 1, 4);
        // Column 5 carries the note that Show writes when a stored stat differs from the formula.
        statNote_[size_t(s)] = new QLabel;
        statGrid->addWidget(statNote_[size_t(s)], s + 1, 5);
    }

    // The training buttons take row 6, under the five stat rows, and span all six columns.
    statGrid->addLayout(TrainingButtons(), 6, 0, 1, 6);
    return statsBox;
}

QHBoxLayout* MemberPage::TrainingButtons() {
    // What a player trains a member towards, in one step each; the stats
    // follow in the model, as the game computes them. The buttons carry no
    // Alt letter: a change of the save comes from the Member menu or from a
    // button the keyboard was moved to, never from a letter tried in passing.
    auto* best = new QPushButton(tr("Best DVs"));
    auto* full = new QPushButton(tr("Full stat experience"));
    auto* training = new QHBoxLayout;
    for (QPushButton* b : {best, full}) {
        b->setAccessibleName(b->text());
        training->addWidget(b);
    }
    training->addStretch();
    connect(best, &QPushButton::clicked, this, &MemberPage::GiveBestDvs);
    connect(full, &QPushButton::clicked, this, &MemberPage::GiveFullStatExperience);

    return training;
}

void MemberPage::ConnectWho() {
    using F = save::MemberField;
    // A new choice redraws the page only while a save is open.
    connect(&choice_, &SlotChoice::ChosenChanged, this, [this] {
        if (session_.IsOpen()) RefreshWhenShown();
    });

    connect(species_, &QComboBox::activated, this, [this](int) {
        // A negative code means the typed text names no species; the page says the nearest one,
        // and Refresh puts the stored species back in the chooser.
        const int code = species_->Code();
        const auto m = session_.Document().GetMember(choice_.Chosen());
        if (!m) return;
        if (code < 0) {
            emit Said(tr("%1 is no species of these games; the nearest is %2.")
                          .arg(species_->currentText().trimmed(), species_->NearestName()));
            return Refresh();
        }
        const game::Language language = LanguageOf(session_.Document());
        // The old and new species are both worded in the document's language for the step's name.
        EditShown(MemberFieldText(F::Species), SpeciesText(m->record.species, language), SpeciesText(uint8_t(code), language),
                  [code](save::Member& x) { x.record.species = uint8_t(code); });
    });
    connect(nickname_, &QLineEdit::editingFinished, this, [this] { EditName(nickname_, MemberFieldText(F::Nickname), true); });
    connect(otName_, &QLineEdit::editingFinished, this, [this] { EditName(otName_, MemberFieldText(F::OtName), false); });
    // Each number field goes through EditNumber, which reads the stored value for the step's "was"
    // and writes the new one into a copy.
    EditNumber(otId_, MemberFieldText(F::OtId), [](const save::Member& m) { return m.record.otId; },
               [](save::Member& m, uint32_t v) { m.record.otId = uint16_t(v); });
    // The level read and written depends on the chosen slot's place, through LevelShown and
    // save::LevelIn, not on one fixed field of the record.
    EditNumber(level_, MemberFieldText(F::Level),
               [this](const save::Member& m) { return uint32_t(LevelShown(choice_.Chosen(), m)); },
               [this](save::Member& m, uint32_t v) {
                   save::LevelIn(m.record, choice_.Chosen().place) = uint8_t(v);
               });
    EditNumber(experience_, MemberFieldText(F::Experience), [](const save::Member& m) { return m.record.experience; },
               [](save::Member& m, uint32_t v) { m.record.experience = v; });
    EditNumber(hp_, MemberFieldText(F::Hp), [](const save::Member& m) { return m.record.currentHp; },
               [](save::Member& m, uint32_t v) { m.record.currentHp = uint16_t(v); });
    EditNumber(catchRate_, MemberFieldText(F::CatchRate), [](const save::Member& m) { return m.record.catchRate; },
               [](save::Member& m, uint32_t v) { m.record.catchRate = uint8_t(v); });
    connect(status_, &QComboBox::activated, this, [this](int) {
        const auto m = session_.Document().GetMember(choice_.Chosen());
        if (!m) return;
        // The chosen item's data is the status byte to store.
        const uint8_t status = uint8_t(status_->currentData().toInt());
        EditShown(MemberFieldText(F::Status), StatusText(m->record.status), StatusText(status),
                  [status](save::Member& x) { x.record.status = status; });
    });
}

void MemberPage::ConnectStats() {
    // These pointers to members of save::Dvs follow dvs_'s order, so dvs_[k] edits dvFields[k];
    // each step's name reuses the spin box's accessible name.
    uint8_t save::Dvs::*dvFields[4] = {&save::Dvs::attack, &save::Dvs::defense, &save::Dvs::speed, &save::Dvs::special};
    for (size_t k = 0; k < 4; ++k) {
        auto field = dvFields[k];
        EditNumber(dvs_[k], dvs_[k]->accessibleName(), [field](const save::Member& m) { return m.record.dvs.*field; },
                   [field](save::Member& m, uint32_t v) { m.record.dvs.*field = uint8_t(v); });
    }
    for (size_t s = 0; s < 5; ++s) {
        EditNumber(statExp_[s], statExp_[s]->accessibleName(), [s](const save::Member& m) { return m.record.statExp[s]; },
                   [s](save::Member& m, uint32_t v) { m.record.statExp[s] = uint16_t(v); });
        // A stored stat is edited by reading all five with StatsOf, replacing one and writing all
        // five back with SetStats, so the other four keep their stored values.
        EditNumber(stats_[s], stats_[s]->accessibleName(), [s](const save::Member& m) { return save::StatsOf(m.record)[s]; },
                   [s](save::Member& m, uint32_t v) {
                       save::StatValues stats = save::StatsOf(m.record);
                       stats[s] = uint16_t(v);
                       save::SetStats(m.record, stats);
                   });
    }
}

void MemberPage::ConnectMoves() {
    for (size_t k = 0; k < 4; ++k) {
        MoveRow& row = moves_[k];
        connect(row.move, &QComboBox::activated, this, [this, k](int) {
            const auto m = session_.Document().GetMember(choice_.Chosen());
            if (!m) return;
            // As with species, a negative code means no move of these games, and Refresh puts the
            // stored move back.
            const int code = moves_[k].move->Code();
            if (code < 0) {
                emit Said(tr("%1 is no move of these games; the nearest is %2.")
                              .arg(moves_[k].move->currentText().trimmed(), moves_[k].move->NearestName()));
                return Refresh();
            }
            // The old move's words are the chooser's item for the stored code; when that code has
            // no item, findData gives -1 and itemText gives an empty string.
            EditShown(tr("move %1").arg(k + 1), moves_[k].move->itemText(moves_[k].move->findData(m->record.moves[k])),
                      moves_[k].move->currentText(), [k, code](save::Member& x) { x.record.moves[k] = uint8_t(code); });
        });
        // PP left and PP Ups share one byte per move; each edit reads the part it leaves alone and
        // packs both again with save::PpByte.
        EditNumber(row.pp, tr("PP of move %1").arg(k + 1), [k](const save::Member& m) { return save::PpLeft(m.record.pp[k]); },
                   [k](save::Member& m, uint32_t v) { m.record.pp[k] = save::PpByte(uint8_t(v), save::PpUps(m.record.pp[k])); });
        EditNumber(row.ups, tr("PP Ups of move %1").arg(k + 1), [k](const save::Member& m) { return save::PpUps(m.record.pp[k]); },
                   [k](save::Member& m, uint32_t v) { m.record.pp[k] = save::PpByte(save::PpLeft(m.record.pp[k]), uint8_t(v)); });
    }
}

// The one path that field edits take: read the chosen member, apply edit to a copy, and return
// without a step when the copy equals the stored member, as happens when Show sets a field to the
// value already stored.
void MemberPage::EditShown(const QString& field, const QString& was, const QString& now,
                           const std::function<void(save::Member&)>& edit) {
    const save::MemberSlot slot = choice_.Chosen();
    const auto member = session_.Document().GetMember(slot);
    if (!member) return;
    save::Member changed = *member;
    edit(changed);
    if (changed == *member) return;
    // The step reads like "level of SPARKY 12 → 13", with the nickname in the document's language.
    const QString step = tr("%1 of %2 %3 → %4").arg(field, NicknameText(*member, LanguageOf(session_.Document())), was, now);
    // The lambda captures the slot and the changed member by value, so the step edits the slot
    // chosen now even if the choice moves afterwards.
    Change(step, [slot, changed](save::SaveDocument& d) { return d.EditMember(slot, changed); });
}

void MemberPage::GiveBestDvs() {
    EditWhole(tr("best DVs for %1"),
              [](const QString& name) {
                  return tr("%1 has the best DVs now, %2 in each; its stats follow them.").arg(name).arg(int(save::kMostDv));
              },
              [](save::Member& m) { m.record.dvs = {save::kMostDv, save::kMostDv, save::kMostDv, save::kMostDv}; });
}

void MemberPage::GiveFullStatExperience() {
    EditWhole(tr("full stat experience for %1"),
              [](const QString& name) {
                  return tr("%1 has full stat experience now, %2 in each stat; its stats follow it.")
                      .arg(name)
                      .arg(int(save::kMostStatExp));
              },
              [](save::Member& m) { m.record.statExp.fill(save::kMostStatExp); });
}

// Unlike EditShown, it tells the user when there is no member or nothing would change, and says
// the step is done only when Change returns true; step holds %1 for the nickname, which is filled
// here.
void MemberPage::EditWhole(const QString& step, const std::function<QString(const QString&)>& done, const std::function<void(save::Member&)>& edit) {
    const save::MemberSlot slot = choice_.Chosen();
    const auto member = session_.Document().GetMember(slot);
    const game::Language language = LanguageOf(session_.Document());
    if (!member) {
        emit Said(tr("There is no member in %1.").arg(PlaceText(slot)));
        return;
    }
    save::Member changed = *member;
    edit(changed);
    if (changed == *member) {
        emit Said(tr("%1 has them already.").arg(SlotText(slot, member, language)));
        return;
    }
    const QString name = NicknameText(*member, language);
    if (Change(step.arg(name), [slot, changed](save::SaveDocument& d) { return d.EditMember(slot, changed); }))
        emit Said(done(name), Tone::Done);
}

void MemberPage::EditNumber(QSpinBox* box, const QString& field, const std::function<uint32_t(const save::Member&)>& read,
                            const std::function<void(save::Member&, uint32_t)>& write) {
    // The value passed in is the new one, while read gives the stored one for the step's "was".
    connect(box, &QSpinBox::valueChanged, this, [this, field, read, write](int value) {
        const auto m = session_.Document().GetMember(choice_.Chosen());
        if (!m) return;
        EditShown(field, QString::number(read(*m)), QString::number(value),
                  [write, value](save::Member& x) { write(x, uint32_t(value)); });
    });
}

void MemberPage::EditName(QLineEdit* field, const QString& what, bool nickname) {
    // Without typing, editingFinished (which also fires when the keyboard just leaves) makes no
    // step; the flag is cleared first, so a refusal is not tried again when the keyboard next
    // leaves.
    if (!field->isModified()) return;
    field->setModified(false);
    const auto member = session_.Document().GetMember(choice_.Chosen());
    if (!member) return;
    save::Member changed = *member;
    save::NameSlot& slot = nickname ? changed.nickname : changed.otName;
    const game::Language language = LanguageOf(session_.Document());
    const QString before = NameSlotText(slot, language);
    if (field->text() == before) return;
    // The key joins the slot's name with ".nickname" or ".ot_name" and goes to save::PutNameText
    // with the text.
    const std::string key = save::NameOf(choice_.Chosen()) + (nickname ? ".nickname" : ".ot_name");
    // PutNameText puts the text into slot, a reference into the copy, within the layout's name
    // length and the game's language; a verdict means it refused, and Refresh puts the stored name
    // back.
    if (const save::EditVerdict refused =
            save::PutNameText(field->text().toStdString(), session_.Document().Layout().NameLength(), key, slot,
                              session_.Document().GameLanguage())) {
        emit Said(RefusalText(*refused));
        return Refresh();
    }
    // The encoded name is copied out so that the edit can assign it into EditShown's own copy of
    // the member.
    const save::NameSlot put = slot;
    EditShown(what, before, field->text(), [nickname, put](save::Member& x) { (nickname ? x.nickname : x.otName) = put; });
}

void MemberPage::Refresh() {
    const save::MemberSlot slot = choice_.Chosen();
    // Show reads the member again, so whatever a refused edit left in a field gives way to what
    // the document holds.
    Show(slot, session_.Document().GetMember(slot));
}

void MemberPage::Show(const save::MemberSlot& slot, const std::optional<save::Member>& member) {
    const game::Language language = LanguageOf(session_.Document());
    species_->ShowLanguage(language);
    for (MoveRow& row : moves_) row.move->ShowLanguage(language);
    // The heading and its accessible name are set only when the words differ from those shown.
    if (const QString heading = SlotText(slot, member, language); heading != title_->text()) {
        title_->setText(heading);
        title_->setAccessibleName(heading);
    }
    shown_->setCurrentIndex(member ? 0 : 1);
    // An empty slot's fields are disabled as well as hidden behind the notice.
    fields_->setEnabled(member.has_value());
    if (!member) return;
    const save::PartyRecord& r = member->record;
    species_->ShowCode(r.species);
    ShowName(nickname_, NameSlotText(member->nickname, language), language);
    ShowName(otName_, NameSlotText(member->otName, language), language);
    ShowNumber(otId_, r.otId);
    ShowNumber(level_, LevelShown(slot, *member));
    ShowNumber(experience_, int(r.experience));
    ShowNumber(hp_, r.currentHp);
    ShowNumber(catchRate_, r.catchRate);
    {
        const QSignalBlocker quiet(status_);
        // A stored status byte with no item yet gets one appended, so an unusual byte shows as its
        // hex, not as another choice; the blocker keeps these changes from signalling.
        int index = status_->findData(r.status);
        if (index < 0) {
            status_->addItem(StatusText(r.status), r.status);
            index = status_->count() - 1;
        }
        status_->setCurrentIndex(index);
    }
    // A member whose two types are the same shows it once; otherwise both are shown as "first /
    // second".
    types_->setText(r.type1 == r.type2 ? TypeText(r.type1, language)
                                       : tr("%1 / %2").arg(TypeText(r.type1, language), TypeText(r.type2, language)));
    const uint8_t* dvs[4] = {&r.dvs.attack, &r.dvs.defense, &r.dvs.speed, &r.dvs.special};
    for (size_t k = 0; k < 4; ++k) ShowNumber(dvs_[k], *dvs[k]);
    hpDv_->setText(QString::number(save::HpDv(r.dvs)));
    for (size_t k = 0; k < 4; ++k) {
        moves_[k].move->ShowCode(r.moves[k]);
        ShowNumber(moves_[k].pp, save::PpLeft(r.pp[k]));
        ShowNumber(moves_[k].ups, save::PpUps(r.pp[k]));
    }
    // The formula needs the slot's place; when it gives no value, the column shows a dash and no
    // stat is flagged as differing.
    const std::optional<save::StatValues> formulaStats = save::FormulaStats(*member, slot.place);
    const bool formulaKnown = formulaStats.has_value();
    const save::StatValues formula = formulaStats.value_or(save::StatValues{});
    const save::StatValues stored = save::StatsOf(r);
    const bool party = slot.place == Place::Party;
    for (size_t s = 0; s < 5; ++s) {
        ShowNumber(statExp_[s], r.statExp[s]);
        formula_[s]->setText(formulaKnown ? QString::number(formula[s]) : tr("—"));
        // Stored stats are shown only for party members, and only those can be flagged; elsewhere
        // the fields are still filled but hidden.
        stats_[s]->setVisible(party);
        ShowNumber(stats_[s], stored[s]);
        const bool differs = party && formulaKnown && stored[s] != formula[s];
        statNote_[s]->setText(differs ? tr("differs from the formula") : QString());
        stats_[s]->setToolTip(differs ? tr("The game keeps this until the next level up, vitamin or evolution.") : QString());
    }
}

void MemberPage::FocusHeading() { title_->setFocus(Qt::OtherFocusReason); }

QWidget* MemberPage::FieldOf(const QString& key) const {
    const std::string field = key.toStdString();
    // Move-slot keys are tried first, and any other key is looked up as a member field.
    if (const auto part = save::MoveSlotOf(field)) {
        const MoveRow& row = moves_[part->slot];
        switch (part->field) {
            case save::MoveSlotField::Move: return row.move;
            case save::MoveSlotField::Pp: return row.pp;
            case save::MoveSlotField::PpUps: return row.ups;
        }
    }
    const auto named = save::MemberFieldOf(field);
    // An empty key goes to the level field, and any other key that names no field goes to species.
    if (key.isEmpty()) return level_;
    if (!named) return species_;
    using F = save::MemberField;
    switch (*named) {
        case F::Species:
        case F::Types: return species_;
        case F::Nickname: return nickname_;
        case F::OtName: return otName_;
        case F::OtId: return otId_;
        case F::Level: return level_;
        case F::Experience: return experience_;
        case F::Hp: return hp_;
        case F::Status: return status_;
        case F::Moves: return moves_[0].move;
        // A key for a whole group lands on the first field of that group; for DVs that is Attack,
        // since HP's DV has no field.
        case F::Dvs:
        case F::DvAttack: return dvs_[0];
        case F::DvDefense: return dvs_[1];
        case F::DvSpeed: return dvs_[2];
        case F::DvSpecial: return dvs_[3];
        case F::StatExp:
        case F::StatExpHp: return statExp_[0];
        case F::StatExpAttack: return statExp_[1];
        case F::StatExpDefense: return statExp_[2];
        case F::StatExpSpeed: return statExp_[3];
        case F::StatExpSpecial: return statExp_[4];
        case F::Stats:
        case F::MaxHp: return stats_[0];
        case F::Attack: return stats_[1];
        case F::Defense: return stats_[2];
        case F::Speed: return stats_[3];
        case F::Special: return stats_[4];
        case F::CatchRate: return catchRate_;
    }
    // Reached only by a value that no case names.
    return species_;
}

}  // namespace pc
