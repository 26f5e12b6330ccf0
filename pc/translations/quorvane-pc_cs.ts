<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>The whole save of Pokemon Red, Blue or Yellow in a window.</source>
        <translation>Celá uložená hra Pokemon Red, Blue nebo Yellow v okně.</translation>
    </message>
    <message>
        <source>The save to open (a .sav file).</source>
        <translation>Uložená hra, kterou otevřít (soubor .sav).</translation>
    </message>
</context>
<context>
    <name>pc::BackupsDialog</name>
    <message>
        <source>Backups</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>The backups of this save cannot be read.</source>
        <translation>Zálohy této uložené hry nelze přečíst.</translation>
    </message>
    <message>
        <source>No backups of this save yet: one is kept before every write.</source>
        <translation>Tato uložená hra zatím nemá žádné zálohy: jedna vzniká před každým zápisem.</translation>
    </message>
    <message>
        <source>The save as it was before each write, newest first. Restoring one writes it into the save, after a backup of what the save holds now.</source>
        <translation>Uložená hra, jak byla před každým zápisem, nejnovější nahoře. Obnovení ji zapíše do souboru, až po záloze toho, co soubor obsahuje teď.</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Vytvořena</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>A save of another game</source>
        <translation>Záloha jiného hráče</translation>
    </message>
    <message>
        <source>This backup is %1. Restoring it puts that game in place of the one the save holds now, which is kept as a backup. Restore it all the same?</source>
        <translation>Tato záloha je %1. Obnovení ji dá na místo hry, kterou soubor obsahuje teď; ta se uchová jako záloha. Přesto ji obnovit?</translation>
    </message>
    <message>
        <source>%1, play time %2; party: %3</source>
        <translation>%1, herní čas %2; tým: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Obsahuje</translation>
    </message>
    <message>
        <source>not decimal digits</source>
        <translation>nejsou desítkové číslice</translation>
    </message>
    <message>
        <source>the same player, money, coins, badges and party as now</source>
        <translation>stejný hráč, peníze, mince, odznaky i tým jako teď</translation>
    </message>
    <message>
        <source>player %1 (now %2)</source>
        <translation>hráč %1 (teď %2)</translation>
    </message>
    <message>
        <source>money %1 (now %2)</source>
        <translation>peníze %1 (teď %2)</translation>
    </message>
    <message>
        <source>coins %1 (now %2)</source>
        <translation>mince %1 (teď %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n badge(s) (now %1)</source>
        <translation>
            <numerusform>%n odznak (teď %1)</numerusform>
            <numerusform>%n odznaky (teď %1)</numerusform>
            <numerusform>%n odznaků (teď %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>party %1 (now %2)</source>
        <translation>tým %1 (teď %2)</translation>
    </message>
    <message>
        <source>%1 level %2 (now %3)</source>
        <translation>%1 úroveň %2 (teď %3)</translation>
    </message>
    <message>
        <source>Unlike the save now</source>
        <translation>Jinak než teď</translation>
    </message>
</context>
<context>
    <name>pc::BoxesOverview</name>
    <message>
        <source>%1 ×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>All boxes</source>
        <translation>Všechny boxy</translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation>&amp;Boxy</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Členové</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Druhy</translation>
    </message>
    <message>
        <source>Box %1, current</source>
        <translation>Box %1, aktuální</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>not in this file</source>
        <translation>v tomto souboru není</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>&amp;Open the box</source>
        <translation>&amp;Otevřít box</translation>
    </message>
</context>
<context>
    <name>pc::BoxesPage</name>
    <message>
        <source>Party</source>
        <translation>Tým</translation>
    </message>
    <message>
        <source>Day Care</source>
        <translation>Školka</translation>
    </message>
    <message>
        <source>PC box</source>
        <translation>Box v PC</translation>
    </message>
    <message>
        <source>&amp;Box</source>
        <translation>&amp;Box</translation>
    </message>
    <message>
        <source>You have not changed boxes in the game yet. At the first change the game empties every box but the current one, so they are shown empty, as it will make them. A member put into another box here is kept: the boxes are formatted first, as the game would.</source>
        <translation>Ve hře jste ještě nepřepnuli box. Při prvním přepnutí hra vyprázdní všechny boxy kromě aktuálního, proto jsou zobrazeny prázdné, jak je hra udělá. Pokémon, kterého sem dáte do jiného boxu, zůstane: boxy se nejdřív naformátují, jak by to udělala hra.</translation>
    </message>
    <message>
        <source>Box %1 (%2 of %3)</source>
        <translation>Box %1 (%2 z %3)</translation>
    </message>
    <message>
        <source>Box %1 (not in this file)</source>
        <translation>Box %1 (v tomto souboru není)</translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation>%1, aktuální</translation>
    </message>
    <message>
        <source>move %1 from %2 to %3</source>
        <translation>přesun %1 z %2 do %3</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to cut.</source>
        <translation>%1 je prázdné: není co vyjmout.</translation>
    </message>
    <message>
        <source>%1 cut: choose a slot and paste to move it there.</source>
        <translation>%1 vyjmuto: vyberte místo a vložením ho tam přesuňte.</translation>
    </message>
    <message>
        <source>Nothing is cut: cut a member first.</source>
        <translation>Nic není vyjmuto: nejdřív vyjměte člena.</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to move.</source>
        <translation>%1 je prázdné: není co přesunout.</translation>
    </message>
    <message>
        <source>Party (%1 of %2)</source>
        <translation>Tým (%1 z %2)</translation>
    </message>
    <message>
        <source>Day Care (taken)</source>
        <translation>Školka (obsazená)</translation>
    </message>
    <message>
        <source>Day Care (free)</source>
        <translation>Školka (volná)</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Přesunout do</translation>
    </message>
    <message>
        <source>Move %1 &amp;to:</source>
        <translation>Přesunout %1 &amp;do:</translation>
    </message>
    <message>
        <source>%1 is empty: there is nobody to release.</source>
        <translation>%1 je prázdné: není koho vypustit.</translation>
    </message>
    <message>
        <source>release %1 from %2</source>
        <translation>vypuštění %1 z %2</translation>
    </message>
    <message>
        <source>import %1 into %2</source>
        <translation>import %1 do %2</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 zapsán do %2.</translation>
    </message>
    <message>
        <source>%1 is empty: there is nothing to export.</source>
        <translation>%1 je prázdné: není co exportovat.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Import a member</source>
        <translation>Import člena</translation>
    </message>
    <message>
        <source>Member files (*.pkm);;All files (*)</source>
        <translation>Soubory členů (*.pkm);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export a member</source>
        <translation>Export člena</translation>
    </message>
    <message>
        <source>%1 holds a member: choose an empty slot for a new one.</source>
        <translation>%1 má člena: pro nového zvolte prázdné místo.</translation>
    </message>
    <message>
        <source>Not changed: the name typed is no species of the games.</source>
        <translation>Nezměněno: zadané jméno není druh těchto her.</translation>
    </message>
    <message>
        <source>new %1, level %2, in %3</source>
        <translation>nový %1, úroveň %2, do %3</translation>
    </message>
    <message>
        <source>%1 knows %2, an HM move, and the game&apos;s Day Care takes no member that knows one. Put it in the Day Care all the same?</source>
        <translation>%1 umí %2, útok z HM, a školka ve hře nepřijme člena, který takový útok umí. Dát ho do školky přesto?</translation>
    </message>
    <message>
        <source>%1 moved to %2.</source>
        <translation>%1 přesunut do: %2.</translation>
    </message>
    <message>
        <source>%1 taken into %2.</source>
        <translation>%1 vložen: %2.</translation>
    </message>
    <message>
        <source>Move all to another box…</source>
        <translation>Přesunout vše do jiného boxu…</translation>
    </message>
    <message>
        <source>Box %1 is empty: there is nothing to move.</source>
        <translation>Box %1 je prázdný: není co přesunout.</translation>
    </message>
    <message>
        <source>Move the whole box</source>
        <translation>Přesunout celý box</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n member(s) of box %1 &amp;to:</source>
        <translation>
            <numerusform>Přesunout %n člena boxu %1 &amp;do:</numerusform>
            <numerusform>Přesunout %n členy boxu %1 &amp;do:</numerusform>
            <numerusform>Přesunout %n členů boxu %1 &amp;do:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move the %n member(s) of box %1 to box %2</source>
        <translation>
            <numerusform>přesun %n člena boxu %1 do boxu %2</numerusform>
            <numerusform>přesun %n členů boxu %1 do boxu %2</numerusform>
            <numerusform>přesun %n členů boxu %1 do boxu %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n member(s) of box %1 moved to box %2.</source>
        <translation>
            <numerusform>%n člen boxu %1 přesunut do boxu %2.</numerusform>
            <numerusform>%n členové boxu %1 přesunuti do boxu %2.</numerusform>
            <numerusform>%n členů boxu %1 přesunuto do boxu %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Move to…</source>
        <translation>&amp;Přesunout do…</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportovat…</translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation>Vyp&amp;ustit</translation>
    </message>
    <message>
        <source>New mem&amp;ber…</source>
        <translation>&amp;Nový člen…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importovat…</translation>
    </message>
    <message>
        <source>Release a member</source>
        <translation>Vypustit člena</translation>
    </message>
    <message>
        <source>Release %1? It leaves the save; until you write it, Edit, Undo (Ctrl+Z) brings it back.</source>
        <translation>Vypustit %1? Zmizí z uložené hry; dokud ji nezapíšete, vrátí ho Úpravy, Zpět (Ctrl+Z).</translation>
    </message>
    <message>
        <source>%1 released from %2. Edit, Undo (Ctrl+Z) brings it back.</source>
        <translation>%1 vypuštěn z: %2. Úpravy, Zpět (Ctrl+Z) ho vrátí.</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Box %1 z %2</translation>
    </message>
    <message>
        <source>%1, not in this file</source>
        <translation>%1, v tomto souboru není</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n member(s)</source>
        <translation>
            <numerusform>%1, %n člen</numerusform>
            <numerusform>%1, %n členové</numerusform>
            <numerusform>%1, %n členů</numerusform>
        </translation>
    </message>
    <message>
        <source>Attack %1, Defense %2, Speed %3, Special %4, HP %5</source>
        <translation>Útok %1, Obrana %2, Rychlost %3, Speciál %4, HP %5</translation>
    </message>
    <message>
        <source>New member: %1. Its DVs are the best: %2.</source>
        <translation>Nový člen: %1. Jeho DV jsou nejlepší: %2.</translation>
    </message>
    <message>
        <source>New member: %1. Its DVs, drawn at random as the game draws them: %2.</source>
        <translation>Nový člen: %1. Jeho DV, vylosovaná náhodně, jak je losuje hra: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) chosen</source>
        <translation>
            <numerusform>%n člen vybrán</numerusform>
            <numerusform>%n členové vybráni</numerusform>
            <numerusform>%n členů vybráno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) cut: %1. Choose a place and paste to move them there.</source>
        <translation>
            <numerusform>Vyjmut %n člen: %1. Vyberte místo a vložením ho tam přesuňte.</numerusform>
            <numerusform>Vyjmuti %n členové: %1. Vyberte místo a vložením je tam přesuňte.</numerusform>
            <numerusform>Vyjmuto %n členů: %1. Vyberte místo a vložením je tam přesuňte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n další</numerusform>
            <numerusform>%n další</numerusform>
            <numerusform>%n dalších</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move %n member(s) to %1</source>
        <translation>
            <numerusform>přesun %n člena do: %1</numerusform>
            <numerusform>přesun %n členů do: %1</numerusform>
            <numerusform>přesun %n členů do: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) moved to %1.</source>
        <translation>
            <numerusform>%n člen přesunut do: %1.</numerusform>
            <numerusform>%n členové přesunuti do: %1.</numerusform>
            <numerusform>%n členů přesunuto do: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n člena</numerusform>
            <numerusform>%n členy</numerusform>
            <numerusform>%n členů</numerusform>
        </translation>
    </message>
    <message>
        <source>Release members</source>
        <translation>Vypustit členy</translation>
    </message>
    <message numerus="yes">
        <source>Release %n member(s): %1? They leave the save; until you write it, Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Vypustit %n člena: %1? Zmizí z uložené hry; dokud ji nezapíšete, vrátí ho Úpravy, Zpět (Ctrl+Z).</numerusform>
            <numerusform>Vypustit %n členy: %1? Zmizí z uložené hry; dokud ji nezapíšete, vrátí je Úpravy, Zpět (Ctrl+Z).</numerusform>
            <numerusform>Vypustit %n členů: %1? Zmizí z uložené hry; dokud ji nezapíšete, vrátí je Úpravy, Zpět (Ctrl+Z).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>release %n member(s)</source>
        <translation>
            <numerusform>vypuštění %n člena</numerusform>
            <numerusform>vypuštění %n členů</numerusform>
            <numerusform>vypuštění %n členů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) released. Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>%n člen vypuštěn. Úpravy, Zpět (Ctrl+Z) ho vrátí.</numerusform>
            <numerusform>%n členové vypuštěni. Úpravy, Zpět (Ctrl+Z) je vrátí.</numerusform>
            <numerusform>%n členů vypuštěno. Úpravy, Zpět (Ctrl+Z) je vrátí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) written to %1.</source>
        <translation>
            <numerusform>%n člen zapsán do %1.</numerusform>
            <numerusform>%n členové zapsáni do %1.</numerusform>
            <numerusform>%n členů zapsáno do %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export %n member(s) into a folder</source>
        <translation>
            <numerusform>Export %n člena do složky</numerusform>
            <numerusform>Export %n členů do složky</numerusform>
            <numerusform>Export %n členů do složky</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pc::ChoreActions</name>
    <message>
        <source>Sort this box by &amp;dex number</source>
        <translation>Seřadit box podle čísla v &amp;Pokedexu</translation>
    </message>
    <message>
        <source>Sort this box by n&amp;ame</source>
        <translation>Seřadit box podle &amp;jména</translation>
    </message>
    <message>
        <source>Sort this box by &amp;level</source>
        <translation>Seřadit box podle ú&amp;rovně</translation>
    </message>
    <message>
        <source>sort box %1 by Pokedex number</source>
        <translation>seřazení boxu %1 podle čísla v Pokedexu</translation>
    </message>
    <message>
        <source>sort box %1 by name</source>
        <translation>seřazení boxu %1 podle jména</translation>
    </message>
    <message>
        <source>sort box %1 by level</source>
        <translation>seřazení boxu %1 podle úrovně</translation>
    </message>
    <message>
        <source>Heal the &amp;party</source>
        <translation>Vyléčit &amp;tým</translation>
    </message>
    <message>
        <source>heal the party</source>
        <translation>vyléčení týmu</translation>
    </message>
    <message>
        <source>Heal this &amp;box</source>
        <translation>Vyléčit tento &amp;box</translation>
    </message>
    <message>
        <source>heal box %1</source>
        <translation>vyléčení boxu %1</translation>
    </message>
    <message>
        <source>Heal this &amp;member</source>
        <translation>Vyléčit tohoto č&amp;lena</translation>
    </message>
    <message>
        <source>heal %1</source>
        <translation>vyléčení %1</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>N&amp;ajít…</translation>
    </message>
    <message>
        <source>There is nothing to heal: HP, status and PP are full.</source>
        <translation>Není co léčit: HP, stav i PP jsou plné.</translation>
    </message>
    <message numerus="yes">
        <source>Healed %n member(s): HP, status and PP are full.</source>
        <translation>
            <numerusform>Vyléčen %n člen: HP, stav i PP jsou plné.</numerusform>
            <numerusform>Vyléčeni %n členové: HP, stav i PP jsou plné.</numerusform>
            <numerusform>Vyléčeno %n členů: HP, stav i PP jsou plné.</numerusform>
        </translation>
    </message>
    <message>
        <source>Box %1 is in order.</source>
        <translation>Box %1 je seřazený.</translation>
    </message>
</context>
<context>
    <name>pc::FindDialog</name>
    <message>
        <source>species</source>
        <translation>druh</translation>
    </message>
    <message>
        <source>nickname</source>
        <translation>přezdívka</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>Find members</source>
        <translation>Najít členy</translation>
    </message>
    <message>
        <source>Species, nickname or OT</source>
        <translation>Druh, přezdívka nebo OT</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>&amp;In:</source>
        <translation>Hledat &amp;v:</translation>
    </message>
    <message>
        <source>&amp;Members found:</source>
        <translation>&amp;Nalezení členové:</translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Přejít</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) found.</source>
        <translation>
            <numerusform>Nalezen %n člen.</numerusform>
            <numerusform>Nalezeni %n členové.</numerusform>
            <numerusform>Nalezeno %n členů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pc::FindingsPanel</name>
    <message>
        <source>Findings</source>
        <translation>Nálezy</translation>
    </message>
    <message>
        <source>No save open.</source>
        <translation>Není otevřena žádná uložená hra.</translation>
    </message>
    <message>
        <source>The game takes this save as it is.</source>
        <translation>Hra tuto uloženou hru přijme tak, jak je.</translation>
    </message>
    <message>
        <source>Put in the game&apos;s value</source>
        <translation>Dosadit hodnotu hry</translation>
    </message>
    <message>
        <source>the game&apos;s value for %1</source>
        <translation>hodnota hry pro %1</translation>
    </message>
    <message numerus="yes">
        <source>The game would reject or undo %n thing(s):</source>
        <translation>
            <numerusform>Hra by odmítla nebo vrátila %n věc:</numerusform>
            <numerusform>Hra by odmítla nebo vrátila %n věci:</numerusform>
            <numerusform>Hra by odmítla nebo vrátila %n věcí:</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter shows it.</source>
        <translation>Enter ho ukáže.</translation>
    </message>
</context>
<context>
    <name>pc::HallOfFamePage</name>
    <message>
        <source>Team</source>
        <translation>Tým</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Hall of Fame teams</source>
        <translation>Týmy v Síni slávy</translation>
    </message>
    <message>
        <source>Hall of Fame cleared</source>
        <translation>Síň slávy vymazána</translation>
    </message>
    <message numerus="yes">
        <source>Entered %n time(s); the game keeps the last %1 teams.</source>
        <translation>
            <numerusform>Vstup %n krát; hra uchovává posledních %1 týmů.</numerusform>
            <numerusform>Vstup %nkrát; hra uchovává posledních %1 týmů.</numerusform>
            <numerusform>Vstup %nkrát; hra uchovává posledních %1 týmů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Tým %1</translation>
    </message>
    <message>
        <source>Clear the Hall of Fame</source>
        <translation>Vymazat Síň slávy</translation>
    </message>
    <message numerus="yes">
        <source>Forget the %n team(s) the Hall of Fame shows, and its count, as in a new game? Until you write the save, Edit, Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Zapomenout %n tým, který Síň slávy ukazuje, i její počet, jako v nové hře? Dokud uloženou hru nezapíšete, vrátí ho Úpravy, Zpět (Ctrl+Z).</numerusform>
            <numerusform>Zapomenout %n týmy, které Síň slávy ukazuje, i její počet, jako v nové hře? Dokud uloženou hru nezapíšete, vrátí je Úpravy, Zpět (Ctrl+Z).</numerusform>
            <numerusform>Zapomenout %n týmů, které Síň slávy ukazuje, i její počet, jako v nové hře? Dokud uloženou hru nezapíšete, vrátí je Úpravy, Zpět (Ctrl+Z).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vymazat</translation>
    </message>
    <message>
        <source>The Hall of Fame is cleared. Edit, Undo (Ctrl+Z) brings its teams back.</source>
        <translation>Síň slávy je vymazána. Úpravy, Zpět (Ctrl+Z) vrátí její týmy.</translation>
    </message>
</context>
<context>
    <name>pc::ItemsPage</name>
    <message>
        <source>Bag</source>
        <translation>Batoh</translation>
    </message>
    <message>
        <source>PC items</source>
        <translation>Předměty v PC</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Předmět</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>New item (%1)</source>
        <translation>Nový předmět (%1)</translation>
    </message>
    <message>
        <source>New quantity (%1)</source>
        <translation>Nový počet (%1)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>%1 of %2 entries</source>
        <translation>%1 z %2 položek</translation>
    </message>
    <message>
        <source>That is no item of the games.</source>
        <translation>To není předmět těchto her.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 ×%2 → ×%3</source>
        <translation>%1 ×%2 → ×%3</translation>
    </message>
    <message>
        <source>add %1 ×%2</source>
        <translation>přidání %1 ×%2</translation>
    </message>
    <message>
        <source>Choose an entry to remove first.</source>
        <translation>Nejdřív vyberte položku k odebrání.</translation>
    </message>
    <message>
        <source>remove %1</source>
        <translation>odebrání %1</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 nahoru</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 dolů</translation>
    </message>
    <message>
        <source>Item to add</source>
        <translation>Předmět k přidání</translation>
    </message>
    <message>
        <source>%1 is no item of these games. The nearest, %2, is put in its place: Add takes it.</source>
        <translation>%1 není předmět těchto her. Nejbližší, %2, je vložen na jeho místo: Přidat ho vezme.</translation>
    </message>
</context>
<context>
    <name>pc::MainWindow</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>Party and boxes</source>
        <translation>Tým a boxy</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Člen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Předměty</translation>
    </message>
    <message>
        <source>Pokedex</source>
        <translation>Pokédex</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Síň slávy</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Nálezy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Otevřít &amp;nedávné</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Zapsat</translation>
    </message>
    <message>
        <source>&amp;Backups…</source>
        <translation>Zá&amp;lohy…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Member</source>
        <translation>Č&amp;len</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>&amp;Move to…</source>
        <translation>&amp;Přesunout do…</translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation>Vyp&amp;ustit</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importovat…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportovat…</translation>
    </message>
    <message>
        <source>Pre&amp;vious box</source>
        <translation>Předchozí &amp;box</translation>
    </message>
    <message>
        <source>&amp;Next box</source>
        <translation>&amp;Další box</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>Pokemon &amp;Red or Blue</source>
        <translation>Pokemon &amp;Red nebo Blue</translation>
    </message>
    <message>
        <source>Pokemon &amp;Yellow</source>
        <translation>Pokemon &amp;Yellow</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Findings</source>
        <translation>&amp;Nálezy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About Quorvane PC</source>
        <translation>&amp;O programu Quorvane PC</translation>
    </message>
    <message>
        <source>About Quorvane PC</source>
        <translation>O programu Quorvane PC</translation>
    </message>
    <message>
        <source>Quorvane PC %1
The whole battery save of Pokemon Red, Blue and Yellow in a window.</source>
        <translation>Quorvane PC %1
Celá uložená hra Pokemon Red, Blue a Yellow v okně.</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Vráceno zpět: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Znovu provedeno: %1.</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>Z&amp;novu: %1</translation>
    </message>
    <message>
        <source>Quorvane PC</source>
        <translation>Quorvane PC</translation>
    </message>
    <message>
        <source>Pokemon Red/Blue</source>
        <translation>Pokemon Red/Blue</translation>
    </message>
    <message>
        <source>Pokemon Yellow</source>
        <translation>Pokemon Yellow</translation>
    </message>
    <message>
        <source>Pokemon Red/Blue or Yellow (choose in the Game menu)</source>
        <translation>Pokemon Red/Blue nebo Yellow (vyberte v nabídce Hra)</translation>
    </message>
    <message>
        <source>%1[*] — %2 — Quorvane PC</source>
        <translation>%1[*] — %2 — Quorvane PC</translation>
    </message>
    <message>
        <source>Open a save</source>
        <translation>Otevřít uloženou hru</translation>
    </message>
    <message>
        <source>Pokemon Red/Blue/Yellow saves (*.sav);;All files (*)</source>
        <translation>Uložené hry Pokemon Red/Blue/Yellow (*.sav);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>%1 was not opened. %2 %3</source>
        <translation>%1 nebyl otevřen. %2 %3</translation>
    </message>
    <message>
        <source>The save changed on disk</source>
        <translation>Uložená hra se na disku změnila</translation>
    </message>
    <message>
        <source>Another program, such as your emulator, wrote %1 after it was opened here. Writing now puts the window&apos;s save over what that program wrote (it goes into a backup first).</source>
        <translation>Jiný program, třeba váš emulátor, zapsal %1 poté, co byl otevřen zde. Zápis teď přepíše to, co ten program zapsal, obsahem tohoto okna (to se nejdřív uloží do zálohy).</translation>
    </message>
    <message>
        <source>Not written: %1 keeps what the other program wrote.</source>
        <translation>Nezapsáno: %1 si ponechává, co zapsal jiný program.</translation>
    </message>
    <message>
        <source>Another program has the save open</source>
        <translation>Uloženou hru má otevřenou jiný program</translation>
    </message>
    <message>
        <source>%1 has %2 open. An emulator writes its own copy over the save when the game saves or the emulator closes, which would undo this write. Close it first, or write anyway.</source>
        <translation>%1 má otevřený soubor %2. Emulátor zapíše přes uloženou hru vlastní kopii, až hra uloží nebo se emulátor zavře, a tento zápis by tím zmizel. Nejdřív ho zavřete, nebo přesto zapište.</translation>
    </message>
    <message>
        <source>Not written: %1 is open in another program.</source>
        <translation>Nezapsáno: %1 je otevřen v jiném programu.</translation>
    </message>
    <message>
        <source>The game refused this save&apos;s checksum</source>
        <translation>Hra odmítla kontrolní součet této uložené hry</translation>
    </message>
    <message>
        <source>When %1 was opened, the game would have refused it as damaged (&quot;The file data is destroyed!&quot;). Writing gives it a checksum the game takes, so the game will load whatever the save holds. Write it?</source>
        <translation>Když byl %1 otevřen, hra by ho odmítla jako poškozený („The file data is destroyed!“). Zápis mu dá kontrolní součet, který hra přijme, takže hra načte cokoli, co uložená hra obsahuje. Zapsat?</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Zapsáno: %1.</translation>
    </message>
    <message>
        <source>Written: %1. The save as it was is kept as a backup (File, Backups…).</source>
        <translation>Zapsáno: %1. Původní stav je uložen v záloze (Soubor, Zálohy…).</translation>
    </message>
    <message>
        <source>The backup cannot be read.</source>
        <translation>Zálohu nelze přečíst.</translation>
    </message>
    <message>
        <source>restore the backup of %1</source>
        <translation>obnovení zálohy z %1</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Nezapsané změny</translation>
    </message>
    <message>
        <source>%1 has changes that are not written yet. Write them before leaving it?</source>
        <translation>%1 má změny, které ještě nejsou zapsané. Zapsat je, než ho opustíte?</translation>
    </message>
    <message>
        <source>Put in the game&apos;s &amp;value</source>
        <translation>Dosadit &amp;hodnotu hry</translation>
    </message>
    <message>
        <source>New mem&amp;ber…</source>
        <translation>&amp;Nový člen…</translation>
    </message>
    <message>
        <source>No save is open. Open one with File, Open (Ctrl+O), or drop its .sav file on the window.</source>
        <translation>Není otevřena žádná uložená hra. Otevřete ji přes Soubor, Otevřít (Ctrl+O), nebo přetáhněte její soubor .sav do okna.</translation>
    </message>
    <message>
        <source>Write &amp;as…</source>
        <translation>Zapsat &amp;jako…</translation>
    </message>
    <message>
        <source>Move the &amp;whole box to…</source>
        <translation>Přesunout &amp;celý box do…</translation>
    </message>
    <message>
        <source>Write the save as</source>
        <translation>Zapsat uloženou hru jako</translation>
    </message>
    <message>
        <source>Not written: %1 is open in another program (%2). Close it, or write under another name.</source>
        <translation>Nezapsáno: %1 má otevřený jiný program (%2). Zavřete ho, nebo zapište pod jiným jménem.</translation>
    </message>
    <message>
        <source>Not written: the backup of the %1 there, which the write would replace, cannot be made. Write under another name.</source>
        <translation>Nezapsáno: zálohu souboru %1, který by zápis nahradil, nelze vytvořit. Zapište pod jiným jménem.</translation>
    </message>
    <message>
        <source>Written as %1; the window writes there from now on.</source>
        <translation>Zapsáno jako %1; okno od teď zapisuje tam.</translation>
    </message>
    <message>
        <source>Written as %1; the window writes there from now on. What that file held before is kept as a backup (File, Backups…).</source>
        <translation>Zapsáno jako %1; okno od teď zapisuje tam. Co ten soubor obsahoval předtím, je uloženo v záloze (Soubor, Zálohy…).</translation>
    </message>
    <message>
        <source>%1 What the save held before is kept as a backup too; Edit, Undo takes the restore back.</source>
        <translation>%1 Co uložená hra obsahovala předtím, je také uloženo v záloze; Úpravy, Zpět obnovení vrátí.</translation>
    </message>
    <message>
        <source>Written without a backup: %1. The save as it was is not kept, for its backup could not be made.</source>
        <translation>Zapsáno bez zálohy: %1. Původní stav uložen není, protože jeho zálohu nešlo vytvořit.</translation>
    </message>
    <message>
        <source>&amp;Language of the game</source>
        <translation>&amp;Jazyk hry</translation>
    </message>
    <message>
        <source>The names are read as the %1 games write them, now and whenever this save is opened.</source>
        <translation>Jména se nyní i při každém otevření této uložené hry čtou tak, jak je píšou hry ve vybraném jazyce (%1).</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Best &amp;DVs</source>
        <translation>Ne&amp;jlepší DV</translation>
    </message>
    <message>
        <source>&amp;Full stat experience</source>
        <translation>Plné &amp;statové zkušenosti</translation>
    </message>
    <message>
        <source>All &amp;boxes…</source>
        <translation>Všechny &amp;boxy…</translation>
    </message>
    <message>
        <source>%1 What the file held before is kept as a backup too.</source>
        <translation>%1 Co soubor obsahoval předtím, je také uloženo v záloze.</translation>
    </message>
</context>
<context>
    <name>pc::MemberNamesDialog</name>
    <message>
        <source>Names of the member</source>
        <translation>Jména člena</translation>
    </message>
    <message>
        <source>This member comes from a game whose letters this save&apos;s game writes as other bytes, and the real games trade no member across. Give its names as this game writes them.</source>
        <translation>Tento člen pochází ze hry, jejíž písmena hra této uložené hry zapisuje jinými bajty, a skutečné hry mezi sebou žádného člena nevymění. Zadejte jeho jména tak, jak je píše tato hra.</translation>
    </message>
    <message>
        <source>&amp;Nickname</source>
        <translation>Přezdív&amp;ka</translation>
    </message>
    <message>
        <source>O&amp;T name</source>
        <translation>Jméno &amp;OT</translation>
    </message>
</context>
<context>
    <name>pc::MemberPage</name>
    <message>
        <source>Member</source>
        <translation>Člen</translation>
    </message>
    <message>
        <source>&amp;Species</source>
        <translation>&amp;Druh</translation>
    </message>
    <message>
        <source>&amp;Nickname</source>
        <translation>Přezdív&amp;ka</translation>
    </message>
    <message>
        <source>O&amp;T name</source>
        <translation>Jméno &amp;OT</translation>
    </message>
    <message>
        <source>OT &amp;ID</source>
        <translation>&amp;ID OT</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Úro&amp;veň</translation>
    </message>
    <message>
        <source>E&amp;xperience</source>
        <translation>Zkušenos&amp;ti</translation>
    </message>
    <message>
        <source>H&amp;P</source>
        <translation>H&amp;P</translation>
    </message>
    <message>
        <source>Stat&amp;us</source>
        <translation>St&amp;av</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typy</translation>
    </message>
    <message>
        <source>&amp;Catch rate</source>
        <translation>Šance na &amp;chycení</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Útoky</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>PP Ups</source>
        <translation>PP Up</translation>
    </message>
    <message>
        <source>Move &amp;%1</source>
        <translation>Útok &amp;%1</translation>
    </message>
    <message>
        <source>PP of move %1</source>
        <translation>PP útoku %1</translation>
    </message>
    <message>
        <source>PP Ups of move %1</source>
        <translation>PP Up útoku %1</translation>
    </message>
    <message>
        <source>DVs, stat experience and stats</source>
        <translation>DV, statová zkušenost a statistiky</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Útok</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrana</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciál</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Stat exp.</source>
        <translation>Stat. zkuš.</translation>
    </message>
    <message>
        <source>By formula</source>
        <translation>Podle vzorce</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>HP DV</source>
        <translation>DV HP</translation>
    </message>
    <message>
        <source>%1 DV</source>
        <translation>DV %1</translation>
    </message>
    <message>
        <source>%1 stat experience</source>
        <translation>Statová zkušenost %1</translation>
    </message>
    <message>
        <source>%1 by formula</source>
        <translation>%1 podle vzorce</translation>
    </message>
    <message>
        <source>Stored %1</source>
        <translation>Uloženo %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>útok %1</translation>
    </message>
    <message>
        <source>%1 of %2 %3 → %4</source>
        <translation>%1 – %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>differs from the formula</source>
        <translation>liší se od vzorce</translation>
    </message>
    <message>
        <source>The game keeps this until the next level up, vitamin or evolution.</source>
        <translation>Hra to ponechá do příštího zvýšení úrovně, vitamínu nebo vývoje.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Zdravý</translation>
    </message>
    <message>
        <source>Poisoned</source>
        <translation>Otrávený</translation>
    </message>
    <message>
        <source>Burned</source>
        <translation>Popálený</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Zmrazený</translation>
    </message>
    <message>
        <source>Paralysed</source>
        <translation>Ochrnutý</translation>
    </message>
    <message numerus="yes">
        <source>Asleep, %n turn(s) left</source>
        <translation>
            <numerusform>Spí, zbývá %n kolo</numerusform>
            <numerusform>Spí, zbývají %n kola</numerusform>
            <numerusform>Spí, zbývá %n kol</numerusform>
        </translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>bajt 0x%1</translation>
    </message>
    <message>
        <source>best DVs for %1</source>
        <translation>nejlepší DV pro %1</translation>
    </message>
    <message>
        <source>full stat experience for %1</source>
        <translation>plná statová zkušenost pro %1</translation>
    </message>
    <message>
        <source>There is no member in this slot. Choose one on the Party and boxes page, or put a new member here (Member, New member…).</source>
        <translation>V tomto místě není žádný člen. Vyberte jiného na stránce Tým a boxy, nebo sem vložte nového (Člen, Nový člen…).</translation>
    </message>
    <message>
        <source>%1 has them already.</source>
        <translation>%1 je už má.</translation>
    </message>
    <message>
        <source>Best DVs</source>
        <translation>Nejlepší DV</translation>
    </message>
    <message>
        <source>Full stat experience</source>
        <translation>Plné statové zkušenosti</translation>
    </message>
    <message>
        <source>%1 has the best DVs now, %2 in each; its stats follow them.</source>
        <translation>%1 má teď nejlepší DV, v každém %2; jeho staty se podle nich přepočítaly.</translation>
    </message>
    <message>
        <source>%1 has full stat experience now, %2 in each stat; its stats follow it.</source>
        <translation>%1 má teď plné statové zkušenosti, %2 v každém statu; jeho staty se podle nich přepočítaly.</translation>
    </message>
    <message>
        <source>There is no member in %1.</source>
        <translation>Na místě %1 není žádný člen.</translation>
    </message>
    <message>
        <source>%1 is no species of these games; the nearest is %2.</source>
        <translation>%1 není druh těchto her; nejbližší je %2.</translation>
    </message>
    <message>
        <source>%1 is no move of these games; the nearest is %2.</source>
        <translation>%1 není útok těchto her; nejbližší je %2.</translation>
    </message>
</context>
<context>
    <name>pc::NameChoosers</name>
    <message>
        <source>Items</source>
        <translation>Předměty</translation>
    </message>
    <message>
        <source>Key items</source>
        <translation>Klíčové předměty</translation>
    </message>
    <message>
        <source>HMs</source>
        <translation>HM</translation>
    </message>
    <message>
        <source>TMs</source>
        <translation>TM</translation>
    </message>
</context>
<context>
    <name>pc::NewMemberDialog</name>
    <message>
        <source>&amp;Species</source>
        <translation>&amp;Druh</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Úro&amp;veň</translation>
    </message>
    <message>
        <source>New member</source>
        <translation>Nový člen</translation>
    </message>
    <message>
        <source>A new member for %1, as the game makes one it gives you.</source>
        <translation>Nový člen pro %1, jak ho hra vytvoří, když vám ho dává.</translation>
    </message>
    <message>
        <source>At random, as the game draws them for a new Pokemon</source>
        <translation>Náhodně, jak je hra losuje novému Pokémonovi</translation>
    </message>
    <message>
        <source>The best: %1 each</source>
        <translation>Nejlepší: každé %1</translation>
    </message>
    <message>
        <source>&amp;DVs</source>
        <translation>&amp;Genetické hodnoty (DV)</translation>
    </message>
</context>
<context>
    <name>pc::NoticeBar</name>
    <message>
        <source>Close the message</source>
        <translation>Zavřít zprávu</translation>
    </message>
</context>
<context>
    <name>pc::PokedexPage</name>
    <message>
        <source>Filte&amp;r</source>
        <translation>&amp;Filtr</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Chycen</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Viděn</translation>
    </message>
    <message>
        <source>Pokedex</source>
        <translation>Pokédex</translation>
    </message>
    <message>
        <source>Pokedex: all owned</source>
        <translation>Pokédex: vše chyceno</translation>
    </message>
    <message>
        <source>Pokedex: all seen</source>
        <translation>Pokédex: vše viděno</translation>
    </message>
    <message>
        <source>Pokedex: cleared</source>
        <translation>Pokédex: vymazán</translation>
    </message>
    <message>
        <source>%1 owned</source>
        <translation>%1 chycen</translation>
    </message>
    <message>
        <source>%1 not owned</source>
        <translation>%1 nechycen</translation>
    </message>
    <message>
        <source>%1 seen</source>
        <translation>%1 viděn</translation>
    </message>
    <message>
        <source>%1 not seen</source>
        <translation>%1 neviděn</translation>
    </message>
    <message>
        <source>Owned: %1 of %3. Seen: %2 of %3.</source>
        <translation>Chyceno: %1 z %3. Viděno: %2 z %3.</translation>
    </message>
    <message>
        <source>All owned</source>
        <translation>Vše chyceno</translation>
    </message>
    <message>
        <source>All seen</source>
        <translation>Vše viděno</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>All %1 species are marked owned in the Pokedex now.</source>
        <translation>V Pokédexu je teď všech %1 druhů označeno jako chycené.</translation>
    </message>
    <message>
        <source>All %1 species are marked seen in the Pokedex now.</source>
        <translation>V Pokédexu je teď všech %1 druhů označeno jako viděné.</translation>
    </message>
    <message>
        <source>The Pokedex is cleared: no species owned or seen.</source>
        <translation>Pokédex je vymazán: žádný druh chycený ani viděný.</translation>
    </message>
</context>
<context>
    <name>pc::RefusedFileBackups</name>
    <message>
        <source>Backups of %1</source>
        <translation>Zálohy souboru %1</translation>
    </message>
    <message numerus="yes">
        <source>Quorvane keeps %n backup(s) of %1 from its earlier writes. Show them, to put one back into the file?</source>
        <translation>
            <numerusform>Quorvane uchovává %n zálohu souboru %1 z dřívějších zápisů. Zobrazit ji, a vrátit ji do souboru?</numerusform>
            <numerusform>Quorvane uchovává %n zálohy souboru %1 z dřívějších zápisů. Zobrazit je, a jednu vrátit do souboru?</numerusform>
            <numerusform>Quorvane uchovává %n záloh souboru %1 z dřívějších zápisů. Zobrazit je, a jednu vrátit do souboru?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show the backups</source>
        <translation>&amp;Zobrazit zálohy</translation>
    </message>
</context>
<context>
    <name>pc::SlotButton</name>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Lv %1</source>
        <translation>Úr. %1</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, vybrán</translation>
    </message>
</context>
<context>
    <name>pc::SlotNames</name>
    <message>
        <source>Party, slot %1</source>
        <translation>Tým, místo %1</translation>
    </message>
    <message>
        <source>Box %1, slot %2</source>
        <translation>Box %1, místo %2</translation>
    </message>
    <message>
        <source>Day Care</source>
        <translation>Školka</translation>
    </message>
    <message>
        <source>species 0x%1</source>
        <translation>druh 0x%1</translation>
    </message>
    <message>
        <source>%1 %2, level %3</source>
        <translation>%1 %2, úroveň %3</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: prázdné</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the party</source>
        <translation>tým</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <source>the Day Care</source>
        <translation>školka</translation>
    </message>
</context>
<context>
    <name>pc::TrainerPage</name>
    <message>
        <source>%1 frames a letter</source>
        <translation>%1 snímků na písmeno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Jméno</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>I&amp;D</translation>
    </message>
    <message>
        <source>not decimal digits</source>
        <translation>nejsou desítkové číslice</translation>
    </message>
    <message>
        <source>M&amp;oney</source>
        <translation>&amp;Peníze</translation>
    </message>
    <message>
        <source>&amp;Coins</source>
        <translation>&amp;Mince</translation>
    </message>
    <message>
        <source>Take own members a&amp;long</source>
        <translation>Vzí&amp;t s sebou vlastní členy</translation>
    </message>
    <message>
        <source>A new name or ID goes to every member whose OT name and ID are the player&apos;s, so that the game still tells them as the player&apos;s own.</source>
        <translation>Nové jméno nebo ID dostane každý člen, jehož jméno a ID OT jsou hráčovy, aby je hra dál poznala jako hráčovy vlastní.</translation>
    </message>
    <message>
        <source>&amp;Rival</source>
        <translation>S&amp;oupeř</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Herní čas</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>Hod&amp;iny</translation>
    </message>
    <message>
        <source>Minu&amp;tes</source>
        <translation>Min&amp;uty</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>Se&amp;kundy</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>Odznaky</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Středně</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Te&amp;xt speed</source>
        <translation>Rychlost te&amp;xtu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Battle &amp;animation</source>
        <translation>Animace v &amp;boji</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift (střídání)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set (bez střídání)</translation>
    </message>
    <message>
        <source>Battle st&amp;yle</source>
        <translation>St&amp;yl boje</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Earphone 1</source>
        <translation>Sluchátka 1</translation>
    </message>
    <message>
        <source>Earphone 2</source>
        <translation>Sluchátka 2</translation>
    </message>
    <message>
        <source>Earphone 3</source>
        <translation>Sluchátka 3</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>Z&amp;vuk</translation>
    </message>
    <message>
        <source>Pikachu</source>
        <translation>Pikachu</translation>
    </message>
    <message>
        <source>Ha&amp;ppiness</source>
        <translation>Spokoj&amp;enost</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Nálada</translation>
    </message>
    <message>
        <source>ID %1 → %2</source>
        <translation>ID %1 → %2</translation>
    </message>
    <message>
        <source>money %1 → %2</source>
        <translation>peníze %1 → %2</translation>
    </message>
    <message>
        <source>coins %1 → %2</source>
        <translation>mince %1 → %2</translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation>%1 zaškrtnut</translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <translation>%1 odškrtnut</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>text speed</source>
        <translation>rychlost textu</translation>
    </message>
    <message>
        <source>battle animation</source>
        <translation>animace v boji</translation>
    </message>
    <message>
        <source>battle style</source>
        <translation>styl boje</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>hours played</source>
        <translation>odehrané hodiny</translation>
    </message>
    <message>
        <source>minutes played</source>
        <translation>odehrané minuty</translation>
    </message>
    <message>
        <source>seconds played</source>
        <translation>odehrané sekundy</translation>
    </message>
    <message>
        <source>clock stopped</source>
        <translation>hodiny zastaveny</translation>
    </message>
    <message>
        <source>clock running</source>
        <translation>hodiny běží</translation>
    </message>
    <message>
        <source>Pikachu&apos;s happiness</source>
        <translation>spokojenost Pikachu</translation>
    </message>
    <message>
        <source>Pikachu&apos;s mood</source>
        <translation>nálada Pikachu</translation>
    </message>
    <message numerus="yes">
        <source>%1, with %n own member(s)</source>
        <translation>
            <numerusform>%1, s %n vlastním členem</numerusform>
            <numerusform>%1, s %n vlastními členy</numerusform>
            <numerusform>%1, s %n vlastními členy</numerusform>
        </translation>
    </message>
    <message>
        <source>rival&apos;s name %1 → %2</source>
        <translation>jméno soupeře %1 → %2</translation>
    </message>
    <message>
        <source>player&apos;s name %1 → %2</source>
        <translation>jméno hráče %1 → %2</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>No member carries the player&apos;s OT name and ID.</source>
        <translation>Žádný člen nenese hráčovo jméno a ID OT.</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) carry the player&apos;s OT name and ID: %1</source>
        <translation>
            <numerusform>%n člen nese hráčovo jméno a ID OT: %1</numerusform>
            <numerusform>%n členové nesou hráčovo jméno a ID OT: %1</numerusform>
            <numerusform>%n členů nese hráčovo jméno a ID OT: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>Hodiny zastaveny</translation>
    </message>
    <message>
        <source>%1 is calm; every step brings the mood one back toward it.</source>
        <translation>%1 je klid; každý krok vrací náladu o jedna zpět k této hodnotě.</translation>
    </message>
    <message>
        <source>At %1 a level up adds %2, walking adds %3 now and then, a deposit in the PC takes %4 and fainting %5. Melanie in Cerulean gives her Bulbasaur from %6; a new game starts at %7.</source>
        <translation>Při %1 přidá postup o úroveň %2, chůze občas %3, uložení do PC ubere %4 a omdlení %5. Melanie v Ceruleanu dá svého Bulbasaura od %6; nová hra začíná na %7.</translation>
    </message>
    <message>
        <source>The game keeps it for %1, party slot %2.</source>
        <translation>Hra ji vede pro %1, místo v týmu %2.</translation>
    </message>
    <message>
        <source>No party member is the game&apos;s Pikachu now (a PIKACHU with the player&apos;s OT name and ID), so nothing changes it.</source>
        <translation>Žádný člen týmu teď není Pikachu hry (PIKACHU s hráčovým jménem a ID OT), takže ji nic nemění.</translation>
    </message>
</context>
<context>
    <name>pc::Wording</name>
    <message>
        <source>name</source>
        <translation>jméno</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>money</source>
        <translation>peníze</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>mince</translation>
    </message>
    <message>
        <source>badges</source>
        <translation>odznaky</translation>
    </message>
    <message>
        <source>rival&apos;s name</source>
        <translation>jméno soupeře</translation>
    </message>
    <message>
        <source>options</source>
        <translation>nastavení</translation>
    </message>
    <message>
        <source>text speed</source>
        <translation>rychlost textu</translation>
    </message>
    <message>
        <source>battle animation</source>
        <translation>animace boje</translation>
    </message>
    <message>
        <source>battle style</source>
        <translation>styl boje</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>play time</source>
        <translation>herní čas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodiny</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>snímky</translation>
    </message>
    <message>
        <source>clock stopped</source>
        <translation>zastavené hodiny</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Trainer, %1</source>
        <translation>Trenér, %1</translation>
    </message>
    <message>
        <source>Restored into %1 the backup made %2.</source>
        <translation>Do %1 obnovena záloha vytvořená %2.</translation>
    </message>
    <message>
        <source>Restored into %1 the backup made %2 (%3).</source>
        <translation>Do %1 obnovena záloha vytvořená %2 (%3).</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Check that it is there and that you may read it, then open it again.</source>
        <translation>Ověřte, že existuje a že ho smíte číst, a otevřete ho znovu.</translation>
    </message>
    <message>
        <source>This file is not a battery save of Pokemon Red, Blue or Yellow: a save has %1 to %2 bytes.</source>
        <translation>Tento soubor není uložená hra Pokemon Red, Blue ani Yellow: uložená hra má %1 až %2 bajtů.</translation>
    </message>
    <message>
        <source>Open the .sav file your emulator keeps beside the game.</source>
        <translation>Otevřete soubor .sav, který váš emulátor ukládá vedle hry.</translation>
    </message>
    <message>
        <source>The party is empty: no game has been saved in this file yet, or the party was lost.</source>
        <translation>Tým je prázdný: do tohoto souboru ještě nebyla uložena hra, nebo se tým ztratil.</translation>
    </message>
    <message>
        <source>Save once in the game after receiving your first Pokemon, or add a member in the Party and boxes page.</source>
        <translation>Uložte hru jednou poté, co dostanete prvního Pokémona, nebo přidejte člena na stránce Tým a boxy.</translation>
    </message>
    <message>
        <source>The party counts more than six members, which the game cannot hold.</source>
        <translation>Tým má víc než šest členů, což hra neunese.</translation>
    </message>
    <message>
        <source>Look at the findings: the game would write past the party. A backup of an earlier write may hold it sound.</source>
        <translation>Podívejte se na nálezy: hra by zapisovala za konec týmu. Záloha dřívějšího zápisu ho může mít v pořádku.</translation>
    </message>
    <message>
        <source>A party member&apos;s species is no species of the games.</source>
        <translation>Druh jednoho člena týmu není druh těchto her.</translation>
    </message>
    <message>
        <source>Look at the findings and the Party and boxes page; the member can be given a species.</source>
        <translation>Podívejte se na nálezy a na stránku Tým a boxy; členovi lze dát druh.</translation>
    </message>
    <message>
        <source>No game has been saved in this file yet: every byte is alike, as an emulator makes a new file.</source>
        <translation>Do tohoto souboru ještě nebyla uložena hra: všechny bajty jsou stejné, jak emulátor vytváří nový soubor.</translation>
    </message>
    <message>
        <source>The game sees no save in this file: the player&apos;s name has no end mark, so it offers no CONTINUE.</source>
        <translation>Hra v tomto souboru nevidí uloženou hru: jméno hráče nemá koncovou značku, takže nenabídne CONTINUE.</translation>
    </message>
    <message>
        <source>The game refuses this save&apos;s checksum: it would say &quot;The file data is destroyed!&quot; and load nothing.</source>
        <translation>Hra odmítá kontrolní součet této uložené hry: řekla by „The file data is destroyed!“ a nic nenačetla.</translation>
    </message>
    <message>
        <source>The save may be damaged. Look at the pages before you write: the write asks before it gives the save a new checksum the game takes.</source>
        <translation>Uložená hra může být poškozená. Před zápisem si prohlédněte stránky: zápis se zeptá, než jí dá nový kontrolní součet, který hra přijme.</translation>
    </message>
    <message>
        <source>The last write of this save did not finish: it may hold part of the new bytes and part of the old.</source>
        <translation>Poslední zápis této uložené hry nebyl dokončen: může obsahovat část nových a část starých bajtů.</translation>
    </message>
    <message>
        <source>Look at the party and the boxes before you write it again.</source>
        <translation>Než ji znovu zapíšete, podívejte se na tým a boxy.</translation>
    </message>
    <message>
        <source>If it is not what you wrote, restore the newest backup (File, Backups…), which holds the save from before that write.</source>
        <translation>Pokud to není to, co jste zapsali, obnovte nejnovější zálohu (Soubor, Zálohy…), která obsahuje uloženou hru z doby před tím zápisem.</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3, not %4.</source>
        <translation>%1 může být %2 až %3, ne %4.</translation>
    </message>
    <message>
        <source>%1 is no species of the games.</source>
        <translation>%1 není druh těchto her.</translation>
    </message>
    <message>
        <source>%1 is no item of the games.</source>
        <translation>%1 není předmět těchto her.</translation>
    </message>
    <message>
        <source>%1 is no move of the games.</source>
        <translation>%1 není útok těchto her.</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 characters: &quot;%4&quot; does not fit.</source>
        <translation>%1 má %2 až %3 znaků: „%4“ se nevejde.</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 in decimal digits, not %4.</source>
        <translation>%1 může být %2 až %3 v desítkových číslicích, ne %4.</translation>
    </message>
    <message>
        <source>the Pokedex has numbers %1 to %2, not %3.</source>
        <translation>Pokédex má čísla %1 až %2, ne %3.</translation>
    </message>
    <message>
        <source>the game keeps one condition at a time, not %1.</source>
        <translation>hra drží jen jeden stav najednou, ne %1.</translation>
    </message>
    <message>
        <source>a move slot without a move has no PP.</source>
        <translation>místo bez útoku nemá PP.</translation>
    </message>
    <message>
        <source>the game cannot choose a move after an empty slot.</source>
        <translation>hra nemůže zvolit útok za prázdným místem.</translation>
    </message>
    <message>
        <source>the party keeps at least one member.</source>
        <translation>tým si musí ponechat aspoň jednoho člena.</translation>
    </message>
    <message>
        <source>the party is full: it holds %1 members.</source>
        <translation>tým je plný: má %1 členů.</translation>
    </message>
    <message>
        <source>the box is full: it holds %1 members.</source>
        <translation>box je plný: má %1 členů.</translation>
    </message>
    <message>
        <source>the Day Care keeps one Pokemon, and has one.</source>
        <translation>školka drží jednoho Pokémona a jednoho už má.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 je prázdné.</translation>
    </message>
    <message>
        <source>members go into slots %1 to %2 there.</source>
        <translation>členové tam patří na místa %1 až %2.</translation>
    </message>
    <message>
        <source>there are boxes %1 to %2.</source>
        <translation>boxy jsou %1 až %2.</translation>
    </message>
    <message>
        <source>this file is too short to hold %1.</source>
        <translation>tento soubor je příliš krátký, aby obsahoval %1.</translation>
    </message>
    <message>
        <source>only Pokemon Yellow keeps this (choose the game in the Game menu).</source>
        <translation>tohle uchovává jen Pokemon Yellow (hru vyberte v nabídce Hra).</translation>
    </message>
    <message>
        <source>the list holds at most %1 entries.</source>
        <translation>seznam má nejvýš %1 položek.</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>Nezměněno: %1</translation>
    </message>
    <message>
        <source>The member file cannot be read.</source>
        <translation>Soubor člena nelze přečíst.</translation>
    </message>
    <message>
        <source>This is no member file: a member file has 75 bytes.</source>
        <translation>Toto není soubor člena: soubor člena má 75 bajtů.</translation>
    </message>
    <message>
        <source>This is no member file: a member file starts with PKMN.</source>
        <translation>Toto není soubor člena: soubor člena začíná PKMN.</translation>
    </message>
    <message>
        <source>The member file is damaged: its check bytes do not match its contents.</source>
        <translation>Soubor člena je poškozený: jeho kontrolní bajty neodpovídají obsahu.</translation>
    </message>
    <message>
        <source>The member file holds no species of the games.</source>
        <translation>Soubor člena neobsahuje druh těchto her.</translation>
    </message>
    <message>
        <source>The member file holds a move that is no move of the games.</source>
        <translation>Soubor člena obsahuje útok, který není útokem těchto her.</translation>
    </message>
    <message>
        <source>Nothing written: another program wrote the save since it was opened here.</source>
        <translation>Nic nezapsáno: jiný program uloženou hru zapsal poté, co byla otevřena zde.</translation>
    </message>
    <message>
        <source>Nothing written: another program has the save open and may write over it.</source>
        <translation>Nic nezapsáno: jiný program má uloženou hru otevřenou a může ji přepsat.</translation>
    </message>
    <message>
        <source>Nothing written: another Quorvane is writing this save. Try again in a moment.</source>
        <translation>Nic nezapsáno: tuto uloženou hru právě zapisuje jiný Quorvane. Zkuste to za chvíli.</translation>
    </message>
    <message>
        <source>Nothing written: the save cannot be written%1. It keeps its old bytes.</source>
        <translation>Nic nezapsáno: uloženou hru nelze zapsat%1. Ponechává si své staré bajty.</translation>
    </message>
    <message>
        <source>The write did not finish%1: the save may be torn. Restore the newest backup (File, Backups…), which holds the save from before this write.</source>
        <translation>Zápis nebyl dokončen%1: uložená hra může být porušená. Obnovte nejnovější zálohu (Soubor, Zálohy…), která obsahuje uloženou hru z doby před tímto zápisem.</translation>
    </message>
    <message>
        <source>Nothing written: a party member&apos;s species is no species of the games.</source>
        <translation>Nic nezapsáno: druh jednoho člena týmu není druh těchto her.</translation>
    </message>
    <message>
        <source>Nothing written: the game refused this save&apos;s checksum when it was opened.</source>
        <translation>Nic nezapsáno: hra při otevření odmítla kontrolní součet této uložené hry.</translation>
    </message>
    <message>
        <source>Nothing written: the game sees no save in this file, and Quorvane PC does not write into it.</source>
        <translation>Nic nezapsáno: hra v tomto souboru nevidí uloženou hru a Quorvane PC do něj nezapisuje.</translation>
    </message>
    <message>
        <source>the checksum is %1 but the data sums to %2: the game says &quot;The file data is destroyed!&quot; and offers no CONTINUE</source>
        <translation>kontrolní součet je %1, ale data dávají %2: hra řekne „The file data is destroyed!“ a nenabídne CONTINUE</translation>
    </message>
    <message>
        <source>the boxes&apos; checksum is %1 but they sum to %2: the game ignores it, other programs may not</source>
        <translation>kontrolní součet boxů je %1, ale dávají %2: hra si toho nevšímá, jiné programy možná ano</translation>
    </message>
    <message>
        <source>the box&apos;s checksum is %1 but it sums to %2: the game ignores it, other programs may not</source>
        <translation>kontrolní součet boxu je %1, ale dává %2: hra si toho nevšímá, jiné programy možná ano</translation>
    </message>
    <message>
        <source>the player&apos;s name has no end mark: the game sees no save at all</source>
        <translation>jméno hráče nemá koncovou značku: hra nevidí vůbec žádnou uloženou hru</translation>
    </message>
    <message>
        <source>the name has no end mark: the game prints on into the bytes after it</source>
        <translation>jméno nemá koncovou značku: hra vypisuje dál i bajty za ním</translation>
    </message>
    <message>
        <source>the money is not decimal digits (%1): the game miscounts it</source>
        <translation>peníze nejsou desítkové číslice (%1): hra je špatně počítá</translation>
    </message>
    <message>
        <source>the coins are not decimal digits (%1): the game miscounts them</source>
        <translation>mince nejsou desítkové číslice (%1): hra je špatně počítá</translation>
    </message>
    <message>
        <source>minutes, seconds or frames above 59: the clock counts on to 255 and wraps to 0</source>
        <translation>minuty, sekundy nebo snímky nad 59: hodiny počítají dál do 255 a přetečou na 0</translation>
    </message>
    <message>
        <source>%1 entries, more than the %2 it holds: the game writes past the list</source>
        <translation>%1 položek, víc než %2, které pojme: hra zapisuje za konec seznamu</translation>
    </message>
    <message>
        <source>no end mark after the last entry: the game lists what follows as items</source>
        <translation>za poslední položkou chybí koncová značka: hra vypíše jako předměty i to, co následuje</translation>
    </message>
    <message>
        <source>no end mark after the species list: the game&apos;s menus run on</source>
        <translation>za seznamem druhů chybí koncová značka: nabídky hry pokračují dál</translation>
    </message>
    <message>
        <source>item %1 is no item of the games: the game shows garbage</source>
        <translation>předmět %1 není předmět těchto her: hra ukáže nesmysly</translation>
    </message>
    <message>
        <source>quantity %1 outside %2 to %3: the game never keeps such an entry</source>
        <translation>počet %1 mimo %2 až %3: hra takovou položku nikdy nemá</translation>
    </message>
    <message>
        <source>species byte %1 is no species: the game reads garbage for it</source>
        <translation>bajt druhu %1 není žádný druh: hra za něj čte nesmysly</translation>
    </message>
    <message>
        <source>experience %1 above level %3&apos;s %2: the game computes a level above %3</source>
        <translation>zkušenosti %1 nad %2 pro úroveň %3: hra spočítá úroveň nad %3</translation>
    </message>
    <message>
        <source>level %1 but experience %2 gives level %3: the game sets level %3 at its next experience gain</source>
        <translation>úroveň %1, ale zkušenosti %2 dávají úroveň %3: hra při příštím zisku zkušeností nastaví úroveň %3</translation>
    </message>
    <message>
        <source>Defense or Special below %1: the game can freeze in battle</source>
        <translation>Obrana nebo Speciál pod %1: hra může v boji zamrznout</translation>
    </message>
    <message>
        <source>the stats are not what the formula gives for level %1; the game keeps them until the next level up</source>
        <translation>statistiky nejsou ty, které dává vzorec pro úroveň %1; hra je ponechá do příštího zvýšení úrovně</translation>
    </message>
    <message>
        <source>HP %1 above its maximum %2</source>
        <translation>HP %1 nad maximem %2</translation>
    </message>
    <message>
        <source>a move after an empty slot: the game cannot choose it in battle</source>
        <translation>útok za prázdným místem: hra ho v boji nemůže zvolit</translation>
    </message>
    <message>
        <source>move %1 is no move of the games: the game reads garbage for it</source>
        <translation>útok %1 není útok těchto her: hra za něj čte nesmysly</translation>
    </message>
    <message>
        <source>move %1 has %2 PP, more than its %3</source>
        <translation>útok %1 má %2 PP, víc než svých %3</translation>
    </message>
    <message>
        <source>the species list says %1 but the record %2: menus follow the list, battles the record</source>
        <translation>seznam druhů říká %1, ale záznam %2: nabídky se řídí seznamem, boje záznamem</translation>
    </message>
    <message>
        <source>holds members, but the game has never formatted the boxes: it wipes them at the first box change</source>
        <translation>obsahuje členy, ale hra boxy nikdy nenaformátovala: při prvním přepnutí boxu je smaže</translation>
    </message>
    <message>
        <source>its bank slot is not empty while it is the current box: the game overwrites it at the next box change</source>
        <translation>jeho místo v bance není prázdné, ačkoli je to aktuální box: hra ho při příštím přepnutí boxu přepíše</translation>
    </message>
    <message>
        <source>no PIKACHU carries the trainer&apos;s OT name and ID: the game has no starter PIKACHU, whose happiness changes</source>
        <translation>žádný PIKACHU nenese trenérovo jméno a ID OT: hra nemá startovního PIKACHU, jehož spokojenost se mění</translation>
    </message>
    <message>
        <source>level %1 with another trainer&apos;s OT ID, above the level %2 the badges make it obey to: it may disobey</source>
        <translation>úroveň %1 s ID OT jiného trenéra, nad úrovní %2, do které ho odznaky nutí poslouchat: může neposlechnout</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the box has room for %1 more members, not %2.</source>
        <translation>v boxu je místo pro %1 dalších členů, ne pro %2.</translation>
    </message>
    <message>
        <source>Nothing written: the backup holds no save of these games.</source>
        <translation>Nezapsáno: záloha neobsahuje uloženou hru těchto her.</translation>
    </message>
    <message>
        <source>Nothing written: the backup is a save of another game than the file holds.</source>
        <translation>Nic nezapsáno: záloha je uložená hra jiného hráče, než jehož hru obsahuje soubor.</translation>
    </message>
    <message>
        <source>no save of these games</source>
        <translation>není uložená hra těchto her</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 (ID %2)</source>
        <translation>%1 (ID %2)</translation>
    </message>
    <message>
        <source>a save of %1, not of %2 as the save holds</source>
        <translation>uložená hra hráče %1, ne hráče %2, jehož hru soubor obsahuje</translation>
    </message>
    <message>
        <source>%1 is no type of the games.</source>
        <translation>%1 není typ těchto her.</translation>
    </message>
    <message>
        <source>the game&apos;s Day Care takes no member that knows an HM move (%1).</source>
        <translation>školka ve hře nepřijme člena, který umí útok z HM (%1).</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>types %1, not its species&apos; %2: the game battles with the stored types until it evolves</source>
        <translation>typy %1, ne typy jeho druhu %2: hra s uloženými typy bojuje, dokud se nevyvine</translation>
    </message>
    <message>
        <source>holds %1, which the naming screen of its games does not offer: the game shows and keeps it</source>
        <translation>obsahuje %1, což obrazovka pro zadání jména v jeho hrách nenabízí: hra to zobrazí a ponechá</translation>
    </message>
    <message>
        <source>nickname</source>
        <translation>přezdívka</translation>
    </message>
    <message>
        <source>OT name</source>
        <translation>jméno OT</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Tým</translation>
    </message>
    <message>
        <source>The current box</source>
        <translation>Aktuální box</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Box %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>Bag, entry %1</source>
        <translation>Batoh, položka %1</translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Batoh</translation>
    </message>
    <message>
        <source>PC items, entry %1</source>
        <translation>Předměty v PC, položka %1</translation>
    </message>
    <message>
        <source>PC items</source>
        <translation>Předměty v PC</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Kontrolní součet</translation>
    </message>
    <message>
        <source>Checksum of boxes %1 to %2</source>
        <translation>Kontrolní součet boxů %1 až %2</translation>
    </message>
    <message>
        <source>Checksum of box %1</source>
        <translation>Kontrolní součet boxu %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 This file is %2.</source>
        <translation>%1 Tento soubor má %2.</translation>
    </message>
    <message>
        <source>Play until you can save, save once in the game, then open the file again.</source>
        <translation>Hrajte, dokud nepůjde uložit, jednou ve hře uložte a pak soubor otevřete znovu.</translation>
    </message>
    <message>
        <source>A file that is no save looks the same. If Quorvane wrote this file before, a backup of it may hold the save sound.</source>
        <translation>Stejně vypadá soubor, který uloženou hrou není. Pokud do tohoto souboru už dřív zapisoval Quorvane, může jeho záloha obsahovat uloženou hru v pořádku.</translation>
    </message>
    <message>
        <source>This file is %1, not the %2 the games write.</source>
        <translation>Tento soubor má %1, ne %2, které zapisují hry.</translation>
    </message>
    <message>
        <source>The bytes after the save are kept as they are.</source>
        <translation>Bajty za uloženou hrou zůstanou, jak jsou.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>It holds every part of the save all the same.</source>
        <translation>Přesto obsahuje všechny části uložené hry.</translation>
    </message>
    <message numerus="yes">
        <source>Box %1 is not in it; a write keeps the file as long as it is.</source>
        <translation>
            <numerusform>Box %1 v něm není; zápis zachová soubor tak dlouhý, jak je.</numerusform>
            <numerusform>Boxy %1 v něm nejsou; zápis zachová soubor tak dlouhý, jak je.</numerusform>
            <numerusform>Boxy %1 v něm nejsou; zápis zachová soubor tak dlouhý, jak je.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing written: the backup of the save as it was cannot be made%1. Free some space or check the permissions of your backup folder; or write again to write without a backup.</source>
        <translation>Nic nezapsáno: zálohu původní uložené hry nelze vytvořit%1. Uvolněte místo nebo zkontrolujte oprávnění složky se zálohami; nebo zapište znovu a zapíše se bez zálohy.</translation>
    </message>
    <message>
        <source>the game takes it</source>
        <translation>hra ji přijme</translation>
    </message>
    <message>
        <source>the game takes it (information: %1)</source>
        <translation>hra ji přijme (pro informaci: %1)</translation>
    </message>
    <message>
        <source>torn: a write of the save did not finish</source>
        <translation>porušená: zápis uložené hry nebyl dokončen</translation>
    </message>
    <message>
        <source>the game refuses it: its checksum does not match its data</source>
        <translation>hra ji odmítne: její kontrolní součet nesouhlasí s daty</translation>
    </message>
    <message>
        <source>the game refuses it: the player&apos;s name has no end mark, so it sees no save</source>
        <translation>hra ji odmítne: jméno hráče nemá koncovou značku, takže v ní nevidí uloženou hru</translation>
    </message>
    <message>
        <source>the game refuses it: no game was saved in it yet</source>
        <translation>hra ji odmítne: ještě do ní nebyla uložena hra</translation>
    </message>
    <message>
        <source>Its names do not tell the language of the game that wrote it: they are read as the %1 games write them.</source>
        <translation>Z jejích jmen nelze poznat jazyk hry, která ji uložila: čtou se tak, jak je píšou hry v odhadnutém jazyce (%1).</translation>
    </message>
    <message>
        <source>If the game is of another language, choose it in Game, Language of the game.</source>
        <translation>Je-li hra v jiném jazyce, vyberte ho v nabídce Hra, Jazyk hry.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francouzština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>němčina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>španělština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonština</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Angličtina</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Francouzština</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Němčina</translation>
    </message>
    <message>
        <source>&amp;Spanish</source>
        <translation>Š&amp;panělština</translation>
    </message>
    <message>
        <source>&amp;Italian</source>
        <translation>&amp;Italština</translation>
    </message>
    <message>
        <source>&amp;Japanese</source>
        <translation>&amp;Japonština</translation>
    </message>
    <message>
        <source>%1 (guessed)</source>
        <translation>%1 (odhad)</translation>
    </message>
    <message>
        <source>%1 (as its names tell)</source>
        <translation>%1 (podle jmen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, a letter this game&apos;s names cannot hold.</source>
        <translation>„%1“ obsahuje %2, písmeno, které jména v této hře mít nemohou.</translation>
    </message>
    <message>
        <source>the save&apos;s current box number is none of its %1 boxes.</source>
        <translation>číslo aktuálního boxu uložené hry není žádný z jejích %1 boxů.</translation>
    </message>
    <message>
        <source>box number %1 is none of the save&apos;s boxes: the game corrupts memory at the next box change</source>
        <translation>číslo boxu %1 není žádný z boxů uložené hry: hra při příštím přepnutí boxu poškodí paměť</translation>
    </message>
    <message>
        <source>%1 is already move %2 of this member (%3): the game never teaches a move twice.</source>
        <translation>%1 už je útokem %2 tohoto člena (%3): hra nikdy nenaučí jeden útok dvakrát.</translation>
    </message>
    <message>
        <source>knows %1 twice, as moves %2 and %3: the game never teaches a move twice, but battles with both</source>
        <translation>umí %1 dvakrát, jako útoky %2 a %3: hra nikdy nenaučí jeden útok dvakrát, ale v boji použije oba</translation>
    </message>
    <message>
        <source>Nothing written: this save&apos;s bytes read alike as a save of the Japanese games and of the others. Say its language first (Game, Language of the game).</source>
        <translation>Nic nezapsáno: bajty této uložené hry se čtou stejně jako uložená hra japonských her i ostatních. Nejprve řekněte její jazyk (Hra, Jazyk hry).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, which the games this save may be of write differently: say its language first (Game, Language of the game).</source>
        <translation>&quot;%1&quot; obsahuje %2, které hry, z nichž tato uložená hra může být, zapisují různě: nejprve řekněte její jazyk (Hra, Jazyk hry).</translation>
    </message>
    <message>
        <source>This save cannot be written where it is%1.</source>
        <translation>Tuto uloženou hru nelze zapsat tam, kde je%1.</translation>
    </message>
    <message>
        <source>Keep your changes by writing them under another name: File, Write as… (Ctrl+Shift+S).</source>
        <translation>Změny uchováte zápisem pod jiným jménem: Soubor, Zapsat jako… (Ctrl+Shift+S).</translation>
    </message>
    <message>
        <source>the Day Care keeps %1 Pokemon, not %2.</source>
        <translation>školka drží %1 Pokémona, ne %2.</translation>
    </message>
    <message>
        <source>the party has room for %1 more members, not %2.</source>
        <translation>v týmu je místo pro %1 dalších členů, ne pro %2.</translation>
    </message>
    <message>
        <source>species</source>
        <translation>druh</translation>
    </message>
    <message>
        <source>types</source>
        <translation>typy</translation>
    </message>
    <message>
        <source>OT ID</source>
        <translation>ID OT</translation>
    </message>
    <message>
        <source>level</source>
        <translation>úroveň</translation>
    </message>
    <message>
        <source>experience</source>
        <translation>zkušenosti</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>status</source>
        <translation>stav</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>útoky</translation>
    </message>
    <message>
        <source>DVs</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Attack DV</source>
        <translation>DV útoku</translation>
    </message>
    <message>
        <source>Defense DV</source>
        <translation>DV obrany</translation>
    </message>
    <message>
        <source>Speed DV</source>
        <translation>DV rychlosti</translation>
    </message>
    <message>
        <source>Special DV</source>
        <translation>DV speciálu</translation>
    </message>
    <message>
        <source>stat experience</source>
        <translation>statová zkušenost</translation>
    </message>
    <message>
        <source>HP stat experience</source>
        <translation>statová zkušenost HP</translation>
    </message>
    <message>
        <source>Attack stat experience</source>
        <translation>statová zkušenost útoku</translation>
    </message>
    <message>
        <source>Defense stat experience</source>
        <translation>statová zkušenost obrany</translation>
    </message>
    <message>
        <source>Speed stat experience</source>
        <translation>statová zkušenost rychlosti</translation>
    </message>
    <message>
        <source>Special stat experience</source>
        <translation>statová zkušenost speciálu</translation>
    </message>
    <message>
        <source>stats</source>
        <translation>statistiky</translation>
    </message>
    <message>
        <source>max HP</source>
        <translation>maximum HP</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Útok</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrana</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciál</translation>
    </message>
    <message>
        <source>catch rate</source>
        <translation>šance na chycení</translation>
    </message>
    <message>
        <source>move</source>
        <translation>útok</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>PP Ups</source>
        <translation>PP Up</translation>
    </message>
    <message>
        <source> (%1: %2)</source>
        <translation> (%1: %2)</translation>
    </message>
</context>
</TS>
