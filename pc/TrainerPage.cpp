#include "pc/TrainerPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>

#include "game/Badges.h"
#include "save/Options.h"
#include "save/Bcd.h"
#include "save/DocumentKeys.h"
#include "save/NameText.h"
#include "save/PikachuHappiness.h"
#include "save/SaveLayout.h"
#include "save/TrainerBounds.h"
#include "ui/ChooserWidget.h"
#include "pc/SlotNames.h"
#include "pc/RefusalWording.h"

namespace pc {

namespace {

constexpr int kNotDigits = -1;

template <size_t N>
int BcdShown(const std::array<uint8_t, N>& bytes) {
    const auto value = save::BcdValue(bytes);
    return value ? int(*value) : kNotDigits;
}

void ShowChoice(QComboBox* box, int data) {
    const QSignalBlocker quiet(box);
    int index = box->findData(data);
    if (index < 0) {
        box->addItem(TrainerPage::tr("%1 frames a letter").arg(data), data);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

QComboBox* Choices(const std::vector<std::pair<QString, int>>& items, QWidget* parent) {
    auto* box = new ChooserWidget(parent);
    for (const auto& [text, data] : items) box->addItem(text, data);
    return box;
}

}  // namespace

TrainerPage::TrainerPage(Session& session, QWidget* parent) : Page(session, parent) {
    auto* inner = new QWidget;
    auto* columns = new QHBoxLayout(inner);
    auto* left = new QVBoxLayout;
    left->addWidget(PlayerBox());
    left->addWidget(PlayTimeBox());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(BadgesBox());
    right->addWidget(OptionsBox());
    right->addWidget(PikachuBox());
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its fields take the keyboard, and it scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    ConnectPlayer();
    ConnectOptions();
    ConnectPlayTime();
    ConnectPikachu();
}

QGroupBox* TrainerPage::PlayerBox() {
    auto* player = new QGroupBox(tr("Player"));
    auto* form = new QFormLayout(player);
    name_ = new QLineEdit;
    AddLabelled(form, tr("&Name"), name_);
    id_ = NumberField(0, 0xFFFF, this);
    AddLabelled(form, tr("&ID"), id_);
    money_ = NumberField(kNotDigits, int(save::TrainerBoundOf(save::TrainerField::Money).most), this);
    money_->setSpecialValueText(tr("not decimal digits"));
    money_->setPrefix(QStringLiteral("¥"));
    AddLabelled(form, tr("M&oney"), money_);
    coins_ = NumberField(kNotDigits, int(save::TrainerBoundOf(save::TrainerField::Coins).most), this);
    coins_->setSpecialValueText(tr("not decimal digits"));
    AddLabelled(form, tr("&Coins"), coins_);
    carry_ = new QCheckBox(tr("Take own members a&long"));
    carry_->setChecked(true);
    carry_->setAccessibleName(Spoken(carry_->text()));
    carry_->setToolTip(tr("A new name or ID goes to every member whose OT name and ID are the player's, so that the "
                          "game still tells them as the player's own."));
    form->addRow(carry_);
    carried_ = new QLabel;
    carried_->setWordWrap(true);
    form->addRow(carried_);
    rival_ = new QLineEdit;
    AddLabelled(form, tr("&Rival"), rival_);

    return player;
}

QGroupBox* TrainerPage::PlayTimeBox() {
    auto* time = new QGroupBox(tr("Play time"));
    auto* timeForm = new QFormLayout(time);
    hours_ = NumberField(0, 255, this);
    AddLabelled(timeForm, tr("Ho&urs"), hours_);
    minutes_ = NumberField(0, 255, this);
    AddLabelled(timeForm, tr("Minu&tes"), minutes_);
    seconds_ = NumberField(0, 255, this);
    AddLabelled(timeForm, tr("&Seconds"), seconds_);
    clockStopped_ = new QCheckBox(tr("Clock stopped"));
    clockStopped_->setAccessibleName(Spoken(clockStopped_->text()));
    timeForm->addRow(clockStopped_);

    return time;
}

QGroupBox* TrainerPage::BadgesBox() {
    auto* badges = new QGroupBox(tr("Badges"));
    auto* badgeGrid = new QGridLayout(badges);
    for (size_t b = 0; b < badges_.size(); ++b) {
        badges_[b] = new QCheckBox(QString::fromUtf8(game::kBadges[b].name) + QStringLiteral("BADGE"));
        badges_[b]->setAccessibleName(badges_[b]->text());
        badgeGrid->addWidget(badges_[b], int(b % 4), int(b / 4));
    }

    return badges;
}

QGroupBox* TrainerPage::OptionsBox() {
    auto* options = new QGroupBox(tr("Options"));
    auto* optionForm = new QFormLayout(options);
    textSpeed_ = Choices({{tr("Fast"), save::kTextFast}, {tr("Medium"), save::kTextMedium}, {tr("Slow"), save::kTextSlow}},
                         this);
    AddLabelled(optionForm, tr("Te&xt speed"), textSpeed_);
    animation_ = Choices({{tr("On"), 0}, {tr("Off"), 1}}, this);
    AddLabelled(optionForm, tr("Battle &animation"), animation_);
    style_ = Choices({{tr("Shift"), 0}, {tr("Set"), 1}}, this);
    AddLabelled(optionForm, tr("Battle st&yle"), style_);
    sound_ = Choices({{tr("Mono"), 0}, {tr("Earphone 1"), 1}, {tr("Earphone 2"), 2}, {tr("Earphone 3"), 3}}, this);
    soundLabel_ = AddLabelled(optionForm, tr("Soun&d"), sound_);

    return options;
}

QGroupBox* TrainerPage::PikachuBox() {
    pikachu_ = new QGroupBox(tr("Pikachu"));
    auto* pikachuForm = new QFormLayout(pikachu_);
    happiness_ = NumberField(0, 255, this);
    AddLabelled(pikachuForm, tr("Ha&ppiness"), happiness_);
    // What the game does with them, beside the bare numbers.
    happinessNote_ = new QLabel;
    happinessNote_->setWordWrap(true);
    pikachuForm->addRow(happinessNote_);
    mood_ = NumberField(0, 255, this);
    AddLabelled(pikachuForm, tr("Mood"), mood_);
    mood_->setAccessibleDescription(tr("%1 is calm; every step brings the mood one back toward it.").arg(int(save::kCalmMood)));
    auto* moodNote = new QLabel(mood_->accessibleDescription());
    moodNote->setWordWrap(true);
    pikachuForm->addRow(moodNote);

    return pikachu_;
}

void TrainerPage::ConnectPlayer() {
    connect(name_, &QLineEdit::editingFinished, this, [this] { ChangeName(name_, false); });
    connect(rival_, &QLineEdit::editingFinished, this, [this] { ChangeName(rival_, true); });
    connect(id_, &QSpinBox::valueChanged, this, [this](int v) {
        ChangeTrainer(tr("ID %1 → %2").arg(session_.Document().GetTrainer().id).arg(v),
                      [v](save::Trainer& t) { t.id = uint16_t(v); });
    });
    connect(money_, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == kNotDigits) return Refresh();
        ChangeTrainer(tr("money %1 → %2").arg(BcdShown(session_.Document().GetTrainer().money)).arg(v),
                      [v](save::Trainer& t) { save::WriteBcd(uint32_t(v), t.money); });
    });
    connect(coins_, &QSpinBox::valueChanged, this, [this](int v) {
        if (v == kNotDigits) return Refresh();
        ChangeTrainer(tr("coins %1 → %2").arg(BcdShown(session_.Document().GetTrainer().coins)).arg(v),
                      [v](save::Trainer& t) { save::WriteBcd(uint32_t(v), t.coins); });
    });
    for (size_t b = 0; b < badges_.size(); ++b)
        connect(badges_[b], &QCheckBox::toggled, this, [this, b](bool on) {
            ChangeTrainer((on ? tr("%1 ticked") : tr("%1 cleared")).arg(badges_[b]->text()),
                          [b, on](save::Trainer& t) { t.badges = uint8_t(on ? t.badges | 1u << b : t.badges & ~(1u << b)); });
        });
}

void TrainerPage::ConnectOptions() {
    using Put = void (*)(save::Options&, int);
    auto option = [this](QComboBox* box, Put put, const QString& what) {
        connect(box, &QComboBox::activated, this, [this, box, put, what](int) {
            const int value = box->currentData().toInt();
            ChangeTrainer(tr("%1: %2").arg(what, box->currentText()), [put, value](save::Trainer& t) {
                save::Options o = save::OptionsOf(t.options);
                put(o, value);
                t.options = save::ByteOf(o);
            });
        });
    };
    option(textSpeed_, [](save::Options& o, int v) { o.textFrames = uint8_t(v); }, tr("text speed"));
    option(animation_, [](save::Options& o, int v) { o.animationOff = v != 0; }, tr("battle animation"));
    option(style_, [](save::Options& o, int v) { o.battleStyleSet = v != 0; }, tr("battle style"));
    option(sound_, [](save::Options& o, int v) { o.sound = save::Sound(v); }, tr("sound"));
}

void TrainerPage::ConnectPlayTime() {
    auto clock = [this](QSpinBox* box, const QString& what, uint8_t save::PlayTime::*field) {
        connect(box, &QSpinBox::valueChanged, this, [this, what, field](int v) {
            ChangeTrainer(tr("%1 %2 → %3").arg(what).arg(session_.Document().GetTrainer().playTime.*field).arg(v),
                          [field, v](save::Trainer& t) { t.playTime.*field = uint8_t(v); });
        });
    };
    clock(hours_, tr("hours played"), &save::PlayTime::hours);
    clock(minutes_, tr("minutes played"), &save::PlayTime::minutes);
    clock(seconds_, tr("seconds played"), &save::PlayTime::seconds);
    connect(clockStopped_, &QCheckBox::toggled, this, [this](bool stopped) {
        ChangeTrainer(stopped ? tr("clock stopped") : tr("clock running"),
                      [stopped](save::Trainer& t) { t.playTime.maxed = stopped ? 0xFF : 0x00; });
    });
}

void TrainerPage::ConnectPikachu() {
    auto pikachu = [this](QSpinBox* box, const QString& what, uint8_t save::Pikachu::*field) {
        connect(box, &QSpinBox::valueChanged, this, [this, what, field](int v) {
            save::Pikachu p = session_.Document().GetPikachu().value_or(save::Pikachu{});
            const QString name = tr("%1 %2 → %3").arg(what).arg(p.*field).arg(v);
            p.*field = uint8_t(v);
            Change(name, [p](save::SaveDocument& d) { return d.SetPikachu(p); });
        });
    };
    pikachu(happiness_, tr("Pikachu's happiness"), &save::Pikachu::happiness);
    pikachu(mood_, tr("Pikachu's mood"), &save::Pikachu::mood);
}

void TrainerPage::ChangeTrainer(const QString& name, const std::function<void(save::Trainer&)>& edit) {
    const save::Trainer before = session_.Document().GetTrainer();
    save::Trainer t = before;
    edit(t);
    const save::Carry carry = carry_->isChecked() ? save::Carry::Members : save::Carry::Nothing;
    QString step = name;
    const size_t own = session_.Document().TrainersOwnMembers().size();
    if ((t.name != before.name || t.id != before.id) && carry == save::Carry::Members && own > 0)
        step = tr("%1, with %n own member(s)", nullptr, int(own)).arg(name);
    Change(step, [t, carry](save::SaveDocument& d) { return d.SetTrainer(t, carry); });
}

void TrainerPage::ChangeName(QLineEdit* field, bool rival) {
    if (!field->isModified()) return;
    field->setModified(false);
    save::Trainer t = session_.Document().GetTrainer();
    save::NameSlot& slot = rival ? t.rival : t.name;
    const game::Language language = LanguageOf(session_.Document());
    const QString before = NameSlotText(slot, language);
    if (field->text() == before) return;
    const std::string key(save::KeyOf(rival ? save::TrainerField::Rival : save::TrainerField::Name));
    if (const save::EditVerdict refused = save::PutNameText(field->text().toStdString(),
                                                            session_.Document().Layout().trainerNameLength, key, slot,
                                                            session_.Document().GameLanguage())) {
        emit Said(RefusalText(*refused));
        return Refresh();
    }
    const QString step = (rival ? tr("rival's name %1 → %2") : tr("player's name %1 → %2")).arg(before, field->text());
    ChangeTrainer(step, [t](save::Trainer& now) { now = t; });
}

void TrainerPage::Refresh() {
    const save::SaveDocument& d = session_.Document();
    const save::Trainer t = d.GetTrainer();
    const game::Language language = LanguageOf(d);
    ShowName(name_, NameSlotText(t.name, language), language);
    ShowName(rival_, NameSlotText(t.rival, language), language);
    ShowNumber(id_, t.id);
    const std::vector<save::MemberSlot> own = d.TrainersOwnMembers();
    QStringList names;
    for (const save::MemberSlot& slot : own) {
        if (names.size() == 6) {
            names << tr("…");
            break;
        }
        names << NicknameText(*d.GetMember(slot), language);
    }
    carried_->setText(own.empty() ? tr("No member carries the player's OT name and ID.")
                                  : tr("%n member(s) carry the player's OT name and ID: %1", nullptr, int(own.size()))
                                        .arg(names.join(QStringLiteral(", "))));
    ShowNumber(money_, BcdShown(t.money));
    ShowNumber(coins_, BcdShown(t.coins));
    for (size_t b = 0; b < badges_.size(); ++b) {
        const QSignalBlocker quiet(badges_[b]);
        badges_[b]->setChecked(t.badges & (1u << b));
    }
    const save::Options options = save::OptionsOf(t.options);
    ShowChoice(textSpeed_, options.textFrames);
    ShowChoice(animation_, options.animationOff ? 1 : 0);
    ShowChoice(style_, options.battleStyleSet ? 1 : 0);
    ShowChoice(sound_, int(options.sound));
    const bool yellow = d.GameEdition() == save::Edition::Yellow;
    sound_->setVisible(yellow);
    soundLabel_->setVisible(yellow);
    ShowNumber(hours_, t.playTime.hours);
    ShowNumber(minutes_, t.playTime.minutes);
    ShowNumber(seconds_, t.playTime.seconds);
    {
        const QSignalBlocker quiet(clockStopped_);
        clockStopped_->setChecked(t.playTime.maxed != 0);
    }
    const auto pikachu = d.GetPikachu();
    pikachu_->setVisible(pikachu.has_value());
    if (pikachu) {
        ShowNumber(happiness_, pikachu->happiness);
        ShowNumber(mood_, pikachu->mood);
        const QString note = HappinessText(pikachu->happiness);
        if (note != happinessNote_->text()) {
            happinessNote_->setText(note);
            happiness_->setAccessibleDescription(note);
        }
    }
}

QString TrainerPage::HappinessText(uint8_t happiness) const {
    const save::SaveDocument& d = session_.Document();
    const std::vector<save::Member> party = d.GetParty();
    const std::optional<uint8_t> slot = save::HappyPikachuSlot(party, d.GetTrainer());
    const save::HappinessChanges c = save::HappinessChangesAt(happiness);
    const QString changes =
        tr("At %1 a level up adds %2, walking adds %3 now and then, a deposit in the PC takes %4 and fainting %5. "
           "Melanie in Cerulean gives her Bulbasaur from %6; a new game starts at %7.")
            .arg(int(happiness))
            .arg(c.levelUp)
            .arg(c.walking)
            .arg(-c.deposited)
            .arg(-c.fainted)
            .arg(int(save::kMelaniesBulbasaurHappiness))
            .arg(int(save::kNewGameHappiness));
    const QString whose = slot ? tr("The game keeps it for %1, party slot %2.")
                                     .arg(NicknameText(party[*slot], LanguageOf(d)))
                                     .arg(*slot + 1)
                               : tr("No party member is the game's Pikachu now (a PIKACHU with the player's OT name "
                                    "and ID), so nothing changes it.");
    return changes + QLatin1Char(' ') + whose;
}

QWidget* TrainerPage::FieldOf(const QString& key) const {
    if (key.startsWith(QString::fromUtf8(save::KeyOf(save::DocumentKey::Pikachu)))) return happiness_;
    const auto field = save::TrainerFieldOf(key.toStdString());
    if (!field) return nullptr;
    using F = save::TrainerField;
    switch (*field) {
        case F::Name: return name_;
        case F::Rival: return rival_;
        case F::Id: return id_;
        case F::Money: return money_;
        case F::Coins: return coins_;
        case F::Badges: return badges_[0];
        case F::Options:
        case F::TextSpeed: return textSpeed_;
        case F::BattleAnimation: return animation_;
        case F::BattleStyle: return style_;
        case F::Sound: return sound_;
        // The page shows no frames: the hours begin the play time.
        case F::PlayTime:
        case F::Hours:
        case F::Frames: return hours_;
        case F::Minutes: return minutes_;
        case F::Seconds: return seconds_;
        case F::ClockMaxed: return clockStopped_;
    }
    return nullptr;
}

}  // namespace pc
