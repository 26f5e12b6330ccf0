#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

// What the twenty member controls show: the party chooser's rows, each
// chooser's selection, the edits' texts and which controls are on.
struct MemberScreen {
    QStringList partyRows;
    std::array<int, 6> chooserIndexes{};  // party, species, then the four moves
    std::array<QString, 10> editTexts;
    std::array<bool, 20> enabled{};
    bool operator==(const MemberScreen&) const = default;
};

// The twenty controls in the order the editor switches them: the six
// choosers (party, species, four moves), the ten edits, then three push
// buttons and a check box.
MemberScreen ScreenOf(const std::vector<QWidget*>& controls);

// The editor's twenty member controls built again from plain Qt widgets of
// the same kinds, places, faces, captions and chooser rows, in a window of
// their own, with the load a bare Qt program would make into them: the least
// Qt lets a load that shows a member cost.
class PlainMemberControls {
public:
    // like: the editor's controls, in the order ScreenOf takes.
    explicit PlainMemberControls(const std::vector<QWidget*>& like);

    void Show() { window_.show(); }
    // As the editor leaves its controls before a load: all off, the party
    // chooser and the edits empty.
    void Reset();
    // Reads the file at path whole with QFile, then shows screen in the
    // controls. False, and nothing shown, when the file is not size bytes.
    bool Load(const QString& path, qint64 size, const MemberScreen& screen);
    const std::vector<QWidget*>& Controls() const { return controls_; }

private:
    QWidget window_;
    std::vector<QWidget*> controls_;
    std::array<QComboBox*, 6> choosers_{};
    std::array<QLineEdit*, 10> edits_{};
};
