/*
 * Rebuilds the editor's twenty member controls as plain Qt widgets and fills them from a captured
 * MemberScreen, to give a plain load to compare against. ScreenOf reads a screen from a list of
 * controls. The constructor copies each control's kind, geometry, font, caption and chooser rows
 * into a window of its own. Reset and then Load repeat on the copies what the editor does before
 * and during a load. Every control is found by its position: the six choosers first, then the ten
 * edits, then the four others.
 */
#include "bench/PlainMemberControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <stdexcept>
#include <string>

namespace {

constexpr int kChoosers = 6;
constexpr int kEdits = 10;
constexpr int kControls = 20;

// Throws on a list of any other length, before any index loop could run past its end.
void RequireTwenty(const std::vector<QWidget*>& controls) {
    if (controls.size() != size_t(kControls)) throw std::logic_error("the member controls are twenty");
}

QComboBox* ChooserAt(const std::vector<QWidget*>& controls, int i) {
    auto* chooser = qobject_cast<QComboBox*>(controls[size_t(i)]);
    if (!chooser) throw std::logic_error("control " + std::to_string(i) + " is no chooser");
    return chooser;
}

// Edit i sits after the six choosers, so edit 0 is control 6 and edit 9 is control 15; a control
// of the wrong kind throws with that absolute index.
QLineEdit* EditAt(const std::vector<QWidget*>& controls, int i) {
    auto* edit = qobject_cast<QLineEdit*>(controls[size_t(kChoosers + i)]);
    if (!edit) throw std::logic_error("control " + std::to_string(kChoosers + i) + " is no edit");
    return edit;
}

// Copies only combo boxes, line edits, check boxes and push buttons; any other class throws with
// its class name. Chooser rows are copied as text alone, and the geometry and font are set after
// the widget is created in parent.
QWidget* PlainCopyOf(QWidget* like, QWidget* parent) {
    QWidget* copy = nullptr;
    if (auto* chooser = qobject_cast<QComboBox*>(like)) {
        auto* plain = new QComboBox(parent);
        for (int row = 0; row < chooser->count(); ++row) plain->addItem(chooser->itemText(row));
        copy = plain;
    } else if (qobject_cast<QLineEdit*>(like)) {
        copy = new QLineEdit(parent);
    } else if (auto* box = qobject_cast<QCheckBox*>(like)) {
        copy = new QCheckBox(box->text(), parent);
    } else if (auto* button = qobject_cast<QPushButton*>(like)) {
        copy = new QPushButton(button->text(), parent);
    } else {
        throw std::logic_error("no plain copy of a " + std::string(like->metaObject()->className()));
    }
    copy->setGeometry(like->geometry());
    copy->setFont(like->font());
    return copy;
}

}  // namespace

MemberScreen ScreenOf(const std::vector<QWidget*>& controls) {
    RequireTwenty(controls);
    MemberScreen screen;
    QComboBox* party = ChooserAt(controls, 0);
    // Only the party chooser's rows are captured; the other choosers keep the rows copied at
    // construction.
    for (int row = 0; row < party->count(); ++row) screen.partyRows << party->itemText(row);
    for (int i = 0; i < kChoosers; ++i) screen.chooserIndexes[size_t(i)] = ChooserAt(controls, i)->currentIndex();
    for (int i = 0; i < kEdits; ++i) screen.editTexts[size_t(i)] = EditAt(controls, i)->text();
    for (int i = 0; i < kControls; ++i) screen.enabled[size_t(i)] = controls[size_t(i)]->isEnabled();
    return screen;
}

// The window's size and font come from the top-level window of the first control alone.
PlainMemberControls::PlainMemberControls(const std::vector<QWidget*>& like) {
    RequireTwenty(like);
    window_.setWindowTitle(QStringLiteral("Plain member controls"));
    window_.setFixedSize(like.front()->window()->size());
    window_.setFont(like.front()->window()->font());
    for (QWidget* control : like) controls_.push_back(PlainCopyOf(control, &window_));
    // Typed pointers are looked up once here, so Reset and Load need no casts; each copy keeps its
    // original's kind, so these casts match the originals'.
    for (int i = 0; i < kChoosers; ++i) choosers_[size_t(i)] = ChooserAt(controls_, i);
    for (int i = 0; i < kEdits; ++i) edits_[size_t(i)] = EditAt(controls_, i);
}

void PlainMemberControls::Reset() {
    for (QWidget* control : controls_) control->setEnabled(false);
    // Only the party chooser is emptied; the other choosers keep their rows for the next Load.
    choosers_[0]->clear();
    for (QLineEdit* edit : edits_) edit->clear();
}

bool PlainMemberControls::Load(const QString& path, qint64 size, const MemberScreen& screen) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // A file that cannot be opened, or whose length differs from size, returns false before any
    // control changes.
    if (bytes.size() != size) return false;

    QComboBox* party = choosers_[0];
    // The rows are appended, so without a Reset first the party chooser would list them twice.
    party->addItems(screen.partyRows);
    // Selections are set after the party rows are in, so the party index refers to the new rows.
    for (int i = 0; i < kChoosers; ++i) choosers_[size_t(i)]->setCurrentIndex(screen.chooserIndexes[size_t(i)]);
    for (int i = 0; i < kEdits; ++i) edits_[size_t(i)]->setText(screen.editTexts[size_t(i)]);
    // The enabled states go last and cover all twenty controls, the buttons and check box
    // included.
    for (int i = 0; i < kControls; ++i) controls_[size_t(i)]->setEnabled(screen.enabled[size_t(i)]);
    return true;
}
