<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ArmyFilter</name>
    <message>
        <source>None</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbar</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Zauberin</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Hexenmeister</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Totenbeschwörer</translation>
    </message>
    <message>
        <source>Non Aligned</source>
        <translation>Neutrale</translation>
    </message>
</context>
<context>
    <name>Artifact</name>
    <message>
        <source> - Not in Use - </source>
        <translation> - Nicht belegt - </translation>
    </message>
    <message>
        <source>Ultimate Book Of Knowledge</source>
        <translation>Ultimatives Buch des Wissens</translation>
    </message>
    <message>
        <source>Ultimate Sword of Dominion</source>
        <translation>Ultimatives Schwert der Herrschaft</translation>
    </message>
    <message>
        <source>Ultimate Cloak of Protection</source>
        <translation>Ultimativer Umhang des Schutzes</translation>
    </message>
    <message>
        <source>Ultimate Wand Of Magic</source>
        <translation>Ultimativer Zauberstab der Magie</translation>
    </message>
    <message>
        <source>Ultimate Shield</source>
        <translation>Ultimativer Schild</translation>
    </message>
    <message>
        <source>Ultimate Staff</source>
        <translation>Ultimativer Stab</translation>
    </message>
    <message>
        <source>Ultimate Crown</source>
        <translation>Ultimative Krone</translation>
    </message>
    <message>
        <source>Golden Goose</source>
        <translation>Goldene Gans</translation>
    </message>
    <message>
        <source>Arcane Necklace of Magic</source>
        <translation>Arkane Halskette der Magie</translation>
    </message>
    <message>
        <source>Caster&apos;s Bracelet of Magic</source>
        <translation>Armreif der Magie des Zauberers</translation>
    </message>
    <message>
        <source>Mage&apos;s Ring Of Power</source>
        <translation>Ring der Macht des Magiers</translation>
    </message>
    <message>
        <source>Witch&apos;s Broach of Magic</source>
        <translation>Brosche der Magie der Hexe</translation>
    </message>
    <message>
        <source>Medal Of Valor</source>
        <translation>Tapferkeitsmedaille</translation>
    </message>
    <message>
        <source>Medal of Courage</source>
        <translation>Medaille des Mutes</translation>
    </message>
    <message>
        <source>Medal of Honor</source>
        <translation>Ehrenmedaille</translation>
    </message>
    <message>
        <source>Medal of Distinction</source>
        <translation>Auszeichnungsmedaille</translation>
    </message>
    <message>
        <source>Fizban of Misfortune</source>
        <translation>Fizban des Unglücks</translation>
    </message>
    <message>
        <source>Thunder Mace of Dominion</source>
        <translation>Donnerkeule der Herrschaft</translation>
    </message>
    <message>
        <source>Armored Gauntlets of Protection</source>
        <translation>Gepanzerte Handschuhe des Schutzes</translation>
    </message>
    <message>
        <source>Defender&apos;s Helm of Protection</source>
        <translation>Helm des Verteidigers</translation>
    </message>
    <message>
        <source>Giant Flail of Dominion</source>
        <translation>Riesenflegel der Herrschaft</translation>
    </message>
    <message>
        <source>Ballista of Quickness</source>
        <translation>Ballista der Schnelligkeit</translation>
    </message>
    <message>
        <source>Stealth Shield of Protection</source>
        <translation>Tarnschild des Schutzes</translation>
    </message>
    <message>
        <source>Dragon Sword of Dominion</source>
        <translation>Drachenschwert der Herrschaft</translation>
    </message>
    <message>
        <source>Power Axe of Dominion</source>
        <translation>Machtaxt der Herrschaft</translation>
    </message>
    <message>
        <source>Divine Breastplate of Protection</source>
        <translation>Göttlicher Brustpanzer des Schutzes</translation>
    </message>
    <message>
        <source>Minor Scroll of Knowledge</source>
        <translation>Kleine Schriftrolle des Wissens</translation>
    </message>
    <message>
        <source>Major Scroll of Knowledge</source>
        <translation>Große Schriftrolle des Wissens</translation>
    </message>
    <message>
        <source>Superior Scroll of Knowledge</source>
        <translation>Überlegene Schriftrolle des Wissens</translation>
    </message>
    <message>
        <source>Foremost Scroll of Knowledge</source>
        <translation>Höchste Schriftrolle des Wissens</translation>
    </message>
    <message>
        <source>Endless Sack Of Gold</source>
        <translation>Endloser Goldsack</translation>
    </message>
    <message>
        <source>Endless Bag Of Gold</source>
        <translation>Endloser Goldbeutel</translation>
    </message>
    <message>
        <source>Endless Purse Of Gold</source>
        <translation>Endlose Goldbörse</translation>
    </message>
    <message>
        <source>Nomad Boots</source>
        <translation>Nomadenstiefel</translation>
    </message>
    <message>
        <source>Traveller&apos;s Boots</source>
        <translation>Reisestiefel</translation>
    </message>
    <message>
        <source>Rabbit&apos;s foot</source>
        <translation>Hasenpfote</translation>
    </message>
    <message>
        <source>Golden Horseshoe</source>
        <translation>Goldenes Hufeisen</translation>
    </message>
    <message>
        <source>Gambler&apos;s Coin</source>
        <translation>Spielermünze</translation>
    </message>
    <message>
        <source>Four-Leaf Clover</source>
        <translation>Vierblättriges Kleeblatt</translation>
    </message>
    <message>
        <source>True Compass of Mobility</source>
        <translation>Wahrer Kompass der Beweglichkeit</translation>
    </message>
    <message>
        <source>Sailor&apos;s Astrolabe of Mobility</source>
        <translation>Astrolabium des Seefahrers</translation>
    </message>
    <message>
        <source>Evil Eye</source>
        <translation>Böser Blick</translation>
    </message>
    <message>
        <source>Enchanted Hourglass</source>
        <translation>Verzauberte Sanduhr</translation>
    </message>
    <message>
        <source>Golden Watch</source>
        <translation>Goldene Uhr</translation>
    </message>
    <message>
        <source>Skullcap</source>
        <translation>Schädelkappe</translation>
    </message>
    <message>
        <source>Ice Cloak</source>
        <translation>Eisumhang</translation>
    </message>
    <message>
        <source>Fire Cloak</source>
        <translation>Feuerumhang</translation>
    </message>
    <message>
        <source>Lightning Helm</source>
        <translation>Blitzhelm</translation>
    </message>
    <message>
        <source>Evercold Icicle</source>
        <translation>Ewiger Eiszapfen</translation>
    </message>
    <message>
        <source>Everhot Lava Rock</source>
        <translation>Ewig heißer Lavastein</translation>
    </message>
    <message>
        <source>Lightning Rod</source>
        <translation>Blitzableiter</translation>
    </message>
    <message>
        <source>Snake Ring</source>
        <translation>Schlangenring</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>Anch</translation>
    </message>
    <message>
        <source>Book Of Elements</source>
        <translation>Buch der Elemente</translation>
    </message>
    <message>
        <source>Elemental Ring</source>
        <translation>Elementarring</translation>
    </message>
    <message>
        <source>Holy Pendant</source>
        <translation>Heiliger Anhänger</translation>
    </message>
    <message>
        <source>Pendant of Free Will</source>
        <translation>Anhänger des freien Willens</translation>
    </message>
    <message>
        <source>Pendant Of Life</source>
        <translation>Anhänger des Lebens</translation>
    </message>
    <message>
        <source>Serenity Pendant</source>
        <translation>Anhänger der Gelassenheit</translation>
    </message>
    <message>
        <source>Seeing-Eye Pendant</source>
        <translation>Anhänger des sehenden Auges</translation>
    </message>
    <message>
        <source>Kinetic Pendant</source>
        <translation>Kinetischer Anhänger</translation>
    </message>
    <message>
        <source>Pendant Of Death</source>
        <translation>Anhänger des Todes</translation>
    </message>
    <message>
        <source>Wand of Negation</source>
        <translation>Stab der Verneinung</translation>
    </message>
    <message>
        <source>Golden Bow</source>
        <translation>Goldener Bogen</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Fernrohr</translation>
    </message>
    <message>
        <source>Statesman&apos;s Quill</source>
        <translation>Feder des Staatsmanns</translation>
    </message>
    <message>
        <source>Wizard&apos;s Hat</source>
        <translation>Zaubererhut</translation>
    </message>
    <message>
        <source>Power Ring</source>
        <translation>Ring der Macht</translation>
    </message>
    <message>
        <source>Ammo Cart</source>
        <translation>Munitionswagen</translation>
    </message>
    <message>
        <source>Tax Lien</source>
        <translation>Steuerpfand</translation>
    </message>
    <message>
        <source>Hideous Mask</source>
        <translation>Scheußliche Maske</translation>
    </message>
    <message>
        <source>Endless Pouch Of Sulfur</source>
        <translation>Endloser Schwefelbeutel</translation>
    </message>
    <message>
        <source>Endless Flask of Mercury</source>
        <translation>Endlose Quecksilberflasche</translation>
    </message>
    <message>
        <source>Endless Pouch Of Gems</source>
        <translation>Endloser Edelsteinbeutel</translation>
    </message>
    <message>
        <source>Endless Cord of Wood</source>
        <translation>Endloser Holzstapel</translation>
    </message>
    <message>
        <source>Endless Cart of Ore</source>
        <translation>Endloser Erzkarren</translation>
    </message>
    <message>
        <source>Endless Pouch of Crystal</source>
        <translation>Endloser Kristallbeutel</translation>
    </message>
    <message>
        <source>Spiked Helm</source>
        <translation>Stachelhelm</translation>
    </message>
    <message>
        <source>Spiked Shield</source>
        <translation>Stachelschild</translation>
    </message>
    <message>
        <source>White Pearl</source>
        <translation>Weiße Perle</translation>
    </message>
    <message>
        <source>Black Pearl</source>
        <translation>Schwarze Perle</translation>
    </message>
    <message>
        <source>Spellbook</source>
        <translation>Zauberbuch</translation>
    </message>
    <message>
        <source>Spell Scroll</source>
        <translation>Zauberschriftrolle</translation>
    </message>
    <message>
        <source>Arm of the Martyr</source>
        <translation>Arm des Märtyrers</translation>
    </message>
    <message>
        <source>Breastplate of Anduran</source>
        <translation>Brustpanzer von Anduran</translation>
    </message>
    <message>
        <source>Broach of Shielding</source>
        <translation>Brosche der Abschirmung</translation>
    </message>
    <message>
        <source>Garb of Anduran</source>
        <translation>Gewand von Anduran</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Kristallkugel</translation>
    </message>
    <message>
        <source>Heart of Fire</source>
        <translation>Herz des Feuers</translation>
    </message>
    <message>
        <source>Heart of Ice</source>
        <translation>Herz des Eises</translation>
    </message>
    <message>
        <source>Helmet of Anduran</source>
        <translation>Helm von Anduran</translation>
    </message>
    <message>
        <source>Holy Hammer</source>
        <translation>Heiliger Hammer</translation>
    </message>
    <message>
        <source>Legendary Scepter</source>
        <translation>Legendäres Zepter</translation>
    </message>
    <message>
        <source>Masthead</source>
        <translation>Galionsfigur</translation>
    </message>
    <message>
        <source>Sphere of Negation</source>
        <translation>Sphäre der Verneinung</translation>
    </message>
    <message>
        <source>Staff of Wizadry</source>
        <translation>Stab der Zauberei</translation>
    </message>
    <message>
        <source>Sword Breaker</source>
        <translation>Schwertbrecher</translation>
    </message>
    <message>
        <source>Sword of Anduran</source>
        <translation>Schwert von Anduran</translation>
    </message>
    <message>
        <source>Gravedigger&apos;s Shovel</source>
        <translation>Schaufel des Totengräbers</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>Tavern</source>
        <translation>Taverne</translation>
    </message>
    <message>
        <source>Thatched Hut</source>
        <translation>Strohhütte</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Hütte</translation>
    </message>
    <message>
        <source>Treehouse</source>
        <translation>Baumhaus</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Höhle</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Behausung</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>Grube</translation>
    </message>
    <message>
        <source>Archery Range</source>
        <translation>Schießstand</translation>
    </message>
    <message>
        <source>Stick Hut</source>
        <translation>Stockhütte</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Landhaus</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Gruft</translation>
    </message>
    <message>
        <source>Boar Pen</source>
        <translation>Eberpferch</translation>
    </message>
    <message>
        <source>Graveyard</source>
        <translation>Friedhof</translation>
    </message>
    <message>
        <source>Blacksmith</source>
        <translation>Schmiede</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Bau</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Nest</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Gießerei</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Armory</source>
        <translation>Waffenkammer</translation>
    </message>
    <message>
        <source>Adobe</source>
        <translation>Lehmhütte</translation>
    </message>
    <message>
        <source>Stonehenge</source>
        <translation>Steinkreis</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Cliff Nest</source>
        <translation>Klippennest</translation>
    </message>
    <message>
        <source>Mansion</source>
        <translation>Herrenhaus</translation>
    </message>
    <message>
        <source>Jousting Arena</source>
        <translation>Turnierplatz</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Fenced Meadow</source>
        <translation>Eingezäunte Weide</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Ivory Tower</source>
        <translation>Elfenbeinturm</translation>
    </message>
    <message>
        <source>Mausoleum</source>
        <translation>Mausoleum</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Befestigungen</translation>
    </message>
    <message>
        <source>Coliseum</source>
        <translation>Kolosseum</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Dungeon</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Sturm</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Bauernhof</translation>
    </message>
    <message>
        <source>Garbage Pile</source>
        <translation>Müllhaufen</translation>
    </message>
    <message>
        <source>Crystal Garden</source>
        <translation>Kristallgarten</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Wasserfall</translation>
    </message>
    <message>
        <source>Orchard</source>
        <translation>Obstgarten</translation>
    </message>
    <message>
        <source>Skull Pile</source>
        <translation>Schädelhaufen</translation>
    </message>
    <message>
        <source>Cathedral</source>
        <translation>Kathedrale</translation>
    </message>
    <message>
        <source>Red Tower</source>
        <translation>Roter Turm</translation>
    </message>
    <message>
        <source>Green Dragon Twr</source>
        <translation>Grüner Drachenturm</translation>
    </message>
    <message>
        <source>Cloud Castle</source>
        <translation>Wolkenschloss</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratorium</translation>
    </message>
    <message>
        <source>Upg. Archery Range</source>
        <translation>Verb. Schießstand</translation>
    </message>
    <message>
        <source>Upg. Stick Hut</source>
        <translation>Verb. Stockhütte</translation>
    </message>
    <message>
        <source>Upg. Cottage</source>
        <translation>Verb. Landhaus</translation>
    </message>
    <message>
        <source>Upg. Graveyard</source>
        <translation>Verb. Friedhof</translation>
    </message>
    <message>
        <source>Upg. Blacksmith</source>
        <translation>Verb. Schmiede</translation>
    </message>
    <message>
        <source>Upg. Foundry</source>
        <translation>Verb. Gießerei</translation>
    </message>
    <message>
        <source>Upg. Pyramid</source>
        <translation>Verb. Pyramide</translation>
    </message>
    <message>
        <source>Upg. Armory</source>
        <translation>Verb. Waffenkammer</translation>
    </message>
    <message>
        <source>Upg. Adobe</source>
        <translation>Verb. Lehmhütte</translation>
    </message>
    <message>
        <source>Upg. Stonehenge</source>
        <translation>Verb. Steinkreis</translation>
    </message>
    <message>
        <source>Upg. Maze</source>
        <translation>Verb. Labyrinth</translation>
    </message>
    <message>
        <source>Upg. Mansion</source>
        <translation>Verb. Herrenhaus</translation>
    </message>
    <message>
        <source>Upg. Jousting Arena</source>
        <translation>Verb. Turnierplatz</translation>
    </message>
    <message>
        <source>Upg. Bridge</source>
        <translation>Verb. Brücke</translation>
    </message>
    <message>
        <source>Upg. Ivory Tower</source>
        <translation>Verb. Elfenbeinturm</translation>
    </message>
    <message>
        <source>Upg. Mausoleum</source>
        <translation>Verb. Mausoleum</translation>
    </message>
    <message>
        <source>Upg. Cathedral</source>
        <translation>Verb. Kathedrale</translation>
    </message>
    <message>
        <source>Red Dragon Twr</source>
        <translation>Roter Drachenturm</translation>
    </message>
    <message>
        <source>Upg. Cloud Castle</source>
        <translation>Verb. Wolkenschloss</translation>
    </message>
    <message>
        <source>Black Dragon Twr</source>
        <translation>Schwarzer Drachenturm</translation>
    </message>
    <message>
        <source>Evil Shrine</source>
        <translation>Böser Schrein</translation>
    </message>
    <message>
        <source>Thieves Guild</source>
        <translation>Diebesgilde</translation>
    </message>
    <message>
        <source>Shipyard</source>
        <translation>Werft</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Brunnen</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Statue</translation>
    </message>
    <message>
        <source>Captain of the Guard</source>
        <translation>Hauptmann der Wache</translation>
    </message>
    <message>
        <source>Left Turret</source>
        <translation>Linker Turm</translation>
    </message>
    <message>
        <source>Right Turret</source>
        <translation>Rechter Turm</translation>
    </message>
    <message>
        <source>Market Place</source>
        <translation>Marktplatz</translation>
    </message>
    <message>
        <source>Horde Building</source>
        <translation>Hortgebäude</translation>
    </message>
    <message>
        <source>Moat</source>
        <translation>Burggraben</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Besonderes</translation>
    </message>
    <message>
        <source>Level 1 Gen (8)</source>
        <translation>Stufe 1 Erz. (8)</translation>
    </message>
    <message>
        <source>Level 2 Gen (16)</source>
        <translation>Stufe 2 Erz. (16)</translation>
    </message>
    <message>
        <source>Level 3 Gen (32)</source>
        <translation>Stufe 3 Erz. (32)</translation>
    </message>
    <message>
        <source>Level 4 Gen (64)</source>
        <translation>Stufe 4 Erz. (64)</translation>
    </message>
    <message>
        <source>Level 5 Gen (128)</source>
        <translation>Stufe 5 Erz. (128)</translation>
    </message>
    <message>
        <source>Upgrade 1 (1)</source>
        <translation>Verbesserung 1 (1)</translation>
    </message>
    <message>
        <source>Upgrade 2 (2)</source>
        <translation>Verbesserung 2 (2)</translation>
    </message>
    <message>
        <source>Upgrade 3 (4)</source>
        <translation>Verbesserung 3 (4)</translation>
    </message>
    <message>
        <source>Upgrade 4 (8)</source>
        <translation>Verbesserung 4 (8)</translation>
    </message>
    <message>
        <source>Upgrade 5 (16)</source>
        <translation>Verbesserung 5 (16)</translation>
    </message>
    <message>
        <source>Upgrade 6 (32)</source>
        <translation>Verbesserung 6 (32)</translation>
    </message>
    <message>
        <source>Upgrade 7 (64)</source>
        <translation>Verbesserung 7 (64)</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Magiergilde</translation>
    </message>
</context>
<context>
    <name>CastleType</name>
    <message>
        <source>Knight</source>
        <translation>Ritter</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbar</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Zauberin</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Hexenmeister</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Totenbeschwörer</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Peasant</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Bogenschütze</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Waldläufer</translation>
    </message>
    <message>
        <source>Pikeman</source>
        <translation>Pikenier</translation>
    </message>
    <message>
        <source>Veteran pikeman</source>
        <translation>Veteranenpikenier</translation>
    </message>
    <message>
        <source>Swordsman</source>
        <translation>Schwertkämpfer</translation>
    </message>
    <message>
        <source>Master swordsman</source>
        <translation>Meisterschwertkämpfer</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Kavallerie</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>Crusader</source>
        <translation>Kreuzritter</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Orc chief</source>
        <translation>Orkhäuptling</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Oger</translation>
    </message>
    <message>
        <source>Ogre lord</source>
        <translation>Ogerfürst</translation>
    </message>
    <message>
        <source>Troll</source>
        <translation>Troll</translation>
    </message>
    <message>
        <source>War troll</source>
        <translation>Kriegstroll</translation>
    </message>
    <message>
        <source>Cyclops</source>
        <translation>Zyklop</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Battle dwarf</source>
        <translation>Kampfzwerg</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Grand elf</source>
        <translation>Hochelf</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druide</translation>
    </message>
    <message>
        <source>Greater druid</source>
        <translation>Großdruide</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Phönix</translation>
    </message>
    <message>
        <source>Centaur</source>
        <translation>Zentaur</translation>
    </message>
    <message>
        <source>Gargoyle</source>
        <translation>Gargoyle</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Greif</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Minotaurus</translation>
    </message>
    <message>
        <source>Minotaur king</source>
        <translation>Minotauruskönig</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydra</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Grüner Drache</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Roter Drache</translation>
    </message>
    <message>
        <source>Black dragon</source>
        <translation>Schwarzer Drache</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halbling</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Eber</translation>
    </message>
    <message>
        <source>Iron golem</source>
        <translation>Eisengolem</translation>
    </message>
    <message>
        <source>Steel golem</source>
        <translation>Stahlgolem</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Roch</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Archmage</source>
        <translation>Erzmagier</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Riese</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Mutant zombie</source>
        <translation>Mutantenzombie</translation>
    </message>
    <message>
        <source>Mummy</source>
        <translation>Mumie</translation>
    </message>
    <message>
        <source>Royal mummy</source>
        <translation>Königsmumie</translation>
    </message>
    <message>
        <source>Vampire</source>
        <translation>Vampir</translation>
    </message>
    <message>
        <source>Vampire lord</source>
        <translation>Vampirfürst</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>Lich</translation>
    </message>
    <message>
        <source>Power lich</source>
        <translation>Mächtiger Lich</translation>
    </message>
    <message>
        <source>Bone dragon</source>
        <translation>Knochendrache</translation>
    </message>
    <message>
        <source>Rogue</source>
        <translation>Schurke</translation>
    </message>
    <message>
        <source>Nomad</source>
        <translation>Nomade</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Dschinn</translation>
    </message>
    <message>
        <source>Medusa</source>
        <translation>Medusa</translation>
    </message>
    <message>
        <source>Earth elemental</source>
        <translation>Erdelementar</translation>
    </message>
    <message>
        <source>Air elemental</source>
        <translation>Luftelementar</translation>
    </message>
    <message>
        <source>Fire elemental</source>
        <translation>Feuerelementar</translation>
    </message>
    <message>
        <source>Water elemental</source>
        <translation>Wasserelementar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML-Seite (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, a file per table (*.csv)</source>
        <translation>CSV, eine Datei je Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>CSV, heroes (*.csv)</source>
        <translation>CSV, Helden (*.csv)</translation>
    </message>
    <message>
        <source>CSV, castles (*.csv)</source>
        <translation>CSV, Burgen (*.csv)</translation>
    </message>
    <message>
        <source>CSV, players&apos; resources (*.csv)</source>
        <translation>CSV, Ressourcen der Spieler (*.csv)</translation>
    </message>
    <message>
        <source>CSV without byte-order mark, a file per table (*.csv)</source>
        <translation>CSV ohne Byte-Order-Mark, eine Datei je Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>These files exist already:
%1
Do you want to replace them?</source>
        <translation>Diese Dateien gibt es schon:
%1
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 is the saved game that is open. Choose another file to export to.</source>
        <translation>%1 ist der geöffnete Spielstand. Wählen Sie eine andere Datei für den Export.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 wird exportiert...</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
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
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>a %1 (%2 to %3)</source>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1 looks like %2, not %3 as its name says: read as that, its heroes and castles make no sense.</source>
        <translation>%1 sieht aus wie %2, nicht wie %3, wie sein Name sagt: so gelesen ergeben seine Helden und Burgen keinen Sinn.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or the like), so it is no saved game</source>
        <translation>es ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder dergleichen), also kein Spielstand</translation>
    </message>
    <message>
        <source>it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds</source>
        <translation>sie ist %1 Bytes lang; Kesh öffnet Dateien von höchstens %2 Bytes (16 MiB), mehr als jeder Spielstand enthält</translation>
    </message>
    <message>
        <source>it has grown beyond %1 bytes (16 MiB), more than any saved game holds</source>
        <translation>sie ist über %1 Bytes (16 MiB) hinaus gewachsen, mehr als jeder Spielstand enthält</translation>
    </message>
    <message>
        <source>another program is saving it; try again when it is done</source>
        <translation>ein anderes Programm speichert sie gerade; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>another program replaced it while Kesh opened it; try again</source>
        <translation>ein anderes Programm hat sie ersetzt, während Kesh sie öffnete; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the file is shorter than when it was read</source>
        <translation>die Datei ist kürzer als beim Lesen</translation>
    </message>
    <message>
        <source>its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows</source>
        <translation>ihr Name endet nicht auf .GM1 bis .GM6, .GMC, .GX1 bis .GX6 oder .GXC, also ist sie kein Spielstand, den Kesh kennt</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes</source>
        <translation>die Datei ist %1 Bytes lang, aber ein Spielstand der Art %2 enthält mindestens %3 Bytes</translation>
    </message>
    <message>
        <source>%1; it has the size of an %2: rename it %3</source>
        <translation>%1; sie hat die Größe des Typs „%2“: benennen Sie sie in %3 um</translation>
    </message>
    <message>
        <source>%1; it has the size of a %2: rename it %3</source>
        <translation>%1; sie hat die Größe des Typs „%2“: benennen Sie sie in %3 um</translation>
    </message>
    <message>
        <source>another game is still open</source>
        <translation>ein anderes Spiel ist noch geöffnet</translation>
    </message>
    <message>
        <source>it was opened for reading only</source>
        <translation>sie wurde nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the file is now %1 bytes long, shorter than when it was read</source>
        <translation>die Datei ist jetzt %1 Bytes lang, kürzer als beim Lesen</translation>
    </message>
    <message>
        <source>the text is not a hero&apos;s attributes in JSON</source>
        <translation>der Text sind keine Eigenschaften eines Helden in JSON</translation>
    </message>
    <message>
        <source>the hero has no %1</source>
        <translation>dem Helden fehlt %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1 without its artifacts&apos; bonuses must be a whole number from %2 to %3</source>
        <translation>%1 ohne die Boni seiner Artefakte muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1 must be a list of %2 numbers</source>
        <translation>%1 muss eine Liste von %2 Zahlen sein</translation>
    </message>
    <message>
        <source>%1 must be a creature from %2 to %3, or %4 for an empty slot</source>
        <translation>%1 muss eine Kreatur von %2 bis %3 sein, oder %4 für einen leeren Platz</translation>
    </message>
    <message>
        <source>%1 must be a level from %2 to %3</source>
        <translation>%1 muss eine Stufe von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1</source>
        <translation>%1 muss 0 oder 1 sein</translation>
    </message>
    <message>
        <source>%1 must be an artifact id from %2 to %3</source>
        <translation>%1 muss eine Artefaktnummer von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead</source>
        <translation>%1 ist %2, aber %3 ergibt %4: %1 folgt %3, ändern Sie also stattdessen %3</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one).</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Es gibt keinen Konfigurationsordner (weder XDG_CONFIG_HOME noch HOME nennt einen).</translation>
    </message>
    <message>
        <source>The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei %1 wird nicht verwendet: %2. Kesh startet mit seinen Standardeinstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no hero&apos;s attributes. Copy a hero&apos;s attributes first.</source>
        <translation>Die Zwischenablage enthält keine Eigenschaften eines Helden. Kopieren Sie zuerst die Eigenschaften eines Helden.</translation>
    </message>
    <message>
        <source>No saved game is open.</source>
        <translation>Kein Spielstand ist geöffnet.</translation>
    </message>
    <message>
        <source>%1 Kesh does not save it under this name.</source>
        <translation>%1 Kesh speichert ihn nicht unter diesem Namen.</translation>
    </message>
    <message>
        <source>%1 has been replaced by another program since Kesh read it.</source>
        <translation>%1 wurde von einem anderen Programm ersetzt, seit Kesh ihn gelesen hat.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since Kesh read it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit Kesh ihn gelesen hat.</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot write %2 for backup: %3</source>
        <translation>Fehler [%1]: %2 kann für die Sicherung nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot create %2 for backup: %3</source>
        <translation>Fehler [%1]: %2 kann für die Sicherung nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1: %2.</source>
        <translation>%1 kann nicht neu geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The clipboard does not hold a hero&apos;s attributes that can be pasted: %1.</source>
        <translation>Die Zwischenablage enthält keine Eigenschaften eines Helden, die eingefügt werden können: %1.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Castle Type</source>
        <translation>Burgtyp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Garrison Slot %1</source>
        <translation>Garnisonsplatz %1</translation>
    </message>
    <message>
        <source>Garrison Slot %1 Count</source>
        <translation>Anzahl Garnisonsplatz %1</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Magiergilde</translation>
    </message>
    <message>
        <source>Guild Slots %1</source>
        <translation>Gildenplätze %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Zauberpunkte</translation>
    </message>
    <message>
        <source>Sea Movement</source>
        <translation>Bewegung auf See</translation>
    </message>
    <message>
        <source>Land Movement</source>
        <translation>Bewegung an Land</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Angriffsfertigkeit</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Verteidigungsfertigkeit</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Army Slot %1</source>
        <translation>Armeeplatz %1</translation>
    </message>
    <message>
        <source>Army Slot %1 Count</source>
        <translation>Anzahl Armeeplatz %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 Order</source>
        <translation>%1 Reihenfolge</translation>
    </message>
    <message>
        <source>Skill Count</source>
        <translation>Anzahl Fertigkeiten</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Zauber %1</translation>
    </message>
    <message>
        <source>Artifact Slot %1</source>
        <translation>Artefaktplatz %1</translation>
    </message>
    <message>
        <source>Hero List Entry %1</source>
        <translation>Heldenliste Eintrag %1</translation>
    </message>
    <message>
        <source>Castle List Entry %1</source>
        <translation>Burgenliste Eintrag %1</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Erz</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Edelsteine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armee</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Garnison</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>All Saved Games (*.GM? *.GMC *.GX? *.GXC)</source>
        <translation>Alle Spielstände (*.GM? *.GMC *.GX? *.GXC)</translation>
    </message>
    <message>
        <source>Standard Game (*.GM?)</source>
        <translation>Standardspiel (*.GM?)</translation>
    </message>
    <message>
        <source>Standard Campaign (*.GMC)</source>
        <translation>Standardkampagne (*.GMC)</translation>
    </message>
    <message>
        <source>Expansion Game (*.GX?)</source>
        <translation>Erweiterungsspiel (*.GX?)</translation>
    </message>
    <message>
        <source>Expansion Campaign (*.GXC)</source>
        <translation>Erweiterungskampagne (*.GXC)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Standard Game</source>
        <translation>Standardspiel</translation>
    </message>
    <message>
        <source>Standard Campaign</source>
        <translation>Standardkampagne</translation>
    </message>
    <message>
        <source>Expansion Game</source>
        <translation>Erweiterungsspiel</translation>
    </message>
    <message>
        <source>Expansion Campaign</source>
        <translation>Erweiterungskampagne</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>MageGuild</name>
    <message>
        <source>Not Present</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Level One</source>
        <translation>Stufe eins</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Stufe zwei</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Stufe drei</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Stufe vier</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Stufe fünf</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Helden</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 Hero</source>
        <translation>1 Held</translation>
    </message>
    <message>
        <source>1 Castle</source>
        <translation>1 Burg</translation>
    </message>
    <message numerus="yes">
        <source>%n Heroes</source>
        <translation>
            <numerusform>%n Held</numerusform>
            <numerusform>%n Helden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Castles</source>
        <translation>
            <numerusform>%n Burg</numerusform>
            <numerusform>%n Burgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
</context>
<context>
    <name>Resource</name>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Erz</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Edelsteine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>Puzzle: %1 pieces uncovered</source>
        <translation>Puzzle: aufgedeckte Teile: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1 pieces covered</source>
        <translation>Puzzle: verdeckte Teile: %1</translation>
    </message>
    <message>
        <source>built</source>
        <translation>gebaut</translation>
    </message>
    <message>
        <source>not built</source>
        <translation>nicht gebaut</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Hero %1</source>
        <translation>Held %1</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <translation>Burg %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Name des Szenarios</translation>
    </message>
    <message>
        <source>Scenario Description</source>
        <translation>Beschreibung des Szenarios</translation>
    </message>
    <message>
        <source>Player Name %1</source>
        <translation>Spielername %1</translation>
    </message>
    <message>
        <source>Puzzle Piece %1</source>
        <translation>Puzzleteil %1</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Zauber %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>in book</source>
        <translation>im Buch</translation>
    </message>
    <message>
        <source>not in book</source>
        <translation>nicht im Buch</translation>
    </message>
    <message>
        <source>Other Buildings Bits</source>
        <translation>Übrige Gebäudebits</translation>
    </message>
</context>
<context>
    <name>SecondarySkill</name>
    <message>
        <source>Pathfinder</source>
        <translation>Pfadfinder</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Bogenschießen</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistik</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Kundschaften</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Diplomatie</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Führung</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>Mysticism</source>
        <translation>Mystik</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Ballistics</source>
        <translation>Ballistik</translation>
    </message>
    <message>
        <source>Eagle Eye</source>
        <translation>Adlerauge</translation>
    </message>
    <message>
        <source>Necromancy</source>
        <translation>Nekromantie</translation>
    </message>
    <message>
        <source>Estates</source>
        <translation>Ländereien</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundstufe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Spell</name>
    <message>
        <source>Fireball</source>
        <translation>Feuerball</translation>
    </message>
    <message>
        <source>Fireblast</source>
        <translation>Feuerstoß</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Blitzschlag</translation>
    </message>
    <message>
        <source>Chain Lightning</source>
        <translation>Kettenblitz</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Teleportation</translation>
    </message>
    <message>
        <source>Cure</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Mass Cure</source>
        <translation>Massenheilung</translation>
    </message>
    <message>
        <source>Resurrect</source>
        <translation>Auferstehung</translation>
    </message>
    <message>
        <source>Resurrect True</source>
        <translation>Wahre Auferstehung</translation>
    </message>
    <message>
        <source>Haste</source>
        <translation>Eile</translation>
    </message>
    <message>
        <source>Mass Haste</source>
        <translation>Masseneile</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Verlangsamen</translation>
    </message>
    <message>
        <source>Mass Slow</source>
        <translation>Massenverlangsamung</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>Bless</source>
        <translation>Segen</translation>
    </message>
    <message>
        <source>Mass Bless</source>
        <translation>Massensegen</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <translation>Steinhaut</translation>
    </message>
    <message>
        <source>Steel Skin</source>
        <translation>Stahlhaut</translation>
    </message>
    <message>
        <source>Curse</source>
        <translation>Fluch</translation>
    </message>
    <message>
        <source>Mass Curse</source>
        <translation>Massenfluch</translation>
    </message>
    <message>
        <source>Holy Word</source>
        <translation>Heiliges Wort</translation>
    </message>
    <message>
        <source>Holy Shout</source>
        <translation>Heiliger Ruf</translation>
    </message>
    <message>
        <source>Anti-Magic</source>
        <translation>Antimagie</translation>
    </message>
    <message>
        <source>Dispel Magic</source>
        <translation>Magie bannen</translation>
    </message>
    <message>
        <source>Mass Dispel</source>
        <translation>Massenbann</translation>
    </message>
    <message>
        <source>Magic Arrow</source>
        <translation>Magischer Pfeil</translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Armageddon</source>
        <translation>Armageddon</translation>
    </message>
    <message>
        <source>Elemental Storm</source>
        <translation>Elementarsturm</translation>
    </message>
    <message>
        <source>Meteor Shwr</source>
        <translation>Meteorschauer</translation>
    </message>
    <message>
        <source>Paralyze</source>
        <translation>Lähmen</translation>
    </message>
    <message>
        <source>Hypnotize</source>
        <translation>Hypnose</translation>
    </message>
    <message>
        <source>Cold Ray</source>
        <translation>Kältestrahl</translation>
    </message>
    <message>
        <source>Cold Ring</source>
        <translation>Kältering</translation>
    </message>
    <message>
        <source>Disrupting Ray</source>
        <translation>Zersetzender Strahl</translation>
    </message>
    <message>
        <source>Death Ripple</source>
        <translation>Todeswelle (klein)</translation>
    </message>
    <message>
        <source>Death Wave</source>
        <translation>Todeswelle</translation>
    </message>
    <message>
        <source>Dragon Slayer</source>
        <translation>Drachentöter</translation>
    </message>
    <message>
        <source>Blood Lust</source>
        <translation>Blutrausch</translation>
    </message>
    <message>
        <source>Animate Dead</source>
        <translation>Tote erwecken</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Mass Shield</source>
        <translation>Massenschild</translation>
    </message>
    <message>
        <source>Summon Earth Elemental</source>
        <translation>Erdelementar beschwören</translation>
    </message>
    <message>
        <source>Summon Air Elemental</source>
        <translation>Luftelementar beschwören</translation>
    </message>
    <message>
        <source>Summon Fire Elemental</source>
        <translation>Feuerelementar beschwören</translation>
    </message>
    <message>
        <source>Summon Water Elemental</source>
        <translation>Wasserelementar beschwören</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>View Mines</source>
        <translation>Minen anzeigen</translation>
    </message>
    <message>
        <source>View Rsrcs</source>
        <translation>Ressourcen anzeigen</translation>
    </message>
    <message>
        <source>View Artifacts</source>
        <translation>Artefakte anzeigen</translation>
    </message>
    <message>
        <source>View Towns</source>
        <translation>Städte anzeigen</translation>
    </message>
    <message>
        <source>View Heroes</source>
        <translation>Helden anzeigen</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alles anzeigen</translation>
    </message>
    <message>
        <source>Identify Hero</source>
        <translation>Held identifizieren</translation>
    </message>
    <message>
        <source>Summon Boat</source>
        <translation>Boot beschwören</translation>
    </message>
    <message>
        <source>Dim. Door</source>
        <translation>Dim.-Tor</translation>
    </message>
    <message>
        <source>Town Gate</source>
        <translation>Stadttor</translation>
    </message>
    <message>
        <source>Town Portal</source>
        <translation>Stadtportal</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Visionen</translation>
    </message>
    <message>
        <source>Haunt</source>
        <translation>Spuk</translation>
    </message>
    <message>
        <source>Set Earth Elem. Guard</source>
        <translation>Erdelem.-Wache</translation>
    </message>
    <message>
        <source>Set Air Elem. Guard</source>
        <translation>Luftelem.-Wache</translation>
    </message>
    <message>
        <source>Set Fire Elem. Guard</source>
        <translation>Feuerelem.-Wache</translation>
    </message>
    <message>
        <source>Set Water Elem. Guard</source>
        <translation>Wasserelem.-Wache</translation>
    </message>
</context>
<context>
    <name>SpellGroup</name>
    <message>
        <source>Offensive Spells</source>
        <translation>Angriffszauber</translation>
    </message>
    <message>
        <source>Attribute Enhancements</source>
        <translation>Eigenschaftsverstärkungen</translation>
    </message>
    <message>
        <source>Army Growth Spells</source>
        <translation>Zauber für Armeezuwachs</translation>
    </message>
    <message>
        <source>Combat Area Affecting Spells</source>
        <translation>Zauber auf das Schlachtfeld</translation>
    </message>
    <message>
        <source>Miscellaneous Combat Spells</source>
        <translation>Sonstige Kampfzauber</translation>
    </message>
    <message>
        <source>Adventuring Spells</source>
        <translation>Abenteuerzauber</translation>
    </message>
</context>
<context>
    <name>kesh::AboutDlg</name>
    <message>
        <source>Kesh edits the saved games of Heroes of Might and Magic II: the resources of a player, the heroes with their skills, spells, artifacts and armies, and the castles with their buildings and garrisons.

Keep a copy of a saved game you care about, or turn on &quot;Backup Game Files&quot; in the options, before you change it.

Kesh is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Kesh bearbeitet die Spielstände von Heroes of Might and Magic II: die Ressourcen eines Spielers, die Helden mit ihren Fertigkeiten, Zaubern, Artefakten und Armeen und die Burgen mit ihren Gebäuden und Garnisonen.

Bewahren Sie eine Kopie eines Spielstands auf, der Ihnen wichtig ist, oder schalten Sie in den Optionen „Spieldateien sichern“ ein, bevor Sie ihn ändern.

Kesh ist freie Software unter der GNU General Public License, Version 3 oder neuer. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version Data Not Found!</source>
        <translation>Versionsdaten nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>kesh::ArmySection</name>
    <message>
        <source>Army Info</source>
        <translation>Armee</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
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
        <translation>Anzahl %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Army Filters</source>
        <translation>Armeefilter</translation>
    </message>
</context>
<context>
    <name>kesh::ArtifactsDlg</name>
    <message>
        <source>Editing Artifacts for </source>
        <translation>Artefakte bearbeiten für </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>The Selected Artifacts have modified %1&apos;s attributes:</source>
        <translation>Die gewählten Artefakte haben die Eigenschaften von %1 geändert:</translation>
    </message>
    <message>
        <source>Attribute Modifications</source>
        <translation>Geänderte Eigenschaften</translation>
    </message>
</context>
<context>
    <name>kesh::BuildingSection</name>
    <message>
        <source>Basic Structures</source>
        <translation>Grundgebäude</translation>
    </message>
    <message>
        <source>Army Structures</source>
        <translation>Armeegebäude</translation>
    </message>
</context>
<context>
    <name>kesh::CastleDlg</name>
    <message>
        <source>Editing Castle - %1</source>
        <translation>Burg bearbeiten - %1</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Burgtyp</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Magiergilde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>FAIR WARNING!</source>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash.</source>
        <translation>Eine Werft in einer Burg, die nicht am Wasser liegt, lässt HOMM II abstürzen, sobald dort ein Schiff gebaut wird.</translation>
    </message>
</context>
<context>
    <name>kesh::CommandLine</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname stimmen.</translation>
    </message>
</context>
<context>
    <name>kesh::EditAnyDlg</name>
    <message>
        <source>Edit Any Hero/Castle</source>
        <translation>Beliebigen Helden/Burg bearbeiten</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Helden</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Part of a name, owner or type</source>
        <translation>Teil eines Namens, Besitzers oder Typs</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hero Name</source>
        <translation>Heldenname</translation>
    </message>
    <message>
        <source>Player Color</source>
        <translation>Spielerfarbe</translation>
    </message>
    <message>
        <source>Castle Name</source>
        <translation>Burgname</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Burgtyp</translation>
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
        <translation>schreibgeschützt: offenbar vom Typ „%1“</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Open ...	Ctrl+O</source>
        <translation>Ö&amp;ffnen ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a Heroes of Might &amp; Magic II Save Game File</source>
        <translation>Einen Spielstand von Heroes of Might &amp; Magic II öffnen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active Game file</source>
        <translation>Die aktive Spieldatei speichern</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+C</source>
        <translation>S&amp;chließen	Ctrl+C</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Die aktive Datei schließen</translation>
    </message>
    <message>
        <source>Review &amp;Changes...</source>
        <translation>Änderungen &amp;prüfen...</translation>
    </message>
    <message>
        <source>List every value that differs from the saved game</source>
        <translation>Jeden Wert auflisten, der vom gespeicherten Spiel abweicht</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Write the heroes, castles and players&apos; resources to a file</source>
        <translation>Die Helden, Burgen und Ressourcen der Spieler in eine Datei schreiben</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Diese Anwendung beenden</translation>
    </message>
    <message>
        <source>S&amp;ettings...	Ctrl+E</source>
        <translation>&amp;Einstellungen...	Ctrl+E</translation>
    </message>
    <message>
        <source>Modify Editor Settings</source>
        <translation>Einstellungen des Editors ändern</translation>
    </message>
    <message>
        <source>Edit &amp;Any...	Ctrl+A</source>
        <translation>&amp;Beliebiges bearbeiten...	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Any Castle or Hero in the Game</source>
        <translation>Eine beliebige Burg oder einen beliebigen Helden im Spiel bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Uncover Puzzle</source>
        <translation>Puzzle &amp;aufdecken</translation>
    </message>
    <message>
        <source>Reveal the Ultimate Artifact Puzzle</source>
        <translation>Das Puzzle des ultimativen Artefakts aufdecken</translation>
    </message>
    <message>
        <source>&amp;Overview	Ctrl+L</source>
        <translation>Ü&amp;bersicht	Ctrl+L</translation>
    </message>
    <message>
        <source>See every hero and castle of the game</source>
        <translation>Alle Helden und Burgen des Spiels ansehen</translation>
    </message>
    <message>
        <source>&amp;Help Index	F1</source>
        <translation>&amp;Hilfeindex	F1</translation>
    </message>
    <message>
        <source>Open the Kesh&apos;s Help File</source>
        <translation>Die Hilfe von Kesh öffnen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About Kesh</source>
        <translation>Über Kesh</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with this Dialog</source>
        <translation>Hilfe zu diesem Dialog</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>kesh::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Words to find in all pages</source>
        <translation>Wörter, die in allen Seiten gesucht werden</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Keine Seite enthält diese Wörter.</translation>
    </message>
    <message>
        <source>Kesh Help</source>
        <translation>Kesh-Hilfe</translation>
    </message>
</context>
<context>
    <name>kesh::HeroAttributeCommands</name>
    <message>
        <source>Copy Attributes</source>
        <translation>Eigenschaften kopieren</translation>
    </message>
    <message>
        <source>Copy the hero&apos;s attributes to the clipboard</source>
        <translation>Die Eigenschaften des Helden in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste Attributes...</source>
        <translation>Eigenschaften einfügen...</translation>
    </message>
    <message>
        <source>Paste chosen attributes from the clipboard onto the hero</source>
        <translation>Gewählte Eigenschaften aus der Zwischenablage auf den Helden übertragen</translation>
    </message>
    <message>
        <source>Copied the attributes of %1 to the clipboard.</source>
        <translation>Die Eigenschaften von %1 wurden in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Paste Attributes</source>
        <translation>Eigenschaften einfügen</translation>
    </message>
    <message>
        <source> Kesh shows it read-only.</source>
        <translation> Kesh zeigt ihn schreibgeschützt.</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Eigenschaften auf %1 einfügen</translation>
    </message>
    <message>
        <source>This kind of game does not have these artifacts, so they were left out: %1.</source>
        <translation>Diese Art von Spiel hat diese Artefakte nicht, daher wurden sie ausgelassen: %1.</translation>
    </message>
</context>
<context>
    <name>kesh::HeroDlg</name>
    <message>
        <source>Hero Editor</source>
        <translation>Heldeneditor</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Primäre Fertigkeiten</translation>
    </message>
    <message>
        <source>&amp;Maximize Attr</source>
        <translation>&amp;Maximieren</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Sekundäre Fertigkeiten</translation>
    </message>
    <message>
        <source>S&amp;pells</source>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefakte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Attributes for Level %1 Hero %2</source>
        <translation>Eigenschaften des Helden %2 der Stufe %1</translation>
    </message>
</context>
<context>
    <name>kesh::History</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>kesh::NumberCheck</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>kesh::OptionsDlg</name>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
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
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Backup Game Files</source>
        <translation>Spieldateien sichern</translation>
    </message>
    <message>
        <source>Exit Without Saving</source>
        <translation>Beenden ohne zu speichern</translation>
    </message>
    <message>
        <source>Kesh Options</source>
        <translation>Kesh-Optionen</translation>
    </message>
    <message>
        <source>Safety Options</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The letters of the edition of the game whose saved games you open: names are shown in them, and kept as they are</source>
        <translation>Die Schrift der Ausgabe des Spiels, deren Spielstände Sie öffnen: Namen werden darin gezeigt und bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>&amp;Game text:</source>
        <translation>&amp;Spieltext:</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Spieltext</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A new language takes effect when Kesh starts next.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Kesh.</translation>
    </message>
</context>
<context>
    <name>kesh::OverviewWindow</name>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Besitzer:</translation>
    </message>
    <message>
        <source>Any text in a row</source>
        <translation>Beliebiger Text in einer Zeile</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>S&amp;uche:</translation>
    </message>
    <message>
        <source>Set for &amp;Selected...</source>
        <translation>Für &amp;Auswahl setzen...</translation>
    </message>
    <message>
        <source>Set for Selected...</source>
        <translation>Für Auswahl setzen...</translation>
    </message>
    <message>
        <source>All owners</source>
        <translation>Alle Besitzer</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Overview - %1</source>
        <translation>Übersicht - %1</translation>
    </message>
    <message>
        <source>Set %1 for %2</source>
        <translation>%1 für %2 setzen</translation>
    </message>
    <message>
        <source>No chosen castle has a creature in garrison slot %1: nothing was changed.</source>
        <translation>Keine gewählte Burg hat eine Kreatur im Garnisonsplatz %1: nichts wurde geändert.</translation>
    </message>
    <message>
        <source>1 of the %1 has no creature in garrison slot %2: its count is left as it was.</source>
        <translation>1 der %1 hat keine Kreatur im Garnisonsplatz %2: ihre Anzahl bleibt, wie sie war.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 have no creature in garrison slot %2: their counts are left as they were.</source>
        <translation>
            <numerusform>%n der %1 hat keine Kreatur im Garnisonsplatz %2: ihre Anzahl bleibt, wie sie war.</numerusform>
            <numerusform>%n der %1 haben keine Kreatur im Garnisonsplatz %2: ihre Anzahlen bleiben, wie sie waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Für Auswahl setzen</translation>
    </message>
</context>
<context>
    <name>kesh::PasteAttributesDlg</name>
    <message>
        <source>&amp;Primary Skills</source>
        <translation>&amp;Primäre Fertigkeiten</translation>
    </message>
    <message>
        <source>Points and &amp;Experience</source>
        <translation>Punkte und &amp;Erfahrung</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Sekundäre Fertigkeiten</translation>
    </message>
    <message>
        <source>Spe&amp;lls</source>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefakte</translation>
    </message>
    <message>
        <source>Ar&amp;my</source>
        <translation>Ar&amp;mee</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Eigenschaften auf %1 einfügen</translation>
    </message>
    <message>
        <source>Attributes of the copied hero:</source>
        <translation>Eigenschaften des kopierten Helden:</translation>
    </message>
    <message>
        <source>Attributes copied from %1:</source>
        <translation>Eigenschaften kopiert von %1:</translation>
    </message>
</context>
<context>
    <name>kesh::PlayerForm</name>
    <message>
        <source>Current &amp;Player</source>
        <translation>Aktueller &amp;Spieler</translation>
    </message>
    <message>
        <source>Save Game Name</source>
        <translation>Name des Spielstands</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Name des Szenarios</translation>
    </message>
    <message>
        <source>Player&apos;s Heroes</source>
        <translation>Helden des Spielers</translation>
    </message>
    <message>
        <source>Edit &amp;Hero</source>
        <translation>He&amp;ld bearbeiten</translation>
    </message>
    <message>
        <source>Player&apos;s Castles</source>
        <translation>Burgen des Spielers</translation>
    </message>
    <message>
        <source>Edit &amp;Castle</source>
        <translation>B&amp;urg bearbeiten</translation>
    </message>
    <message>
        <source>Player Resources</source>
        <translation>Ressourcen des Spielers</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Spieler %1 - </translation>
    </message>
    <message>
        <source>Set %1 to its maximum</source>
        <translation>%1 auf das Maximum setzen</translation>
    </message>
    <message>
        <source>Set %1 to its minimum</source>
        <translation>%1 auf das Minimum setzen</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>&amp;Gold</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>Hol&amp;z</translation>
    </message>
    <message>
        <source>&amp;Mercury</source>
        <translation>&amp;Quecksilber</translation>
    </message>
    <message>
        <source>O&amp;re</source>
        <translation>&amp;Erz</translation>
    </message>
    <message>
        <source>&amp;Sulfur</source>
        <translation>Sch&amp;wefel</translation>
    </message>
    <message>
        <source>Crys&amp;tal</source>
        <translation>&amp;Kristall</translation>
    </message>
    <message>
        <source>G&amp;ems</source>
        <translation>Edelstei&amp;ne</translation>
    </message>
</context>
<context>
    <name>kesh::ReviewChangesDlg</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Helden</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>Values that Save will write, as the file holds them -&gt; as they are now:</source>
        <translation>Werte, die Speichern schreibt, wie die Datei sie enthält -&gt; wie sie jetzt sind:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Nothing has changed: the game holds what the file holds.</source>
        <translation>Nichts wurde geändert: Das Spiel enthält, was die Datei enthält.</translation>
    </message>
</context>
<context>
    <name>kesh::SetForSelectedDlg</name>
    <message>
        <source>Set for Selected</source>
        <translation>Für Auswahl setzen</translation>
    </message>
    <message>
        <source>Set one value for %1.</source>
        <translation>Einen Wert für %1 setzen.</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Maximum or minimum</source>
        <translation>Maximum oder Minimum</translation>
    </message>
    <message>
        <source>The maximum from the Options, then the minimum</source>
        <translation>Das Maximum aus den Optionen, dann das Minimum</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>kesh::SkillsDlg</name>
    <message>
        <source>Editing Secondary Skills For </source>
        <translation>Sekundäre Fertigkeiten bearbeiten für </translation>
    </message>
    <message>
        <source>Hero Secondary Skills</source>
        <translation>Sekundäre Fertigkeiten des Helden</translation>
    </message>
    <message>
        <source>Number of Skills</source>
        <translation>Anzahl der Fertigkeiten</translation>
    </message>
    <message>
        <source>8 Skill Max - Current Number of Skills %1</source>
        <translation>Höchstens 8 Fertigkeiten - aktuelle Anzahl %1</translation>
    </message>
</context>
<context>
    <name>kesh::SpellsDlg</name>
    <message>
        <source>Editing Spells For </source>
        <translation>Zauber bearbeiten für </translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle wählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
<context>
    <name>kesh::View</name>
    <message>
        <source>Uncover Puzzle</source>
        <translation>Puzzle aufdecken</translation>
    </message>
    <message>
        <source>Nothing was left to uncover: every piece of the puzzle is uncovered already.</source>
        <translation>Nichts mehr aufzudecken: Jedes Teil des Puzzles ist schon aufgedeckt.</translation>
    </message>
    <message>
        <source>Uncovered the last piece of the puzzle.</source>
        <translation>Das letzte Teil des Puzzles wurde aufgedeckt.</translation>
    </message>
    <message numerus="yes">
        <source>Uncovered %n pieces of the puzzle.</source>
        <translation>
            <numerusform>%n Teil des Puzzles wurde aufgedeckt.</numerusform>
            <numerusform>%n Teile des Puzzles wurden aufgedeckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Hero %1</source>
        <translation>Held %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit Castle %1</source>
        <translation>Burg %1 bearbeiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Sicherungsfehler</translation>
    </message>
    <message>
        <source>Open as %1</source>
        <translation>Als %1 öffnen</translation>
    </message>
    <message>
        <source> Kesh shows it read-only: it will not save it.</source>
        <translation> Kesh zeigt ihn schreibgeschützt: Kesh speichert ihn nicht.</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Spieldatei speichern</translation>
    </message>
    <message>
        <source>Current Game File has not been saved! Do You want to save your Changes?</source>
        <translation>Die aktuelle Spieldatei wurde nicht gespeichert! Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Saving %1 to disk....</source>
        <translation>%1 wird gespeichert....</translation>
    </message>
    <message>
        <source>Do you want to write the values you changed over those in the file? The rest of the file stays as it is now.</source>
        <translation>Möchten Sie die geänderten Werte über die in der Datei schreiben? Der Rest der Datei bleibt, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>%1 successfully saved</source>
        <translation>%1 erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.</source>
        <translation>%1 wurde von einem anderen Programm geändert. Kesh behält Ihre Änderungen; Speichern fragt, bevor es die Datei überschreibt.</translation>
    </message>
    <message>
        <source> Kesh keeps the game as it was read and reads it again when the file changes.</source>
        <translation> Kesh behält das Spiel, wie es gelesen wurde, und liest es erneut, wenn sich die Datei ändert.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program; Kesh has reloaded it.</source>
        <translation>%1 wurde von einem anderen Programm geändert; Kesh hat ihn neu geladen.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
</TS>
