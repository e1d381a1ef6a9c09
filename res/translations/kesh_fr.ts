<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ArmyFilter</name>
    <message>
        <source>None</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbare</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Enchanteresse</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Sorcier</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magicien</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nécromancien</translation>
    </message>
    <message>
        <source>Non Aligned</source>
        <translation>Neutres</translation>
    </message>
</context>
<context>
    <name>Artifact</name>
    <message>
        <source> - Not in Use - </source>
        <translation> - Inutilisé - </translation>
    </message>
    <message>
        <source>Ultimate Book Of Knowledge</source>
        <translation>Livre ultime du savoir</translation>
    </message>
    <message>
        <source>Ultimate Sword of Dominion</source>
        <translation>Épée ultime de domination</translation>
    </message>
    <message>
        <source>Ultimate Cloak of Protection</source>
        <translation>Cape ultime de protection</translation>
    </message>
    <message>
        <source>Ultimate Wand Of Magic</source>
        <translation>Baguette ultime de magie</translation>
    </message>
    <message>
        <source>Ultimate Shield</source>
        <translation>Bouclier ultime</translation>
    </message>
    <message>
        <source>Ultimate Staff</source>
        <translation>Bâton ultime</translation>
    </message>
    <message>
        <source>Ultimate Crown</source>
        <translation>Couronne ultime</translation>
    </message>
    <message>
        <source>Golden Goose</source>
        <translation>Oie d&apos;or</translation>
    </message>
    <message>
        <source>Arcane Necklace of Magic</source>
        <translation>Collier arcanique de magie</translation>
    </message>
    <message>
        <source>Caster&apos;s Bracelet of Magic</source>
        <translation>Bracelet de magie du lanceur de sorts</translation>
    </message>
    <message>
        <source>Mage&apos;s Ring Of Power</source>
        <translation>Anneau de puissance du mage</translation>
    </message>
    <message>
        <source>Witch&apos;s Broach of Magic</source>
        <translation>Broche de magie de la sorcière</translation>
    </message>
    <message>
        <source>Medal Of Valor</source>
        <translation>Médaille de vaillance</translation>
    </message>
    <message>
        <source>Medal of Courage</source>
        <translation>Médaille de courage</translation>
    </message>
    <message>
        <source>Medal of Honor</source>
        <translation>Médaille d&apos;honneur</translation>
    </message>
    <message>
        <source>Medal of Distinction</source>
        <translation>Médaille de distinction</translation>
    </message>
    <message>
        <source>Fizban of Misfortune</source>
        <translation>Fizban d&apos;infortune</translation>
    </message>
    <message>
        <source>Thunder Mace of Dominion</source>
        <translation>Masse tonnerre de domination</translation>
    </message>
    <message>
        <source>Armored Gauntlets of Protection</source>
        <translation>Gantelets blindés de protection</translation>
    </message>
    <message>
        <source>Defender&apos;s Helm of Protection</source>
        <translation>Heaume du défenseur</translation>
    </message>
    <message>
        <source>Giant Flail of Dominion</source>
        <translation>Fléau géant de domination</translation>
    </message>
    <message>
        <source>Ballista of Quickness</source>
        <translation>Baliste de rapidité</translation>
    </message>
    <message>
        <source>Stealth Shield of Protection</source>
        <translation>Bouclier furtif de protection</translation>
    </message>
    <message>
        <source>Dragon Sword of Dominion</source>
        <translation>Épée draconique de domination</translation>
    </message>
    <message>
        <source>Power Axe of Dominion</source>
        <translation>Hache de puissance de domination</translation>
    </message>
    <message>
        <source>Divine Breastplate of Protection</source>
        <translation>Cuirasse divine de protection</translation>
    </message>
    <message>
        <source>Minor Scroll of Knowledge</source>
        <translation>Parchemin mineur du savoir</translation>
    </message>
    <message>
        <source>Major Scroll of Knowledge</source>
        <translation>Parchemin majeur du savoir</translation>
    </message>
    <message>
        <source>Superior Scroll of Knowledge</source>
        <translation>Parchemin supérieur du savoir</translation>
    </message>
    <message>
        <source>Foremost Scroll of Knowledge</source>
        <translation>Parchemin suprême du savoir</translation>
    </message>
    <message>
        <source>Endless Sack Of Gold</source>
        <translation>Sac d&apos;or sans fond</translation>
    </message>
    <message>
        <source>Endless Bag Of Gold</source>
        <translation>Besace d&apos;or sans fond</translation>
    </message>
    <message>
        <source>Endless Purse Of Gold</source>
        <translation>Bourse d&apos;or sans fond</translation>
    </message>
    <message>
        <source>Nomad Boots</source>
        <translation>Bottes du nomade</translation>
    </message>
    <message>
        <source>Traveller&apos;s Boots</source>
        <translation>Bottes du voyageur</translation>
    </message>
    <message>
        <source>Rabbit&apos;s foot</source>
        <translation>Patte de lapin</translation>
    </message>
    <message>
        <source>Golden Horseshoe</source>
        <translation>Fer à cheval doré</translation>
    </message>
    <message>
        <source>Gambler&apos;s Coin</source>
        <translation>Pièce du joueur</translation>
    </message>
    <message>
        <source>Four-Leaf Clover</source>
        <translation>Trèfle à quatre feuilles</translation>
    </message>
    <message>
        <source>True Compass of Mobility</source>
        <translation>Vraie boussole de mobilité</translation>
    </message>
    <message>
        <source>Sailor&apos;s Astrolabe of Mobility</source>
        <translation>Astrolabe du marin</translation>
    </message>
    <message>
        <source>Evil Eye</source>
        <translation>Mauvais œil</translation>
    </message>
    <message>
        <source>Enchanted Hourglass</source>
        <translation>Sablier enchanté</translation>
    </message>
    <message>
        <source>Golden Watch</source>
        <translation>Montre en or</translation>
    </message>
    <message>
        <source>Skullcap</source>
        <translation>Calotte</translation>
    </message>
    <message>
        <source>Ice Cloak</source>
        <translation>Cape de glace</translation>
    </message>
    <message>
        <source>Fire Cloak</source>
        <translation>Cape de feu</translation>
    </message>
    <message>
        <source>Lightning Helm</source>
        <translation>Heaume de foudre</translation>
    </message>
    <message>
        <source>Evercold Icicle</source>
        <translation>Glaçon éternel</translation>
    </message>
    <message>
        <source>Everhot Lava Rock</source>
        <translation>Roche de lave brûlante</translation>
    </message>
    <message>
        <source>Lightning Rod</source>
        <translation>Paratonnerre</translation>
    </message>
    <message>
        <source>Snake Ring</source>
        <translation>Anneau du serpent</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>Ânkh</translation>
    </message>
    <message>
        <source>Book Of Elements</source>
        <translation>Livre des éléments</translation>
    </message>
    <message>
        <source>Elemental Ring</source>
        <translation>Anneau élémentaire</translation>
    </message>
    <message>
        <source>Holy Pendant</source>
        <translation>Pendentif sacré</translation>
    </message>
    <message>
        <source>Pendant of Free Will</source>
        <translation>Pendentif du libre arbitre</translation>
    </message>
    <message>
        <source>Pendant Of Life</source>
        <translation>Pendentif de vie</translation>
    </message>
    <message>
        <source>Serenity Pendant</source>
        <translation>Pendentif de sérénité</translation>
    </message>
    <message>
        <source>Seeing-Eye Pendant</source>
        <translation>Pendentif de l&apos;œil voyant</translation>
    </message>
    <message>
        <source>Kinetic Pendant</source>
        <translation>Pendentif cinétique</translation>
    </message>
    <message>
        <source>Pendant Of Death</source>
        <translation>Pendentif de mort</translation>
    </message>
    <message>
        <source>Wand of Negation</source>
        <translation>Baguette de négation</translation>
    </message>
    <message>
        <source>Golden Bow</source>
        <translation>Arc d&apos;or</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Télescope</translation>
    </message>
    <message>
        <source>Statesman&apos;s Quill</source>
        <translation>Plume de l&apos;homme d&apos;État</translation>
    </message>
    <message>
        <source>Wizard&apos;s Hat</source>
        <translation>Chapeau du sorcier</translation>
    </message>
    <message>
        <source>Power Ring</source>
        <translation>Anneau de puissance</translation>
    </message>
    <message>
        <source>Ammo Cart</source>
        <translation>Chariot de munitions</translation>
    </message>
    <message>
        <source>Tax Lien</source>
        <translation>Privilège fiscal</translation>
    </message>
    <message>
        <source>Hideous Mask</source>
        <translation>Masque hideux</translation>
    </message>
    <message>
        <source>Endless Pouch Of Sulfur</source>
        <translation>Bourse de soufre sans fond</translation>
    </message>
    <message>
        <source>Endless Flask of Mercury</source>
        <translation>Flacon de mercure sans fond</translation>
    </message>
    <message>
        <source>Endless Pouch Of Gems</source>
        <translation>Bourse de gemmes sans fond</translation>
    </message>
    <message>
        <source>Endless Cord of Wood</source>
        <translation>Corde de bois sans fin</translation>
    </message>
    <message>
        <source>Endless Cart of Ore</source>
        <translation>Chariot de minerai sans fond</translation>
    </message>
    <message>
        <source>Endless Pouch of Crystal</source>
        <translation>Bourse de cristal sans fond</translation>
    </message>
    <message>
        <source>Spiked Helm</source>
        <translation>Heaume à pointes</translation>
    </message>
    <message>
        <source>Spiked Shield</source>
        <translation>Bouclier à pointes</translation>
    </message>
    <message>
        <source>White Pearl</source>
        <translation>Perle blanche</translation>
    </message>
    <message>
        <source>Black Pearl</source>
        <translation>Perle noire</translation>
    </message>
    <message>
        <source>Spellbook</source>
        <translation>Livre de sorts</translation>
    </message>
    <message>
        <source>Spell Scroll</source>
        <translation>Parchemin de sort</translation>
    </message>
    <message>
        <source>Arm of the Martyr</source>
        <translation>Bras du martyr</translation>
    </message>
    <message>
        <source>Breastplate of Anduran</source>
        <translation>Cuirasse d&apos;Anduran</translation>
    </message>
    <message>
        <source>Broach of Shielding</source>
        <translation>Broche de protection</translation>
    </message>
    <message>
        <source>Garb of Anduran</source>
        <translation>Tenue d&apos;Anduran</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Boule de cristal</translation>
    </message>
    <message>
        <source>Heart of Fire</source>
        <translation>Cœur de feu</translation>
    </message>
    <message>
        <source>Heart of Ice</source>
        <translation>Cœur de glace</translation>
    </message>
    <message>
        <source>Helmet of Anduran</source>
        <translation>Heaume d&apos;Anduran</translation>
    </message>
    <message>
        <source>Holy Hammer</source>
        <translation>Marteau sacré</translation>
    </message>
    <message>
        <source>Legendary Scepter</source>
        <translation>Sceptre légendaire</translation>
    </message>
    <message>
        <source>Masthead</source>
        <translation>Figure de proue</translation>
    </message>
    <message>
        <source>Sphere of Negation</source>
        <translation>Sphère de négation</translation>
    </message>
    <message>
        <source>Staff of Wizadry</source>
        <translation>Bâton de sorcellerie</translation>
    </message>
    <message>
        <source>Sword Breaker</source>
        <translation>Brise-épée</translation>
    </message>
    <message>
        <source>Sword of Anduran</source>
        <translation>Épée d&apos;Anduran</translation>
    </message>
    <message>
        <source>Gravedigger&apos;s Shovel</source>
        <translation>Pelle du fossoyeur</translation>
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
        <translation>Hutte de chaume</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Hutte</translation>
    </message>
    <message>
        <source>Treehouse</source>
        <translation>Cabane dans l&apos;arbre</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Grotte</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Habitat</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>Excavation</translation>
    </message>
    <message>
        <source>Archery Range</source>
        <translation>Champ de tir</translation>
    </message>
    <message>
        <source>Stick Hut</source>
        <translation>Hutte de branches</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Chaumière</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Boar Pen</source>
        <translation>Enclos à sangliers</translation>
    </message>
    <message>
        <source>Graveyard</source>
        <translation>Cimetière</translation>
    </message>
    <message>
        <source>Blacksmith</source>
        <translation>Forge</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Tanière</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Nid</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Fonderie</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Armory</source>
        <translation>Armurerie</translation>
    </message>
    <message>
        <source>Adobe</source>
        <translation>Maison d&apos;adobe</translation>
    </message>
    <message>
        <source>Stonehenge</source>
        <translation>Cercle de pierres</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Cliff Nest</source>
        <translation>Nid de falaise</translation>
    </message>
    <message>
        <source>Mansion</source>
        <translation>Manoir</translation>
    </message>
    <message>
        <source>Jousting Arena</source>
        <translation>Arène de joute</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Fenced Meadow</source>
        <translation>Pré clôturé</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Ivory Tower</source>
        <translation>Tour d&apos;ivoire</translation>
    </message>
    <message>
        <source>Mausoleum</source>
        <translation>Mausolée</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Fortifications</translation>
    </message>
    <message>
        <source>Coliseum</source>
        <translation>Colisée</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Dungeon</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Tempête</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Garbage Pile</source>
        <translation>Tas d&apos;ordures</translation>
    </message>
    <message>
        <source>Crystal Garden</source>
        <translation>Jardin de cristal</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Orchard</source>
        <translation>Verger</translation>
    </message>
    <message>
        <source>Skull Pile</source>
        <translation>Tas de crânes</translation>
    </message>
    <message>
        <source>Cathedral</source>
        <translation>Cathédrale</translation>
    </message>
    <message>
        <source>Red Tower</source>
        <translation>Tour rouge</translation>
    </message>
    <message>
        <source>Green Dragon Twr</source>
        <translation>Tour dragons verts</translation>
    </message>
    <message>
        <source>Cloud Castle</source>
        <translation>Château des nuages</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Laboratoire</translation>
    </message>
    <message>
        <source>Upg. Archery Range</source>
        <translation>Champ de tir amél.</translation>
    </message>
    <message>
        <source>Upg. Stick Hut</source>
        <translation>Hutte de branches amél.</translation>
    </message>
    <message>
        <source>Upg. Cottage</source>
        <translation>Chaumière amél.</translation>
    </message>
    <message>
        <source>Upg. Graveyard</source>
        <translation>Cimetière amél.</translation>
    </message>
    <message>
        <source>Upg. Blacksmith</source>
        <translation>Forge amél.</translation>
    </message>
    <message>
        <source>Upg. Foundry</source>
        <translation>Fonderie amél.</translation>
    </message>
    <message>
        <source>Upg. Pyramid</source>
        <translation>Pyramide amél.</translation>
    </message>
    <message>
        <source>Upg. Armory</source>
        <translation>Armurerie amél.</translation>
    </message>
    <message>
        <source>Upg. Adobe</source>
        <translation>Maison d&apos;adobe amél.</translation>
    </message>
    <message>
        <source>Upg. Stonehenge</source>
        <translation>Cercle de pierres amél.</translation>
    </message>
    <message>
        <source>Upg. Maze</source>
        <translation>Labyrinthe amél.</translation>
    </message>
    <message>
        <source>Upg. Mansion</source>
        <translation>Manoir amél.</translation>
    </message>
    <message>
        <source>Upg. Jousting Arena</source>
        <translation>Arène de joute amél.</translation>
    </message>
    <message>
        <source>Upg. Bridge</source>
        <translation>Pont amél.</translation>
    </message>
    <message>
        <source>Upg. Ivory Tower</source>
        <translation>Tour d&apos;ivoire amél.</translation>
    </message>
    <message>
        <source>Upg. Mausoleum</source>
        <translation>Mausolée amél.</translation>
    </message>
    <message>
        <source>Upg. Cathedral</source>
        <translation>Cathédrale amél.</translation>
    </message>
    <message>
        <source>Red Dragon Twr</source>
        <translation>Tour dragons rouges</translation>
    </message>
    <message>
        <source>Upg. Cloud Castle</source>
        <translation>Château des nuages amél.</translation>
    </message>
    <message>
        <source>Black Dragon Twr</source>
        <translation>Tour dragons noirs</translation>
    </message>
    <message>
        <source>Evil Shrine</source>
        <translation>Sanctuaire maléfique</translation>
    </message>
    <message>
        <source>Thieves Guild</source>
        <translation>Guilde des voleurs</translation>
    </message>
    <message>
        <source>Shipyard</source>
        <translation>Chantier naval</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Puits</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Statue</translation>
    </message>
    <message>
        <source>Captain of the Guard</source>
        <translation>Capitaine de la garde</translation>
    </message>
    <message>
        <source>Left Turret</source>
        <translation>Tourelle gauche</translation>
    </message>
    <message>
        <source>Right Turret</source>
        <translation>Tourelle droite</translation>
    </message>
    <message>
        <source>Market Place</source>
        <translation>Marché</translation>
    </message>
    <message>
        <source>Horde Building</source>
        <translation>Bâtiment de horde</translation>
    </message>
    <message>
        <source>Moat</source>
        <translation>Douves</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>Level 1 Gen (8)</source>
        <translation>Niveau 1 crois. (8)</translation>
    </message>
    <message>
        <source>Level 2 Gen (16)</source>
        <translation>Niveau 2 crois. (16)</translation>
    </message>
    <message>
        <source>Level 3 Gen (32)</source>
        <translation>Niveau 3 crois. (32)</translation>
    </message>
    <message>
        <source>Level 4 Gen (64)</source>
        <translation>Niveau 4 crois. (64)</translation>
    </message>
    <message>
        <source>Level 5 Gen (128)</source>
        <translation>Niveau 5 crois. (128)</translation>
    </message>
    <message>
        <source>Upgrade 1 (1)</source>
        <translation>Amélioration 1 (1)</translation>
    </message>
    <message>
        <source>Upgrade 2 (2)</source>
        <translation>Amélioration 2 (2)</translation>
    </message>
    <message>
        <source>Upgrade 3 (4)</source>
        <translation>Amélioration 3 (4)</translation>
    </message>
    <message>
        <source>Upgrade 4 (8)</source>
        <translation>Amélioration 4 (8)</translation>
    </message>
    <message>
        <source>Upgrade 5 (16)</source>
        <translation>Amélioration 5 (16)</translation>
    </message>
    <message>
        <source>Upgrade 6 (32)</source>
        <translation>Amélioration 6 (32)</translation>
    </message>
    <message>
        <source>Upgrade 7 (64)</source>
        <translation>Amélioration 7 (64)</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Guilde des mages</translation>
    </message>
</context>
<context>
    <name>CastleType</name>
    <message>
        <source>Knight</source>
        <translation>Chevalier</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Barbare</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Enchanteresse</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Sorcier</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magicien</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nécromancien</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Peasant</source>
        <translation>Paysan</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Archer</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Ranger</translation>
    </message>
    <message>
        <source>Pikeman</source>
        <translation>Piquier</translation>
    </message>
    <message>
        <source>Veteran pikeman</source>
        <translation>Piquier vétéran</translation>
    </message>
    <message>
        <source>Swordsman</source>
        <translation>Épéiste</translation>
    </message>
    <message>
        <source>Master swordsman</source>
        <translation>Maître épéiste</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Cavalier</translation>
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
        <translation>Croisé</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Gobelin</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Orque</translation>
    </message>
    <message>
        <source>Orc chief</source>
        <translation>Chef orque</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Loup</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Ogre</translation>
    </message>
    <message>
        <source>Ogre lord</source>
        <translation>Seigneur ogre</translation>
    </message>
    <message>
        <source>Troll</source>
        <translation>Troll</translation>
    </message>
    <message>
        <source>War troll</source>
        <translation>Troll de guerre</translation>
    </message>
    <message>
        <source>Cyclops</source>
        <translation>Cyclope</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Lutin</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Nain</translation>
    </message>
    <message>
        <source>Battle dwarf</source>
        <translation>Nain de combat</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elfe</translation>
    </message>
    <message>
        <source>Grand elf</source>
        <translation>Grand elfe</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druide</translation>
    </message>
    <message>
        <source>Greater druid</source>
        <translation>Grand druide</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Licorne</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Centaur</source>
        <translation>Centaure</translation>
    </message>
    <message>
        <source>Gargoyle</source>
        <translation>Gargouille</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Griffon</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Minotaure</translation>
    </message>
    <message>
        <source>Minotaur king</source>
        <translation>Roi minotaure</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Hydre</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Dragon vert</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Dragon rouge</translation>
    </message>
    <message>
        <source>Black dragon</source>
        <translation>Dragon noir</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halfelin</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Sanglier</translation>
    </message>
    <message>
        <source>Iron golem</source>
        <translation>Golem de fer</translation>
    </message>
    <message>
        <source>Steel golem</source>
        <translation>Golem d&apos;acier</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Roc</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Mage</translation>
    </message>
    <message>
        <source>Archmage</source>
        <translation>Archimage</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Géant</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Squelette</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Mutant zombie</source>
        <translation>Zombie mutant</translation>
    </message>
    <message>
        <source>Mummy</source>
        <translation>Momie</translation>
    </message>
    <message>
        <source>Royal mummy</source>
        <translation>Momie royale</translation>
    </message>
    <message>
        <source>Vampire</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>Vampire lord</source>
        <translation>Seigneur vampire</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>Liche</translation>
    </message>
    <message>
        <source>Power lich</source>
        <translation>Liche suprême</translation>
    </message>
    <message>
        <source>Bone dragon</source>
        <translation>Dragon d&apos;os</translation>
    </message>
    <message>
        <source>Rogue</source>
        <translation>Voleur</translation>
    </message>
    <message>
        <source>Nomad</source>
        <translation>Nomade</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantôme</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Génie</translation>
    </message>
    <message>
        <source>Medusa</source>
        <translation>Méduse</translation>
    </message>
    <message>
        <source>Earth elemental</source>
        <translation>Élémentaire de terre</translation>
    </message>
    <message>
        <source>Air elemental</source>
        <translation>Élémentaire d&apos;air</translation>
    </message>
    <message>
        <source>Fire elemental</source>
        <translation>Élémentaire de feu</translation>
    </message>
    <message>
        <source>Water elemental</source>
        <translation>Élémentaire d&apos;eau</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Page HTML (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, a file per table (*.csv)</source>
        <translation>CSV, un fichier par table (*.csv)</translation>
    </message>
    <message>
        <source>CSV, heroes (*.csv)</source>
        <translation>CSV, héros (*.csv)</translation>
    </message>
    <message>
        <source>CSV, castles (*.csv)</source>
        <translation>CSV, châteaux (*.csv)</translation>
    </message>
    <message>
        <source>CSV, players&apos; resources (*.csv)</source>
        <translation>CSV, ressources des joueurs (*.csv)</translation>
    </message>
    <message>
        <source>CSV without byte-order mark, a file per table (*.csv)</source>
        <translation>CSV sans marque d&apos;ordre des octets, un fichier par table (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>These files exist already:
%1
Do you want to replace them?</source>
        <translation>Ces fichiers existent déjà :
%1
Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>%1 is the saved game that is open. Choose another file to export to.</source>
        <translation>%1 est la partie sauvegardée ouverte. Choisissez un autre fichier pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation de %1...</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportés vers %2</translation>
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
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <source>a %1 (%2 to %3)</source>
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <source>%1 looks like %2, not %3 as its name says: read as that, its heroes and castles make no sense.</source>
        <translation>%1 ressemble à %2, et non à %3 comme le dit son nom : lus ainsi, ses héros et ses châteaux n&apos;ont aucun sens.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or the like), so it is no saved game</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un tube, un périphérique ou autre), donc pas une partie sauvegardée</translation>
    </message>
    <message>
        <source>it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds</source>
        <translation>il fait %1 octets ; Kesh ouvre des fichiers d&apos;au plus %2 octets (16 Mio), plus que n&apos;en contient toute partie sauvegardée</translation>
    </message>
    <message>
        <source>it has grown beyond %1 bytes (16 MiB), more than any saved game holds</source>
        <translation>il a dépassé %1 octets (16 Mio), plus que n&apos;en contient toute partie sauvegardée</translation>
    </message>
    <message>
        <source>another program is saving it; try again when it is done</source>
        <translation>un autre programme est en train de l&apos;enregistrer ; réessayez quand il aura fini</translation>
    </message>
    <message>
        <source>another program replaced it while Kesh opened it; try again</source>
        <translation>un autre programme l&apos;a remplacé pendant que Kesh l&apos;ouvrait ; réessayez</translation>
    </message>
    <message>
        <source>the file is shorter than when it was read</source>
        <translation>le fichier est plus court qu&apos;à sa lecture</translation>
    </message>
    <message>
        <source>its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows</source>
        <translation>son nom ne se termine pas par .GM1 à .GM6, .GMC, .GX1 à .GX6 ou .GXC, ce n&apos;est donc pas une partie sauvegardée que Kesh connaît</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes</source>
        <translation>le fichier fait %1 octets, mais une partie sauvegardée du type %2 en contient au moins %3</translation>
    </message>
    <message>
        <source>%1; it has the size of an %2: rename it %3</source>
        <translation>%1 ; il a la taille du type « %2 » : renommez-le %3</translation>
    </message>
    <message>
        <source>%1; it has the size of a %2: rename it %3</source>
        <translation>%1 ; il a la taille du type « %2 » : renommez-le %3</translation>
    </message>
    <message>
        <source>another game is still open</source>
        <translation>une autre partie est encore ouverte</translation>
    </message>
    <message>
        <source>it was opened for reading only</source>
        <translation>il a été ouvert en lecture seule</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n&apos;existe plus</translation>
    </message>
    <message>
        <source>the file is now %1 bytes long, shorter than when it was read</source>
        <translation>le fichier fait maintenant %1 octets, moins qu&apos;à sa lecture</translation>
    </message>
    <message>
        <source>the text is not a hero&apos;s attributes in JSON</source>
        <translation>le texte n&apos;est pas les attributs d&apos;un héros en JSON</translation>
    </message>
    <message>
        <source>the hero has no %1</source>
        <translation>le héros n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1 without its artifacts&apos; bonuses must be a whole number from %2 to %3</source>
        <translation>%1 sans les bonus de ses artefacts doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1 must be a list of %2 numbers</source>
        <translation>%1 doit être une liste de %2 nombres</translation>
    </message>
    <message>
        <source>%1 must be a creature from %2 to %3, or %4 for an empty slot</source>
        <translation>%1 doit être une créature de %2 à %3, ou %4 pour un emplacement vide</translation>
    </message>
    <message>
        <source>%1 must be a level from %2 to %3</source>
        <translation>%1 doit être un niveau de %2 à %3</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1</source>
        <translation>%1 doit valoir 0 ou 1</translation>
    </message>
    <message>
        <source>%1 must be an artifact id from %2 to %3</source>
        <translation>%1 doit être un numéro d&apos;artefact de %2 à %3</translation>
    </message>
    <message>
        <source>%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead</source>
        <translation>%1 vaut %2, mais %3 donne %4 : %1 suit %3, modifiez donc plutôt %3</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>il dépasse %1 Kio</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>ce n&apos;est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one).</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés : il n&apos;y a pas de dossier de configuration (ni XDG_CONFIG_HOME ni HOME n&apos;en indique un).</translation>
    </message>
    <message>
        <source>The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas utilisé : %2. Kesh démarre avec ses réglages par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no hero&apos;s attributes. Copy a hero&apos;s attributes first.</source>
        <translation>Le presse-papiers ne contient pas d&apos;attributs de héros. Copiez d&apos;abord les attributs d&apos;un héros.</translation>
    </message>
    <message>
        <source>No saved game is open.</source>
        <translation>Aucune partie sauvegardée n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>%1 Kesh does not save it under this name.</source>
        <translation>%1 Kesh ne l&apos;enregistre pas sous ce nom.</translation>
    </message>
    <message>
        <source>%1 has been replaced by another program since Kesh read it.</source>
        <translation>%1 a été remplacé par un autre programme depuis que Kesh l&apos;a lu.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since Kesh read it.</source>
        <translation>%1 a été modifié par un autre programme depuis que Kesh l&apos;a lu.</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot write %2 for backup: %3</source>
        <translation>Erreur [%1] : impossible d&apos;écrire %2 pour la sauvegarde de sécurité : %3</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot create %2 for backup: %3</source>
        <translation>Erreur [%1] : impossible de créer %2 pour la sauvegarde de sécurité : %3</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1: %2.</source>
        <translation>Impossible de recharger %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1 : %2.</translation>
    </message>
    <message>
        <source>The clipboard does not hold a hero&apos;s attributes that can be pasted: %1.</source>
        <translation>Le presse-papiers ne contient pas d&apos;attributs de héros pouvant être collés : %1.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Castle Type</source>
        <translation>Type de château</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Garrison Slot %1</source>
        <translation>Emplacement de garnison %1</translation>
    </message>
    <message>
        <source>Garrison Slot %1 Count</source>
        <translation>Effectif de l&apos;emplacement de garnison %1</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Guilde des mages</translation>
    </message>
    <message>
        <source>Guild Slots %1</source>
        <translation>Emplacements de guilde %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Points de sort</translation>
    </message>
    <message>
        <source>Sea Movement</source>
        <translation>Mouvement en mer</translation>
    </message>
    <message>
        <source>Land Movement</source>
        <translation>Mouvement sur terre</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Compétence d&apos;attaque</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Compétence de défense</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Puissance magique</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Connaissance</translation>
    </message>
    <message>
        <source>Army Slot %1</source>
        <translation>Emplacement d&apos;armée %1</translation>
    </message>
    <message>
        <source>Army Slot %1 Count</source>
        <translation>Effectif de l&apos;emplacement d&apos;armée %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 Order</source>
        <translation>%1, ordre</translation>
    </message>
    <message>
        <source>Skill Count</source>
        <translation>Nombre de compétences</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Sort %1</translation>
    </message>
    <message>
        <source>Artifact Slot %1</source>
        <translation>Emplacement d&apos;artefact %1</translation>
    </message>
    <message>
        <source>Hero List Entry %1</source>
        <translation>Entrée %1 de la liste des héros</translation>
    </message>
    <message>
        <source>Castle List Entry %1</source>
        <translation>Entrée %1 de la liste des châteaux</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Minerai</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemmes</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Garnison</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>All Saved Games (*.GM? *.GMC *.GX? *.GXC)</source>
        <translation>Toutes les parties sauvegardées (*.GM? *.GMC *.GX? *.GXC)</translation>
    </message>
    <message>
        <source>Standard Game (*.GM?)</source>
        <translation>Partie standard (*.GM?)</translation>
    </message>
    <message>
        <source>Standard Campaign (*.GMC)</source>
        <translation>Campagne standard (*.GMC)</translation>
    </message>
    <message>
        <source>Expansion Game (*.GX?)</source>
        <translation>Partie d&apos;extension (*.GX?)</translation>
    </message>
    <message>
        <source>Expansion Campaign (*.GXC)</source>
        <translation>Campagne d&apos;extension (*.GXC)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Standard Game</source>
        <translation>Partie standard</translation>
    </message>
    <message>
        <source>Standard Campaign</source>
        <translation>Campagne standard</translation>
    </message>
    <message>
        <source>Expansion Game</source>
        <translation>Partie d&apos;extension</translation>
    </message>
    <message>
        <source>Expansion Campaign</source>
        <translation>Campagne d&apos;extension</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>MageGuild</name>
    <message>
        <source>Not Present</source>
        <translation>Absente</translation>
    </message>
    <message>
        <source>Level One</source>
        <translation>Niveau un</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Niveau deux</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Niveau trois</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Niveau quatre</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Niveau cinq</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Saved games</source>
        <translation>Parties sauvegardées</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Châteaux</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 Hero</source>
        <translation>1 héros</translation>
    </message>
    <message>
        <source>1 Castle</source>
        <translation>1 château</translation>
    </message>
    <message numerus="yes">
        <source>%n Heroes</source>
        <translation>
            <numerusform>%n héros</numerusform>
            <numerusform>%n héros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Castles</source>
        <translation>
            <numerusform>%n château</numerusform>
            <numerusform>%n châteaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
</context>
<context>
    <name>Resource</name>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Minerai</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Gemmes</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>Puzzle: %1 pieces uncovered</source>
        <translation>Puzzle : pièces révélées : %1</translation>
    </message>
    <message>
        <source>Puzzle: %1 pieces covered</source>
        <translation>Puzzle : pièces cachées : %1</translation>
    </message>
    <message>
        <source>built</source>
        <translation>construit</translation>
    </message>
    <message>
        <source>not built</source>
        <translation>non construit</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Hero %1</source>
        <translation>Héros %1</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <translation>Château %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Nom du scénario</translation>
    </message>
    <message>
        <source>Scenario Description</source>
        <translation>Description du scénario</translation>
    </message>
    <message>
        <source>Player Name %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Puzzle Piece %1</source>
        <translation>Pièce du puzzle %1</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>révélée</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Sort %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>in book</source>
        <translation>dans le livre</translation>
    </message>
    <message>
        <source>not in book</source>
        <translation>absent du livre</translation>
    </message>
    <message>
        <source>Other Buildings Bits</source>
        <translation>Autres bits de bâtiments</translation>
    </message>
</context>
<context>
    <name>SecondarySkill</name>
    <message>
        <source>Pathfinder</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Tir à l&apos;arc</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistique</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Éclaireur</translation>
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
        <translation>Commandement</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Sagesse</translation>
    </message>
    <message>
        <source>Mysticism</source>
        <translation>Mysticisme</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Ballistics</source>
        <translation>Balistique</translation>
    </message>
    <message>
        <source>Eagle Eye</source>
        <translation>Œil d&apos;aigle</translation>
    </message>
    <message>
        <source>Necromancy</source>
        <translation>Nécromancie</translation>
    </message>
    <message>
        <source>Estates</source>
        <translation>Domaines</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Spell</name>
    <message>
        <source>Fireball</source>
        <translation>Boule de feu</translation>
    </message>
    <message>
        <source>Fireblast</source>
        <translation>Explosion de feu</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Chain Lightning</source>
        <translation>Chaîne d&apos;éclairs</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Téléportation</translation>
    </message>
    <message>
        <source>Cure</source>
        <translation>Guérison</translation>
    </message>
    <message>
        <source>Mass Cure</source>
        <translation>Guérison de masse</translation>
    </message>
    <message>
        <source>Resurrect</source>
        <translation>Résurrection</translation>
    </message>
    <message>
        <source>Resurrect True</source>
        <translation>Vraie résurrection</translation>
    </message>
    <message>
        <source>Haste</source>
        <translation>Hâte</translation>
    </message>
    <message>
        <source>Mass Haste</source>
        <translation>Hâte de masse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenteur</translation>
    </message>
    <message>
        <source>Mass Slow</source>
        <translation>Lenteur de masse</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Cécité</translation>
    </message>
    <message>
        <source>Bless</source>
        <translation>Bénédiction</translation>
    </message>
    <message>
        <source>Mass Bless</source>
        <translation>Bénédiction de masse</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <translation>Peau de pierre</translation>
    </message>
    <message>
        <source>Steel Skin</source>
        <translation>Peau d&apos;acier</translation>
    </message>
    <message>
        <source>Curse</source>
        <translation>Malédiction</translation>
    </message>
    <message>
        <source>Mass Curse</source>
        <translation>Malédiction de masse</translation>
    </message>
    <message>
        <source>Holy Word</source>
        <translation>Parole sacrée</translation>
    </message>
    <message>
        <source>Holy Shout</source>
        <translation>Cri sacré</translation>
    </message>
    <message>
        <source>Anti-Magic</source>
        <translation>Anti-magie</translation>
    </message>
    <message>
        <source>Dispel Magic</source>
        <translation>Dissipation de la magie</translation>
    </message>
    <message>
        <source>Mass Dispel</source>
        <translation>Dissipation de masse</translation>
    </message>
    <message>
        <source>Magic Arrow</source>
        <translation>Flèche magique</translation>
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
        <translation>Tempête élémentaire</translation>
    </message>
    <message>
        <source>Meteor Shwr</source>
        <translation>Pluie de météores</translation>
    </message>
    <message>
        <source>Paralyze</source>
        <translation>Paralysie</translation>
    </message>
    <message>
        <source>Hypnotize</source>
        <translation>Hypnose</translation>
    </message>
    <message>
        <source>Cold Ray</source>
        <translation>Rayon de froid</translation>
    </message>
    <message>
        <source>Cold Ring</source>
        <translation>Anneau de froid</translation>
    </message>
    <message>
        <source>Disrupting Ray</source>
        <translation>Rayon disloquant</translation>
    </message>
    <message>
        <source>Death Ripple</source>
        <translation>Ondulation de mort</translation>
    </message>
    <message>
        <source>Death Wave</source>
        <translation>Vague de mort</translation>
    </message>
    <message>
        <source>Dragon Slayer</source>
        <translation>Tueur de dragons</translation>
    </message>
    <message>
        <source>Blood Lust</source>
        <translation>Soif de sang</translation>
    </message>
    <message>
        <source>Animate Dead</source>
        <translation>Animation des morts</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Mass Shield</source>
        <translation>Bouclier de masse</translation>
    </message>
    <message>
        <source>Summon Earth Elemental</source>
        <translation>Invocation d&apos;élémentaire de terre</translation>
    </message>
    <message>
        <source>Summon Air Elemental</source>
        <translation>Invocation d&apos;élémentaire d&apos;air</translation>
    </message>
    <message>
        <source>Summon Fire Elemental</source>
        <translation>Invocation d&apos;élémentaire de feu</translation>
    </message>
    <message>
        <source>Summon Water Elemental</source>
        <translation>Invocation d&apos;élémentaire d&apos;eau</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Séisme</translation>
    </message>
    <message>
        <source>View Mines</source>
        <translation>Voir les mines</translation>
    </message>
    <message>
        <source>View Rsrcs</source>
        <translation>Voir les ress.</translation>
    </message>
    <message>
        <source>View Artifacts</source>
        <translation>Voir les artefacts</translation>
    </message>
    <message>
        <source>View Towns</source>
        <translation>Voir les villes</translation>
    </message>
    <message>
        <source>View Heroes</source>
        <translation>Voir les héros</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Tout voir</translation>
    </message>
    <message>
        <source>Identify Hero</source>
        <translation>Identifier un héros</translation>
    </message>
    <message>
        <source>Summon Boat</source>
        <translation>Invocation de bateau</translation>
    </message>
    <message>
        <source>Dim. Door</source>
        <translation>Porte dim.</translation>
    </message>
    <message>
        <source>Town Gate</source>
        <translation>Porte de ville</translation>
    </message>
    <message>
        <source>Town Portal</source>
        <translation>Portail de ville</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Visions</translation>
    </message>
    <message>
        <source>Haunt</source>
        <translation>Hanter</translation>
    </message>
    <message>
        <source>Set Earth Elem. Guard</source>
        <translation>Garde élém. terre</translation>
    </message>
    <message>
        <source>Set Air Elem. Guard</source>
        <translation>Garde élém. air</translation>
    </message>
    <message>
        <source>Set Fire Elem. Guard</source>
        <translation>Garde élém. feu</translation>
    </message>
    <message>
        <source>Set Water Elem. Guard</source>
        <translation>Garde élém. eau</translation>
    </message>
</context>
<context>
    <name>SpellGroup</name>
    <message>
        <source>Offensive Spells</source>
        <translation>Sorts offensifs</translation>
    </message>
    <message>
        <source>Attribute Enhancements</source>
        <translation>Améliorations d&apos;attributs</translation>
    </message>
    <message>
        <source>Army Growth Spells</source>
        <translation>Sorts de renfort d&apos;armée</translation>
    </message>
    <message>
        <source>Combat Area Affecting Spells</source>
        <translation>Sorts de zone de combat</translation>
    </message>
    <message>
        <source>Miscellaneous Combat Spells</source>
        <translation>Sorts de combat divers</translation>
    </message>
    <message>
        <source>Adventuring Spells</source>
        <translation>Sorts d&apos;aventure</translation>
    </message>
</context>
<context>
    <name>kesh::AboutDlg</name>
    <message>
        <source>Kesh edits the saved games of Heroes of Might and Magic II: the resources of a player, the heroes with their skills, spells, artifacts and armies, and the castles with their buildings and garrisons.

Keep a copy of a saved game you care about, or turn on &quot;Backup Game Files&quot; in the options, before you change it.

Kesh is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Kesh modifie les parties sauvegardées de Heroes of Might and Magic II : les ressources d&apos;un joueur, les héros avec leurs compétences, sorts, artefacts et armées, et les châteaux avec leurs bâtiments et garnisons.

Gardez une copie d&apos;une partie sauvegardée qui vous est chère, ou activez « Sauvegarder les fichiers de jeu » dans les options, avant de la modifier.

Kesh est un logiciel libre sous licence GNU General Public License, version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version Data Not Found!</source>
        <translation>Données de version introuvables !</translation>
    </message>
</context>
<context>
    <name>kesh::ArmySection</name>
    <message>
        <source>Army Info</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Nombre %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Army Filters</source>
        <translation>Filtres d&apos;armée</translation>
    </message>
</context>
<context>
    <name>kesh::ArtifactsDlg</name>
    <message>
        <source>Editing Artifacts for </source>
        <translation>Artefacts de </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Puissance magique</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Connaissance</translation>
    </message>
    <message>
        <source>The Selected Artifacts have modified %1&apos;s attributes:</source>
        <translation>Les artefacts choisis ont modifié les attributs de %1 :</translation>
    </message>
    <message>
        <source>Attribute Modifications</source>
        <translation>Modifications des attributs</translation>
    </message>
</context>
<context>
    <name>kesh::BuildingSection</name>
    <message>
        <source>Basic Structures</source>
        <translation>Bâtiments de base</translation>
    </message>
    <message>
        <source>Army Structures</source>
        <translation>Bâtiments militaires</translation>
    </message>
</context>
<context>
    <name>kesh::CastleDlg</name>
    <message>
        <source>Editing Castle - %1</source>
        <translation>Modifier le château - %1</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Type de château</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Guilde des mages</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>FAIR WARNING!</source>
        <translation>AVERTISSEMENT !</translation>
    </message>
    <message>
        <source>Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash.</source>
        <translation>Ajouter un chantier naval à un château éloigné de l&apos;eau et y construire un bateau fera planter HOMM II.</translation>
    </message>
</context>
<context>
    <name>kesh::CommandLine</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Impossible de trouver ce fichier.
Vérifiez que le chemin et le nom du fichier sont corrects.</translation>
    </message>
</context>
<context>
    <name>kesh::EditAnyDlg</name>
    <message>
        <source>Edit Any Hero/Castle</source>
        <translation>Modifier un héros/château</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Châteaux</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Part of a name, owner or type</source>
        <translation>Partie d&apos;un nom, d&apos;un propriétaire ou d&apos;un type</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hero Name</source>
        <translation>Nom du héros</translation>
    </message>
    <message>
        <source>Player Color</source>
        <translation>Couleur du joueur</translation>
    </message>
    <message>
        <source>Castle Name</source>
        <translation>Nom du château</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Type de château</translation>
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
        <translation>lecture seule : cela ressemble au type « %1 »</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>&amp;Open ...	Ctrl+O</source>
        <translation>&amp;Ouvrir ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a Heroes of Might &amp; Magic II Save Game File</source>
        <translation>Ouvrir une partie sauvegardée de Heroes of Might &amp; Magic II</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active Game file</source>
        <translation>Enregistrer le fichier de jeu actif</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+C</source>
        <translation>&amp;Fermer	Ctrl+C</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Fermer le fichier actif</translation>
    </message>
    <message>
        <source>Review &amp;Changes...</source>
        <translation>Revoir les &amp;modifications...</translation>
    </message>
    <message>
        <source>List every value that differs from the saved game</source>
        <translation>Lister chaque valeur qui diffère de la partie sauvegardée</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Write the heroes, castles and players&apos; resources to a file</source>
        <translation>Écrire les héros, les châteaux et les ressources des joueurs dans un fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Quitter cette application</translation>
    </message>
    <message>
        <source>S&amp;ettings...	Ctrl+E</source>
        <translation>&amp;Réglages...	Ctrl+E</translation>
    </message>
    <message>
        <source>Modify Editor Settings</source>
        <translation>Modifier les réglages de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Edit &amp;Any...	Ctrl+A</source>
        <translation>Modifier &amp;n&apos;importe lequel...	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Any Castle or Hero in the Game</source>
        <translation>Modifier n&apos;importe quel château ou héros de la partie</translation>
    </message>
    <message>
        <source>&amp;Uncover Puzzle</source>
        <translation>Révéler le &amp;puzzle</translation>
    </message>
    <message>
        <source>Reveal the Ultimate Artifact Puzzle</source>
        <translation>Révéler le puzzle de l&apos;artefact ultime</translation>
    </message>
    <message>
        <source>&amp;Overview	Ctrl+L</source>
        <translation>&amp;Vue d&apos;ensemble	Ctrl+L</translation>
    </message>
    <message>
        <source>See every hero and castle of the game</source>
        <translation>Voir tous les héros et châteaux de la partie</translation>
    </message>
    <message>
        <source>&amp;Help Index	F1</source>
        <translation>&amp;Index de l&apos;aide	F1</translation>
    </message>
    <message>
        <source>Open the Kesh&apos;s Help File</source>
        <translation>Ouvrir l&apos;aide de Kesh</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Kesh</source>
        <translation>À propos de Kesh</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with this Dialog</source>
        <translation>Aide sur cette boîte de dialogue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>kesh::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Words to find in all pages</source>
        <translation>Mots à trouver dans toutes les pages</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Aucune page ne contient ces mots.</translation>
    </message>
    <message>
        <source>Kesh Help</source>
        <translation>Aide de Kesh</translation>
    </message>
</context>
<context>
    <name>kesh::HeroAttributeCommands</name>
    <message>
        <source>Copy Attributes</source>
        <translation>Copier les attributs</translation>
    </message>
    <message>
        <source>Copy the hero&apos;s attributes to the clipboard</source>
        <translation>Copier les attributs du héros dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste Attributes...</source>
        <translation>Coller les attributs...</translation>
    </message>
    <message>
        <source>Paste chosen attributes from the clipboard onto the hero</source>
        <translation>Coller les attributs choisis du presse-papiers sur le héros</translation>
    </message>
    <message>
        <source>Copied the attributes of %1 to the clipboard.</source>
        <translation>Attributs de %1 copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Paste Attributes</source>
        <translation>Coller les attributs</translation>
    </message>
    <message>
        <source> Kesh shows it read-only.</source>
        <translation> Kesh l&apos;affiche en lecture seule.</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Coller les attributs sur %1</translation>
    </message>
    <message>
        <source>This kind of game does not have these artifacts, so they were left out: %1.</source>
        <translation>Ce type de partie n&apos;a pas ces artefacts, ils ont donc été omis : %1.</translation>
    </message>
</context>
<context>
    <name>kesh::HeroDlg</name>
    <message>
        <source>Hero Editor</source>
        <translation>Éditeur de héros</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Compétences primaires</translation>
    </message>
    <message>
        <source>&amp;Maximize Attr</source>
        <translation>&amp;Maximiser</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>Compétences &amp;secondaires</translation>
    </message>
    <message>
        <source>S&amp;pells</source>
        <translation>Sor&amp;ts</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefacts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Attributes for Level %1 Hero %2</source>
        <translation>Attributs du héros %2 de niveau %1</translation>
    </message>
</context>
<context>
    <name>kesh::History</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>kesh::NumberCheck</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>kesh::OptionsDlg</name>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armées</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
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
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Backup Game Files</source>
        <translation>Sauvegarder les fichiers de jeu</translation>
    </message>
    <message>
        <source>Exit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Kesh Options</source>
        <translation>Options de Kesh</translation>
    </message>
    <message>
        <source>Safety Options</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>The letters of the edition of the game whose saved games you open: names are shown in them, and kept as they are</source>
        <translation>L&apos;alphabet de l&apos;édition du jeu dont vous ouvrez les parties : les noms y sont affichés et restent tels quels</translation>
    </message>
    <message>
        <source>&amp;Game text:</source>
        <translation>&amp;Texte du jeu :</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Texte du jeu</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A new language takes effect when Kesh starts next.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage de Kesh.</translation>
    </message>
</context>
<context>
    <name>kesh::OverviewWindow</name>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Propriétaire :</translation>
    </message>
    <message>
        <source>Any text in a row</source>
        <translation>Tout texte d&apos;une ligne</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>Re&amp;chercher :</translation>
    </message>
    <message>
        <source>Set for &amp;Selected...</source>
        <translation>Définir pour la &amp;sélection...</translation>
    </message>
    <message>
        <source>Set for Selected...</source>
        <translation>Définir pour la sélection...</translation>
    </message>
    <message>
        <source>All owners</source>
        <translation>Tous les propriétaires</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Overview - %1</source>
        <translation>Vue d&apos;ensemble - %1</translation>
    </message>
    <message>
        <source>Set %1 for %2</source>
        <translation>Définir %1 pour %2</translation>
    </message>
    <message>
        <source>No chosen castle has a creature in garrison slot %1: nothing was changed.</source>
        <translation>Aucun château choisi n&apos;a de créature dans l&apos;emplacement de garnison %1 : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>1 of the %1 has no creature in garrison slot %2: its count is left as it was.</source>
        <translation>1 des %1 n&apos;a pas de créature dans l&apos;emplacement de garnison %2 : son effectif reste tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 have no creature in garrison slot %2: their counts are left as they were.</source>
        <translation>
            <numerusform>%n des %1 n&apos;a pas de créature dans l&apos;emplacement de garnison %2 : son effectif reste tel quel.</numerusform>
            <numerusform>%n des %1 n&apos;ont pas de créature dans l&apos;emplacement de garnison %2 : leurs effectifs restent tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Définir pour la sélection</translation>
    </message>
</context>
<context>
    <name>kesh::PasteAttributesDlg</name>
    <message>
        <source>&amp;Primary Skills</source>
        <translation>Compétences &amp;primaires</translation>
    </message>
    <message>
        <source>Points and &amp;Experience</source>
        <translation>Points et e&amp;xpérience</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>Compétences &amp;secondaires</translation>
    </message>
    <message>
        <source>Spe&amp;lls</source>
        <translation>Sor&amp;ts</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Artefacts</translation>
    </message>
    <message>
        <source>Ar&amp;my</source>
        <translation>Ar&amp;mée</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Coller les attributs sur %1</translation>
    </message>
    <message>
        <source>Attributes of the copied hero:</source>
        <translation>Attributs du héros copié :</translation>
    </message>
    <message>
        <source>Attributes copied from %1:</source>
        <translation>Attributs copiés de %1 :</translation>
    </message>
</context>
<context>
    <name>kesh::PlayerForm</name>
    <message>
        <source>Current &amp;Player</source>
        <translation>&amp;Joueur actuel</translation>
    </message>
    <message>
        <source>Save Game Name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Nom du scénario</translation>
    </message>
    <message>
        <source>Player&apos;s Heroes</source>
        <translation>Héros du joueur</translation>
    </message>
    <message>
        <source>Edit &amp;Hero</source>
        <translation>Modifier le &amp;héros</translation>
    </message>
    <message>
        <source>Player&apos;s Castles</source>
        <translation>Châteaux du joueur</translation>
    </message>
    <message>
        <source>Edit &amp;Castle</source>
        <translation>Modifier le &amp;château</translation>
    </message>
    <message>
        <source>Player Resources</source>
        <translation>Ressources du joueur</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Joueur %1 - </translation>
    </message>
    <message>
        <source>Set %1 to its maximum</source>
        <translation>Mettre %1 au maximum</translation>
    </message>
    <message>
        <source>Set %1 to its minimum</source>
        <translation>Mettre %1 au minimum</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>O&amp;r</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>&amp;Bois</translation>
    </message>
    <message>
        <source>&amp;Mercury</source>
        <translation>&amp;Mercure</translation>
    </message>
    <message>
        <source>O&amp;re</source>
        <translation>M&amp;inerai</translation>
    </message>
    <message>
        <source>&amp;Sulfur</source>
        <translation>&amp;Soufre</translation>
    </message>
    <message>
        <source>Crys&amp;tal</source>
        <translation>Cris&amp;tal</translation>
    </message>
    <message>
        <source>G&amp;ems</source>
        <translation>&amp;Gemmes</translation>
    </message>
</context>
<context>
    <name>kesh::ReviewChangesDlg</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Châteaux</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Revoir les modifications</translation>
    </message>
    <message>
        <source>Values that Save will write, as the file holds them -&gt; as they are now:</source>
        <translation>Valeurs qu&apos;Enregistrer écrira, telles que le fichier les contient -&gt; telles qu&apos;elles sont maintenant :</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Nothing has changed: the game holds what the file holds.</source>
        <translation>Rien n&apos;a changé : la partie contient ce que contient le fichier.</translation>
    </message>
</context>
<context>
    <name>kesh::SetForSelectedDlg</name>
    <message>
        <source>Set for Selected</source>
        <translation>Définir pour la sélection</translation>
    </message>
    <message>
        <source>Set one value for %1.</source>
        <translation>Définir une valeur pour %1.</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Champ :</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Maximum or minimum</source>
        <translation>Maximum ou minimum</translation>
    </message>
    <message>
        <source>The maximum from the Options, then the minimum</source>
        <translation>Le maximum des options, puis le minimum</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
<context>
    <name>kesh::SkillsDlg</name>
    <message>
        <source>Editing Secondary Skills For </source>
        <translation>Compétences secondaires de </translation>
    </message>
    <message>
        <source>Hero Secondary Skills</source>
        <translation>Compétences secondaires du héros</translation>
    </message>
    <message>
        <source>Number of Skills</source>
        <translation>Nombre de compétences</translation>
    </message>
    <message>
        <source>8 Skill Max - Current Number of Skills %1</source>
        <translation>8 compétences au plus - nombre actuel %1</translation>
    </message>
</context>
<context>
    <name>kesh::SpellsDlg</name>
    <message>
        <source>Editing Spells For </source>
        <translation>Sorts de </translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ne rien sélectionner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>kesh::View</name>
    <message>
        <source>Uncover Puzzle</source>
        <translation>Révéler le puzzle</translation>
    </message>
    <message>
        <source>Nothing was left to uncover: every piece of the puzzle is uncovered already.</source>
        <translation>Plus rien à révéler : chaque pièce du puzzle est déjà révélée.</translation>
    </message>
    <message>
        <source>Uncovered the last piece of the puzzle.</source>
        <translation>La dernière pièce du puzzle a été révélée.</translation>
    </message>
    <message numerus="yes">
        <source>Uncovered %n pieces of the puzzle.</source>
        <translation>
            <numerusform>%n pièce du puzzle a été révélée.</numerusform>
            <numerusform>%n pièces du puzzle ont été révélées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Hero %1</source>
        <translation>Modifier le héros %1</translation>
    </message>
    <message>
        <source>Edit Castle %1</source>
        <translation>Modifier le château %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Erreur de sauvegarde de sécurité</translation>
    </message>
    <message>
        <source>Open as %1</source>
        <translation>Ouvrir comme %1</translation>
    </message>
    <message>
        <source> Kesh shows it read-only: it will not save it.</source>
        <translation> Kesh l&apos;affiche en lecture seule : il ne l&apos;enregistrera pas.</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Enregistrer le fichier de jeu</translation>
    </message>
    <message>
        <source>Current Game File has not been saved! Do You want to save your Changes?</source>
        <translation>Le fichier de jeu actuel n&apos;a pas été enregistré ! Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Saving %1 to disk....</source>
        <translation>Enregistrement de %1 sur le disque....</translation>
    </message>
    <message>
        <source>Do you want to write the values you changed over those in the file? The rest of the file stays as it is now.</source>
        <translation>Voulez-vous écrire les valeurs modifiées à la place de celles du fichier ? Le reste du fichier reste tel quel.</translation>
    </message>
    <message>
        <source>%1 successfully saved</source>
        <translation>%1 enregistré avec succès</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.</source>
        <translation>%1 a été modifié par un autre programme. Kesh garde vos modifications ; Enregistrer demande avant d&apos;écraser le fichier.</translation>
    </message>
    <message>
        <source> Kesh keeps the game as it was read and reads it again when the file changes.</source>
        <translation> Kesh garde la partie telle qu&apos;elle a été lue et la relit quand le fichier change.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program; Kesh has reloaded it.</source>
        <translation>%1 a été modifié par un autre programme ; Kesh l&apos;a rechargé.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
</context>
</TS>
