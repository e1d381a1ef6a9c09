<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ArmyFilter</name>
    <message>
        <source>None</source>
        <translation>Bez filtra</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Rycerz</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbarzyńca</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Czarodziejka</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Czarnoksiężnik</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Czarodziej</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nekromanta</translation>
    </message>
    <message>
        <source>Non Aligned</source>
        <translation>Neutralne</translation>
    </message>
</context>
<context>
    <name>Artifact</name>
    <message>
        <source> - Not in Use - </source>
        <translation> - Nieużywany - </translation>
    </message>
    <message>
        <source>Ultimate Book Of Knowledge</source>
        <translation>Ostateczna Księga Wiedzy</translation>
    </message>
    <message>
        <source>Ultimate Sword of Dominion</source>
        <translation>Ostateczny Miecz Władzy</translation>
    </message>
    <message>
        <source>Ultimate Cloak of Protection</source>
        <translation>Ostateczny Płaszcz Ochrony</translation>
    </message>
    <message>
        <source>Ultimate Wand Of Magic</source>
        <translation>Ostateczna Różdżka Magii</translation>
    </message>
    <message>
        <source>Ultimate Shield</source>
        <translation>Ostateczna Tarcza</translation>
    </message>
    <message>
        <source>Ultimate Staff</source>
        <translation>Ostateczny Kostur</translation>
    </message>
    <message>
        <source>Ultimate Crown</source>
        <translation>Ostateczna Korona</translation>
    </message>
    <message>
        <source>Golden Goose</source>
        <translation>Złota Gęś</translation>
    </message>
    <message>
        <source>Arcane Necklace of Magic</source>
        <translation>Tajemny Naszyjnik Magii</translation>
    </message>
    <message>
        <source>Caster&apos;s Bracelet of Magic</source>
        <translation>Bransoleta Magii Czarodzieja</translation>
    </message>
    <message>
        <source>Mage&apos;s Ring Of Power</source>
        <translation>Pierścień Mocy Maga</translation>
    </message>
    <message>
        <source>Witch&apos;s Broach of Magic</source>
        <translation>Broszka Magii Wiedźmy</translation>
    </message>
    <message>
        <source>Medal Of Valor</source>
        <translation>Medal Męstwa</translation>
    </message>
    <message>
        <source>Medal of Courage</source>
        <translation>Medal Odwagi</translation>
    </message>
    <message>
        <source>Medal of Honor</source>
        <translation>Medal Honoru</translation>
    </message>
    <message>
        <source>Medal of Distinction</source>
        <translation>Medal Wyróżnienia</translation>
    </message>
    <message>
        <source>Fizban of Misfortune</source>
        <translation>Fizban Niepowodzenia</translation>
    </message>
    <message>
        <source>Thunder Mace of Dominion</source>
        <translation>Gromowy Buzdygan Władzy</translation>
    </message>
    <message>
        <source>Armored Gauntlets of Protection</source>
        <translation>Pancerne Rękawice Ochrony</translation>
    </message>
    <message>
        <source>Defender&apos;s Helm of Protection</source>
        <translation>Hełm Obrońcy</translation>
    </message>
    <message>
        <source>Giant Flail of Dominion</source>
        <translation>Olbrzymi Cep Władzy</translation>
    </message>
    <message>
        <source>Ballista of Quickness</source>
        <translation>Balista Szybkości</translation>
    </message>
    <message>
        <source>Stealth Shield of Protection</source>
        <translation>Ukryta Tarcza Ochrony</translation>
    </message>
    <message>
        <source>Dragon Sword of Dominion</source>
        <translation>Smoczy Miecz Władzy</translation>
    </message>
    <message>
        <source>Power Axe of Dominion</source>
        <translation>Topór Mocy Władzy</translation>
    </message>
    <message>
        <source>Divine Breastplate of Protection</source>
        <translation>Boski Napierśnik Ochrony</translation>
    </message>
    <message>
        <source>Minor Scroll of Knowledge</source>
        <translation>Mały Zwój Wiedzy</translation>
    </message>
    <message>
        <source>Major Scroll of Knowledge</source>
        <translation>Duży Zwój Wiedzy</translation>
    </message>
    <message>
        <source>Superior Scroll of Knowledge</source>
        <translation>Wyższy Zwój Wiedzy</translation>
    </message>
    <message>
        <source>Foremost Scroll of Knowledge</source>
        <translation>Najwyższy Zwój Wiedzy</translation>
    </message>
    <message>
        <source>Endless Sack Of Gold</source>
        <translation>Niewyczerpany Wór Złota</translation>
    </message>
    <message>
        <source>Endless Bag Of Gold</source>
        <translation>Niewyczerpany Worek Złota</translation>
    </message>
    <message>
        <source>Endless Purse Of Gold</source>
        <translation>Niewyczerpana Sakiewka Złota</translation>
    </message>
    <message>
        <source>Nomad Boots</source>
        <translation>Buty Koczownika</translation>
    </message>
    <message>
        <source>Traveller&apos;s Boots</source>
        <translation>Buty Podróżnika</translation>
    </message>
    <message>
        <source>Rabbit&apos;s foot</source>
        <translation>Królicza Łapka</translation>
    </message>
    <message>
        <source>Golden Horseshoe</source>
        <translation>Złota Podkowa</translation>
    </message>
    <message>
        <source>Gambler&apos;s Coin</source>
        <translation>Moneta Hazardzisty</translation>
    </message>
    <message>
        <source>Four-Leaf Clover</source>
        <translation>Czterolistna Koniczyna</translation>
    </message>
    <message>
        <source>True Compass of Mobility</source>
        <translation>Prawdziwy Kompas Ruchu</translation>
    </message>
    <message>
        <source>Sailor&apos;s Astrolabe of Mobility</source>
        <translation>Astrolabium Żeglarza</translation>
    </message>
    <message>
        <source>Evil Eye</source>
        <translation>Złe Oko</translation>
    </message>
    <message>
        <source>Enchanted Hourglass</source>
        <translation>Zaczarowana Klepsydra</translation>
    </message>
    <message>
        <source>Golden Watch</source>
        <translation>Złoty Zegarek</translation>
    </message>
    <message>
        <source>Skullcap</source>
        <translation>Mycka</translation>
    </message>
    <message>
        <source>Ice Cloak</source>
        <translation>Lodowy Płaszcz</translation>
    </message>
    <message>
        <source>Fire Cloak</source>
        <translation>Ognisty Płaszcz</translation>
    </message>
    <message>
        <source>Lightning Helm</source>
        <translation>Hełm Błyskawic</translation>
    </message>
    <message>
        <source>Evercold Icicle</source>
        <translation>Wieczny Sopel</translation>
    </message>
    <message>
        <source>Everhot Lava Rock</source>
        <translation>Wiecznie Gorąca Lawa</translation>
    </message>
    <message>
        <source>Lightning Rod</source>
        <translation>Piorunochron</translation>
    </message>
    <message>
        <source>Snake Ring</source>
        <translation>Wężowy Pierścień</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>Ankh</translation>
    </message>
    <message>
        <source>Book Of Elements</source>
        <translation>Księga Żywiołów</translation>
    </message>
    <message>
        <source>Elemental Ring</source>
        <translation>Pierścień Żywiołów</translation>
    </message>
    <message>
        <source>Holy Pendant</source>
        <translation>Święty Wisior</translation>
    </message>
    <message>
        <source>Pendant of Free Will</source>
        <translation>Wisior Wolnej Woli</translation>
    </message>
    <message>
        <source>Pendant Of Life</source>
        <translation>Wisior Życia</translation>
    </message>
    <message>
        <source>Serenity Pendant</source>
        <translation>Wisior Spokoju</translation>
    </message>
    <message>
        <source>Seeing-Eye Pendant</source>
        <translation>Wisior Widzącego Oka</translation>
    </message>
    <message>
        <source>Kinetic Pendant</source>
        <translation>Kinetyczny Wisior</translation>
    </message>
    <message>
        <source>Pendant Of Death</source>
        <translation>Wisior Śmierci</translation>
    </message>
    <message>
        <source>Wand of Negation</source>
        <translation>Różdżka Negacji</translation>
    </message>
    <message>
        <source>Golden Bow</source>
        <translation>Złoty Łuk</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Luneta</translation>
    </message>
    <message>
        <source>Statesman&apos;s Quill</source>
        <translation>Pióro Męża Stanu</translation>
    </message>
    <message>
        <source>Wizard&apos;s Hat</source>
        <translation>Kapelusz Czarodzieja</translation>
    </message>
    <message>
        <source>Power Ring</source>
        <translation>Pierścień Mocy</translation>
    </message>
    <message>
        <source>Ammo Cart</source>
        <translation>Wóz z Amunicją</translation>
    </message>
    <message>
        <source>Tax Lien</source>
        <translation>Zastaw Podatkowy</translation>
    </message>
    <message>
        <source>Hideous Mask</source>
        <translation>Ohydna Maska</translation>
    </message>
    <message>
        <source>Endless Pouch Of Sulfur</source>
        <translation>Niewyczerpany Mieszek Siarki</translation>
    </message>
    <message>
        <source>Endless Flask of Mercury</source>
        <translation>Niewyczerpana Flaszka Rtęci</translation>
    </message>
    <message>
        <source>Endless Pouch Of Gems</source>
        <translation>Niewyczerpany Mieszek Klejnotów</translation>
    </message>
    <message>
        <source>Endless Cord of Wood</source>
        <translation>Niewyczerpany Sąg Drewna</translation>
    </message>
    <message>
        <source>Endless Cart of Ore</source>
        <translation>Niewyczerpany Wóz Rudy</translation>
    </message>
    <message>
        <source>Endless Pouch of Crystal</source>
        <translation>Niewyczerpany Mieszek Kryształów</translation>
    </message>
    <message>
        <source>Spiked Helm</source>
        <translation>Kolczasty Hełm</translation>
    </message>
    <message>
        <source>Spiked Shield</source>
        <translation>Kolczasta Tarcza</translation>
    </message>
    <message>
        <source>White Pearl</source>
        <translation>Biała Perła</translation>
    </message>
    <message>
        <source>Black Pearl</source>
        <translation>Czarna Perła</translation>
    </message>
    <message>
        <source>Spellbook</source>
        <translation>Księga Czarów</translation>
    </message>
    <message>
        <source>Spell Scroll</source>
        <translation>Zwój Czaru</translation>
    </message>
    <message>
        <source>Arm of the Martyr</source>
        <translation>Ramię Męczennika</translation>
    </message>
    <message>
        <source>Breastplate of Anduran</source>
        <translation>Napierśnik Anduranu</translation>
    </message>
    <message>
        <source>Broach of Shielding</source>
        <translation>Broszka Osłony</translation>
    </message>
    <message>
        <source>Garb of Anduran</source>
        <translation>Szata Anduranu</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Kryształowa Kula</translation>
    </message>
    <message>
        <source>Heart of Fire</source>
        <translation>Serce Ognia</translation>
    </message>
    <message>
        <source>Heart of Ice</source>
        <translation>Serce Lodu</translation>
    </message>
    <message>
        <source>Helmet of Anduran</source>
        <translation>Hełm Anduranu</translation>
    </message>
    <message>
        <source>Holy Hammer</source>
        <translation>Święty Młot</translation>
    </message>
    <message>
        <source>Legendary Scepter</source>
        <translation>Legendarne Berło</translation>
    </message>
    <message>
        <source>Masthead</source>
        <translation>Galion</translation>
    </message>
    <message>
        <source>Sphere of Negation</source>
        <translation>Sfera Negacji</translation>
    </message>
    <message>
        <source>Staff of Wizadry</source>
        <translation>Kostur Czarnoksięstwa</translation>
    </message>
    <message>
        <source>Sword Breaker</source>
        <translation>Łamacz Mieczy</translation>
    </message>
    <message>
        <source>Sword of Anduran</source>
        <translation>Miecz Anduranu</translation>
    </message>
    <message>
        <source>Gravedigger&apos;s Shovel</source>
        <translation>Łopata Grabarza</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>Tavern</source>
        <translation>Karczma</translation>
    </message>
    <message>
        <source>Thatched Hut</source>
        <translation>Kryta Chata</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Chata</translation>
    </message>
    <message>
        <source>Treehouse</source>
        <translation>Domek na Drzewie</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Jaskinia</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Siedlisko</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>Wykop</translation>
    </message>
    <message>
        <source>Archery Range</source>
        <translation>Strzelnica</translation>
    </message>
    <message>
        <source>Stick Hut</source>
        <translation>Szałas</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Chałupa</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Krypta</translation>
    </message>
    <message>
        <source>Boar Pen</source>
        <translation>Zagroda Dzików</translation>
    </message>
    <message>
        <source>Graveyard</source>
        <translation>Cmentarz</translation>
    </message>
    <message>
        <source>Blacksmith</source>
        <translation>Kuźnia</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Legowisko</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Gniazdo</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Odlewnia</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramida</translation>
    </message>
    <message>
        <source>Armory</source>
        <translation>Zbrojownia</translation>
    </message>
    <message>
        <source>Adobe</source>
        <translation>Lepianka</translation>
    </message>
    <message>
        <source>Stonehenge</source>
        <translation>Krąg Kamieni</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirynt</translation>
    </message>
    <message>
        <source>Cliff Nest</source>
        <translation>Gniazdo na Urwisku</translation>
    </message>
    <message>
        <source>Mansion</source>
        <translation>Rezydencja</translation>
    </message>
    <message>
        <source>Jousting Arena</source>
        <translation>Arena Rycerska</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Fenced Meadow</source>
        <translation>Ogrodzona Łąka</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Bagno</translation>
    </message>
    <message>
        <source>Ivory Tower</source>
        <translation>Wieża z Kości Słoniowej</translation>
    </message>
    <message>
        <source>Mausoleum</source>
        <translation>Mauzoleum</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Fortyfikacje</translation>
    </message>
    <message>
        <source>Coliseum</source>
        <translation>Koloseum</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>Dungeon</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Farma</translation>
    </message>
    <message>
        <source>Garbage Pile</source>
        <translation>Wysypisko</translation>
    </message>
    <message>
        <source>Crystal Garden</source>
        <translation>Kryształowy Ogród</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Wodospad</translation>
    </message>
    <message>
        <source>Orchard</source>
        <translation>Sad</translation>
    </message>
    <message>
        <source>Skull Pile</source>
        <translation>Stos Czaszek</translation>
    </message>
    <message>
        <source>Cathedral</source>
        <translation>Katedra</translation>
    </message>
    <message>
        <source>Red Tower</source>
        <translation>Czerwona Wieża</translation>
    </message>
    <message>
        <source>Green Dragon Twr</source>
        <translation>Wieża Ziel. Smoków</translation>
    </message>
    <message>
        <source>Cloud Castle</source>
        <translation>Zamek w Chmurach</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>Upg. Archery Range</source>
        <translation>Ulep. Strzelnica</translation>
    </message>
    <message>
        <source>Upg. Stick Hut</source>
        <translation>Ulep. Szałas</translation>
    </message>
    <message>
        <source>Upg. Cottage</source>
        <translation>Ulep. Chałupa</translation>
    </message>
    <message>
        <source>Upg. Graveyard</source>
        <translation>Ulep. Cmentarz</translation>
    </message>
    <message>
        <source>Upg. Blacksmith</source>
        <translation>Ulep. Kuźnia</translation>
    </message>
    <message>
        <source>Upg. Foundry</source>
        <translation>Ulep. Odlewnia</translation>
    </message>
    <message>
        <source>Upg. Pyramid</source>
        <translation>Ulep. Piramida</translation>
    </message>
    <message>
        <source>Upg. Armory</source>
        <translation>Ulep. Zbrojownia</translation>
    </message>
    <message>
        <source>Upg. Adobe</source>
        <translation>Ulep. Lepianka</translation>
    </message>
    <message>
        <source>Upg. Stonehenge</source>
        <translation>Ulep. Krąg Kamieni</translation>
    </message>
    <message>
        <source>Upg. Maze</source>
        <translation>Ulep. Labirynt</translation>
    </message>
    <message>
        <source>Upg. Mansion</source>
        <translation>Ulep. Rezydencja</translation>
    </message>
    <message>
        <source>Upg. Jousting Arena</source>
        <translation>Ulep. Arena Rycerska</translation>
    </message>
    <message>
        <source>Upg. Bridge</source>
        <translation>Ulep. Most</translation>
    </message>
    <message>
        <source>Upg. Ivory Tower</source>
        <translation>Ulep. Wieża z Kości Sł.</translation>
    </message>
    <message>
        <source>Upg. Mausoleum</source>
        <translation>Ulep. Mauzoleum</translation>
    </message>
    <message>
        <source>Upg. Cathedral</source>
        <translation>Ulep. Katedra</translation>
    </message>
    <message>
        <source>Red Dragon Twr</source>
        <translation>Wieża Czerw. Smoków</translation>
    </message>
    <message>
        <source>Upg. Cloud Castle</source>
        <translation>Ulep. Zamek w Chmurach</translation>
    </message>
    <message>
        <source>Black Dragon Twr</source>
        <translation>Wieża Czarn. Smoków</translation>
    </message>
    <message>
        <source>Evil Shrine</source>
        <translation>Świątynia Zła</translation>
    </message>
    <message>
        <source>Thieves Guild</source>
        <translation>Gildia Złodziei</translation>
    </message>
    <message>
        <source>Shipyard</source>
        <translation>Stocznia</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Studnia</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Posąg</translation>
    </message>
    <message>
        <source>Captain of the Guard</source>
        <translation>Kapitan Straży</translation>
    </message>
    <message>
        <source>Left Turret</source>
        <translation>Lewa Wieżyczka</translation>
    </message>
    <message>
        <source>Right Turret</source>
        <translation>Prawa Wieżyczka</translation>
    </message>
    <message>
        <source>Market Place</source>
        <translation>Targowisko</translation>
    </message>
    <message>
        <source>Horde Building</source>
        <translation>Budynek Hordy</translation>
    </message>
    <message>
        <source>Moat</source>
        <translation>Fosa</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Specjalny</translation>
    </message>
    <message>
        <source>Level 1 Gen (8)</source>
        <translation>Poziom 1 przyr. (8)</translation>
    </message>
    <message>
        <source>Level 2 Gen (16)</source>
        <translation>Poziom 2 przyr. (16)</translation>
    </message>
    <message>
        <source>Level 3 Gen (32)</source>
        <translation>Poziom 3 przyr. (32)</translation>
    </message>
    <message>
        <source>Level 4 Gen (64)</source>
        <translation>Poziom 4 przyr. (64)</translation>
    </message>
    <message>
        <source>Level 5 Gen (128)</source>
        <translation>Poziom 5 przyr. (128)</translation>
    </message>
    <message>
        <source>Upgrade 1 (1)</source>
        <translation>Ulepszenie 1 (1)</translation>
    </message>
    <message>
        <source>Upgrade 2 (2)</source>
        <translation>Ulepszenie 2 (2)</translation>
    </message>
    <message>
        <source>Upgrade 3 (4)</source>
        <translation>Ulepszenie 3 (4)</translation>
    </message>
    <message>
        <source>Upgrade 4 (8)</source>
        <translation>Ulepszenie 4 (8)</translation>
    </message>
    <message>
        <source>Upgrade 5 (16)</source>
        <translation>Ulepszenie 5 (16)</translation>
    </message>
    <message>
        <source>Upgrade 6 (32)</source>
        <translation>Ulepszenie 6 (32)</translation>
    </message>
    <message>
        <source>Upgrade 7 (64)</source>
        <translation>Ulepszenie 7 (64)</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Gildia Magów</translation>
    </message>
</context>
<context>
    <name>CastleType</name>
    <message>
        <source>Knight</source>
        <translation>Rycerz</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbarzyńca</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Czarodziejka</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Czarnoksiężnik</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Czarodziej</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nekromanta</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Peasant</source>
        <translation>Chłop</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Łucznik</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Strzelec</translation>
    </message>
    <message>
        <source>Pikeman</source>
        <translation>Pikinier</translation>
    </message>
    <message>
        <source>Veteran pikeman</source>
        <translation>Weteran pikinier</translation>
    </message>
    <message>
        <source>Swordsman</source>
        <translation>Miecznik</translation>
    </message>
    <message>
        <source>Master swordsman</source>
        <translation>Mistrz miecza</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Kawaleria</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Czempion</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Paladyn</translation>
    </message>
    <message>
        <source>Crusader</source>
        <translation>Krzyżowiec</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Orc chief</source>
        <translation>Wódz orków</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wilk</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Ogr</translation>
    </message>
    <message>
        <source>Ogre lord</source>
        <translation>Władca ogrów</translation>
    </message>
    <message>
        <source>Troll</source>
        <translation>Troll</translation>
    </message>
    <message>
        <source>War troll</source>
        <translation>Troll bojowy</translation>
    </message>
    <message>
        <source>Cyclops</source>
        <translation>Cyklop</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Duszek</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Krasnolud</translation>
    </message>
    <message>
        <source>Battle dwarf</source>
        <translation>Krasnolud bojowy</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Grand elf</source>
        <translation>Wielki elf</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druid</translation>
    </message>
    <message>
        <source>Greater druid</source>
        <translation>Wielki druid</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Jednorożec</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Feniks</translation>
    </message>
    <message>
        <source>Centaur</source>
        <translation>Centaur</translation>
    </message>
    <message>
        <source>Gargoyle</source>
        <translation>Gargulec</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Gryf</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Minotaur</translation>
    </message>
    <message>
        <source>Minotaur king</source>
        <translation>Król minotaurów</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydra</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Zielony smok</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Czerwony smok</translation>
    </message>
    <message>
        <source>Black dragon</source>
        <translation>Czarny smok</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Niziołek</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Dzik</translation>
    </message>
    <message>
        <source>Iron golem</source>
        <translation>Żelazny golem</translation>
    </message>
    <message>
        <source>Steel golem</source>
        <translation>Stalowy golem</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Ptak Rok</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Archmage</source>
        <translation>Arcymag</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Olbrzym</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Tytan</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Szkielet</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Mutant zombie</source>
        <translation>Zmutowany zombie</translation>
    </message>
    <message>
        <source>Mummy</source>
        <translation>Mumia</translation>
    </message>
    <message>
        <source>Royal mummy</source>
        <translation>Królewska mumia</translation>
    </message>
    <message>
        <source>Vampire</source>
        <translation>Wampir</translation>
    </message>
    <message>
        <source>Vampire lord</source>
        <translation>Władca wampirów</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>Lisz</translation>
    </message>
    <message>
        <source>Power lich</source>
        <translation>Potężny lisz</translation>
    </message>
    <message>
        <source>Bone dragon</source>
        <translation>Kościany smok</translation>
    </message>
    <message>
        <source>Rogue</source>
        <translation>Łotrzyk</translation>
    </message>
    <message>
        <source>Nomad</source>
        <translation>Koczownik</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Duch</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dżin</translation>
    </message>
    <message>
        <source>Medusa</source>
        <translation>Meduza</translation>
    </message>
    <message>
        <source>Earth elemental</source>
        <translation>Żywiołak ziemi</translation>
    </message>
    <message>
        <source>Air elemental</source>
        <translation>Żywiołak powietrza</translation>
    </message>
    <message>
        <source>Fire elemental</source>
        <translation>Żywiołak ognia</translation>
    </message>
    <message>
        <source>Water elemental</source>
        <translation>Żywiołak wody</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Strona HTML (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, a file per table (*.csv)</source>
        <translation>CSV, plik na tabelę (*.csv)</translation>
    </message>
    <message>
        <source>CSV, heroes (*.csv)</source>
        <translation>CSV, bohaterowie (*.csv)</translation>
    </message>
    <message>
        <source>CSV, castles (*.csv)</source>
        <translation>CSV, zamki (*.csv)</translation>
    </message>
    <message>
        <source>CSV, players&apos; resources (*.csv)</source>
        <translation>CSV, zasoby graczy (*.csv)</translation>
    </message>
    <message>
        <source>CSV without byte-order mark, a file per table (*.csv)</source>
        <translation>CSV bez znacznika kolejności bajtów, plik na tabelę (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>These files exist already:
%1
Do you want to replace them?</source>
        <translation>Te pliki już istnieją:
%1
Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>%1 is the saved game that is open. Choose another file to export to.</source>
        <translation>%1 to otwarty zapis gry. Wybierz inny plik do eksportu.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Eksportowanie %1...</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>Wyeksportowano %1 do %2</translation>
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
        <translation>%1 (%2–%3)</translation>
    </message>
    <message>
        <source>a %1 (%2 to %3)</source>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message>
        <source>%1 looks like %2, not %3 as its name says: read as that, its heroes and castles make no sense.</source>
        <translation>%1 wygląda na %2, a nie na %3, jak mówi jego nazwa: odczytane tak, jego bohaterowie i zamki nie mają sensu.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or the like), so it is no saved game</source>
        <translation>nie jest to zwykły plik (potok, urządzenie lub podobne), więc nie jest to zapis gry</translation>
    </message>
    <message>
        <source>it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds</source>
        <translation>ma %1 bajtów; Kesh otwiera pliki o rozmiarze najwyżej %2 bajtów (16 MiB), więcej niż ma jakikolwiek zapis gry</translation>
    </message>
    <message>
        <source>it has grown beyond %1 bytes (16 MiB), more than any saved game holds</source>
        <translation>urósł ponad %1 bajtów (16 MiB), więcej niż ma jakikolwiek zapis gry</translation>
    </message>
    <message>
        <source>another program is saving it; try again when it is done</source>
        <translation>inny program go zapisuje; spróbuj ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>another program replaced it while Kesh opened it; try again</source>
        <translation>inny program zastąpił go, gdy Kesh go otwierał; spróbuj ponownie</translation>
    </message>
    <message>
        <source>the file is shorter than when it was read</source>
        <translation>plik jest krótszy niż przy odczycie</translation>
    </message>
    <message>
        <source>its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows</source>
        <translation>jego nazwa nie kończy się na .GM1 do .GM6, .GMC, .GX1 do .GX6 ani .GXC, więc nie jest to zapis gry znany Keshowi</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes</source>
        <translation>plik ma %1 bajtów, ale zapis gry rodzaju %2 ma co najmniej %3 bajtów</translation>
    </message>
    <message>
        <source>%1; it has the size of an %2: rename it %3</source>
        <translation>%1; ma rozmiar rodzaju %2: zmień jego nazwę na %3</translation>
    </message>
    <message>
        <source>%1; it has the size of a %2: rename it %3</source>
        <translation>%1; ma rozmiar rodzaju %2: zmień jego nazwę na %3</translation>
    </message>
    <message>
        <source>another game is still open</source>
        <translation>inna gra jest wciąż otwarta</translation>
    </message>
    <message>
        <source>it was opened for reading only</source>
        <translation>został otwarty tylko do odczytu</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>pliku już nie ma</translation>
    </message>
    <message>
        <source>the file is now %1 bytes long, shorter than when it was read</source>
        <translation>plik ma teraz %1 bajtów, mniej niż przy odczycie</translation>
    </message>
    <message>
        <source>the text is not a hero&apos;s attributes in JSON</source>
        <translation>tekst nie jest cechami bohatera w JSON</translation>
    </message>
    <message>
        <source>the hero has no %1</source>
        <translation>bohater nie ma pola %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 musi być liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>%1 without its artifacts&apos; bonuses must be a whole number from %2 to %3</source>
        <translation>%1 bez premii z artefaktów musi być liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be a list of %2 numbers</source>
        <translation>%1 musi być listą %2 liczb</translation>
    </message>
    <message>
        <source>%1 must be a creature from %2 to %3, or %4 for an empty slot</source>
        <translation>%1 musi być stworzeniem od %2 do %3 albo %4 dla pustego miejsca</translation>
    </message>
    <message>
        <source>%1 must be a level from %2 to %3</source>
        <translation>%1 musi być poziomem od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1</source>
        <translation>%1 musi wynosić 0 lub 1</translation>
    </message>
    <message>
        <source>%1 must be an artifact id from %2 to %3</source>
        <translation>%1 musi być numerem artefaktu od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead</source>
        <translation>%1 wynosi %2, ale %3 daje %4: %1 wynika z %3, więc zmień raczej %3</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>jest większy niż %1 KiB</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>nie jest to plik ustawień</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one).</source>
        <translation>Nie można zapisać ustawień: brak folderu konfiguracji (ani XDG_CONFIG_HOME, ani HOME go nie wskazuje).</translation>
    </message>
    <message>
        <source>The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.</source>
        <translation>Plik ustawień %1 nie jest używany: %2. Kesh uruchamia się z ustawieniami domyślnymi i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Nie można zapisać ustawień w %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no hero&apos;s attributes. Copy a hero&apos;s attributes first.</source>
        <translation>Schowek nie zawiera cech bohatera. Najpierw skopiuj cechy bohatera.</translation>
    </message>
    <message>
        <source>No saved game is open.</source>
        <translation>Żaden zapis gry nie jest otwarty.</translation>
    </message>
    <message>
        <source>%1 Kesh does not save it under this name.</source>
        <translation>%1 Kesh nie zapisuje go pod tą nazwą.</translation>
    </message>
    <message>
        <source>%1 has been replaced by another program since Kesh read it.</source>
        <translation>%1 został zastąpiony przez inny program, odkąd Kesh go odczytał.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since Kesh read it.</source>
        <translation>%1 został zmieniony przez inny program, odkąd Kesh go odczytał.</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot write %2 for backup: %3</source>
        <translation>Błąd [%1]: nie można zapisać %2 jako kopii zapasowej: %3</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot create %2 for backup: %3</source>
        <translation>Błąd [%1]: nie można utworzyć %2 jako kopii zapasowej: %3</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1: %2.</source>
        <translation>Nie można ponownie wczytać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard does not hold a hero&apos;s attributes that can be pasted: %1.</source>
        <translation>Schowek nie zawiera cech bohatera, które można wkleić: %1.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Castle Type</source>
        <translation>Rodzaj zamku</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Garrison Slot %1</source>
        <translation>Miejsce garnizonu %1</translation>
    </message>
    <message>
        <source>Garrison Slot %1 Count</source>
        <translation>Liczebność miejsca garnizonu %1</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Budynki</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Gildia Magów</translation>
    </message>
    <message>
        <source>Guild Slots %1</source>
        <translation>Miejsca gildii %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Punkty magii</translation>
    </message>
    <message>
        <source>Sea Movement</source>
        <translation>Ruch po morzu</translation>
    </message>
    <message>
        <source>Land Movement</source>
        <translation>Ruch po lądzie</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Doświadczenie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Umiejętność ataku</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Umiejętność obrony</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Moc czarów</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wiedza</translation>
    </message>
    <message>
        <source>Army Slot %1</source>
        <translation>Miejsce armii %1</translation>
    </message>
    <message>
        <source>Army Slot %1 Count</source>
        <translation>Liczebność miejsca armii %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 Order</source>
        <translation>%1, kolejność</translation>
    </message>
    <message>
        <source>Skill Count</source>
        <translation>Liczba umiejętności</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Czar %1</translation>
    </message>
    <message>
        <source>Artifact Slot %1</source>
        <translation>Miejsce artefaktu %1</translation>
    </message>
    <message>
        <source>Hero List Entry %1</source>
        <translation>Pozycja listy bohaterów %1</translation>
    </message>
    <message>
        <source>Castle List Entry %1</source>
        <translation>Pozycja listy zamków %1</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Ruda</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Klejnoty</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Umiejętności</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armia</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakty</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Garnizon</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>All Saved Games (*.GM? *.GMC *.GX? *.GXC)</source>
        <translation>Wszystkie zapisane gry (*.GM? *.GMC *.GX? *.GXC)</translation>
    </message>
    <message>
        <source>Standard Game (*.GM?)</source>
        <translation>Gra standardowa (*.GM?)</translation>
    </message>
    <message>
        <source>Standard Campaign (*.GMC)</source>
        <translation>Kampania standardowa (*.GMC)</translation>
    </message>
    <message>
        <source>Expansion Game (*.GX?)</source>
        <translation>Gra z dodatku (*.GX?)</translation>
    </message>
    <message>
        <source>Expansion Campaign (*.GXC)</source>
        <translation>Kampania z dodatku (*.GXC)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Standard Game</source>
        <translation>Gra standardowa</translation>
    </message>
    <message>
        <source>Standard Campaign</source>
        <translation>Kampania standardowa</translation>
    </message>
    <message>
        <source>Expansion Game</source>
        <translation>Gra z dodatku</translation>
    </message>
    <message>
        <source>Expansion Campaign</source>
        <translation>Kampania z dodatku</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>MageGuild</name>
    <message>
        <source>Not Present</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Level One</source>
        <translation>Poziom pierwszy</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Poziom drugi</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Poziom trzeci</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Poziom czwarty</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Poziom piąty</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Saved games</source>
        <translation>Zapisane gry</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Bohaterowie</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 Hero</source>
        <translation>1 bohater</translation>
    </message>
    <message>
        <source>1 Castle</source>
        <translation>1 zamek</translation>
    </message>
    <message numerus="yes">
        <source>%n Heroes</source>
        <translation>
            <numerusform>%n bohater</numerusform>
            <numerusform>%n bohaterów</numerusform>
            <numerusform>%n bohaterów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Castles</source>
        <translation>
            <numerusform>%n zamek</numerusform>
            <numerusform>%n zamki</numerusform>
            <numerusform>%n zamków</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Nieznany (%1)</translation>
    </message>
</context>
<context>
    <name>Resource</name>
    <message>
        <source>Wood</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Ruda</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Klejnoty</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>Puzzle: %1 pieces uncovered</source>
        <translation>Układanka: odkryte elementy: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1 pieces covered</source>
        <translation>Układanka: zakryte elementy: %1</translation>
    </message>
    <message>
        <source>built</source>
        <translation>zbudowany</translation>
    </message>
    <message>
        <source>not built</source>
        <translation>niezbudowany</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budynek</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>Hero %1</source>
        <translation>Bohater %1</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <translation>Zamek %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Nazwa scenariusza</translation>
    </message>
    <message>
        <source>Scenario Description</source>
        <translation>Opis scenariusza</translation>
    </message>
    <message>
        <source>Player Name %1</source>
        <translation>Nazwa gracza %1</translation>
    </message>
    <message>
        <source>Puzzle Piece %1</source>
        <translation>Element układanki %1</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>odkryty</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryty</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Czar %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>poziom %1</translation>
    </message>
    <message>
        <source>in book</source>
        <translation>w księdze</translation>
    </message>
    <message>
        <source>not in book</source>
        <translation>poza księgą</translation>
    </message>
    <message>
        <source>Other Buildings Bits</source>
        <translation>Pozostałe bity budynków</translation>
    </message>
</context>
<context>
    <name>SecondarySkill</name>
    <message>
        <source>Pathfinder</source>
        <translation>Odkrywanie ścieżek</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Łucznictwo</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistyka</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Zwiad</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Dyplomacja</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Dowodzenie</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Mądrość</translation>
    </message>
    <message>
        <source>Mysticism</source>
        <translation>Mistycyzm</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Szczęście</translation>
    </message>
    <message>
        <source>Ballistics</source>
        <translation>Balistyka</translation>
    </message>
    <message>
        <source>Eagle Eye</source>
        <translation>Sokoli wzrok</translation>
    </message>
    <message>
        <source>Necromancy</source>
        <translation>Nekromancja</translation>
    </message>
    <message>
        <source>Estates</source>
        <translation>Majątek</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowy</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>Spell</name>
    <message>
        <source>Fireball</source>
        <translation>Kula ognia</translation>
    </message>
    <message>
        <source>Fireblast</source>
        <translation>Wybuch ognia</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Błyskawica</translation>
    </message>
    <message>
        <source>Chain Lightning</source>
        <translation>Łańcuch błyskawic</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Teleportacja</translation>
    </message>
    <message>
        <source>Cure</source>
        <translation>Uleczenie</translation>
    </message>
    <message>
        <source>Mass Cure</source>
        <translation>Masowe uleczenie</translation>
    </message>
    <message>
        <source>Resurrect</source>
        <translation>Wskrzeszenie</translation>
    </message>
    <message>
        <source>Resurrect True</source>
        <translation>Prawdziwe wskrzeszenie</translation>
    </message>
    <message>
        <source>Haste</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Mass Haste</source>
        <translation>Masowe przyspieszenie</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Spowolnienie</translation>
    </message>
    <message>
        <source>Mass Slow</source>
        <translation>Masowe spowolnienie</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Oślepienie</translation>
    </message>
    <message>
        <source>Bless</source>
        <translation>Błogosławieństwo</translation>
    </message>
    <message>
        <source>Mass Bless</source>
        <translation>Masowe błogosławieństwo</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <translation>Kamienna skóra</translation>
    </message>
    <message>
        <source>Steel Skin</source>
        <translation>Stalowa skóra</translation>
    </message>
    <message>
        <source>Curse</source>
        <translation>Klątwa</translation>
    </message>
    <message>
        <source>Mass Curse</source>
        <translation>Masowa klątwa</translation>
    </message>
    <message>
        <source>Holy Word</source>
        <translation>Święte słowo</translation>
    </message>
    <message>
        <source>Holy Shout</source>
        <translation>Święty okrzyk</translation>
    </message>
    <message>
        <source>Anti-Magic</source>
        <translation>Antymagia</translation>
    </message>
    <message>
        <source>Dispel Magic</source>
        <translation>Rozproszenie magii</translation>
    </message>
    <message>
        <source>Mass Dispel</source>
        <translation>Masowe rozproszenie</translation>
    </message>
    <message>
        <source>Magic Arrow</source>
        <translation>Magiczna strzała</translation>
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
        <translation>Burza żywiołów</translation>
    </message>
    <message>
        <source>Meteor Shwr</source>
        <translation>Deszcz meteorów</translation>
    </message>
    <message>
        <source>Paralyze</source>
        <translation>Paraliż</translation>
    </message>
    <message>
        <source>Hypnotize</source>
        <translation>Hipnoza</translation>
    </message>
    <message>
        <source>Cold Ray</source>
        <translation>Promień zimna</translation>
    </message>
    <message>
        <source>Cold Ring</source>
        <translation>Pierścień zimna</translation>
    </message>
    <message>
        <source>Disrupting Ray</source>
        <translation>Promień rozpadu</translation>
    </message>
    <message>
        <source>Death Ripple</source>
        <translation>Fala śmierci (mała)</translation>
    </message>
    <message>
        <source>Death Wave</source>
        <translation>Fala śmierci</translation>
    </message>
    <message>
        <source>Dragon Slayer</source>
        <translation>Pogromca smoków</translation>
    </message>
    <message>
        <source>Blood Lust</source>
        <translation>Żądza krwi</translation>
    </message>
    <message>
        <source>Animate Dead</source>
        <translation>Ożywienie zmarłych</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Lustrzane odbicie</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Mass Shield</source>
        <translation>Masowa tarcza</translation>
    </message>
    <message>
        <source>Summon Earth Elemental</source>
        <translation>Przyzwanie żywiołaka ziemi</translation>
    </message>
    <message>
        <source>Summon Air Elemental</source>
        <translation>Przyzwanie żywiołaka powietrza</translation>
    </message>
    <message>
        <source>Summon Fire Elemental</source>
        <translation>Przyzwanie żywiołaka ognia</translation>
    </message>
    <message>
        <source>Summon Water Elemental</source>
        <translation>Przyzwanie żywiołaka wody</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Trzęsienie ziemi</translation>
    </message>
    <message>
        <source>View Mines</source>
        <translation>Widok kopalń</translation>
    </message>
    <message>
        <source>View Rsrcs</source>
        <translation>Widok zasobów</translation>
    </message>
    <message>
        <source>View Artifacts</source>
        <translation>Widok artefaktów</translation>
    </message>
    <message>
        <source>View Towns</source>
        <translation>Widok miast</translation>
    </message>
    <message>
        <source>View Heroes</source>
        <translation>Widok bohaterów</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Widok wszystkiego</translation>
    </message>
    <message>
        <source>Identify Hero</source>
        <translation>Rozpoznanie bohatera</translation>
    </message>
    <message>
        <source>Summon Boat</source>
        <translation>Przyzwanie łodzi</translation>
    </message>
    <message>
        <source>Dim. Door</source>
        <translation>Drzwi wymiarów</translation>
    </message>
    <message>
        <source>Town Gate</source>
        <translation>Brama miasta</translation>
    </message>
    <message>
        <source>Town Portal</source>
        <translation>Portal miejski</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Wizje</translation>
    </message>
    <message>
        <source>Haunt</source>
        <translation>Nawiedzenie</translation>
    </message>
    <message>
        <source>Set Earth Elem. Guard</source>
        <translation>Straż żyw. ziemi</translation>
    </message>
    <message>
        <source>Set Air Elem. Guard</source>
        <translation>Straż żyw. powietrza</translation>
    </message>
    <message>
        <source>Set Fire Elem. Guard</source>
        <translation>Straż żyw. ognia</translation>
    </message>
    <message>
        <source>Set Water Elem. Guard</source>
        <translation>Straż żyw. wody</translation>
    </message>
</context>
<context>
    <name>SpellGroup</name>
    <message>
        <source>Offensive Spells</source>
        <translation>Czary ofensywne</translation>
    </message>
    <message>
        <source>Attribute Enhancements</source>
        <translation>Wzmocnienia cech</translation>
    </message>
    <message>
        <source>Army Growth Spells</source>
        <translation>Czary powiększające armię</translation>
    </message>
    <message>
        <source>Combat Area Affecting Spells</source>
        <translation>Czary obszarowe w walce</translation>
    </message>
    <message>
        <source>Miscellaneous Combat Spells</source>
        <translation>Różne czary bojowe</translation>
    </message>
    <message>
        <source>Adventuring Spells</source>
        <translation>Czary przygody</translation>
    </message>
</context>
<context>
    <name>kesh::AboutDlg</name>
    <message>
        <source>Kesh edits the saved games of Heroes of Might and Magic II: the resources of a player, the heroes with their skills, spells, artifacts and armies, and the castles with their buildings and garrisons.

Keep a copy of a saved game you care about, or turn on &quot;Backup Game Files&quot; in the options, before you change it.

Kesh is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Kesh edytuje zapisy gry Heroes of Might and Magic II: zasoby gracza, bohaterów z ich umiejętnościami, czarami, artefaktami i armiami oraz zamki z ich budynkami i garnizonami.

Zanim zmienisz zapis gry, na którym ci zależy, zachowaj jego kopię albo włącz w opcjach „Kopie zapasowe plików gry”.

Kesh jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub późniejszej. Nie jest objęty żadną gwarancją.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version Data Not Found!</source>
        <translation>Nie znaleziono danych o wersji!</translation>
    </message>
</context>
<context>
    <name>kesh::ArmySection</name>
    <message>
        <source>Army Info</source>
        <translation>Armia</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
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
        <translation>Liczba %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Rodzaj %1</translation>
    </message>
    <message>
        <source>Army Filters</source>
        <translation>Filtry armii</translation>
    </message>
</context>
<context>
    <name>kesh::ArtifactsDlg</name>
    <message>
        <source>Editing Artifacts for </source>
        <translation>Edycja artefaktów: </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atak</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Obrona</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Moc czarów</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wiedza</translation>
    </message>
    <message>
        <source>The Selected Artifacts have modified %1&apos;s attributes:</source>
        <translation>Wybrane artefakty zmieniły cechy bohatera %1:</translation>
    </message>
    <message>
        <source>Attribute Modifications</source>
        <translation>Zmiany cech</translation>
    </message>
</context>
<context>
    <name>kesh::BuildingSection</name>
    <message>
        <source>Basic Structures</source>
        <translation>Budynki podstawowe</translation>
    </message>
    <message>
        <source>Army Structures</source>
        <translation>Budynki wojskowe</translation>
    </message>
</context>
<context>
    <name>kesh::CastleDlg</name>
    <message>
        <source>Editing Castle - %1</source>
        <translation>Edycja zamku - %1</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Rodzaj zamku</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Gildia Magów</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>FAIR WARNING!</source>
        <translation>UWAGA!</translation>
    </message>
    <message>
        <source>Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash.</source>
        <translation>Dodanie stoczni w zamku, który nie leży nad wodą, i zbudowanie statku spowoduje awarię HOMM II.</translation>
    </message>
</context>
<context>
    <name>kesh::CommandLine</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Nie można znaleźć tego pliku.
Sprawdź, czy ścieżka i nazwa pliku są poprawne.</translation>
    </message>
</context>
<context>
    <name>kesh::EditAnyDlg</name>
    <message>
        <source>Edit Any Hero/Castle</source>
        <translation>Edytuj dowolnego bohatera/zamek</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Bohaterowie</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Part of a name, owner or type</source>
        <translation>Część imienia, właściciela lub rodzaju</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Hero Name</source>
        <translation>Imię bohatera</translation>
    </message>
    <message>
        <source>Player Color</source>
        <translation>Kolor gracza</translation>
    </message>
    <message>
        <source>Castle Name</source>
        <translation>Nazwa zamku</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Rodzaj zamku</translation>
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
        <translation>tylko do odczytu: wygląda na typ „%1”</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>zmieniono</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otwórz %1</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Pokaż lub ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Pokaż lub ukryj pasek stanu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>&amp;Open ...	Ctrl+O</source>
        <translation>&amp;Otwórz ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a Heroes of Might &amp; Magic II Save Game File</source>
        <translation>Otwórz zapis gry Heroes of Might &amp; Magic II</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Zapisz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active Game file</source>
        <translation>Zapisz aktywny plik gry</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+C</source>
        <translation>Za&amp;mknij	Ctrl+C</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Zamknij aktywny plik</translation>
    </message>
    <message>
        <source>Review &amp;Changes...</source>
        <translation>&amp;Przegląd zmian...</translation>
    </message>
    <message>
        <source>List every value that differs from the saved game</source>
        <translation>Wypisz każdą wartość różną od zapisanej gry</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Write the heroes, castles and players&apos; resources to a file</source>
        <translation>Zapisz bohaterów, zamki i zasoby graczy do pliku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Zakończ ten program</translation>
    </message>
    <message>
        <source>S&amp;ettings...	Ctrl+E</source>
        <translation>&amp;Ustawienia...	Ctrl+E</translation>
    </message>
    <message>
        <source>Modify Editor Settings</source>
        <translation>Zmień ustawienia edytora</translation>
    </message>
    <message>
        <source>Edit &amp;Any...	Ctrl+A</source>
        <translation>Edytuj &amp;dowolny...	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Any Castle or Hero in the Game</source>
        <translation>Edytuj dowolny zamek lub bohatera w grze</translation>
    </message>
    <message>
        <source>&amp;Uncover Puzzle</source>
        <translation>&amp;Odkryj układankę</translation>
    </message>
    <message>
        <source>Reveal the Ultimate Artifact Puzzle</source>
        <translation>Odkryj układankę ostatecznego artefaktu</translation>
    </message>
    <message>
        <source>&amp;Overview	Ctrl+L</source>
        <translation>P&amp;rzegląd	Ctrl+L</translation>
    </message>
    <message>
        <source>See every hero and castle of the game</source>
        <translation>Zobacz wszystkich bohaterów i zamki gry</translation>
    </message>
    <message>
        <source>&amp;Help Index	F1</source>
        <translation>&amp;Spis pomocy	F1</translation>
    </message>
    <message>
        <source>Open the Kesh&apos;s Help File</source>
        <translation>Otwórz pomoc Kesh</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>About Kesh</source>
        <translation>O programie Kesh</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with this Dialog</source>
        <translation>Pomoc do tego okna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>kesh::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Words to find in all pages</source>
        <translation>Słowa do znalezienia na wszystkich stronach</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>S&amp;zukaj:</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Znalezione strony</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Żadna strona nie zawiera tych słów.</translation>
    </message>
    <message>
        <source>Kesh Help</source>
        <translation>Pomoc Kesh</translation>
    </message>
</context>
<context>
    <name>kesh::HeroAttributeCommands</name>
    <message>
        <source>Copy Attributes</source>
        <translation>Kopiuj cechy</translation>
    </message>
    <message>
        <source>Copy the hero&apos;s attributes to the clipboard</source>
        <translation>Kopiuj cechy bohatera do schowka</translation>
    </message>
    <message>
        <source>Paste Attributes...</source>
        <translation>Wklej cechy...</translation>
    </message>
    <message>
        <source>Paste chosen attributes from the clipboard onto the hero</source>
        <translation>Wklej wybrane cechy ze schowka do bohatera</translation>
    </message>
    <message>
        <source>Copied the attributes of %1 to the clipboard.</source>
        <translation>Skopiowano cechy bohatera %1 do schowka.</translation>
    </message>
    <message>
        <source>Paste Attributes</source>
        <translation>Wklej cechy</translation>
    </message>
    <message>
        <source> Kesh shows it read-only.</source>
        <translation> Kesh pokazuje go tylko do odczytu.</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Wklej cechy do bohatera %1</translation>
    </message>
    <message>
        <source>This kind of game does not have these artifacts, so they were left out: %1.</source>
        <translation>Ten rodzaj gry nie ma tych artefaktów, więc zostały pominięte: %1.</translation>
    </message>
</context>
<context>
    <name>kesh::HeroDlg</name>
    <message>
        <source>Hero Editor</source>
        <translation>Edytor bohatera</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Umiejętności podstawowe</translation>
    </message>
    <message>
        <source>&amp;Maximize Attr</source>
        <translation>&amp;Maksymalizuj</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>Umiejętności &amp;drugorzędne</translation>
    </message>
    <message>
        <source>S&amp;pells</source>
        <translation>C&amp;zary</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Attributes for Level %1 Hero %2</source>
        <translation>Cechy bohatera %2 na poziomie %1</translation>
    </message>
</context>
<context>
    <name>kesh::History</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>kesh::NumberCheck</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wprowadź liczbę całkowitą od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>kesh::OptionsDlg</name>
    <message>
        <source>Skills</source>
        <translation>Umiejętności</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Cechy</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armie</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Zachodni</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Backup Game Files</source>
        <translation>Kopie zapasowe plików gry</translation>
    </message>
    <message>
        <source>Exit Without Saving</source>
        <translation>Zakończ bez zapisywania</translation>
    </message>
    <message>
        <source>Kesh Options</source>
        <translation>Opcje Kesh</translation>
    </message>
    <message>
        <source>Safety Options</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Wartości domyślne</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>The letters of the edition of the game whose saved games you open: names are shown in them, and kept as they are</source>
        <translation>Alfabet wydania gry, której zapisy otwierasz: imiona są w nim pokazywane i pozostają bez zmian</translation>
    </message>
    <message>
        <source>&amp;Game text:</source>
        <translation>&amp;Tekst gry:</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Tekst gry</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>A new language takes effect when Kesh starts next.</source>
        <translation>Nowy język zacznie obowiązywać przy następnym uruchomieniu Kesh.</translation>
    </message>
</context>
<context>
    <name>kesh::OverviewWindow</name>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Właściciel:</translation>
    </message>
    <message>
        <source>Any text in a row</source>
        <translation>Dowolny tekst w wierszu</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>Sz&amp;ukaj:</translation>
    </message>
    <message>
        <source>Set for &amp;Selected...</source>
        <translation>Ustaw dla &amp;wybranych...</translation>
    </message>
    <message>
        <source>Set for Selected...</source>
        <translation>Ustaw dla wybranych...</translation>
    </message>
    <message>
        <source>All owners</source>
        <translation>Wszyscy właściciele</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Overview - %1</source>
        <translation>Przegląd - %1</translation>
    </message>
    <message>
        <source>Set %1 for %2</source>
        <translation>Ustaw %1 dla %2</translation>
    </message>
    <message>
        <source>No chosen castle has a creature in garrison slot %1: nothing was changed.</source>
        <translation>Żaden wybrany zamek nie ma stworzenia w miejscu garnizonu %1: nic nie zmieniono.</translation>
    </message>
    <message>
        <source>1 of the %1 has no creature in garrison slot %2: its count is left as it was.</source>
        <translation>1 z %1 nie ma stworzenia w miejscu garnizonu %2: jego liczebność pozostaje bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 have no creature in garrison slot %2: their counts are left as they were.</source>
        <translation>
            <numerusform>%n z %1 nie ma stworzenia w miejscu garnizonu %2: jego liczebność pozostaje bez zmian.</numerusform>
            <numerusform>%n z %1 nie mają stworzeń w miejscu garnizonu %2: ich liczebność pozostaje bez zmian.</numerusform>
            <numerusform>%n z %1 nie ma stworzeń w miejscu garnizonu %2: ich liczebność pozostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Ustaw dla wybranych</translation>
    </message>
</context>
<context>
    <name>kesh::PasteAttributesDlg</name>
    <message>
        <source>&amp;Primary Skills</source>
        <translation>Umiejętności &amp;podstawowe</translation>
    </message>
    <message>
        <source>Points and &amp;Experience</source>
        <translation>Punkty i &amp;doświadczenie</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>Umiejętności d&amp;rugorzędne</translation>
    </message>
    <message>
        <source>Spe&amp;lls</source>
        <translation>C&amp;zary</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefakty</translation>
    </message>
    <message>
        <source>Ar&amp;my</source>
        <translation>Ar&amp;mia</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Wklej cechy do bohatera %1</translation>
    </message>
    <message>
        <source>Attributes of the copied hero:</source>
        <translation>Cechy skopiowanego bohatera:</translation>
    </message>
    <message>
        <source>Attributes copied from %1:</source>
        <translation>Cechy skopiowane z %1:</translation>
    </message>
</context>
<context>
    <name>kesh::PlayerForm</name>
    <message>
        <source>Current &amp;Player</source>
        <translation>Bieżący &amp;gracz</translation>
    </message>
    <message>
        <source>Save Game Name</source>
        <translation>Nazwa zapisu</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Nazwa scenariusza</translation>
    </message>
    <message>
        <source>Player&apos;s Heroes</source>
        <translation>Bohaterowie gracza</translation>
    </message>
    <message>
        <source>Edit &amp;Hero</source>
        <translation>Edytuj &amp;bohatera</translation>
    </message>
    <message>
        <source>Player&apos;s Castles</source>
        <translation>Zamki gracza</translation>
    </message>
    <message>
        <source>Edit &amp;Castle</source>
        <translation>Edytuj &amp;zamek</translation>
    </message>
    <message>
        <source>Player Resources</source>
        <translation>Zasoby gracza</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Gracz %1 - </translation>
    </message>
    <message>
        <source>Set %1 to its maximum</source>
        <translation>Ustaw %1 na maksimum</translation>
    </message>
    <message>
        <source>Set %1 to its minimum</source>
        <translation>Ustaw %1 na minimum</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>Zło&amp;to</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>&amp;Drewno</translation>
    </message>
    <message>
        <source>&amp;Mercury</source>
        <translation>&amp;Rtęć</translation>
    </message>
    <message>
        <source>O&amp;re</source>
        <translation>R&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Sulfur</source>
        <translation>&amp;Siarka</translation>
    </message>
    <message>
        <source>Crys&amp;tal</source>
        <translation>&amp;Kryształ</translation>
    </message>
    <message>
        <source>G&amp;ems</source>
        <translation>Klej&amp;noty</translation>
    </message>
</context>
<context>
    <name>kesh::ReviewChangesDlg</name>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Bohaterowie</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Przegląd zmian</translation>
    </message>
    <message>
        <source>Values that Save will write, as the file holds them -&gt; as they are now:</source>
        <translation>Wartości, które zapisze Zapisz, tak jak są w pliku -&gt; tak jak są teraz:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Zmiany</translation>
    </message>
    <message>
        <source>Nothing has changed: the game holds what the file holds.</source>
        <translation>Nic się nie zmieniło: gra zawiera to, co plik.</translation>
    </message>
</context>
<context>
    <name>kesh::SetForSelectedDlg</name>
    <message>
        <source>Set for Selected</source>
        <translation>Ustaw dla wybranych</translation>
    </message>
    <message>
        <source>Set one value for %1.</source>
        <translation>Ustaw jedną wartość dla %1.</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Pole:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wartość:</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Maximum or minimum</source>
        <translation>Maksimum lub minimum</translation>
    </message>
    <message>
        <source>The maximum from the Options, then the minimum</source>
        <translation>Maksimum z opcji, potem minimum</translation>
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
        <translation>Edycja umiejętności drugorzędnych: </translation>
    </message>
    <message>
        <source>Hero Secondary Skills</source>
        <translation>Umiejętności drugorzędne bohatera</translation>
    </message>
    <message>
        <source>Number of Skills</source>
        <translation>Liczba umiejętności</translation>
    </message>
    <message>
        <source>8 Skill Max - Current Number of Skills %1</source>
        <translation>Najwyżej 8 umiejętności - obecna liczba %1</translation>
    </message>
</context>
<context>
    <name>kesh::SpellsDlg</name>
    <message>
        <source>Editing Spells For </source>
        <translation>Edycja czarów: </translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Odznacz wszys&amp;tkie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>kesh::View</name>
    <message>
        <source>Uncover Puzzle</source>
        <translation>Odkryj układankę</translation>
    </message>
    <message>
        <source>Nothing was left to uncover: every piece of the puzzle is uncovered already.</source>
        <translation>Nie ma nic do odkrycia: każdy element układanki jest już odkryty.</translation>
    </message>
    <message>
        <source>Uncovered the last piece of the puzzle.</source>
        <translation>Odkryto ostatni element układanki.</translation>
    </message>
    <message numerus="yes">
        <source>Uncovered %n pieces of the puzzle.</source>
        <translation>
            <numerusform>Odkryto %n element układanki.</numerusform>
            <numerusform>Odkryto %n elementy układanki.</numerusform>
            <numerusform>Odkryto %n elementów układanki.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Hero %1</source>
        <translation>Edycja bohatera %1</translation>
    </message>
    <message>
        <source>Edit Castle %1</source>
        <translation>Edycja zamku %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Błąd kopii zapasowej</translation>
    </message>
    <message>
        <source>Open as %1</source>
        <translation>Otwórz jako %1</translation>
    </message>
    <message>
        <source> Kesh shows it read-only: it will not save it.</source>
        <translation> Kesh pokazuje go tylko do odczytu: nie zapisze go.</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Zapisz plik gry</translation>
    </message>
    <message>
        <source>Current Game File has not been saved! Do You want to save your Changes?</source>
        <translation>Bieżący plik gry nie został zapisany! Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Saving %1 to disk....</source>
        <translation>Zapisywanie %1 na dysk....</translation>
    </message>
    <message>
        <source>Do you want to write the values you changed over those in the file? The rest of the file stays as it is now.</source>
        <translation>Czy zapisać zmienione wartości w miejsce tych w pliku? Reszta pliku pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>%1 successfully saved</source>
        <translation>Pomyślnie zapisano %1</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.</source>
        <translation>%1 został zmieniony przez inny program. Kesh zachowuje twoje zmiany; Zapisz zapyta, zanim nadpisze plik.</translation>
    </message>
    <message>
        <source> Kesh keeps the game as it was read and reads it again when the file changes.</source>
        <translation> Kesh zachowuje grę taką, jaką odczytał, i odczytuje ją ponownie, gdy plik się zmieni.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program; Kesh has reloaded it.</source>
        <translation>%1 został zmieniony przez inny program; Kesh wczytał go ponownie.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Zmiana %1</translation>
    </message>
</context>
</TS>
