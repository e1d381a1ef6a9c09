<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ArmyFilter</name>
    <message>
        <source>None</source>
        <translation>Bez filtru</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Rytíř</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbar</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Kouzelnice</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Černokněžník</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Čaroděj</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nekromant</translation>
    </message>
    <message>
        <source>Non Aligned</source>
        <translation>Neutrální</translation>
    </message>
</context>
<context>
    <name>Artifact</name>
    <message>
        <source> - Not in Use - </source>
        <translation> - Nepoužito - </translation>
    </message>
    <message>
        <source>Ultimate Book Of Knowledge</source>
        <translation>Nejvyšší kniha vědění</translation>
    </message>
    <message>
        <source>Ultimate Sword of Dominion</source>
        <translation>Nejvyšší meč nadvlády</translation>
    </message>
    <message>
        <source>Ultimate Cloak of Protection</source>
        <translation>Nejvyšší plášť ochrany</translation>
    </message>
    <message>
        <source>Ultimate Wand Of Magic</source>
        <translation>Nejvyšší hůlka magie</translation>
    </message>
    <message>
        <source>Ultimate Shield</source>
        <translation>Nejvyšší štít</translation>
    </message>
    <message>
        <source>Ultimate Staff</source>
        <translation>Nejvyšší hůl</translation>
    </message>
    <message>
        <source>Ultimate Crown</source>
        <translation>Nejvyšší koruna</translation>
    </message>
    <message>
        <source>Golden Goose</source>
        <translation>Zlatá husa</translation>
    </message>
    <message>
        <source>Arcane Necklace of Magic</source>
        <translation>Tajemný náhrdelník magie</translation>
    </message>
    <message>
        <source>Caster&apos;s Bracelet of Magic</source>
        <translation>Náramek magie kouzelníka</translation>
    </message>
    <message>
        <source>Mage&apos;s Ring Of Power</source>
        <translation>Prsten moci mága</translation>
    </message>
    <message>
        <source>Witch&apos;s Broach of Magic</source>
        <translation>Brož magie čarodějnice</translation>
    </message>
    <message>
        <source>Medal Of Valor</source>
        <translation>Medaile statečnosti</translation>
    </message>
    <message>
        <source>Medal of Courage</source>
        <translation>Medaile odvahy</translation>
    </message>
    <message>
        <source>Medal of Honor</source>
        <translation>Medaile cti</translation>
    </message>
    <message>
        <source>Medal of Distinction</source>
        <translation>Medaile vyznamenání</translation>
    </message>
    <message>
        <source>Fizban of Misfortune</source>
        <translation>Fizban neštěstí</translation>
    </message>
    <message>
        <source>Thunder Mace of Dominion</source>
        <translation>Hromový palcát nadvlády</translation>
    </message>
    <message>
        <source>Armored Gauntlets of Protection</source>
        <translation>Obrněné rukavice ochrany</translation>
    </message>
    <message>
        <source>Defender&apos;s Helm of Protection</source>
        <translation>Přilba obránce</translation>
    </message>
    <message>
        <source>Giant Flail of Dominion</source>
        <translation>Obří cep nadvlády</translation>
    </message>
    <message>
        <source>Ballista of Quickness</source>
        <translation>Balista rychlosti</translation>
    </message>
    <message>
        <source>Stealth Shield of Protection</source>
        <translation>Skrytý štít ochrany</translation>
    </message>
    <message>
        <source>Dragon Sword of Dominion</source>
        <translation>Dračí meč nadvlády</translation>
    </message>
    <message>
        <source>Power Axe of Dominion</source>
        <translation>Sekera moci nadvlády</translation>
    </message>
    <message>
        <source>Divine Breastplate of Protection</source>
        <translation>Božský kyrys ochrany</translation>
    </message>
    <message>
        <source>Minor Scroll of Knowledge</source>
        <translation>Malý svitek vědění</translation>
    </message>
    <message>
        <source>Major Scroll of Knowledge</source>
        <translation>Velký svitek vědění</translation>
    </message>
    <message>
        <source>Superior Scroll of Knowledge</source>
        <translation>Vyšší svitek vědění</translation>
    </message>
    <message>
        <source>Foremost Scroll of Knowledge</source>
        <translation>Nejvyšší svitek vědění</translation>
    </message>
    <message>
        <source>Endless Sack Of Gold</source>
        <translation>Nekonečný pytel zlata</translation>
    </message>
    <message>
        <source>Endless Bag Of Gold</source>
        <translation>Nekonečný vak zlata</translation>
    </message>
    <message>
        <source>Endless Purse Of Gold</source>
        <translation>Nekonečný měšec zlata</translation>
    </message>
    <message>
        <source>Nomad Boots</source>
        <translation>Boty nomáda</translation>
    </message>
    <message>
        <source>Traveller&apos;s Boots</source>
        <translation>Boty cestovatele</translation>
    </message>
    <message>
        <source>Rabbit&apos;s foot</source>
        <translation>Králičí tlapka</translation>
    </message>
    <message>
        <source>Golden Horseshoe</source>
        <translation>Zlatá podkova</translation>
    </message>
    <message>
        <source>Gambler&apos;s Coin</source>
        <translation>Mince hráče</translation>
    </message>
    <message>
        <source>Four-Leaf Clover</source>
        <translation>Čtyřlístek</translation>
    </message>
    <message>
        <source>True Compass of Mobility</source>
        <translation>Pravý kompas pohybu</translation>
    </message>
    <message>
        <source>Sailor&apos;s Astrolabe of Mobility</source>
        <translation>Astroláb námořníka</translation>
    </message>
    <message>
        <source>Evil Eye</source>
        <translation>Zlé oko</translation>
    </message>
    <message>
        <source>Enchanted Hourglass</source>
        <translation>Kouzelné přesýpací hodiny</translation>
    </message>
    <message>
        <source>Golden Watch</source>
        <translation>Zlaté hodinky</translation>
    </message>
    <message>
        <source>Skullcap</source>
        <translation>Čepička</translation>
    </message>
    <message>
        <source>Ice Cloak</source>
        <translation>Ledový plášť</translation>
    </message>
    <message>
        <source>Fire Cloak</source>
        <translation>Ohnivý plášť</translation>
    </message>
    <message>
        <source>Lightning Helm</source>
        <translation>Přilba blesků</translation>
    </message>
    <message>
        <source>Evercold Icicle</source>
        <translation>Věčný rampouch</translation>
    </message>
    <message>
        <source>Everhot Lava Rock</source>
        <translation>Věčně žhavá láva</translation>
    </message>
    <message>
        <source>Lightning Rod</source>
        <translation>Hromosvod</translation>
    </message>
    <message>
        <source>Snake Ring</source>
        <translation>Hadí prsten</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>Anch</translation>
    </message>
    <message>
        <source>Book Of Elements</source>
        <translation>Kniha živlů</translation>
    </message>
    <message>
        <source>Elemental Ring</source>
        <translation>Prsten živlů</translation>
    </message>
    <message>
        <source>Holy Pendant</source>
        <translation>Svatý přívěsek</translation>
    </message>
    <message>
        <source>Pendant of Free Will</source>
        <translation>Přívěsek svobodné vůle</translation>
    </message>
    <message>
        <source>Pendant Of Life</source>
        <translation>Přívěsek života</translation>
    </message>
    <message>
        <source>Serenity Pendant</source>
        <translation>Přívěsek klidu</translation>
    </message>
    <message>
        <source>Seeing-Eye Pendant</source>
        <translation>Přívěsek vidoucího oka</translation>
    </message>
    <message>
        <source>Kinetic Pendant</source>
        <translation>Kinetický přívěsek</translation>
    </message>
    <message>
        <source>Pendant Of Death</source>
        <translation>Přívěsek smrti</translation>
    </message>
    <message>
        <source>Wand of Negation</source>
        <translation>Hůlka negace</translation>
    </message>
    <message>
        <source>Golden Bow</source>
        <translation>Zlatý luk</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Dalekohled</translation>
    </message>
    <message>
        <source>Statesman&apos;s Quill</source>
        <translation>Brk státníka</translation>
    </message>
    <message>
        <source>Wizard&apos;s Hat</source>
        <translation>Klobouk čaroděje</translation>
    </message>
    <message>
        <source>Power Ring</source>
        <translation>Prsten moci</translation>
    </message>
    <message>
        <source>Ammo Cart</source>
        <translation>Vůz s municí</translation>
    </message>
    <message>
        <source>Tax Lien</source>
        <translation>Daňové zástavní právo</translation>
    </message>
    <message>
        <source>Hideous Mask</source>
        <translation>Odporná maska</translation>
    </message>
    <message>
        <source>Endless Pouch Of Sulfur</source>
        <translation>Nekonečný měšec síry</translation>
    </message>
    <message>
        <source>Endless Flask of Mercury</source>
        <translation>Nekonečná láhev rtuti</translation>
    </message>
    <message>
        <source>Endless Pouch Of Gems</source>
        <translation>Nekonečný měšec drahokamů</translation>
    </message>
    <message>
        <source>Endless Cord of Wood</source>
        <translation>Nekonečná hromada dřeva</translation>
    </message>
    <message>
        <source>Endless Cart of Ore</source>
        <translation>Nekonečný vozík rudy</translation>
    </message>
    <message>
        <source>Endless Pouch of Crystal</source>
        <translation>Nekonečný měšec krystalů</translation>
    </message>
    <message>
        <source>Spiked Helm</source>
        <translation>Ostnatá přilba</translation>
    </message>
    <message>
        <source>Spiked Shield</source>
        <translation>Ostnatý štít</translation>
    </message>
    <message>
        <source>White Pearl</source>
        <translation>Bílá perla</translation>
    </message>
    <message>
        <source>Black Pearl</source>
        <translation>Černá perla</translation>
    </message>
    <message>
        <source>Spellbook</source>
        <translation>Kniha kouzel</translation>
    </message>
    <message>
        <source>Spell Scroll</source>
        <translation>Svitek kouzla</translation>
    </message>
    <message>
        <source>Arm of the Martyr</source>
        <translation>Paže mučedníka</translation>
    </message>
    <message>
        <source>Breastplate of Anduran</source>
        <translation>Kyrys Anduranu</translation>
    </message>
    <message>
        <source>Broach of Shielding</source>
        <translation>Brož ochrany</translation>
    </message>
    <message>
        <source>Garb of Anduran</source>
        <translation>Roucho Anduranu</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Křišťálová koule</translation>
    </message>
    <message>
        <source>Heart of Fire</source>
        <translation>Srdce ohně</translation>
    </message>
    <message>
        <source>Heart of Ice</source>
        <translation>Srdce ledu</translation>
    </message>
    <message>
        <source>Helmet of Anduran</source>
        <translation>Přilba Anduranu</translation>
    </message>
    <message>
        <source>Holy Hammer</source>
        <translation>Svaté kladivo</translation>
    </message>
    <message>
        <source>Legendary Scepter</source>
        <translation>Legendární žezlo</translation>
    </message>
    <message>
        <source>Masthead</source>
        <translation>Lodní figura</translation>
    </message>
    <message>
        <source>Sphere of Negation</source>
        <translation>Koule negace</translation>
    </message>
    <message>
        <source>Staff of Wizadry</source>
        <translation>Hůl čarodějnictví</translation>
    </message>
    <message>
        <source>Sword Breaker</source>
        <translation>Lamač mečů</translation>
    </message>
    <message>
        <source>Sword of Anduran</source>
        <translation>Meč Anduranu</translation>
    </message>
    <message>
        <source>Gravedigger&apos;s Shovel</source>
        <translation>Lopata hrobníka</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>Tavern</source>
        <translation>Hostinec</translation>
    </message>
    <message>
        <source>Thatched Hut</source>
        <translation>Doškovaná chýše</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Chýše</translation>
    </message>
    <message>
        <source>Treehouse</source>
        <translation>Domek na stromě</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Jeskyně</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Obydlí</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>Výkop</translation>
    </message>
    <message>
        <source>Archery Range</source>
        <translation>Střelnice</translation>
    </message>
    <message>
        <source>Stick Hut</source>
        <translation>Chýše z klacků</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Chalupa</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Krypta</translation>
    </message>
    <message>
        <source>Boar Pen</source>
        <translation>Ohrada kanců</translation>
    </message>
    <message>
        <source>Graveyard</source>
        <translation>Hřbitov</translation>
    </message>
    <message>
        <source>Blacksmith</source>
        <translation>Kovárna</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Doupě</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Hnízdo</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Slévárna</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramida</translation>
    </message>
    <message>
        <source>Armory</source>
        <translation>Zbrojnice</translation>
    </message>
    <message>
        <source>Adobe</source>
        <translation>Nepálená chata</translation>
    </message>
    <message>
        <source>Stonehenge</source>
        <translation>Kamenný kruh</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Bludiště</translation>
    </message>
    <message>
        <source>Cliff Nest</source>
        <translation>Hnízdo na útesu</translation>
    </message>
    <message>
        <source>Mansion</source>
        <translation>Sídlo</translation>
    </message>
    <message>
        <source>Jousting Arena</source>
        <translation>Kolbiště</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Fenced Meadow</source>
        <translation>Oplocená louka</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Bažina</translation>
    </message>
    <message>
        <source>Ivory Tower</source>
        <translation>Slonovinová věž</translation>
    </message>
    <message>
        <source>Mausoleum</source>
        <translation>Mauzoleum</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Opevnění</translation>
    </message>
    <message>
        <source>Coliseum</source>
        <translation>Koloseum</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>Dungeon</source>
        <translation>Žalář</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Bouře</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Statek</translation>
    </message>
    <message>
        <source>Garbage Pile</source>
        <translation>Hromada odpadků</translation>
    </message>
    <message>
        <source>Crystal Garden</source>
        <translation>Křišťálová zahrada</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Vodopád</translation>
    </message>
    <message>
        <source>Orchard</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>Skull Pile</source>
        <translation>Hromada lebek</translation>
    </message>
    <message>
        <source>Cathedral</source>
        <translation>Katedrála</translation>
    </message>
    <message>
        <source>Red Tower</source>
        <translation>Rudá věž</translation>
    </message>
    <message>
        <source>Green Dragon Twr</source>
        <translation>Věž zel. draků</translation>
    </message>
    <message>
        <source>Cloud Castle</source>
        <translation>Zámek v oblacích</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoř</translation>
    </message>
    <message>
        <source>Upg. Archery Range</source>
        <translation>Vylepš. střelnice</translation>
    </message>
    <message>
        <source>Upg. Stick Hut</source>
        <translation>Vylepš. chýše z klacků</translation>
    </message>
    <message>
        <source>Upg. Cottage</source>
        <translation>Vylepš. chalupa</translation>
    </message>
    <message>
        <source>Upg. Graveyard</source>
        <translation>Vylepš. hřbitov</translation>
    </message>
    <message>
        <source>Upg. Blacksmith</source>
        <translation>Vylepš. kovárna</translation>
    </message>
    <message>
        <source>Upg. Foundry</source>
        <translation>Vylepš. slévárna</translation>
    </message>
    <message>
        <source>Upg. Pyramid</source>
        <translation>Vylepš. pyramida</translation>
    </message>
    <message>
        <source>Upg. Armory</source>
        <translation>Vylepš. zbrojnice</translation>
    </message>
    <message>
        <source>Upg. Adobe</source>
        <translation>Vylepš. nepálená chata</translation>
    </message>
    <message>
        <source>Upg. Stonehenge</source>
        <translation>Vylepš. kamenný kruh</translation>
    </message>
    <message>
        <source>Upg. Maze</source>
        <translation>Vylepš. bludiště</translation>
    </message>
    <message>
        <source>Upg. Mansion</source>
        <translation>Vylepš. sídlo</translation>
    </message>
    <message>
        <source>Upg. Jousting Arena</source>
        <translation>Vylepš. kolbiště</translation>
    </message>
    <message>
        <source>Upg. Bridge</source>
        <translation>Vylepš. most</translation>
    </message>
    <message>
        <source>Upg. Ivory Tower</source>
        <translation>Vylepš. slonovinová věž</translation>
    </message>
    <message>
        <source>Upg. Mausoleum</source>
        <translation>Vylepš. mauzoleum</translation>
    </message>
    <message>
        <source>Upg. Cathedral</source>
        <translation>Vylepš. katedrála</translation>
    </message>
    <message>
        <source>Red Dragon Twr</source>
        <translation>Věž rud. draků</translation>
    </message>
    <message>
        <source>Upg. Cloud Castle</source>
        <translation>Vylepš. zámek v oblacích</translation>
    </message>
    <message>
        <source>Black Dragon Twr</source>
        <translation>Věž čer. draků</translation>
    </message>
    <message>
        <source>Evil Shrine</source>
        <translation>Svatyně zla</translation>
    </message>
    <message>
        <source>Thieves Guild</source>
        <translation>Cech zlodějů</translation>
    </message>
    <message>
        <source>Shipyard</source>
        <translation>Loděnice</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Studna</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Hrad</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Socha</translation>
    </message>
    <message>
        <source>Captain of the Guard</source>
        <translation>Kapitán stráže</translation>
    </message>
    <message>
        <source>Left Turret</source>
        <translation>Levá věžička</translation>
    </message>
    <message>
        <source>Right Turret</source>
        <translation>Pravá věžička</translation>
    </message>
    <message>
        <source>Market Place</source>
        <translation>Tržiště</translation>
    </message>
    <message>
        <source>Horde Building</source>
        <translation>Budova hordy</translation>
    </message>
    <message>
        <source>Moat</source>
        <translation>Vodní příkop</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Zvláštní</translation>
    </message>
    <message>
        <source>Level 1 Gen (8)</source>
        <translation>Úroveň 1 přír. (8)</translation>
    </message>
    <message>
        <source>Level 2 Gen (16)</source>
        <translation>Úroveň 2 přír. (16)</translation>
    </message>
    <message>
        <source>Level 3 Gen (32)</source>
        <translation>Úroveň 3 přír. (32)</translation>
    </message>
    <message>
        <source>Level 4 Gen (64)</source>
        <translation>Úroveň 4 přír. (64)</translation>
    </message>
    <message>
        <source>Level 5 Gen (128)</source>
        <translation>Úroveň 5 přír. (128)</translation>
    </message>
    <message>
        <source>Upgrade 1 (1)</source>
        <translation>Vylepšení 1 (1)</translation>
    </message>
    <message>
        <source>Upgrade 2 (2)</source>
        <translation>Vylepšení 2 (2)</translation>
    </message>
    <message>
        <source>Upgrade 3 (4)</source>
        <translation>Vylepšení 3 (4)</translation>
    </message>
    <message>
        <source>Upgrade 4 (8)</source>
        <translation>Vylepšení 4 (8)</translation>
    </message>
    <message>
        <source>Upgrade 5 (16)</source>
        <translation>Vylepšení 5 (16)</translation>
    </message>
    <message>
        <source>Upgrade 6 (32)</source>
        <translation>Vylepšení 6 (32)</translation>
    </message>
    <message>
        <source>Upgrade 7 (64)</source>
        <translation>Vylepšení 7 (64)</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Cech mágů</translation>
    </message>
</context>
<context>
    <name>CastleType</name>
    <message>
        <source>Knight</source>
        <translation>Rytíř</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbar</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Kouzelnice</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Černokněžník</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Čaroděj</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nekromant</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Peasant</source>
        <translation>Rolník</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Lučištník</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Hraničář</translation>
    </message>
    <message>
        <source>Pikeman</source>
        <translation>Pikenýr</translation>
    </message>
    <message>
        <source>Veteran pikeman</source>
        <translation>Veterán pikenýr</translation>
    </message>
    <message>
        <source>Swordsman</source>
        <translation>Šermíř</translation>
    </message>
    <message>
        <source>Master swordsman</source>
        <translation>Mistr šermíř</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Jezdec</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Šampion</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>Crusader</source>
        <translation>Křižák</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Skřet</translation>
    </message>
    <message>
        <source>Orc chief</source>
        <translation>Náčelník skřetů</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Vlk</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Zlobr</translation>
    </message>
    <message>
        <source>Ogre lord</source>
        <translation>Pán zlobrů</translation>
    </message>
    <message>
        <source>Troll</source>
        <translation>Troll</translation>
    </message>
    <message>
        <source>War troll</source>
        <translation>Válečný troll</translation>
    </message>
    <message>
        <source>Cyclops</source>
        <translation>Kyklop</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Skřítek</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Trpaslík</translation>
    </message>
    <message>
        <source>Battle dwarf</source>
        <translation>Bojový trpaslík</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Grand elf</source>
        <translation>Velký elf</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message>
        <source>Greater druid</source>
        <translation>Velký druid</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Jednorožec</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Fénix</translation>
    </message>
    <message>
        <source>Centaur</source>
        <translation>Kentaur</translation>
    </message>
    <message>
        <source>Gargoyle</source>
        <translation>Chrlič</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Gryf</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Minotaurus</translation>
    </message>
    <message>
        <source>Minotaur king</source>
        <translation>Král minotaurů</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydra</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Zelený drak</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Rudý drak</translation>
    </message>
    <message>
        <source>Black dragon</source>
        <translation>Černý drak</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Půlčík</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Kanec</translation>
    </message>
    <message>
        <source>Iron golem</source>
        <translation>Železný golem</translation>
    </message>
    <message>
        <source>Steel golem</source>
        <translation>Ocelový golem</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Pták Ruch</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Mág</translation>
    </message>
    <message>
        <source>Archmage</source>
        <translation>Arcimág</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Obr</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titán</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Kostlivec</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Mutant zombie</source>
        <translation>Zmutovaný zombie</translation>
    </message>
    <message>
        <source>Mummy</source>
        <translation>Mumie</translation>
    </message>
    <message>
        <source>Royal mummy</source>
        <translation>Královská mumie</translation>
    </message>
    <message>
        <source>Vampire</source>
        <translation>Upír</translation>
    </message>
    <message>
        <source>Vampire lord</source>
        <translation>Upíří pán</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>Licho</translation>
    </message>
    <message>
        <source>Power lich</source>
        <translation>Mocné licho</translation>
    </message>
    <message>
        <source>Bone dragon</source>
        <translation>Kostěný drak</translation>
    </message>
    <message>
        <source>Rogue</source>
        <translation>Lotr</translation>
    </message>
    <message>
        <source>Nomad</source>
        <translation>Nomád</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Duch</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Džin</translation>
    </message>
    <message>
        <source>Medusa</source>
        <translation>Medúza</translation>
    </message>
    <message>
        <source>Earth elemental</source>
        <translation>Zemský elementál</translation>
    </message>
    <message>
        <source>Air elemental</source>
        <translation>Vzdušný elementál</translation>
    </message>
    <message>
        <source>Fire elemental</source>
        <translation>Ohnivý elementál</translation>
    </message>
    <message>
        <source>Water elemental</source>
        <translation>Vodní elementál</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Stránka HTML (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, a file per table (*.csv)</source>
        <translation>CSV, soubor pro každou tabulku (*.csv)</translation>
    </message>
    <message>
        <source>CSV, heroes (*.csv)</source>
        <translation>CSV, hrdinové (*.csv)</translation>
    </message>
    <message>
        <source>CSV, castles (*.csv)</source>
        <translation>CSV, hrady (*.csv)</translation>
    </message>
    <message>
        <source>CSV, players&apos; resources (*.csv)</source>
        <translation>CSV, suroviny hráčů (*.csv)</translation>
    </message>
    <message>
        <source>CSV without byte-order mark, a file per table (*.csv)</source>
        <translation>CSV bez značky pořadí bajtů, soubor pro každou tabulku (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>These files exist already:
%1
Do you want to replace them?</source>
        <translation>Tyto soubory již existují:
%1
Chcete je nahradit?</translation>
    </message>
    <message>
        <source>%1 is the saved game that is open. Choose another file to export to.</source>
        <translation>%1 je otevřená uložená hra. Zvolte jiný soubor pro export.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportování %1...</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportováno do %1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportovány do %2</translation>
    </message>
</context>
<context>
    <name>FailureWords</name>
    <message>
        <source>an %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>an %1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a %1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>an %1 (%2 to %3)</source>
        <translation>%1 (%2 až %3)</translation>
    </message>
    <message>
        <source>a %1 (%2 to %3)</source>
        <translation>%1 (%2 až %3)</translation>
    </message>
    <message>
        <source>%1 looks like %2, not %3 as its name says: read as that, its heroes and castles make no sense.</source>
        <translation>%1 vypadá jako %2, ne jako %3, jak říká jeho název: takto čteno nedávají jeho hrdinové a hrady smysl.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or the like), so it is no saved game</source>
        <translation>není to běžný soubor (roura, zařízení nebo podobně), takže to není uložená hra</translation>
    </message>
    <message>
        <source>it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds</source>
        <translation>má %1 bajtů; Kesh otevírá soubory nejvýše o %2 bajtech (16 MiB), víc než obsahuje jakákoli uložená hra</translation>
    </message>
    <message>
        <source>it has grown beyond %1 bytes (16 MiB), more than any saved game holds</source>
        <translation>narostl nad %1 bajtů (16 MiB), víc než obsahuje jakákoli uložená hra</translation>
    </message>
    <message>
        <source>another program is saving it; try again when it is done</source>
        <translation>jiný program jej právě ukládá; zkuste to znovu, až skončí</translation>
    </message>
    <message>
        <source>another program replaced it while Kesh opened it; try again</source>
        <translation>jiný program jej nahradil, zatímco jej Kesh otevíral; zkuste to znovu</translation>
    </message>
    <message>
        <source>the file is shorter than when it was read</source>
        <translation>soubor je kratší než při čtení</translation>
    </message>
    <message>
        <source>its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows</source>
        <translation>jeho název nekončí na .GM1 až .GM6, .GMC, .GX1 až .GX6 ani .GXC, takže to není uložená hra, kterou Kesh zná</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes</source>
        <translation>soubor má %1 bajtů, ale uložená hra druhu %2 má nejméně %3 bajtů</translation>
    </message>
    <message>
        <source>%1; it has the size of an %2: rename it %3</source>
        <translation>%1; má velikost druhu %2: přejmenujte jej na %3</translation>
    </message>
    <message>
        <source>%1; it has the size of a %2: rename it %3</source>
        <translation>%1; má velikost druhu %2: přejmenujte jej na %3</translation>
    </message>
    <message>
        <source>another game is still open</source>
        <translation>jiná hra je stále otevřená</translation>
    </message>
    <message>
        <source>it was opened for reading only</source>
        <translation>byl otevřen jen pro čtení</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>soubor už neexistuje</translation>
    </message>
    <message>
        <source>the file is now %1 bytes long, shorter than when it was read</source>
        <translation>soubor má nyní %1 bajtů, méně než při čtení</translation>
    </message>
    <message>
        <source>the text is not a hero&apos;s attributes in JSON</source>
        <translation>text nejsou vlastnosti hrdiny v JSON</translation>
    </message>
    <message>
        <source>the hero has no %1</source>
        <translation>hrdina nemá %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 musí být celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>%1 without its artifacts&apos; bonuses must be a whole number from %2 to %3</source>
        <translation>%1 bez bonusů artefaktů musí být celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be a list of %2 numbers</source>
        <translation>%1 musí být seznam %2 čísel</translation>
    </message>
    <message>
        <source>%1 must be a creature from %2 to %3, or %4 for an empty slot</source>
        <translation>%1 musí být bytost od %2 do %3, nebo %4 pro prázdné místo</translation>
    </message>
    <message>
        <source>%1 must be a level from %2 to %3</source>
        <translation>%1 musí být úroveň od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1</source>
        <translation>%1 musí být 0 nebo 1</translation>
    </message>
    <message>
        <source>%1 must be an artifact id from %2 to %3</source>
        <translation>%1 musí být číslo artefaktu od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead</source>
        <translation>%1 je %2, ale %3 dává %4: %1 se řídí podle %3, změňte tedy raději %3</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nelze jej přečíst</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>je větší než %1 KiB</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>není to soubor nastavení</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one).</source>
        <translation>Nastavení nelze uložit: neexistuje složka pro konfiguraci (neurčuje ji ani XDG_CONFIG_HOME, ani HOME).</translation>
    </message>
    <message>
        <source>The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.</source>
        <translation>Soubor nastavení %1 se nepoužije: %2. Kesh se spustí s výchozím nastavením a soubor ponechá, jak je.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Nastavení nelze uložit do %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no hero&apos;s attributes. Copy a hero&apos;s attributes first.</source>
        <translation>Schránka neobsahuje vlastnosti hrdiny. Nejprve zkopírujte vlastnosti hrdiny.</translation>
    </message>
    <message>
        <source>No saved game is open.</source>
        <translation>Není otevřena žádná uložená hra.</translation>
    </message>
    <message>
        <source>%1 Kesh does not save it under this name.</source>
        <translation>%1 Kesh ji pod tímto názvem neuloží.</translation>
    </message>
    <message>
        <source>%1 has been replaced by another program since Kesh read it.</source>
        <translation>%1 byl nahrazen jiným programem od chvíle, kdy jej Kesh přečetl.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since Kesh read it.</source>
        <translation>%1 byl změněn jiným programem od chvíle, kdy jej Kesh přečetl.</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot write %2 for backup: %3</source>
        <translation>Chyba [%1]: nelze zapsat %2 jako zálohu: %3</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot create %2 for backup: %3</source>
        <translation>Chyba [%1]: nelze vytvořit %2 jako zálohu: %3</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nelze otevřít %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nelze přečíst %1: %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1: %2.</source>
        <translation>Nelze znovu načíst %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Nelze uložit %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard does not hold a hero&apos;s attributes that can be pasted: %1.</source>
        <translation>Schránka neobsahuje vlastnosti hrdiny, které lze vložit: %1.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Castle Type</source>
        <translation>Typ hradu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Garrison Slot %1</source>
        <translation>Místo posádky %1</translation>
    </message>
    <message>
        <source>Garrison Slot %1 Count</source>
        <translation>Počet na místě posádky %1</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Budovy</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Cech mágů</translation>
    </message>
    <message>
        <source>Guild Slots %1</source>
        <translation>Místa cechu %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Body kouzel</translation>
    </message>
    <message>
        <source>Sea Movement</source>
        <translation>Pohyb po moři</translation>
    </message>
    <message>
        <source>Land Movement</source>
        <translation>Pohyb po souši</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Zkušenost</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Dovednost útoku</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Útok</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Dovednost obrany</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrana</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Síla kouzel</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Znalost</translation>
    </message>
    <message>
        <source>Army Slot %1</source>
        <translation>Místo armády %1</translation>
    </message>
    <message>
        <source>Army Slot %1 Count</source>
        <translation>Počet na místě armády %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 Order</source>
        <translation>%1, pořadí</translation>
    </message>
    <message>
        <source>Skill Count</source>
        <translation>Počet dovedností</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Kouzlo %1</translation>
    </message>
    <message>
        <source>Artifact Slot %1</source>
        <translation>Místo artefaktu %1</translation>
    </message>
    <message>
        <source>Hero List Entry %1</source>
        <translation>Položka seznamu hrdinů %1</translation>
    </message>
    <message>
        <source>Castle List Entry %1</source>
        <translation>Položka seznamu hradů %1</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Dřevo</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtuť</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Ruda</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Síra</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Krystaly</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Drahokamy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Zlato</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Dovednosti</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armáda</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakty</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Posádka</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>All Saved Games (*.GM? *.GMC *.GX? *.GXC)</source>
        <translation>Všechny uložené hry (*.GM? *.GMC *.GX? *.GXC)</translation>
    </message>
    <message>
        <source>Standard Game (*.GM?)</source>
        <translation>Standardní hra (*.GM?)</translation>
    </message>
    <message>
        <source>Standard Campaign (*.GMC)</source>
        <translation>Standardní kampaň (*.GMC)</translation>
    </message>
    <message>
        <source>Expansion Game (*.GX?)</source>
        <translation>Hra z datadisku (*.GX?)</translation>
    </message>
    <message>
        <source>Expansion Campaign (*.GXC)</source>
        <translation>Kampaň z datadisku (*.GXC)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Standard Game</source>
        <translation>Standardní hra</translation>
    </message>
    <message>
        <source>Standard Campaign</source>
        <translation>Standardní kampaň</translation>
    </message>
    <message>
        <source>Expansion Game</source>
        <translation>Hra z datadisku</translation>
    </message>
    <message>
        <source>Expansion Campaign</source>
        <translation>Kampaň z datadisku</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>MageGuild</name>
    <message>
        <source>Not Present</source>
        <translation>Není</translation>
    </message>
    <message>
        <source>Level One</source>
        <translation>Úroveň jedna</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Úroveň dvě</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Úroveň tři</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Úroveň čtyři</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Úroveň pět</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Saved games</source>
        <translation>Uložené hry</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Hrdinové</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Hrady</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 Hero</source>
        <translation>1 hrdina</translation>
    </message>
    <message>
        <source>1 Castle</source>
        <translation>1 hrad</translation>
    </message>
    <message numerus="yes">
        <source>%n Heroes</source>
        <translation>
            <numerusform>%n hrdina</numerusform>
            <numerusform>%n hrdiny</numerusform>
            <numerusform>%n hrdinů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Castles</source>
        <translation>
            <numerusform>%n hrad</numerusform>
            <numerusform>%n hrady</numerusform>
            <numerusform>%n hradů</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Neznámé (%1)</translation>
    </message>
</context>
<context>
    <name>Resource</name>
    <message>
        <source>Wood</source>
        <translation>Dřevo</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtuť</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Ruda</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Síra</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Krystaly</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Drahokamy</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Zlato</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>Puzzle: %1 pieces uncovered</source>
        <translation>Hádanka: odkryté dílky: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1 pieces covered</source>
        <translation>Hádanka: zakryté dílky: %1</translation>
    </message>
    <message>
        <source>built</source>
        <translation>postaveno</translation>
    </message>
    <message>
        <source>not built</source>
        <translation>nepostaveno</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budova</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>Hero %1</source>
        <translation>Hrdina %1</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <translation>Hrad %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Název scénáře</translation>
    </message>
    <message>
        <source>Scenario Description</source>
        <translation>Popis scénáře</translation>
    </message>
    <message>
        <source>Player Name %1</source>
        <translation>Jméno hráče %1</translation>
    </message>
    <message>
        <source>Puzzle Piece %1</source>
        <translation>Dílek hádanky %1</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>odkrytý</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakrytý</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Kouzlo %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>úroveň %1</translation>
    </message>
    <message>
        <source>in book</source>
        <translation>v knize</translation>
    </message>
    <message>
        <source>not in book</source>
        <translation>není v knize</translation>
    </message>
    <message>
        <source>Other Buildings Bits</source>
        <translation>Ostatní bity budov</translation>
    </message>
</context>
<context>
    <name>SecondarySkill</name>
    <message>
        <source>Pathfinder</source>
        <translation>Hledání cest</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Lukostřelba</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistika</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Průzkum</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Diplomacie</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Vůdcovství</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Moudrost</translation>
    </message>
    <message>
        <source>Mysticism</source>
        <translation>Mysticismus</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Štěstí</translation>
    </message>
    <message>
        <source>Ballistics</source>
        <translation>Balistika</translation>
    </message>
    <message>
        <source>Eagle Eye</source>
        <translation>Orlí zrak</translation>
    </message>
    <message>
        <source>Necromancy</source>
        <translation>Nekromancie</translation>
    </message>
    <message>
        <source>Estates</source>
        <translation>Statky</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilá</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expertní</translation>
    </message>
</context>
<context>
    <name>Spell</name>
    <message>
        <source>Fireball</source>
        <translation>Ohnivá koule</translation>
    </message>
    <message>
        <source>Fireblast</source>
        <translation>Ohnivý výbuch</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Blesk</translation>
    </message>
    <message>
        <source>Chain Lightning</source>
        <translation>Řetězový blesk</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Teleport</translation>
    </message>
    <message>
        <source>Cure</source>
        <translation>Léčení</translation>
    </message>
    <message>
        <source>Mass Cure</source>
        <translation>Hromadné léčení</translation>
    </message>
    <message>
        <source>Resurrect</source>
        <translation>Vzkříšení</translation>
    </message>
    <message>
        <source>Resurrect True</source>
        <translation>Pravé vzkříšení</translation>
    </message>
    <message>
        <source>Haste</source>
        <translation>Zrychlení</translation>
    </message>
    <message>
        <source>Mass Haste</source>
        <translation>Hromadné zrychlení</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Zpomalení</translation>
    </message>
    <message>
        <source>Mass Slow</source>
        <translation>Hromadné zpomalení</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Oslepení</translation>
    </message>
    <message>
        <source>Bless</source>
        <translation>Požehnání</translation>
    </message>
    <message>
        <source>Mass Bless</source>
        <translation>Hromadné požehnání</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <translation>Kamenná kůže</translation>
    </message>
    <message>
        <source>Steel Skin</source>
        <translation>Ocelová kůže</translation>
    </message>
    <message>
        <source>Curse</source>
        <translation>Prokletí</translation>
    </message>
    <message>
        <source>Mass Curse</source>
        <translation>Hromadné prokletí</translation>
    </message>
    <message>
        <source>Holy Word</source>
        <translation>Svaté slovo</translation>
    </message>
    <message>
        <source>Holy Shout</source>
        <translation>Svatý výkřik</translation>
    </message>
    <message>
        <source>Anti-Magic</source>
        <translation>Antimagie</translation>
    </message>
    <message>
        <source>Dispel Magic</source>
        <translation>Rozptýlení magie</translation>
    </message>
    <message>
        <source>Mass Dispel</source>
        <translation>Hromadné rozptýlení</translation>
    </message>
    <message>
        <source>Magic Arrow</source>
        <translation>Magický šíp</translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation>Berserk</translation>
    </message>
    <message>
        <source>Armageddon</source>
        <translation>Armagedon</translation>
    </message>
    <message>
        <source>Elemental Storm</source>
        <translation>Bouře živlů</translation>
    </message>
    <message>
        <source>Meteor Shwr</source>
        <translation>Meteorický déšť</translation>
    </message>
    <message>
        <source>Paralyze</source>
        <translation>Paralýza</translation>
    </message>
    <message>
        <source>Hypnotize</source>
        <translation>Hypnóza</translation>
    </message>
    <message>
        <source>Cold Ray</source>
        <translation>Mrazivý paprsek</translation>
    </message>
    <message>
        <source>Cold Ring</source>
        <translation>Mrazivý kruh</translation>
    </message>
    <message>
        <source>Disrupting Ray</source>
        <translation>Rozkladný paprsek</translation>
    </message>
    <message>
        <source>Death Ripple</source>
        <translation>Vlnka smrti</translation>
    </message>
    <message>
        <source>Death Wave</source>
        <translation>Vlna smrti</translation>
    </message>
    <message>
        <source>Dragon Slayer</source>
        <translation>Přemožitel draků</translation>
    </message>
    <message>
        <source>Blood Lust</source>
        <translation>Krvežíznivost</translation>
    </message>
    <message>
        <source>Animate Dead</source>
        <translation>Oživení mrtvých</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Zrcadlový obraz</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Štít</translation>
    </message>
    <message>
        <source>Mass Shield</source>
        <translation>Hromadný štít</translation>
    </message>
    <message>
        <source>Summon Earth Elemental</source>
        <translation>Vyvolání zemského elementálu</translation>
    </message>
    <message>
        <source>Summon Air Elemental</source>
        <translation>Vyvolání vzdušného elementálu</translation>
    </message>
    <message>
        <source>Summon Fire Elemental</source>
        <translation>Vyvolání ohnivého elementálu</translation>
    </message>
    <message>
        <source>Summon Water Elemental</source>
        <translation>Vyvolání vodního elementálu</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Zemětřesení</translation>
    </message>
    <message>
        <source>View Mines</source>
        <translation>Zobrazit doly</translation>
    </message>
    <message>
        <source>View Rsrcs</source>
        <translation>Zobrazit suroviny</translation>
    </message>
    <message>
        <source>View Artifacts</source>
        <translation>Zobrazit artefakty</translation>
    </message>
    <message>
        <source>View Towns</source>
        <translation>Zobrazit města</translation>
    </message>
    <message>
        <source>View Heroes</source>
        <translation>Zobrazit hrdiny</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Identify Hero</source>
        <translation>Rozpoznat hrdinu</translation>
    </message>
    <message>
        <source>Summon Boat</source>
        <translation>Přivolat loď</translation>
    </message>
    <message>
        <source>Dim. Door</source>
        <translation>Dimenzní dveře</translation>
    </message>
    <message>
        <source>Town Gate</source>
        <translation>Městská brána</translation>
    </message>
    <message>
        <source>Town Portal</source>
        <translation>Městský portál</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Vidění</translation>
    </message>
    <message>
        <source>Haunt</source>
        <translation>Strašení</translation>
    </message>
    <message>
        <source>Set Earth Elem. Guard</source>
        <translation>Stráž zem. elem.</translation>
    </message>
    <message>
        <source>Set Air Elem. Guard</source>
        <translation>Stráž vzduš. elem.</translation>
    </message>
    <message>
        <source>Set Fire Elem. Guard</source>
        <translation>Stráž ohn. elem.</translation>
    </message>
    <message>
        <source>Set Water Elem. Guard</source>
        <translation>Stráž vod. elem.</translation>
    </message>
</context>
<context>
    <name>SpellGroup</name>
    <message>
        <source>Offensive Spells</source>
        <translation>Útočná kouzla</translation>
    </message>
    <message>
        <source>Attribute Enhancements</source>
        <translation>Posílení vlastností</translation>
    </message>
    <message>
        <source>Army Growth Spells</source>
        <translation>Kouzla pro růst armády</translation>
    </message>
    <message>
        <source>Combat Area Affecting Spells</source>
        <translation>Kouzla působící na bojiště</translation>
    </message>
    <message>
        <source>Miscellaneous Combat Spells</source>
        <translation>Různá bojová kouzla</translation>
    </message>
    <message>
        <source>Adventuring Spells</source>
        <translation>Dobrodružná kouzla</translation>
    </message>
</context>
<context>
    <name>kesh::AboutDlg</name>
    <message>
        <source>Kesh edits the saved games of Heroes of Might and Magic II: the resources of a player, the heroes with their skills, spells, artifacts and armies, and the castles with their buildings and garrisons.

Keep a copy of a saved game you care about, or turn on &quot;Backup Game Files&quot; in the options, before you change it.

Kesh is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Kesh upravuje uložené hry Heroes of Might and Magic II: suroviny hráče, hrdiny s jejich dovednostmi, kouzly, artefakty a armádami a hrady s jejich budovami a posádkami.

Než uloženou hru, na které vám záleží, změníte, uschovejte si její kopii nebo v nastavení zapněte „Zálohovat soubory hry“.

Kesh je svobodný software pod licencí GNU General Public License verze 3 nebo novější. Je poskytován bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version Data Not Found!</source>
        <translation>Údaje o verzi nenalezeny!</translation>
    </message>
</context>
<context>
    <name>kesh::ArmySection</name>
    <message>
        <source>Army Info</source>
        <translation>Armáda</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>M %1</source>
        <translation>M %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Počet %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Army Filters</source>
        <translation>Filtry armády</translation>
    </message>
</context>
<context>
    <name>kesh::ArtifactsDlg</name>
    <message>
        <source>Editing Artifacts for </source>
        <translation>Úprava artefaktů: </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Místo %1</translation>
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
        <source>Spell Power</source>
        <translation>Síla kouzel</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Znalost</translation>
    </message>
    <message>
        <source>The Selected Artifacts have modified %1&apos;s attributes:</source>
        <translation>Vybrané artefakty změnily vlastnosti hrdiny %1:</translation>
    </message>
    <message>
        <source>Attribute Modifications</source>
        <translation>Změny vlastností</translation>
    </message>
</context>
<context>
    <name>kesh::BuildingSection</name>
    <message>
        <source>Basic Structures</source>
        <translation>Základní budovy</translation>
    </message>
    <message>
        <source>Army Structures</source>
        <translation>Vojenské budovy</translation>
    </message>
</context>
<context>
    <name>kesh::CastleDlg</name>
    <message>
        <source>Editing Castle - %1</source>
        <translation>Úprava hradu - %1</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Typ hradu</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Cech mágů</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>FAIR WARNING!</source>
        <translation>VAROVÁNÍ!</translation>
    </message>
    <message>
        <source>Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash.</source>
        <translation>Přidání loděnice do hradu, který neleží u vody, a postavení lodi způsobí pád HOMM II.</translation>
    </message>
</context>
<context>
    <name>kesh::CommandLine</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Tento soubor nelze najít.
Ověřte, že je zadána správná cesta a název souboru.</translation>
    </message>
</context>
<context>
    <name>kesh::EditAnyDlg</name>
    <message>
        <source>Edit Any Hero/Castle</source>
        <translation>Upravit libovolného hrdinu/hrad</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Hrdinové</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Hrady</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Part of a name, owner or type</source>
        <translation>Část jména, vlastníka nebo typu</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Hero Name</source>
        <translation>Jméno hrdiny</translation>
    </message>
    <message>
        <source>Player Color</source>
        <translation>Barva hráče</translation>
    </message>
    <message>
        <source>Castle Name</source>
        <translation>Název hradu</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Typ hradu</translation>
    </message>
</context>
<context>
    <name>kesh::Frame</name>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>read-only: it looks like a %1</source>
        <translation>jen pro čtení: vypadá jako %1</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>změněno</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otevřít %1</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Zobrazit nebo skrýt panel nástrojů</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Vrátit poslední změnu</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Znovu provést naposledy vrácenou změnu</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový řádek</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Zobrazit nebo skrýt stavový řádek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Nedávné soubory</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>&amp;Open ...	Ctrl+O</source>
        <translation>&amp;Otevřít ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a Heroes of Might &amp; Magic II Save Game File</source>
        <translation>Otevřít uloženou hru Heroes of Might &amp; Magic II</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Uložit	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active Game file</source>
        <translation>Uložit aktivní soubor hry</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+C</source>
        <translation>&amp;Zavřít	Ctrl+C</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Zavřít aktivní soubor</translation>
    </message>
    <message>
        <source>Review &amp;Changes...</source>
        <translation>Přehled z&amp;měn...</translation>
    </message>
    <message>
        <source>List every value that differs from the saved game</source>
        <translation>Vypsat každou hodnotu, která se liší od uložené hry</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>Write the heroes, castles and players&apos; resources to a file</source>
        <translation>Zapsat hrdiny, hrady a suroviny hráčů do souboru</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Ukončit tuto aplikaci</translation>
    </message>
    <message>
        <source>S&amp;ettings...	Ctrl+E</source>
        <translation>&amp;Předvolby...	Ctrl+E</translation>
    </message>
    <message>
        <source>Modify Editor Settings</source>
        <translation>Změnit předvolby editoru</translation>
    </message>
    <message>
        <source>Edit &amp;Any...	Ctrl+A</source>
        <translation>Upravit &amp;libovolný...	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Any Castle or Hero in the Game</source>
        <translation>Upravit libovolný hrad nebo hrdinu ve hře</translation>
    </message>
    <message>
        <source>&amp;Uncover Puzzle</source>
        <translation>&amp;Odkrýt hádanku</translation>
    </message>
    <message>
        <source>Reveal the Ultimate Artifact Puzzle</source>
        <translation>Odkrýt hádanku nejvyššího artefaktu</translation>
    </message>
    <message>
        <source>&amp;Overview	Ctrl+L</source>
        <translation>Pře&amp;hled	Ctrl+L</translation>
    </message>
    <message>
        <source>See every hero and castle of the game</source>
        <translation>Zobrazit všechny hrdiny a hrady hry</translation>
    </message>
    <message>
        <source>&amp;Help Index	F1</source>
        <translation>&amp;Rejstřík nápovědy	F1</translation>
    </message>
    <message>
        <source>Open the Kesh&apos;s Help File</source>
        <translation>Otevřít nápovědu Kesh</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>About Kesh</source>
        <translation>O aplikaci Kesh</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help with this Dialog</source>
        <translation>Nápověda k tomuto dialogu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>kesh::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Words to find in all pages</source>
        <translation>Slova k nalezení na všech stránkách</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Nalezené stránky</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Žádná stránka tato slova neobsahuje.</translation>
    </message>
    <message>
        <source>Kesh Help</source>
        <translation>Nápověda Kesh</translation>
    </message>
</context>
<context>
    <name>kesh::HeroAttributeCommands</name>
    <message>
        <source>Copy Attributes</source>
        <translation>Kopírovat vlastnosti</translation>
    </message>
    <message>
        <source>Copy the hero&apos;s attributes to the clipboard</source>
        <translation>Zkopírovat vlastnosti hrdiny do schránky</translation>
    </message>
    <message>
        <source>Paste Attributes...</source>
        <translation>Vložit vlastnosti...</translation>
    </message>
    <message>
        <source>Paste chosen attributes from the clipboard onto the hero</source>
        <translation>Vložit vybrané vlastnosti ze schránky do hrdiny</translation>
    </message>
    <message>
        <source>Copied the attributes of %1 to the clipboard.</source>
        <translation>Vlastnosti hrdiny %1 zkopírovány do schránky.</translation>
    </message>
    <message>
        <source>Paste Attributes</source>
        <translation>Vložit vlastnosti</translation>
    </message>
    <message>
        <source> Kesh shows it read-only.</source>
        <translation> Kesh ji zobrazuje jen pro čtení.</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Vložit vlastnosti do hrdiny %1</translation>
    </message>
    <message>
        <source>This kind of game does not have these artifacts, so they were left out: %1.</source>
        <translation>Tento druh hry tyto artefakty nemá, proto byly vynechány: %1.</translation>
    </message>
</context>
<context>
    <name>kesh::HeroDlg</name>
    <message>
        <source>Hero Editor</source>
        <translation>Editor hrdiny</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Primární dovednosti</translation>
    </message>
    <message>
        <source>&amp;Maximize Attr</source>
        <translation>&amp;Maximalizovat</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Sekundární dovednosti</translation>
    </message>
    <message>
        <source>S&amp;pells</source>
        <translation>&amp;Kouzla</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefakty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Attributes for Level %1 Hero %2</source>
        <translation>Vlastnosti hrdiny %2 na úrovni %1</translation>
    </message>
</context>
<context>
    <name>kesh::History</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
</context>
<context>
    <name>kesh::NumberCheck</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>kesh::OptionsDlg</name>
    <message>
        <source>Skills</source>
        <translation>Dovednosti</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armády</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Suroviny</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Západní</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Středoevropské</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrilice</translation>
    </message>
    <message>
        <source>Backup Game Files</source>
        <translation>Zálohovat soubory hry</translation>
    </message>
    <message>
        <source>Exit Without Saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Kesh Options</source>
        <translation>Nastavení Kesh</translation>
    </message>
    <message>
        <source>Safety Options</source>
        <translation>Bezpečnost</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Výchozí hodnoty</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>The letters of the edition of the game whose saved games you open: names are shown in them, and kept as they are</source>
        <translation>Písmo vydání hry, jejíž uložené hry otevíráte: jména se v něm zobrazují a zůstávají, jak jsou</translation>
    </message>
    <message>
        <source>&amp;Game text:</source>
        <translation>&amp;Text hry:</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Text hry</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Jazyk:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>A new language takes effect when Kesh starts next.</source>
        <translation>Nový jazyk se projeví při příštím spuštění Kesh.</translation>
    </message>
</context>
<context>
    <name>kesh::OverviewWindow</name>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Vlastník:</translation>
    </message>
    <message>
        <source>Any text in a row</source>
        <translation>Libovolný text v řádku</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>Hl&amp;edat:</translation>
    </message>
    <message>
        <source>Set for &amp;Selected...</source>
        <translation>Nastavit pro &amp;vybrané...</translation>
    </message>
    <message>
        <source>Set for Selected...</source>
        <translation>Nastavit pro vybrané...</translation>
    </message>
    <message>
        <source>All owners</source>
        <translation>Všichni vlastníci</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Overview - %1</source>
        <translation>Přehled - %1</translation>
    </message>
    <message>
        <source>Set %1 for %2</source>
        <translation>Nastavit %1 pro %2</translation>
    </message>
    <message>
        <source>No chosen castle has a creature in garrison slot %1: nothing was changed.</source>
        <translation>Žádný vybraný hrad nemá bytost na místě posádky %1: nic nebylo změněno.</translation>
    </message>
    <message>
        <source>1 of the %1 has no creature in garrison slot %2: its count is left as it was.</source>
        <translation>1 z %1 nemá bytost na místě posádky %2: jeho počet zůstává, jak byl.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 have no creature in garrison slot %2: their counts are left as they were.</source>
        <translation>
            <numerusform>%n z %1 nemá bytost na místě posádky %2: počty zůstávají, jak byly.</numerusform>
            <numerusform>%n z %1 nemají bytost na místě posádky %2: jejich počty zůstávají, jak byly.</numerusform>
            <numerusform>%n z %1 nemá bytost na místě posádky %2: jejich počty zůstávají, jak byly.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Nastavit pro vybrané</translation>
    </message>
</context>
<context>
    <name>kesh::PasteAttributesDlg</name>
    <message>
        <source>&amp;Primary Skills</source>
        <translation>&amp;Primární dovednosti</translation>
    </message>
    <message>
        <source>Points and &amp;Experience</source>
        <translation>Body a &amp;zkušenost</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Sekundární dovednosti</translation>
    </message>
    <message>
        <source>Spe&amp;lls</source>
        <translation>&amp;Kouzla</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefakty</translation>
    </message>
    <message>
        <source>Ar&amp;my</source>
        <translation>Ar&amp;máda</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Vložit vlastnosti do hrdiny %1</translation>
    </message>
    <message>
        <source>Attributes of the copied hero:</source>
        <translation>Vlastnosti zkopírovaného hrdiny:</translation>
    </message>
    <message>
        <source>Attributes copied from %1:</source>
        <translation>Vlastnosti zkopírované z %1:</translation>
    </message>
</context>
<context>
    <name>kesh::PlayerForm</name>
    <message>
        <source>Current &amp;Player</source>
        <translation>Aktuální &amp;hráč</translation>
    </message>
    <message>
        <source>Save Game Name</source>
        <translation>Název uložené hry</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Název scénáře</translation>
    </message>
    <message>
        <source>Player&apos;s Heroes</source>
        <translation>Hrdinové hráče</translation>
    </message>
    <message>
        <source>Edit &amp;Hero</source>
        <translation>Upravit hr&amp;dinu</translation>
    </message>
    <message>
        <source>Player&apos;s Castles</source>
        <translation>Hrady hráče</translation>
    </message>
    <message>
        <source>Edit &amp;Castle</source>
        <translation>U&amp;pravit hrad</translation>
    </message>
    <message>
        <source>Player Resources</source>
        <translation>Suroviny hráče</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Hráč %1 - </translation>
    </message>
    <message>
        <source>Set %1 to its maximum</source>
        <translation>Nastavit %1 na maximum</translation>
    </message>
    <message>
        <source>Set %1 to its minimum</source>
        <translation>Nastavit %1 na minimum</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>Z&amp;lato</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>D&amp;řevo</translation>
    </message>
    <message>
        <source>&amp;Mercury</source>
        <translation>R&amp;tuť</translation>
    </message>
    <message>
        <source>O&amp;re</source>
        <translation>R&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Sulfur</source>
        <translation>Sír&amp;a</translation>
    </message>
    <message>
        <source>Crys&amp;tal</source>
        <translation>&amp;Krystaly</translation>
    </message>
    <message>
        <source>G&amp;ems</source>
        <translation>Drahoka&amp;my</translation>
    </message>
</context>
<context>
    <name>kesh::ReviewChangesDlg</name>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Hrdinové</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Hrady</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Přehled změn</translation>
    </message>
    <message>
        <source>Values that Save will write, as the file holds them -&gt; as they are now:</source>
        <translation>Hodnoty, které zapíše Uložit, jak je soubor obsahuje -&gt; jak jsou nyní:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Změny</translation>
    </message>
    <message>
        <source>Nothing has changed: the game holds what the file holds.</source>
        <translation>Nic se nezměnilo: hra obsahuje totéž co soubor.</translation>
    </message>
</context>
<context>
    <name>kesh::SetForSelectedDlg</name>
    <message>
        <source>Set for Selected</source>
        <translation>Nastavit pro vybrané</translation>
    </message>
    <message>
        <source>Set one value for %1.</source>
        <translation>Nastavit jednu hodnotu pro %1.</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Pole:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Hodnota:</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Maximum or minimum</source>
        <translation>Maximum nebo minimum</translation>
    </message>
    <message>
        <source>The maximum from the Options, then the minimum</source>
        <translation>Maximum z nastavení, pak minimum</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Od %1 do %2</translation>
    </message>
</context>
<context>
    <name>kesh::SkillsDlg</name>
    <message>
        <source>Editing Secondary Skills For </source>
        <translation>Úprava sekundárních dovedností: </translation>
    </message>
    <message>
        <source>Hero Secondary Skills</source>
        <translation>Sekundární dovednosti hrdiny</translation>
    </message>
    <message>
        <source>Number of Skills</source>
        <translation>Počet dovedností</translation>
    </message>
    <message>
        <source>8 Skill Max - Current Number of Skills %1</source>
        <translation>Nejvýše 8 dovedností - aktuální počet %1</translation>
    </message>
</context>
<context>
    <name>kesh::SpellsDlg</name>
    <message>
        <source>Editing Spells For </source>
        <translation>Úprava kouzel: </translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Vybrat &amp;vše</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Nevybrat ž&amp;ádné</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>kesh::View</name>
    <message>
        <source>Uncover Puzzle</source>
        <translation>Odkrýt hádanku</translation>
    </message>
    <message>
        <source>Nothing was left to uncover: every piece of the puzzle is uncovered already.</source>
        <translation>Není co odkrýt: každý dílek hádanky je již odkrytý.</translation>
    </message>
    <message>
        <source>Uncovered the last piece of the puzzle.</source>
        <translation>Odkryt poslední dílek hádanky.</translation>
    </message>
    <message numerus="yes">
        <source>Uncovered %n pieces of the puzzle.</source>
        <translation>
            <numerusform>Odkryt %n dílek hádanky.</numerusform>
            <numerusform>Odkryty %n dílky hádanky.</numerusform>
            <numerusform>Odkryto %n dílků hádanky.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Hero %1</source>
        <translation>Úprava hrdiny %1</translation>
    </message>
    <message>
        <source>Edit Castle %1</source>
        <translation>Úprava hradu %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Chyba zálohy</translation>
    </message>
    <message>
        <source>Open as %1</source>
        <translation>Otevřít jako %1</translation>
    </message>
    <message>
        <source> Kesh shows it read-only: it will not save it.</source>
        <translation> Kesh ji zobrazuje jen pro čtení: neuloží ji.</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Uložit soubor hry</translation>
    </message>
    <message>
        <source>Current Game File has not been saved! Do You want to save your Changes?</source>
        <translation>Aktuální soubor hry nebyl uložen! Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Saving %1 to disk....</source>
        <translation>Ukládání %1 na disk....</translation>
    </message>
    <message>
        <source>Do you want to write the values you changed over those in the file? The rest of the file stays as it is now.</source>
        <translation>Chcete zapsat změněné hodnoty přes ty v souboru? Zbytek souboru zůstane, jak je.</translation>
    </message>
    <message>
        <source>%1 successfully saved</source>
        <translation>%1 úspěšně uložen</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.</source>
        <translation>%1 byl změněn jiným programem. Kesh ponechává vaše změny; Uložit se zeptá, než soubor přepíše.</translation>
    </message>
    <message>
        <source> Kesh keeps the game as it was read and reads it again when the file changes.</source>
        <translation> Kesh ponechává hru tak, jak byla přečtena, a přečte ji znovu, když se soubor změní.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program; Kesh has reloaded it.</source>
        <translation>%1 byl změněn jiným programem; Kesh jej znovu načetl.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Změna %1</translation>
    </message>
</context>
</TS>
