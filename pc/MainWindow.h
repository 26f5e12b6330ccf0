#pragma once
#include <QMainWindow>
#include <optional>
#include <vector>

#include "pc/Session.h"
#include "pc/SlotChoice.h"
#include "save/DocumentKeys.h"

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QTabWidget;
class NotificationLabel;

namespace pc {

struct ChosenBackup;

class BoxesPage;
class FindingsPanel;
class HallOfFamePage;
class ItemsPage;
class MemberPage;
class NoticeBar;
class PokedexPage;
class TrainerPage;

// Quorvane PC's window: the pages of the open save, the findings beside
// them, the menus with every command and its key.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;
    // The size the window opens at before it remembers one.
    static QSize DefaultSize();

    // Opens the save at path, after asking what to do with unwritten
    // changes; false when it was not opened.
    bool OpenSave(const QString& path);
    // Writes the document, asking where the write needs the user's choice;
    // true when the file holds the document afterwards.
    bool WriteSave();
    // Writes the document into the file at path instead, which it belongs
    // to from then on; true when that file holds it afterwards.
    bool WriteSaveAs(const QString& path);

    Session& CurrentSession() { return session_; }
    SlotChoice& Choice() { return choice_; }
    TrainerPage* Trainer() const { return trainer_; }
    BoxesPage* Boxes() const { return boxes_; }
    MemberPage* Member() const { return member_; }
    ItemsPage* Items() const { return items_; }
    PokedexPage* Pokedex() const { return pokedex_; }
    HallOfFamePage* HallOfFame() const { return hallOfFame_; }
    FindingsPanel* Findings() const { return findings_; }
    NoticeBar* Notice() const { return notice_; }
    QTabWidget* Pages() const { return pages_; }
    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // Goes to the field a finding names ("party.2", "trainer.money", "bag.3").
    void JumpTo(const QString& where);
    // The Member page, the keyboard on its heading, which names the member.
    void ShowMember();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window's parts, each made once: the pages in their tabs, the
    // central column with the message line, the findings' dock.
    void BuildPages();
    void BuildCentral();
    void BuildFindings();
    // The page that shows a region of the export; none for the document's
    // own keys.
    QWidget* PageOf(save::DocumentKey region) const;
    // The title and the actions follow the session and the page shown.
    void FollowTheSession();
    void BuildMenus();
    // Each menu of the bar, in its order; the View menu puts Findings' fix
    // into the Edit menu.
    void BuildFileMenu();
    QMenu* BuildEditMenu();
    void BuildMemberMenu();
    void BuildGameMenu();
    void BuildViewMenu(QMenu* edit);
    void BuildHelpMenu();
    // One step of the save undone (back) or redone, and said: the Edit
    // menu names it only for the eye.
    void Retrace(bool back);
    // The box step boxes on from the one shown, round past either end.
    void TurnBoxBy(int step);
    // The overview of every box; the box chosen there opened on the Party and boxes page.
    void ShowAllBoxes();
    // What a screen reader and the keyboard need beyond the widgets: the
    // messages' lifetimes, the focus back after dialogs, Enter on buttons,
    // the undo keys from any field, no Alt letter typed into one.
    void ListenAndKeys();
    // After a load, the keyboard on the page's first field, unless it is on
    // the pages already: before the first save the findings are all there
    // is to focus, and a screen reader asked where it is would name them.
    void KeyboardIntoPage();
    // The keyboard on the first control of the page shown, as the page keys
    // (Ctrl+1…) leave it.
    void FocusPageStart();
    void AskOpen();
    void AskWriteAs();
    // Remembers path among the saves opened last.
    void RememberRecent(const QString& path);
    void ShowBackups();
    // The one way a backup chosen goes back into the save's file at path,
    // the window's or one it refused to open: what to tell the user once it
    // is written (keptToo, "%1 ...", where what the file held was kept as a
    // backup too), or none when it was not (said here).
    std::optional<QString> PutBackBackup(const QString& path, const ChosenBackup& chosen, const QString& keptToo);
    void UpdateTitle();
    void UpdateRecent();
    void UpdateActions();
    // Save, Discard or Cancel for unwritten changes; true to go on.
    bool MayLeaveDocument();
    // What the field with the keyboard holds typed, committed before a write,
    // the keyboard staying where it is.
    void CommitFocusedField();
    // Whether the user chooses to give a save whose checksum the game
    // refused one it takes.
    bool MayStampRefusedChecksum();
    // Whether the user chooses to write over a save another program wrote,
    // or holds open.
    bool MayWriteOverChanged();
    bool MayWriteHeldOpen(const QString& path);

    Session session_;
    SlotChoice choice_;
    // What a write found and the user was asked about without saying yes:
    // the document would write at its next try, so the question comes again;
    // or the backup it could not make, which the next write goes without.
    enum class Told { Nothing, ChangedOnDisk, HeldOpen, BackupImpossible } told_ = Told::Nothing;
    QString heldBy_;
    NoticeBar* notice_;
    NotificationLabel* noSave_;
    QTabWidget* pages_;
    TrainerPage* trainer_;
    BoxesPage* boxes_;
    MemberPage* member_;
    ItemsPage* items_;
    PokedexPage* pokedex_;
    HallOfFamePage* hallOfFame_;
    FindingsPanel* findings_;
    QDockWidget* findingsDock_;
    QMenu* recent_;
    QAction* save_;
    QAction* saveAs_;
    QAction* backups_;
    QAction* allBoxes_ = nullptr;
    QAction* undo_;
    QAction* redo_;
    QList<QAction*> memberActions_;
    QActionGroup* edition_;
    QAction* redBlue_;
    QAction* yellow_;
    // Game, Language of the game: one action a language, in game::kLanguages' order.
    std::vector<QAction*> languages_;
};

}  // namespace pc
