<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>The whole save of Pokemon Red, Blue or Yellow in a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save to open (a .sav file).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::BackupsDialog</name>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups of this save cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backups of this save yet: one is kept before every write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save as it was before each write, newest first. Restoring one writes it into the save, after a backup of what the save holds now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save of another game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup is %1. Restoring it puts that game in place of the one the save holds now, which is kept as a backup. Restore it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, play time %2; party: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same player, money, coins, badges and party as now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money %1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coins %1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n badge(s) (now %1)</source>
        <translation>
            <numerusform>%n badge (now %1)</numerusform>
            <numerusform>%n badges (now %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>party %1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 level %2 (now %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlike the save now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::BoxesOverview</name>
    <message>
        <source>%1 ×%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::BoxesPage</name>
    <message>
        <source>Party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Care</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not changed boxes in the game yet. At the first change the game empties every box but the current one, so they are shown empty, as it will make them. A member put into another box here is kept: the boxes are formatted first, as the game would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 (not in this file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cut: choose a slot and paste to move it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is cut: cut a member first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Care (taken)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Care (free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: there is nobody to release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>release %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import %1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member files (*.pkm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a member: choose an empty slot for a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not changed: the name typed is no species of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new %1, level %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 knows %2, an HM move, and the game&apos;s Day Care takes no member that knows one. Put it in the Day Care all the same?</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 taken into %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all to another box…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 is empty: there is nothing to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the whole box</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move the %n member(s) of box %1 &amp;to:</source>
        <translation>
            <numerusform>Move the %n member of box %1 &amp;to:</numerusform>
            <numerusform>Move the %n members of box %1 &amp;to:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move the %n member(s) of box %1 to box %2</source>
        <translation>
            <numerusform>move the %n member of box %1 to box %2</numerusform>
            <numerusform>move the %n members of box %1 to box %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n member(s) of box %1 moved to box %2.</source>
        <translation>
            <numerusform>The %n member of box %1 moved to box %2.</numerusform>
            <numerusform>The %n members of box %1 moved to box %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New mem&amp;ber…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release a member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release %1? It leaves the save; until you write it, Edit, Undo (Ctrl+Z) brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 released from %2. Edit, Undo (Ctrl+Z) brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %n member(s)</source>
        <translation>
            <numerusform>%1, %n member</numerusform>
            <numerusform>%1, %n members</numerusform>
        </translation>
    </message>
    <message>
        <source>Attack %1, Defense %2, Speed %3, Special %4, HP %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New member: %1. Its DVs are the best: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New member: %1. Its DVs, drawn at random as the game draws them: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) chosen</source>
        <translation>
            <numerusform>%n member chosen</numerusform>
            <numerusform>%n members chosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) cut: %1. Choose a place and paste to move them there.</source>
        <translation>
            <numerusform>%n member cut: %1. Choose a place and paste to move it there.</numerusform>
            <numerusform>%n members cut: %1. Choose a place and paste to move them there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move %n member(s) to %1</source>
        <translation>
            <numerusform>move %n member to %1</numerusform>
            <numerusform>move %n members to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) moved to %1.</source>
        <translation>
            <numerusform>%n member moved to %1.</numerusform>
            <numerusform>%n members moved to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n member</numerusform>
            <numerusform>%n members</numerusform>
        </translation>
    </message>
    <message>
        <source>Release members</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Release %n member(s): %1? They leave the save; until you write it, Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Release %n member: %1? It leaves the save; until you write it, Edit, Undo (Ctrl+Z) brings it back.</numerusform>
            <numerusform>Release %n members: %1? They leave the save; until you write it, Edit, Undo (Ctrl+Z) brings them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>release %n member(s)</source>
        <translation>
            <numerusform>release %n member</numerusform>
            <numerusform>release %n members</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) released. Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>%n member released. Edit, Undo (Ctrl+Z) brings it back.</numerusform>
            <numerusform>%n members released. Edit, Undo (Ctrl+Z) brings them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) written to %1.</source>
        <translation>
            <numerusform>%n member written to %1.</numerusform>
            <numerusform>%n members written to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export %n member(s) into a folder</source>
        <translation>
            <numerusform>Export %n member into a folder</numerusform>
            <numerusform>Export %n members into a folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pc::ChoreActions</name>
    <message>
        <source>Sort this box by &amp;dex number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort this box by n&amp;ame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort this box by &amp;level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort box %1 by Pokedex number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort box %1 by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sort box %1 by level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heal the &amp;party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal the party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heal this &amp;box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heal this &amp;member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to heal: HP, status and PP are full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Healed %n member(s): HP, status and PP are full.</source>
        <translation>
            <numerusform>Healed %n member: HP, status and PP are full.</numerusform>
            <numerusform>Healed %n members: HP, status and PP are full.</numerusform>
        </translation>
    </message>
    <message>
        <source>Box %1 is in order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::FindDialog</name>
    <message>
        <source>species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species, nickname or OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;In:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Members found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) found.</source>
        <translation>
            <numerusform>%n member found.</numerusform>
            <numerusform>%n members found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pc::FindingsPanel</name>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game takes this save as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the game&apos;s value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s value for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The game would reject or undo %n thing(s):</source>
        <translation>
            <numerusform>The game would reject or undo %n thing:</numerusform>
            <numerusform>The game would reject or undo %n things:</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter shows it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::HallOfFamePage</name>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Entered %n time(s); the game keeps the last %1 teams.</source>
        <translation>
            <numerusform>Entered %n time; the game keeps the last %1 teams.</numerusform>
            <numerusform>Entered %n times; the game keeps the last %1 teams.</numerusform>
        </translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Forget the %n team(s) the Hall of Fame shows, and its count, as in a new game? Until you write the save, Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Forget the %n team the Hall of Fame shows, and its count, as in a new game? Until you write the save, Edit, Undo (Ctrl+Z) brings it back.</numerusform>
            <numerusform>Forget the %n teams the Hall of Fame shows, and its count, as in a new game? Until you write the save, Edit, Undo (Ctrl+Z) brings them back.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hall of Fame is cleared. Edit, Undo (Ctrl+Z) brings its teams back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::ItemsPage</name>
    <message>
        <source>Bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New item (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New quantity (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is no item of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ×%2 → ×%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 ×%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an entry to remove first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no item of these games. The nearest, %2, is put in its place: Add takes it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::MainWindow</name>
    <message>
        <source>%1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party and boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokedex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon &amp;Red or Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon &amp;Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quorvane PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvane PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane PC %1
The whole battery save of Pokemon Red, Blue and Yellow in a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Red/Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Red/Blue or Yellow (choose in the Game menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — %2 — Quorvane PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Red/Blue/Yellow saves (*.sav);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not opened. %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program, such as your emulator, wrote %1 after it was opened here. Writing now puts the window&apos;s save over what that program wrote (it goes into a backup first).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1 keeps what the other program wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has the save open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 open. An emulator writes its own copy over the save when the game saves or the emulator closes, which would undo this write. Close it first, or write anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1 is open in another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game refused this save&apos;s checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When %1 was opened, the game would have refused it as damaged (&quot;The file data is destroyed!&quot;). Writing gives it a checksum the game takes, so the game will load whatever the save holds. Write it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1. The save as it was is kept as a backup (File, Backups…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changes that are not written yet. Write them before leaving it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the game&apos;s &amp;value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New mem&amp;ber…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save is open. Open one with File, Open (Ctrl+O), or drop its .sav file on the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the &amp;whole box to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1 is open in another program (%2). Close it, or write under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the backup of the %1 there, which the write would replace, cannot be made. Write under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written as %1; the window writes there from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written as %1; the window writes there from now on. What that file held before is kept as a backup (File, Backups…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 What the save held before is kept as a backup too; Edit, Undo takes the restore back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written without a backup: %1. The save as it was is not kept, for its backup could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names are read as the %1 games write them, now and whenever this save is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best &amp;DVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All &amp;boxes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 What the file held before is kept as a backup too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::MemberNamesDialog</name>
    <message>
        <source>Names of the member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This member comes from a game whose letters this save&apos;s game writes as other bytes, and the real games trade no member across. Give its names as this game writes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;T name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::MemberPage</name>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;T name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT &amp;ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xperience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat&amp;us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Catch rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP Ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP of move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP Ups of move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVs, stat experience and stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat exp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs from the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game keeps this until the next level up, vitamin or evolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poisoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paralysed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Asleep, %n turn(s) left</source>
        <translation>
            <numerusform>Asleep, %n turn left</numerusform>
            <numerusform>Asleep, %n turns left</numerusform>
        </translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best DVs for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full stat experience for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no member in this slot. Choose one on the Party and boxes page, or put a new member here (Member, New member…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has them already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best DVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the best DVs now, %2 in each; its stats follow them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has full stat experience now, %2 in each stat; its stats follow it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no member in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no species of these games; the nearest is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no move of these games; the nearest is %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::NameChoosers</name>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::NewMemberDialog</name>
    <message>
        <source>&amp;Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new member for %1, as the game makes one it gives you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At random, as the game draws them for a new Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best: %1 each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DVs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::NoticeBar</name>
    <message>
        <source>Close the message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::PokedexPage</name>
    <message>
        <source>Filte&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokedex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokedex: all owned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokedex: all seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokedex: cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 owned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not owned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned: %1 of %3. Seen: %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All owned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 species are marked owned in the Pokedex now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 species are marked seen in the Pokedex now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pokedex is cleared: no species owned or seen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::RefusedFileBackups</name>
    <message>
        <source>Backups of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Quorvane keeps %n backup(s) of %1 from its earlier writes. Show them, to put one back into the file?</source>
        <translation>
            <numerusform>Quorvane keeps %n backup of %1 from its earlier writes. Show it, to put it back into the file?</numerusform>
            <numerusform>Quorvane keeps %n backups of %1 from its earlier writes. Show them, to put one back into the file?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show the backups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::SlotButton</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lv %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::SlotNames</name>
    <message>
        <source>Party, slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1, slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Care</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>species 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, level %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Day Care</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::TrainerPage</name>
    <message>
        <source>%1 frames a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;oney</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take own members a&amp;long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new name or ID goes to every member whose OT name and ID are the player&apos;s, so that the game still tells them as the player&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minu&amp;tes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle &amp;animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle st&amp;yle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earphone 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earphone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earphone 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikachu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha&amp;ppiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coins %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battle animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battle style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikachu&apos;s happiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pikachu&apos;s mood</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n own member(s)</source>
        <translation>
            <numerusform>%1, with %n own member</numerusform>
            <numerusform>%1, with %n own members</numerusform>
        </translation>
    </message>
    <message>
        <source>rival&apos;s name %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player&apos;s name %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No member carries the player&apos;s OT name and ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) carry the player&apos;s OT name and ID: %1</source>
        <translation>
            <numerusform>%n member carries the player&apos;s OT name and ID: %1</numerusform>
            <numerusform>%n members carry the player&apos;s OT name and ID: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is calm; every step brings the mood one back toward it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 a level up adds %2, walking adds %3 now and then, a deposit in the PC takes %4 and fainting %5. Melanie in Cerulean gives her Bulbasaur from %6; a new game starts at %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game keeps it for %1, party slot %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No party member is the game&apos;s Pikachu now (a PIKACHU with the player&apos;s OT name and ID), so nothing changes it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc::Wording</name>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>badges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rival&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battle animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>battle style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored into %1 the backup made %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored into %1 the backup made %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that it is there and that you may read it, then open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a battery save of Pokemon Red, Blue or Yellow: a save has %1 to %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the .sav file your emulator keeps beside the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party is empty: no game has been saved in this file yet, or the party was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save once in the game after receiving your first Pokemon, or add a member in the Party and boxes page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party counts more than six members, which the game cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the findings: the game would write past the party. A backup of an earlier write may hold it sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A party member&apos;s species is no species of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the findings and the Party and boxes page; the member can be given a species.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has been saved in this file yet: every byte is alike, as an emulator makes a new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game sees no save in this file: the player&apos;s name has no end mark, so it offers no CONTINUE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game refuses this save&apos;s checksum: it would say &quot;The file data is destroyed!&quot; and load nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save may be damaged. Look at the pages before you write: the write asks before it gives the save a new checksum the game takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last write of this save did not finish: it may hold part of the new bytes and part of the old.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the party and the boxes before you write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If it is not what you wrote, restore the newest backup (File, Backups…), which holds the save from before that write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 to %3, not %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no species of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no item of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no move of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 characters: &quot;%4&quot; does not fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 in decimal digits, not %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Pokedex has numbers %1 to %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game keeps one condition at a time, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a move slot without a move has no PP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game cannot choose a move after an empty slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the party keeps at least one member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the party is full: it holds %1 members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box is full: it holds %1 members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Day Care keeps one Pokemon, and has one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>members go into slots %1 to %2 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are boxes %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this file is too short to hold %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only Pokemon Yellow keeps this (choose the game in the Game menu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list holds at most %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no member file: a member file has 75 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no member file: a member file starts with PKMN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member file is damaged: its check bytes do not match its contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member file holds no species of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member file holds a move that is no move of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: another program wrote the save since it was opened here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: another program has the save open and may write over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: another Quorvane is writing this save. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: the save cannot be written%1. It keeps its old bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write did not finish%1: the save may be torn. Restore the newest backup (File, Backups…), which holds the save from before this write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: a party member&apos;s species is no species of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: the game refused this save&apos;s checksum when it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: the game sees no save in this file, and Quorvane PC does not write into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the checksum is %1 but the data sums to %2: the game says &quot;The file data is destroyed!&quot; and offers no CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the boxes&apos; checksum is %1 but they sum to %2: the game ignores it, other programs may not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box&apos;s checksum is %1 but it sums to %2: the game ignores it, other programs may not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the player&apos;s name has no end mark: the game sees no save at all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has no end mark: the game prints on into the bytes after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the money is not decimal digits (%1): the game miscounts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coins are not decimal digits (%1): the game miscounts them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes, seconds or frames above 59: the clock counts on to 255 and wraps to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries, more than the %2 it holds: the game writes past the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end mark after the last entry: the game lists what follows as items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end mark after the species list: the game&apos;s menus run on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item %1 is no item of the games: the game shows garbage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quantity %1 outside %2 to %3: the game never keeps such an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>species byte %1 is no species: the game reads garbage for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>experience %1 above level %3&apos;s %2: the game computes a level above %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1 but experience %2 gives level %3: the game sets level %3 at its next experience gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense or Special below %1: the game can freeze in battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stats are not what the formula gives for level %1; the game keeps them until the next level up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP %1 above its maximum %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a move after an empty slot: the game cannot choose it in battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 is no move of the games: the game reads garbage for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 has %2 PP, more than its %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the species list says %1 but the record %2: menus follow the list, battles the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds members, but the game has never formatted the boxes: it wipes them at the first box change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its bank slot is not empty while it is the current box: the game overwrites it at the next box change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PIKACHU carries the trainer&apos;s OT name and ID: the game has no starter PIKACHU, whose happiness changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1 with another trainer&apos;s OT ID, above the level %2 the badges make it obey to: it may disobey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box has room for %1 more members, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: the backup holds no save of these games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: the backup is a save of another game than the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no save of these games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a save of %1, not of %2 as the save holds</source>
        <translation></translation>
    </message>
    <message>
        <source>%1 is no type of the games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s Day Care takes no member that knows an HM move (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>types %1, not its species&apos; %2: the game battles with the stored types until it evolves</source>
        <translation></translation>
    </message>
    <message>
        <source>holds %1, which the naming screen of its games does not offer: the game shows and keeps it</source>
        <translation></translation>
    </message>
    <message>
        <source>nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag, entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC items, entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum of boxes %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum of box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 This file is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play until you can save, save once in the game, then open the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file that is no save looks the same. If Quorvane wrote this file before, a backup of it may hold the save sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is %1, not the %2 the games write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bytes after the save are kept as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds every part of the save all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Box %1 is not in it; a write keeps the file as long as it is.</source>
        <translation>
            <numerusform>Box %1 is not in it; a write keeps the file as long as it is.</numerusform>
            <numerusform>Boxes %1 are not in it; a write keeps the file as long as it is.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing written: the backup of the save as it was cannot be made%1. Free some space or check the permissions of your backup folder; or write again to write without a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game takes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game takes it (information: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>torn: a write of the save did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game refuses it: its checksum does not match its data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game refuses it: the player&apos;s name has no end mark, so it sees no save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game refuses it: no game was saved in it yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its names do not tell the language of the game that wrote it: they are read as the %1 games write them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game is of another language, choose it in Game, Language of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (guessed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (as its names tell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, a letter this game&apos;s names cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the save&apos;s current box number is none of its %1 boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box number %1 is none of the save&apos;s boxes: the game corrupts memory at the next box change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already move %2 of this member (%3): the game never teaches a move twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knows %1 twice, as moves %2 and %3: the game never teaches a move twice, but battles with both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written: this save&apos;s bytes read alike as a save of the Japanese games and of the others. Say its language first (Game, Language of the game).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which the games this save may be of write differently: say its language first (Game, Language of the game).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save cannot be written where it is%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your changes by writing them under another name: File, Write as… (Ctrl+Shift+S).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Day Care keeps %1 Pokemon, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the party has room for %1 more members, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special stat experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catch rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP Ups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
