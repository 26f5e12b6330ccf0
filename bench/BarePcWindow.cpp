// What Qt alone costs to put Quorvane PC's window on screen with a save in
// it: a plain main window holding the same kinds and numbers of widgets on
// the same six pages, with the same menus and side panel, filled from a
// plain read of the same file with QFile and the least decoding that shows
// its trainer, party, bag and Pokedex. The bench starts it beside Quorvane
// PC, so the difference between the two is Quorvane PC's own doing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDockWidget>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes count labels of the form "stem NNN", with the index padded to three digits by arg(i, 3,
// 10, '0'); for example Rows("Box", 12) gives "Box 000" to "Box 011", and a count of 0 gives an
// empty list.
QStringList Rows(const char* stem, int count) {
    QStringList rows;
    for (int i = 0; i < count; ++i) rows << QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(i, 3, 10, QChar('0'));
    return rows;
}

// setEditable comes before completer() because a QComboBox only has a completer once it is
// editable. The non-editable boxes therefore skip the popup completion setting.
QComboBox* Chooser(const QStringList& rows, bool editable) {
    auto* box = new QComboBox;
    box->addItems(rows);
    box->setEditable(editable);
    if (editable) box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return box;
}

// The range is set before the value because QSpinBox clamps to its current range, which starts at
// 0 to 99. Setting 300 first would keep 99. Values above most are still clamped to most.
QSpinBox* Number(int most, int value = 0) {
    auto* box = new QSpinBox;
    box->setRange(0, most);
    box->setValue(value);
    return box;
}

// Names as plain text: the capitals, small letters, digits and the space.
QString Name(const QByteArray& save, int at) {
    // Reads at most ten bytes from at and stops at byte 0x50. Bytes 0x80 to 0x99 become A to Z
    // (0x82 gives 'C'), 0xA0 to 0xB9 become a to z, and 0xF6 and above become 0 to 9. Any other
    // byte shows as a space.
    QString text;
    for (int i = 0; i < 10; ++i) {
        const uint8_t c = uint8_t(save[at + i]);
        if (c == 0x50) break;
        if (c >= 0x80 && c <= 0x99) text += QChar('A' + c - 0x80);
        else if (c >= 0xA0 && c <= 0xB9) text += QChar('a' + c - 0xA0);
        else if (c >= 0xF6) text += QChar('0' + c - 0xF6);
        else text += QChar(' ');
    }
    return text;
}

// Each byte holds two decimal digits, high nibble first. Bytes 0x01 0x23 0x45 give 1, then
// 1*100+23 = 123, then 123*100+45 = 12345.
int Bcd(const QByteArray& save, int at, int bytes) {
    int value = 0;
    for (int i = 0; i < bytes; ++i) value = value * 100 + (uint8_t(save[at + i]) >> 4) * 10 + (uint8_t(save[at + i]) & 15);
    return value;
}

// With a resizable widget, the inner page follows the viewport's size, so its layouts stretch
// instead of staying at their size hint.
QWidget* Scrolled(QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    return scroll;
}

QWidget* TrainerPage(const QByteArray& save) {
    auto* inner = new QWidget;
    auto* columns = new QHBoxLayout(inner);
    auto* player = new QGroupBox(QStringLiteral("Player"));
    auto* form = new QFormLayout(player);
    form->addRow(QStringLiteral("Name"), new QLineEdit(Name(save, 0x2598)));
    // The ID is two bytes read big-endian: 0x30 followed by 0x39 gives 0x3039 = 12345, and 65535
    // is the largest two bytes can hold.
    form->addRow(QStringLiteral("ID"), Number(65535, uint8_t(save[0x2605]) << 8 | uint8_t(save[0x2606])));
    // Three BCD bytes reach at most 999999 and two reach 9999, matching each spin box's limit.
    form->addRow(QStringLiteral("Money"), Number(999999, Bcd(save, 0x25F3, 3)));
    form->addRow(QStringLiteral("Coins"), Number(9999, Bcd(save, 0x2850, 2)));
    form->addRow(new QCheckBox(QStringLiteral("Take own members along")));
    form->addRow(new QLabel(QStringLiteral("Members who carry the player's OT name and ID")));
    form->addRow(QStringLiteral("Rival"), new QLineEdit(Name(save, 0x25F6)));
    auto* time = new QGroupBox(QStringLiteral("Play time"));
    auto* timeForm = new QFormLayout(time);
    // Three play-time bytes, at offsets +0, +2 and +3, each in its own 0 to 255 box; the byte at
    // +1 is not shown.
    for (int i : {0, 2, 3}) timeForm->addRow(QStringLiteral("Time"), Number(255, uint8_t(save[0x2CED + i])));
    timeForm->addRow(new QCheckBox(QStringLiteral("Clock stopped")));
    auto* left = new QVBoxLayout;
    left->addWidget(player);
    left->addWidget(time);
    left->addStretch();
    auto* badges = new QGroupBox(QStringLiteral("Badges"));
    auto* grid = new QGridLayout(badges);
    for (int b = 0; b < 8; ++b) {
        auto* badge = new QCheckBox(QStringLiteral("BADGE %1").arg(b));
        // Badge b is bit b of one byte, so 0x05 checks badges 0 and 2. The grid places b at row b
        // % 4, column b / 4, giving two columns of four.
        badge->setChecked(uint8_t(save[0x2602]) >> b & 1);
        grid->addWidget(badge, b % 4, b / 4);
    }
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionForm = new QFormLayout(options);
    // Four non-editable choosers, with 3, 2, 2 and 4 placeholder rows.
    for (int items : {3, 2, 2, 4}) optionForm->addRow(QStringLiteral("Option"), Chooser(Rows("Choice", items), false));
    auto* pikachu = new QGroupBox(QStringLiteral("Pikachu"));
    auto* pikachuForm = new QFormLayout(pikachu);
    pikachuForm->addRow(QStringLiteral("Happiness"), Number(255));
    pikachuForm->addRow(QStringLiteral("Mood"), Number(255));
    // The group and its two boxes are built and laid out but hidden, so they count toward what is
    // created without being shown.
    pikachu->hide();
    auto* right = new QVBoxLayout;
    right->addWidget(badges);
    right->addWidget(options);
    right->addWidget(pikachu);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return Scrolled(inner);
}

QWidget* BoxesPage(const QByteArray& save) {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* party = new QGroupBox(QStringLiteral("Party"));
    auto* partyColumn = new QVBoxLayout(party);
    // There are always six buttons. Slots below the count byte show the nickname and level; the
    // rest say "empty". For slot 2, the name starts at 0x307E + 22 and the level is the byte at
    // 0x2F34 + 88 + 33.
    const int count = uint8_t(save[0x2F2C]);
    for (int i = 0; i < 6; ++i)
        partyColumn->addWidget(new QPushButton(i < count ? Name(save, 0x307E + 11 * i) + QStringLiteral("\nLv %1").arg(uint8_t(save[0x2F34 + 44 * i + 33]))
                                                         : QStringLiteral("empty")));
    auto* daycare = new QGroupBox(QStringLiteral("Day Care"));
    (new QVBoxLayout(daycare))->addWidget(new QPushButton(QStringLiteral("empty")));
    auto* left = new QVBoxLayout;
    left->addWidget(party, 1);
    left->addWidget(daycare);
    auto* box = new QGroupBox(QStringLiteral("PC box"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->addWidget(Chooser(Rows("Box", 12), false));
    boxColumn->addWidget(new QLabel(QStringLiteral("The boxes as the game formats them")));
    auto* grid = new QGridLayout;
    // The twenty buttons fill five rows of four; button 7 lands at row 1, column 3.
    for (int i = 0; i < 20; ++i) grid->addWidget(new QPushButton(QStringLiteral("empty")), i / 4, i % 4);
    boxColumn->addLayout(grid);
    columns->addLayout(left, 1);
    // The party column and the box share the width 1:3.
    columns->addWidget(box, 3);
    return page;
}

QWidget* MemberPage(const QByteArray& save) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("Party, slot 1: ") + Name(save, 0x307E)));
    auto* inner = new QWidget;
    auto* columns = new QHBoxLayout(inner);
    auto* who = new QGroupBox(QStringLiteral("Member"));
    auto* form = new QFormLayout(who);
    form->addRow(QStringLiteral("Species"), Chooser(Rows("SPECIES", 151), true));
    form->addRow(QStringLiteral("Nickname"), new QLineEdit(Name(save, 0x307E)));
    form->addRow(QStringLiteral("OT name"), new QLineEdit(Name(save, 0x303C)));
    // All four boxes show the same byte, the one BoxesPage shows as slot 1's level, within a 0 to
    // 0xFFFFFF range.
    for (int i = 0; i < 4; ++i) form->addRow(QStringLiteral("Number"), Number(0xFFFFFF, uint8_t(save[0x2F34 + 33])));
    form->addRow(QStringLiteral("Status"), Chooser(Rows("Status", 12), false));
    form->addRow(QStringLiteral("Types"), new QLabel(QStringLiteral("GRASS / POISON")));
    form->addRow(QStringLiteral("Catch rate"), Number(255));
    auto* moves = new QGroupBox(QStringLiteral("Moves"));
    auto* moveGrid = new QGridLayout(moves);
    // The 166 move names are built once and reused by all four choosers.
    const QStringList moveRows = Rows("MOVE", 166);
    for (int k = 0; k < 4; ++k) {
        moveGrid->addWidget(new QLabel(QStringLiteral("Move %1").arg(k + 1)), k, 0);
        moveGrid->addWidget(Chooser(moveRows, true), k, 1);
        moveGrid->addWidget(Number(63), k, 2);
        moveGrid->addWidget(Number(3), k, 3);
    }
    auto* stats = new QGroupBox(QStringLiteral("Stats"));
    auto* statGrid = new QGridLayout(stats);
    for (int s = 0; s < 5; ++s) {
        statGrid->addWidget(new QLabel(QStringLiteral("Stat")), s, 0);
        // The cast gives both branches of the conditional a common type. Row 0 gets a plain label
        // in column 1, and rows 1 to 4 get a 0 to 15 box.
        statGrid->addWidget(s == 0 ? static_cast<QWidget*>(new QLabel(QStringLiteral("0"))) : Number(15), s, 1);
        statGrid->addWidget(Number(65535), s, 2);
        statGrid->addWidget(new QLabel(QStringLiteral("0")), s, 3);
        statGrid->addWidget(Number(65535), s, 4);
        statGrid->addWidget(new QLabel, s, 5);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(moves);
    right->addWidget(stats);
    columns->addWidget(who, 1);
    columns->addLayout(right, 1);
    // The slot label stays above, and only the form below it scrolls and takes the spare height.
    column->addWidget(Scrolled(inner), 1);
    return page;
}

QWidget* ItemsPage(const QByteArray& save) {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    const QStringList items = Rows("ITEM", 83);
    // Each of the two stores starts with a count byte followed by (item, quantity) byte pairs. Row
    // r reads store+1+2r and store+2+2r, so a count of 3 reads bytes store+1 to store+6.
    for (int store : {0x25C9, 0x27E6}) {
        auto* group = new QGroupBox(QStringLiteral("Items"));
        auto* column = new QVBoxLayout(group);
        const int count = uint8_t(save[store]);
        column->addWidget(new QLabel(QStringLiteral("%1 entries").arg(count)));
        // Rows are capped at 50 whatever the count byte says, so at most 100 bytes after the count
        // are read.
        auto* table = new QTableWidget(std::min(count, 50), 2);
        for (int row = 0; row < table->rowCount(); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("ITEM %1").arg(uint8_t(save[store + 1 + 2 * row]))));
            table->setItem(row, 1, new QTableWidgetItem(QString::number(uint8_t(save[store + 2 + 2 * row]))));
        }
        column->addWidget(table, 1);
        auto* buttons = new QHBoxLayout;
        for (int b = 0; b < 3; ++b) buttons->addWidget(new QPushButton(QStringLiteral("Button")));
        column->addLayout(buttons);
        auto* adding = new QHBoxLayout;
        adding->addWidget(Chooser(items, true), 1);
        // The quantity to add starts at 1 within 0 to 99.
        adding->addWidget(Number(99, 1));
        adding->addWidget(new QPushButton(QStringLiteral("Add")));
        column->addLayout(adding);
        columns->addWidget(group);
    }
    return page;
}

QWidget* PokedexPage(const QByteArray& save) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLineEdit);
    for (int b = 0; b < 3; ++b) top->addWidget(new QPushButton(QStringLiteral("Button")));
    column->addLayout(top);
    auto* table = new QTableWidget(151, 4);
    // Only the name column stretches; the number and flag columns keep their default widths.
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int row = 0; row < 151; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("SPECIES %1").arg(row + 1)));
        for (int c : {2, 3}) {
            auto* flag = new QTableWidgetItem;
            // Column 2 reads one bit array and column 3 another. Row r uses bit r % 8 of byte r /
            // 8, so row 10 is bit 2 of the second byte, and 151 rows span 19 bytes.
            const uint8_t bits = uint8_t(save[(c == 2 ? 0x25A3 : 0x25B6) + row / 8]);
            flag->setCheckState(bits >> (row % 8) & 1 ? Qt::Checked : Qt::Unchecked);
            table->setItem(row, c, flag);
        }
    }
    column->addWidget(table, 1);
    return page;
}

QWidget* HallOfFamePage(const QByteArray& save) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Only the count byte is read; the tree is left without entries.
    column->addWidget(new QLabel(QStringLiteral("Entered %1 times").arg(uint8_t(save[0x284E]))));
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Team"), QStringLiteral("Level")});
    column->addWidget(tree, 1);
    column->addWidget(new QPushButton(QStringLiteral("Clear")));
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument the file name is empty, the open fails, and the program exits with status 1
    // before any window exists.
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray save = file.readAll();
    // Every offset the pages read lies below 13604, so a shorter file ends here with status 1
    // rather than being partly shown.
    if (save.size() < 13604) return 1;

    // The window is declared after the application, so it is destroyed first. It deletes every
    // widget that layouts, tabs and the dock parented to it.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare main window"));
    // Six menus with 6, 4, 9, 2, 7 and 1 actions, 29 in all. Action a gets Ctrl plus the letter a
    // places after A, so action 2 is Ctrl+C in every menu that has one.
    for (const auto& [menu, actions] : {std::pair{"File", 6}, {"Edit", 4}, {"Member", 9}, {"Game", 2}, {"View", 7}, {"Help", 1}}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int a = 0; a < actions; ++a) m->addAction(QStringLiteral("Action %1").arg(a))->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_A + a)));
    }
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    // Hidden, like the Pikachu group, so it is built without taking space.
    auto* notice = new QLabel;
    notice->hide();
    column->addWidget(notice);
    auto* pages = new QTabWidget;
    pages->addTab(TrainerPage(save), QStringLiteral("Trainer"));
    pages->addTab(BoxesPage(save), QStringLiteral("Party and boxes"));
    pages->addTab(MemberPage(save), QStringLiteral("Member"));
    pages->addTab(ItemsPage(save), QStringLiteral("Items"));
    pages->addTab(PokedexPage(save), QStringLiteral("Pokedex"));
    pages->addTab(HallOfFamePage(save), QStringLiteral("Hall of Fame"));
    column->addWidget(pages, 1);
    window.setCentralWidget(central);
    auto* dock = new QDockWidget(QStringLiteral("Findings"));
    auto* panel = new QWidget;
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->addWidget(new QLabel(QStringLiteral("The game takes this save as it is.")));
    panelColumn->addWidget(new QListWidget, 1);
    panelColumn->addWidget(new QPushButton(QStringLiteral("Put in the game's value")));
    dock->setWidget(panel);
    // The side panel sits in the right dock area next to the tabs.
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(1100, 700);
    window.show();
    // The event loop runs until the window is closed, and its result becomes the exit status.
    return app.exec();
}
