/*
 * Main window of a save editor: six pages in tabs, a notice bar, a findings dock and the menus,
 * all reading the one session and slot choice the window holds. Opening, writing, writing under
 * another name and restoring backups go through the session, and each result becomes a message on
 * the notice bar. When the session refuses a write or the disk reports trouble, the window asks
 * the user and retries the write with options set. told_ keeps the last disk trouble so that the
 * next write asks first. UpdateTitle and UpdateActions run on every session change, undo-stack
 * move, busy change and tab change, which keeps the title and the commands' state in step.
 */
#include "pc/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "file/Backups.h"
#include "pc/AltLettersTypeNothing.h"
#include "pc/BackupsDialog.h"
#include "pc/BoxesOverview.h"
#include "pc/BoxesPage.h"
#include "pc/ChoreActions.h"
#include "pc/DialogFocusReturn.h"
#include "pc/FindingsPanel.h"
#include "pc/HallOfFamePage.h"
#include "pc/ItemsPage.h"
#include "pc/LastFolder.h"
#include "pc/MenuItemAccessible.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/PokedexPage.h"
#include "pc/RefusedFileBackups.h"
#include "pc/SlotNames.h"
#include "pc/TrainerPage.h"
#include "pc/UndoFromAnywhere.h"
#include "pc/BackupWording.h"
#include "pc/LoadWording.h"
#include "pc/LanguageWording.h"
#include "pc/WriteWording.h"
#include "save/Edition.h"
#include "save/ItemList.h"
#include "ui/BusyWork.h"
#include "ui/EnterPressesButton.h"
#include "ui/LineEditAccessible.h"
#include "ui/NotificationLabel.h"

namespace pc {

namespace {

// Settings key that holds the recent files as a string list, newest first. UpdateRecent reads it
// and RememberRecent writes it.
constexpr const char* kRecentKey = "files/recent";
// Longest the recent list grows. RememberRecent drops entries from the end past this count, so
// opening a ninth distinct file pushes out the oldest.
constexpr int kRecentKept = 8;

// Turns the programs holding a file into one phrase for a message. For example, two holders give
// "name (process 1234), other (process 88)". An empty vector gives an empty string.
QString Holders(const std::vector<file::FileHolder>& holders) {
    QStringList names;
    for (const file::FileHolder& h : holders)
        names << MainWindow::tr("%1 (process %2)")
                     .arg(QString::fromStdString(h.program))
                     .arg(h.pid);
    return names.join(QStringLiteral(", "));
}

// A menu's text shows & as a mnemonic mark; a nickname's own & stays one.
QString MenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

// The notice bar comes before the pages and findings, since each of them connects its Said signal
// to it. The menus come after the pages, because the View menu reads the tabs' texts. UpdateTitle
// and UpdateActions come after the menus, since they set the state of the actions the menus
// create.
MainWindow::MainWindow() {
    InstallLineEditAccessible();
    InstallMenuItemAccessible();
    setAcceptDrops(true);
    notice_ = new NoticeBar;
    BuildPages();
    BuildCentral();
    BuildFindings();
    ListenAndKeys();
    FollowTheSession();

    BuildMenus();
    UpdateTitle();
    UpdateActions();
    // With no stored geometry, or one that fails to restore, the default size is clipped to the
    // screen's available area. For example, a 1024x600 area gives 1024x600, and a 1920x1040 area
    // keeps 1240x700.
    const QSettings settings;
    if (!restoreGeometry(settings.value("window/geometry").toByteArray()))
        resize(screen() ? DefaultSize().boundedTo(screen()->availableSize()) : DefaultSize());
    // The dock layout is found again by the findings dock's object name.
    restoreState(settings.value("window/state").toByteArray());
}

// Every page reads the same session_, and the Party and boxes page and the Member page also share
// choice_, the slot chosen. The order of addTab sets the tab indexes that BuildViewMenu binds to
// Ctrl+1 onward.
void MainWindow::BuildPages() {
    pages_ = new QTabWidget;
    pages_->setDocumentMode(true);
    trainer_ = new TrainerPage(session_);
    boxes_ = new BoxesPage(session_, choice_);
    member_ = new MemberPage(session_, choice_);
    items_ = new ItemsPage(session_);
    pokedex_ = new PokedexPage(session_);
    hallOfFame_ = new HallOfFamePage(session_);
    // The pages' tabs carry no mnemonic: Ctrl+1 to Ctrl+6 show them, and the
    // letters stay free for the fields of the page shown.
    pages_->addTab(trainer_, tr("Trainer"));
    pages_->addTab(boxes_, tr("Party and boxes"));
    pages_->addTab(member_, tr("Member"));
    pages_->addTab(items_, tr("Items"));
    pages_->addTab(pokedex_, tr("Pokedex"));
    pages_->addTab(hallOfFame_, tr("Hall of Fame"));
    // Whatever a page says goes to the one notice bar.
    for (Page* page : std::initializer_list<Page*>{trainer_, boxes_, member_, items_, pokedex_, hallOfFame_})
        connect(page, &Page::Said, notice_, &NoticeBar::Say);
}

// The notice bar sits above either the pages or the no-save hint. Both take stretch 1, and only
// one of them is shown at a time.
void MainWindow::BuildCentral() {
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(notice_);
    column->addWidget(pages_, 1);
    // Until a save is open the pages are hidden, not disabled: showing them
    // tells a screen reader of the page shown, where enabling them would
    // tell it of every control of every page.
    // The hint is what a screen reader says as the window first comes, once,
    // after the window's name and the focus: no control holds it.
    noSave_ = new NotificationLabel;
    noSave_->setText(tr("No save is open. Open one with File, Open (Ctrl+O), or drop its .sav file on the window."));
    // OpenSave turns this off before loading, so the hint is not spoken after a file's own
    // message.
    noSave_->MessagePut(true);
    noSave_->setWordWrap(true);
    noSave_->setAlignment(Qt::AlignCenter);
    column->addWidget(noSave_, 1);
    setCentralWidget(central);
    // OpenSave shows the pages and hides the hint once a file is taken.
    pages_->hide();
}

// The dock can only be moved, not closed or floated, so the findings stay reachable by F6. A
// finding activated there goes to JumpTo.
void MainWindow::BuildFindings() {
    findings_ = new FindingsPanel(session_);
    findingsDock_ = new QDockWidget(tr("Findings"));
    // saveState and restoreState find the dock by this name.
    findingsDock_->setObjectName(QStringLiteral("findings"));
    findingsDock_->setFeatures(QDockWidget::DockWidgetMovable);
    findingsDock_->setWidget(findings_);
    addDockWidget(Qt::RightDockWidgetArea, findingsDock_);
    connect(findings_, &FindingsPanel::JumpAsked, this, &MainWindow::JumpTo);
    connect(findings_, &FindingsPanel::Said, notice_, &NoticeBar::Say);
}

// Title and command state follow every session change. The Party and boxes page's request to show
// a member goes to ShowMember.
void MainWindow::FollowTheSession() {
    connect(boxes_, &BoxesPage::ShowMemberAsked, this, &MainWindow::ShowMember);
    connect(&session_, &Session::Changed, this, [this] {
        UpdateTitle();
        UpdateActions();
    });
    // An undo or redo moves the stack's index without necessarily changing the session. This keeps
    // the Undo and Redo texts and their enabled state current.
    connect(session_.Undo(), &QUndoStack::indexChanged, this, [this] { UpdateActions(); });
    connect(&session_, &Session::BusyChanged, this, [this] {
        // A finding activated meanwhile would show its field from a document being written.
        findings_->blockSignals(session_.IsBusy());
        UpdateActions();
    });
    // The member commands are enabled only on the Party and boxes page and the Member page, so a
    // tab change recomputes them.
    connect(pages_, &QTabWidget::currentChanged, this, [this] { UpdateActions(); });
}

// Wide enough for the party beside four columns of a box and the findings,
// high enough for a Japanese box's eight rows, and within a 1366x768 screen.
QSize MainWindow::DefaultSize() { return {1240, 700}; }

// takeCentralWidget detaches the central widget, with the notice bar, pages and hint, so that
// deleting it runs in this body. That happens before the members session_ and choice_ are
// destroyed, which the language only does after the body ends.
MainWindow::~MainWindow() {
    // The pages and the findings read the session and the slot chosen,
    // which this window holds as members: they go first, while both are
    // there, and nothing they signal on the way reaches this window.
    pages_->disconnect(this);
    delete takeCentralWidget();
    delete findingsDock_;
}

// The menus appear in the menu bar in this order. The Edit menu is handed to BuildViewMenu, which
// appends the "Put in the game's value" command to it.
void MainWindow::BuildMenus() {
    BuildFileMenu();
    QMenu* edit = BuildEditMenu();
    BuildMemberMenu();
    BuildGameMenu();
    BuildViewMenu(edit);
    BuildHelpMenu();
}

// The recent submenu is filled by UpdateRecent, and again after each RememberRecent.
void MainWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open…"), this, &MainWindow::AskOpen);
    open->setShortcut(QKeySequence::Open);
    recent_ = file->addMenu(tr("Open &recent"));
    // WriteSave returns a bool, so it is wrapped in a lambda for the menu.
    save_ = file->addAction(tr("&Write"), this, [this] { WriteSave(); });
    save_->setShortcut(QKeySequence::Save);
    saveAs_ = file->addAction(tr("Write &as…"), this, &MainWindow::AskWriteAs);
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    backups_ = file->addAction(tr("&Backups…"), this, &MainWindow::ShowBackups);
    backups_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    UpdateRecent();
}

// Undo and Redo go through Retrace rather than the stack's own actions, so that each step is
// announced on the notice bar.
QMenu* MainWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undo_ = edit->addAction(tr("&Undo"), this, [this] { Retrace(true); });
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = edit->addAction(tr("&Redo"), this, [this] { Retrace(false); });
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // ChoreActions is given the window and the Edit menu, and what it says goes to the notice bar.
    connect(new ChoreActions(*this, edit), &ChoreActions::Said, notice_, &NoticeBar::Say);
    return edit;
}

// Each entry of the table becomes one action with its key. A null text becomes a separator and is
// not kept in memberActions_, so UpdateActions toggles only real commands.
void MainWindow::BuildMemberMenu() {
    QMenu* member = menuBar()->addMenu(tr("&Member"));
    // The member menu's commands, each with its key, in the menu's order; a
    // null text is a separator.
    const struct {
        const char* text;
        QKeySequence key;
        std::function<void()> run;
    } commands[] = {
        {QT_TR_NOOP("&Show"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { ShowMember(); }},
        {QT_TR_NOOP("Cu&t"), QKeySequence::Cut, [this] { boxes_->CutChosen(); }},
        {QT_TR_NOOP("&Paste"), QKeySequence::Paste, [this] { boxes_->PasteOnChosen(); }},
        {QT_TR_NOOP("&Move to…"), QKeySequence(Qt::CTRL | Qt::Key_M), [this] { boxes_->MoveChosenTo(); }},
        {QT_TR_NOOP("Move the &whole box to…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
         [this] {
             // The Party and boxes page is shown first, since the move acts on the box shown
             // there.
             pages_->setCurrentWidget(boxes_);
             boxes_->MoveShownBoxTo();
         }},
        {QT_TR_NOOP("&Release"), QKeySequence(Qt::Key_Delete), [this] { boxes_->ReleaseChosen(); }},
        {QT_TR_NOOP("New mem&ber…"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { boxes_->NewMemberInChosen(); }},
        {QT_TR_NOOP("Best &DVs"), QKeySequence(), [this] { member_->GiveBestDvs(); }},
        {QT_TR_NOOP("&Full stat experience"), QKeySequence(), [this] { member_->GiveFullStatExperience(); }},
        {nullptr, QKeySequence(), nullptr},
        {QT_TR_NOOP("&Import…"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { boxes_->ImportIntoChosen(); }},
        {QT_TR_NOOP("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { boxes_->ExportChosen(); }},
        {QT_TR_NOOP("Pre&vious box"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { TurnBoxBy(-1); }},
        {QT_TR_NOOP("&Next box"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { TurnBoxBy(1); }},
    };
    for (const auto& c : commands) {
        if (!c.text) {
            member->addSeparator();
            continue;
        }
        // The texts are only marked by QT_TR_NOOP, so tr here translates them when the menu is
        // built.
        QAction* a = member->addAction(tr(c.text), this, c.run);
        a->setShortcut(c.key);
        memberActions_ << a;
    }
}

// The step's text is read before undo or redo, because afterwards the stack's undoText and
// redoText name a different step. With nothing to retrace, nothing is said.
void MainWindow::Retrace(bool back) {
    QUndoStack* stack = session_.Undo();
    if (back ? !stack->canUndo() : !stack->canRedo()) return;
    const QString step = back ? stack->undoText() : stack->redoText();
    if (back) stack->undo();
    else stack->redo();
    notice_->Say((back ? tr("Undone: %1.") : tr("Redone: %1.")).arg(step), Tone::Done);
}

// Box numbers wrap around both ways. With 12 boxes, box 0 and step -1 give (0 - 1 + 12) % 12 = 11,
// and box 11 and step 1 give 0. Adding boxes keeps the left operand non-negative.
void MainWindow::TurnBoxBy(int step) {
    const int boxes = session_.Document().Layout().boxCount;
    boxes_->TurnToBox((boxes_->ShownBox() + step + boxes) % boxes);
}

// The two edition actions sit in an exclusive group. One language action is made per kLanguages
// row, in the same order, so UpdateActions can pair languages_[i] with kLanguages[i].
void MainWindow::BuildGameMenu() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    edition_ = new QActionGroup(this);
    redBlue_ = game->addAction(tr("Pokemon &Red or Blue"));
    yellow_ = game->addAction(tr("Pokemon &Yellow"));
    for (QAction* a : {redBlue_, yellow_}) {
        a->setCheckable(true);
        edition_->addAction(a);
    }
    // The check marks are not set here: the session's Changed signal leads to UpdateActions, which
    // checks the edition the document reports.
    connect(redBlue_, &QAction::triggered, this, [this] { session_.SetEdition(save::Edition::RedBlue); });
    connect(yellow_, &QAction::triggered, this, [this] { session_.SetEdition(save::Edition::Yellow); });
    QMenu* language = game->addMenu(tr("&Language of the game"));
    auto* languages = new QActionGroup(this);
    for (const game::LanguageRow& row : game::kLanguages) {
        QAction* a = language->addAction(LanguageMenuText(row.language));
        a->setCheckable(true);
        languages->addAction(a);
        languages_.push_back(a);
        // The language is captured by value for each action. The message is said only when
        // SetLanguage reports a change.
        connect(a, &QAction::triggered, this, [this, l = row.language] {
            if (session_.SetLanguage(l))
                notice_->Say(tr("The names are read as the %1 games write them, now and whenever this save is opened.")
                                 .arg(LanguageText(l)),
                             Tone::Done);
        });
    }
}

// Each tab gets a command with mnemonic &1 onward and key Ctrl+1 onward, computed from its index.
// With six pages these are Ctrl+1 to Ctrl+6, and the texts repeat the tab texts.
void MainWindow::BuildViewMenu(QMenu* edit) {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (int i = 0; i < pages_->count(); ++i) {
        QAction* a = view->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(pages_->tabText(i)), this,
                                     [this, i] {
                                         pages_->setCurrentIndex(i);
                                         FocusPageStart();
                                     });
        a->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
    }
    view->addSeparator();
    QAction* findings = view->addAction(tr("&Findings"), this, [this] { findings_->List()->setFocus(); });
    findings->setShortcut(QKeySequence(Qt::Key_F6));
    allBoxes_ = view->addAction(tr("All &boxes…"), this, &MainWindow::ShowAllBoxes);
    allBoxes_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    // This command goes into the Edit menu, after ChoreActions' commands. It applies the fix of
    // the finding chosen in the findings list.
    QAction* fix = edit->addAction(tr("Put in the game's &value"), this, [this] { findings_->FixChosen(); });
    fix->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

// The overview opens on the box shown. A cancel, or an accept with no box chosen, changes nothing.
// Otherwise the Party and boxes page is shown, turned to that box, with its first slot focused.
void MainWindow::ShowAllBoxes() {
    if (!session_.IsOpen()) return;
    BoxesOverview overview(session_.Document(), boxes_->ShownBox(), this);
    if (overview.exec() != QDialog::Accepted || !overview.Chosen()) return;
    const uint8_t box = uint8_t(*overview.Chosen());
    pages_->setCurrentWidget(boxes_);
    boxes_->FocusSlot(save::MemberSlot::Box(box, 0));
    boxes_->TurnToBox(box);
}

void MainWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Quorvane PC"), this, [this] {
        QMessageBox::about(this, tr("About Quorvane PC"),
                           tr("Quorvane PC %1\nThe whole battery save of Pokemon Red, Blue and Yellow in a window.")
                               .arg(QCoreApplication::applicationVersion()));
    });
}

// Recomputes every command's enabled, checked and text state from the session, the undo stack and
// the tab shown. It is called after any of them changes.
void MainWindow::UpdateActions() {
    // While the file is read or written, no command reaches the document,
    // not even one a screen reader triggers.
    const bool idle = !session_.IsBusy();
    // shown means a document is open, whether or not it is busy. open means it is open and idle,
    // which is what commands need.
    const bool shown = session_.IsOpen();
    const bool open = shown && idle;
    save_->setEnabled(open);
    saveAs_->setEnabled(open);
    backups_->setEnabled(open);
    allBoxes_->setEnabled(open);
    QUndoStack* stack = session_.Undo();
    undo_->setEnabled(idle && stack->canUndo());
    redo_->setEnabled(idle && stack->canRedo());
    // MenuText doubles each & in the step's text, so a step naming "A&B" shows A&B rather than
    // making B a mnemonic.
    undo_->setText(stack->canUndo() ? tr("&Undo: %1").arg(MenuText(stack->undoText())) : tr("&Undo"));
    redo_->setText(stack->canRedo() ? tr("&Redo: %1").arg(MenuText(stack->redoText())) : tr("&Redo"));
    const bool members = open && (pages_->currentWidget() == boxes_ || pages_->currentWidget() == member_);
    for (QAction* a : memberActions_) a->setEnabled(members);
    // When the save's bytes themselves tell the edition, both edition commands are disabled. Only
    // a save the bytes leave unknown lets the user choose.
    const bool bytesTell = open && save::EditionOf(session_.Document().Bytes(), session_.Document().Layout()) != save::Edition::Unknown;
    redBlue_->setEnabled(open && !bytesTell);
    yellow_->setEnabled(open && !bytesTell);
    const save::Edition e = shown ? session_.Document().GameEdition() : save::Edition::Unknown;
    redBlue_->setChecked(e == save::Edition::RedBlue);
    yellow_->setChecked(e == save::Edition::Yellow);
    // An exclusive group keeps one action checked. The policy is relaxed for a moment so both can
    // be cleared when the edition is unknown, and is then restored.
    if (e == save::Edition::Unknown) {
        edition_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        redBlue_->setChecked(false);
        yellow_->setChecked(false);
        edition_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    // The language read, and how it is known; the others that fit the save offered.
    const std::optional<save::SaveLanguage> read =
        shown ? std::optional(session_.Document().GameLanguage()) : std::nullopt;
    // A language is offered only where the document says it fits the save. The language read is
    // checked, and its text also names the basis it is known by.
    for (size_t i = 0; i < languages_.size(); ++i) {
        const game::Language l = game::kLanguages[i].language;
        const bool isRead = read && read->language == l;
        languages_[i]->setEnabled(open && session_.Document().FitsLanguage(l));
        languages_[i]->setChecked(isRead);
        const QString text = isRead ? LanguageMenuText(l, read->basis) : LanguageMenuText(l);
        if (languages_[i]->text() != text) languages_[i]->setText(text);
    }
}

// With no save open, the title is the program's name alone.
void MainWindow::UpdateTitle() {
    if (!session_.IsOpen()) {
        setWindowTitle(tr("Quorvane PC"));
        return;
    }
    QString game;
    switch (session_.Document().GameEdition()) {
        case save::Edition::RedBlue: game = tr("Pokemon Red/Blue"); break;
        case save::Edition::Yellow: game = tr("Pokemon Yellow"); break;
        case save::Edition::Unknown: game = tr("Pokemon Red/Blue or Yellow (choose in the Game menu)"); break;
    }
    // The games of the program's own language go without saying.
    if (const game::Language l = LanguageOf(session_.Document()); l != game::Language::English)
        game = tr("%1, %2").arg(game, LanguageText(l));
    // Qt puts the modified mark where [*] stands, and shows it while setWindowModified is true.
    // The title reads as the file name, then the game and language text, then the program name.
    setWindowTitle(tr("%1[*] — %2 — Quorvane PC").arg(QFileInfo(session_.Path()).fileName(), game));
    setWindowModified(session_.HasUnwrittenChanges());
}

// Rebuilds the submenu from settings each time. Each action captures its own path by value, and
// the menu is disabled when the list is empty.
void MainWindow::UpdateRecent() {
    recent_->clear();
    const QStringList files = QSettings().value(kRecentKey).toStringList();
    for (int i = 0; i < files.size(); ++i) {
        QAction* a = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(files[i])));
        connect(a, &QAction::triggered, this, [this, path = files[i]] { OpenSave(path); });
    }
    recent_->setEnabled(!files.isEmpty());
}

// A cancelled dialog gives an empty path and does nothing. The folder is remembered even if the
// open then fails.
void MainWindow::AskOpen() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a save"), LastFolder(),
                                                      tr("Pokemon Red/Blue/Yellow saves (*.sav);;All files (*)"));
    if (path.isEmpty()) return;
    RememberFolder(path);
    OpenSave(path);
}

// Paths are stored absolute, so one file reached by different relative paths is one entry.
// removeAll then prepend moves an existing entry to the front: [a, b, c] after opening b becomes
// [b, a, c].
void MainWindow::RememberRecent(const QString& path) {
    QSettings settings;
    QStringList files = settings.value(kRecentKey).toStringList();
    const QString full = QFileInfo(path).absoluteFilePath();
    files.removeAll(full);
    files.prepend(full);
    while (files.size() > kRecentKept) files.removeLast();
    settings.setValue(kRecentKey, files);
    UpdateRecent();
}

void MainWindow::AskWriteAs() {
    if (!session_.IsOpen() || session_.IsBusy()) return;
    QFileDialog dialog(this, tr("Write the save as"), session_.Path(), tr("Pokemon Red/Blue/Yellow saves (*.sav);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    // setDefaultSuffix appends .sav when the name typed has no suffix.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    RememberFolder(path);
    WriteSaveAs(path);
}

// Writes the open save to another path, which then becomes the session's path on success. Unlike
// WriteSave, a file held open is not offered a forced write: the user is told to close it or pick
// another name.
bool MainWindow::WriteSaveAs(const QString& path) {
    if (!session_.IsOpen() || session_.IsBusy()) return false;
    // QFileInfo equality compares file locations, so choosing the current file goes through
    // WriteSave and its changed-on-disk and held-open questions.
    if (QFileInfo(path) == QFileInfo(session_.Path())) return WriteSave();
    // Typing still in a field is committed first, so it reaches the document before the bytes are
    // taken.
    CommitFocusedField();
    save::WriteOptions options;
    save::WriteResult result = session_.WriteAs(path, options);
    // A checksum the game refused is written only after the user agrees, and the retry then stamps
    // a checksum the game takes.
    if (result.refusal == save::WriteRefusal::ChecksumRefused) {
        if (!MayStampRefusedChecksum()) return false;
        options.stampRefusedChecksum = true;
        result = session_.WriteAs(path, options);
    }
    const QString name = QFileInfo(path).fileName();
    if (result.refusal != save::WriteRefusal::None) {
        notice_->Say(WriteRefusalText(result.refusal));
        return false;
    }
    switch (result.disk.outcome) {
        case file::WriteOutcome::Written: break;
        case file::WriteOutcome::HeldOpen:
            notice_->Say(tr("Not written: %1 is open in another program (%2). Close it, or write under another name.")
                             .arg(name, Holders(result.disk.holders)));
            return false;
        case file::WriteOutcome::BackupImpossible:
            notice_->Say(tr("Not written: the backup of the %1 there, which the write would replace, cannot be made. "
                            "Write under another name.")
                             .arg(name));
            return false;
        // Any other disk outcome is worded by WriteOutcomeText.
        default: notice_->Say(WriteOutcomeText(result.disk)); return false;
    }
    // Trouble remembered for the old path does not apply to the new one.
    told_ = Told::Nothing;
    RememberRecent(path);
    UpdateTitle();
    // The message mentions a backup only when the write reports one was made of the file it
    // replaced.
    notice_->Say(result.disk.backup.empty()
                     ? tr("Written as %1; the window writes there from now on.").arg(name)
                     : tr("Written as %1; the window writes there from now on. What that file held before is kept as a "
                          "backup (File, Backups…).")
                           .arg(name),
                 Tone::Done);
    return true;
}

// Leaves the current document, after asking about unwritten changes, and loads path. It returns
// false when it is busy, when the user cancels, or when the file is refused and no backup is put
// back in its place.
bool MainWindow::OpenSave(const QString& path) {
    if (session_.IsBusy() || !MayLeaveDocument()) return false;
    // A file opened says what became of it; the hint is not said after.
    noSave_->MessagePut(false);
    const save::LoadCheck check = session_.Open(path);
    // A file the load does not take, or one the game would not see as a save, is refused. The user
    // is offered the backups of that path, and a restored backup is opened by a recursive call.
    if (!save::TakesImage(check.verdict) || check.game != save::GameSees::ASave) {
        const pc::Notice refused = RefusedLoadNotice(check, QFileInfo(path).size());
        notice_->Say(tr("%1 was not opened. %2 %3").arg(QFileInfo(path).fileName(), refused.what, refused.todo));
        const std::optional<ChosenBackup> chosen = OfferBackupsOf(path, this);
        if (!chosen) return false;
        const std::optional<QString> restored =
            PutBackBackup(path, *chosen, tr("%1 What the file held before is kept as a backup too."));
        // The restore writes the backup's bytes to path, and OpenSave then loads them. If that
        // load fails too, the restore's message is not said.
        if (!restored || !OpenSave(path)) return false;
        notice_->Say(*restored, Tone::Done);
        return true;
    }
    const pc::Notice notice = LoadNotice(check.verdict);
    const pc::Notice game = GameSeesNotice(check);
    RememberRecent(path);

    // Trouble remembered for the previous file does not carry over.
    told_ = Told::Nothing;
    noSave_->hide();
    pages_->show();
    // The first party slot is chosen on every open.
    choice_.Choose(save::MemberSlot::Party(0));
    const save::SaveDocument& opened = session_.Document();
    // A current box out of range falls back to 0. With 12 boxes, a stored 12 shows box 0.
    boxes_->ShowBox(opened.CurrentBox() < opened.Layout().boxCount ? opened.CurrentBox() : 0);
    // Each page redraws from the new document when it is next shown.
    for (Page* page : std::initializer_list<Page*>{trainer_, boxes_, member_, items_, pokedex_, hallOfFame_})
        page->RefreshWhenShown();
    QStringList said;
    // At most one of three messages is said: an unfinished last write first, then what the game
    // makes of the file, then the load's verdict. The not-writable, length and language notices
    // are added after it.
    if (const auto& unfinished = session_.Document().LastWriteUnfinished()) {
        const pc::Notice n = UnfinishedWriteNotice(QString::fromStdString(unfinished->backup));
        said << n.what << n.todo;
    } else if (!game.IsEmpty()) {
        said << game.what << game.todo;
    } else if (!notice.IsEmpty()) {
        said << notice.what << notice.todo;
    }
    // A save the user may not write is said now, not at the first write.
    if (const auto& refused = session_.NotWritable()) {
        const pc::Notice n = NotWritableNotice(*refused);
        said << n.what << n.todo;
    }
    // A file of another length than the games write is named at every load.
    const pc::Notice length = LengthNotice(session_.Document());
    if (!length.IsEmpty()) said << length.what << length.todo;
    const pc::Notice language = LanguageNotice(session_.Document().GameLanguage());
    if (!language.IsEmpty()) said << language.what << language.todo;
    // The Party and boxes page, shown, notes boxes never formatted after
    // that, in the same message: a screen reader speaks one at a time.
    const QString note = boxes_->TakeUnheardNote();
    // A note alone is said as a hint. Otherwise everything is joined into one warning that stays
    // until another message replaces it.
    if (said.isEmpty() && !note.isEmpty()) {
        notice_->Say(note, Tone::Hint);
    } else {
        if (!note.isEmpty()) said << note;
        // What the file holds on disk stays said until another message.
        notice_->Say(said.join(QLatin1Char(' ')), Tone::Warning, Lasts::UntilReplaced);
    }
    UpdateTitle();
    UpdateActions();
    // The keyboard moves into the page only if it is not already inside the pages.
    KeyboardIntoPage();
    return true;
}

// Pushes typing still held by the focused widget into the document. Both write paths call it
// before taking the bytes.
void MainWindow::CommitFocusedField() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !HoldsUncommittedTyping(focused)) return;
    // A table's editor commits only as the keyboard leaves it, and closes.
    for (QWidget* w = focused->parentWidget(); w; w = w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view->setFocus(Qt::OtherFocusReason);
    // The field commits as if the keyboard left it, and the keyboard stays:
    // a screen reader is told of no focus going and coming back.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(focused, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(focused, &in);
}

// Cancel is the default button, so pressing Enter does not stamp the checksum.
bool MainWindow::MayStampRefusedChecksum() {
    const auto answer = QMessageBox::warning(
        this, tr("The game refused this save's checksum"),
        tr("When %1 was opened, the game would have refused it as damaged (\"The file data is destroyed!\"). "
           "Writing gives it a checksum the game takes, so the game will load whatever the save holds. Write it?")
            .arg(QFileInfo(session_.Path()).fileName()),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Save;
}

// A cancel is said on the notice bar, so the write's outcome is always reported.
bool MainWindow::MayWriteOverChanged() {
    const auto answer = QMessageBox::warning(
        this, tr("The save changed on disk"),
        tr("Another program, such as your emulator, wrote %1 after it was opened here. Writing now puts the "
           "window's save over what that program wrote (it goes into a backup first).")
            .arg(QFileInfo(session_.Path()).fileName()),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return true;
    notice_->Say(tr("Not written: %1 keeps what the other program wrote.").arg(QFileInfo(session_.Path()).fileName()));
    return false;
}

// heldBy_ must already name the holders. WriteSave and PutBackBackup set it from the write's
// result before asking.
bool MainWindow::MayWriteHeldOpen(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto answer = QMessageBox::warning(
        this, tr("Another program has the save open"),
        tr("%1 has %2 open. An emulator writes its own copy over the save when the game saves or the emulator "
           "closes, which would undo this write. Close it first, or write anyway.")
            .arg(heldBy_, name),
        QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return true;
    notice_->Say(tr("Not written: %1 is open in another program.").arg(name));
    return false;
}

// Writes the save to its own path. Earlier disk trouble in told_ is asked about before trying. The
// write is retried once after each question: a stamped checksum, a change on disk, a file held
// open. A retry after ChangedOnDisk may still come back HeldOpen, which the next block handles.
bool MainWindow::WriteSave() {
    if (!session_.IsOpen() || session_.IsBusy()) return false;
    CommitFocusedField();
    if (told_ == Told::ChangedOnDisk && !MayWriteOverChanged()) return false;
    if (told_ == Told::HeldOpen && !MayWriteHeldOpen(session_.Path())) return false;
    // This is read before told_ is reset on success, so the success message can say no backup was
    // kept.
    const bool backupRefused = told_ == Told::BackupImpossible;
    // A write with a file already known to be held open, and agreed to above, is forced from the
    // start.
    save::WriteOptions options{.force = told_ == Told::HeldOpen};
    save::WriteResult result = session_.Write(options);
    if (result.refusal == save::WriteRefusal::ChecksumRefused) {
        if (!MayStampRefusedChecksum()) return false;
        options.stampRefusedChecksum = true;
        result = session_.Write(options);
    }
    if (result.disk.outcome == file::WriteOutcome::ChangedOnDisk) {
        // Set before asking, so a cancel here makes the next write ask before it tries.
        told_ = Told::ChangedOnDisk;
        if (!MayWriteOverChanged()) return false;
        result = session_.Write(options);
    }
    if (result.disk.outcome == file::WriteOutcome::HeldOpen) {
        told_ = Told::HeldOpen;
        // Kept for MayWriteHeldOpen, and for the question the next write asks while told_ stays
        // HeldOpen.
        heldBy_ = Holders(result.disk.holders);
        if (!MayWriteHeldOpen(session_.Path())) return false;
        options.force = true;
        result = session_.Write(options);
    }
    if (result.refusal != save::WriteRefusal::None) {
        notice_->Say(WriteRefusalText(result.refusal));
        return false;
    }
    if (result.disk.outcome != file::WriteOutcome::Written) {
        // A failed backup is remembered only to word a later successful write.
        if (result.disk.outcome == file::WriteOutcome::BackupImpossible) told_ = Told::BackupImpossible;
        notice_->Say(WriteOutcomeText(result.disk));
        return false;
    }
    told_ = Told::Nothing;
    const QString name = QFileInfo(session_.Path()).fileName();
    if (!result.disk.backup.empty())
        notice_->Say(tr("Written: %1. The save as it was is kept as a backup (File, Backups…).").arg(name), Tone::Done);
    else if (backupRefused)
        notice_->Say(tr("Written without a backup: %1. The save as it was is not kept, for its backup could not be made.")
                         .arg(name),
                     Tone::Warning);
    else
        notice_->Say(tr("Written: %1.").arg(name), Tone::Done);
    UpdateTitle();
    return true;
}

// Only a chosen backup is put back. A cancel, or an accept with no choice, changes nothing.
void MainWindow::ShowBackups() {
    if (!session_.IsOpen() || session_.IsBusy()) return;
    BackupsDialog dialog(session_.Path(), session_.Document(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<ChosenBackup> chosen = dialog.Chosen();
    if (!chosen) return;
    if (const std::optional<QString> restored = PutBackBackup(
            session_.Path(), *chosen,
            tr("%1 What the save held before is kept as a backup too; Edit, Undo takes the restore back.")))
        notice_->Say(*restored, Tone::Done);
}

// Reads the chosen backup, at most kMostSaveSize bytes, and has the session write it over path as
// an undoable step. A file held open is asked about and the write forced. It returns the restore's
// message, or nullopt after saying why nothing was restored. keptToo is a format whose %1 takes
// that message, and it is used only when a backup of the replaced contents was made.
std::optional<QString> MainWindow::PutBackBackup(const QString& path, const ChosenBackup& chosen,
                                                 const QString& keptToo) {
    const auto bytes = WhileBusy([&] { return file::ReadBackup(chosen.backup, save::kMostSaveSize); });
    if (!bytes) {
        notice_->Say(tr("The backup cannot be read."));
        return std::nullopt;
    }
    // This is the undo stack's step text, so Edit, Undo later names this restore.
    const QString step = tr("restore the backup of %1").arg(chosen.made);
    save::WriteOptions options{.restoreAnotherGame = chosen.anotherGame};
    save::WriteResult result = session_.RestoreBackup(path, step, *bytes, options);
    if (result.disk.outcome == file::WriteOutcome::HeldOpen) {
        heldBy_ = Holders(result.disk.holders);
        if (!MayWriteHeldOpen(path)) return std::nullopt;
        options.force = true;
        result = session_.RestoreBackup(path, step, *bytes, options);
    }
    if (result.refusal != save::WriteRefusal::None) {
        notice_->Say(WriteRefusalText(result.refusal));
        return std::nullopt;
    }
    if (result.disk.outcome != file::WriteOutcome::Written) {
        notice_->Say(WriteOutcomeText(result.disk));
        return std::nullopt;
    }
    UpdateTitle();
    const QString what = RestoredText(QFileInfo(path).fileName(), chosen.made, chosen.holds);
    // For example, keptToo "%1 What the save held before is kept…" gives the restored text
    // followed by that sentence.
    return result.disk.backup.empty() ? what : keptToo.arg(what);
}

// The default button is Save, which returns whether the write succeeded. Discard returns true, and
// Cancel or closing the box returns false.
bool MainWindow::MayLeaveDocument() {
    if (!session_.HasUnwrittenChanges()) return true;
    const auto answer = QMessageBox::question(
        this, tr("Unwritten changes"),
        tr("%1 has changes that are not written yet. Write them before leaving it?")
            .arg(QFileInfo(session_.Path()).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return WriteSave();
    return answer == QMessageBox::Discard;
}

// Geometry and dock state are saved only when the close goes ahead.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!MayLeaveDocument()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue("window/geometry", saveGeometry());
    settings.setValue("window/state", saveState());
    event->accept();
}

// Only a drag of exactly one local file ending in .sav, in any case such as RED.SAV, is accepted.
// Anything else gets no drop.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime->hasUrls() && mime->urls().size() == 1 && mime->urls().front().isLocalFile() &&
        mime->urls().front().toLocalFile().endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = event->mimeData()->urls().front().toLocalFile();
    event->acceptProposedAction();
    // Opened once the drop has ended: a question about unwritten changes
    // must not run inside the drag's own loop.
    QMetaObject::invokeMethod(this, [this, path] { OpenSave(path); }, Qt::QueuedConnection);
}

// Maps a document region to the page that shows it. Format, Game and Language have no page, so a
// jump to them moves nothing.
QWidget* MainWindow::PageOf(save::DocumentKey region) const {
    using K = save::DocumentKey;
    switch (region) {
        case K::Trainer:
        case K::Pikachu:
        case K::Happiness:
        case K::Mood:
        case K::Checksum:
        case K::MainChecksum: return trainer_;
        case K::Pokedex:
        case K::Owned:
        case K::Seen: return pokedex_;
        case K::Party:
        case K::Boxes:
        case K::CurrentBox:
        case K::BoxesFormatted:
        case K::BoxList:
        case K::Daycare: return boxes_;
        case K::Bag:
        case K::PcItems: return items_;
        case K::HallOfFame: return hallOfFame_;
        case K::Format:
        case K::Game:
        case K::Language: return nullptr;
    }
    // Reached only for a value outside the cases listed.
    return nullptr;
}

// where is a dotted key whose first part names a region. A key for the items gives a 1-based row,
// so "Bag.3" selects row 2. A key starting with a member slot goes to the Member page before the
// boxes branch is tried, and other box keys only turn the Party and boxes page to their box.
void MainWindow::JumpTo(const QString& where) {
    const QStringList parts = where.split(QLatin1Char('.'));
    const auto head = save::DocumentKeyOf(parts.value(0).toStdString());
    QWidget* const page = head ? PageOf(*head) : nullptr;
    QWidget* field = nullptr;
    if (page == trainer_) {
        pages_->setCurrentWidget(trainer_);
        field = trainer_->FieldOf(where);
    } else if (page == items_) {
        pages_->setCurrentWidget(items_);
        QTableWidget* table = items_->TableOf(*head == save::DocumentKey::Bag ? save::ItemStore::Bag : save::ItemStore::PcItems);
        if (parts.size() > 1) table->setCurrentCell(parts[1].toInt() - 1, 0);
        field = table;
    } else if (const auto slot = save::SlotAtStartOf(where.toStdString(), session_.Document().Layout())) {
        choice_.Choose(slot->slot);
        pages_->setCurrentWidget(member_);
        field = member_->FieldOf(QString::fromStdString(slot->field));
    } else if (page == boxes_) {
        pages_->setCurrentWidget(boxes_);
        const save::PlaceKeyReading list = save::ReadPlaceKey(where.toStdString(), session_.Document().Layout());
        if (const auto* key = std::get_if<save::PlaceKey>(&list); key && key->slot.place == save::MemberPlace::Box)
            boxes_->ShowBox(key->slot.box);
        field = boxes_;
    } else if (page) {
        pages_->setCurrentWidget(page);
        field = page;
    }
    if (field) field->setFocus(Qt::OtherFocusReason);
}

// The Member page shows whatever slot choice_ holds, and its heading takes the focus.
void MainWindow::ShowMember() {
    pages_->setCurrentWidget(member_);
    member_->FocusHeading();
}

void MainWindow::KeyboardIntoPage() {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && pages_->isAncestorOf(focus)) return;
    FocusPageStart();
}

// Walks the focus chain from the page until it comes back to the page or leaves it. The first
// visible, enabled, tab-focusable widget with no focus proxy takes the focus. Nothing happens
// while the pages are hidden.
void MainWindow::FocusPageStart() {
    if (!pages_->isVisible()) return;
    QWidget* page = pages_->currentWidget();
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Ties the notice bar's message lifetimes to the session and the cut, then installs the
// window-wide key and focus helpers.
void MainWindow::ListenAndKeys() {
    // A message said while the save is read or written is heard once that ends.
    notice_->SetStillChanging([this] { return session_.IsBusy(); });
    // A message about the save as it was leaves once it changes; a cut's
    // hint once the cut ends.
    connect(&session_, &Session::Changed, notice_, [this] { notice_->Ended(Lasts::UntilChange); });
    // Messages that last while a cut is pending end once the cut is empty.
    connect(&choice_, &SlotChoice::CutChanged, notice_, [this] {
        if (choice_.Cut().empty()) notice_->Ended(Lasts::WhileCut);
    });
    ReturnFocusAfterDialogs(this);
    LetEnterPressButtons(this);
    LetUndoReachTheSave(this);
    KeepAltLettersOutOfFields(this);
}

}  // namespace pc
