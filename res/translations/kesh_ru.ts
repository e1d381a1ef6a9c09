<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ArmyFilter</name>
    <message>
        <source>None</source>
        <translation>Без фильтра</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Рыцарь</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Варвар</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Волшебница</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Чернокнижник</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Некромант</translation>
    </message>
    <message>
        <source>Non Aligned</source>
        <translation>Нейтральные</translation>
    </message>
</context>
<context>
    <name>Artifact</name>
    <message>
        <source> - Not in Use - </source>
        <translation> - Не используется - </translation>
    </message>
    <message>
        <source>Ultimate Book Of Knowledge</source>
        <translation>Высшая книга знаний</translation>
    </message>
    <message>
        <source>Ultimate Sword of Dominion</source>
        <translation>Высший меч господства</translation>
    </message>
    <message>
        <source>Ultimate Cloak of Protection</source>
        <translation>Высший плащ защиты</translation>
    </message>
    <message>
        <source>Ultimate Wand Of Magic</source>
        <translation>Высшая палочка магии</translation>
    </message>
    <message>
        <source>Ultimate Shield</source>
        <translation>Высший щит</translation>
    </message>
    <message>
        <source>Ultimate Staff</source>
        <translation>Высший посох</translation>
    </message>
    <message>
        <source>Ultimate Crown</source>
        <translation>Высшая корона</translation>
    </message>
    <message>
        <source>Golden Goose</source>
        <translation>Золотой гусь</translation>
    </message>
    <message>
        <source>Arcane Necklace of Magic</source>
        <translation>Тайное ожерелье магии</translation>
    </message>
    <message>
        <source>Caster&apos;s Bracelet of Magic</source>
        <translation>Браслет магии заклинателя</translation>
    </message>
    <message>
        <source>Mage&apos;s Ring Of Power</source>
        <translation>Кольцо силы мага</translation>
    </message>
    <message>
        <source>Witch&apos;s Broach of Magic</source>
        <translation>Брошь магии ведьмы</translation>
    </message>
    <message>
        <source>Medal Of Valor</source>
        <translation>Медаль доблести</translation>
    </message>
    <message>
        <source>Medal of Courage</source>
        <translation>Медаль мужества</translation>
    </message>
    <message>
        <source>Medal of Honor</source>
        <translation>Медаль чести</translation>
    </message>
    <message>
        <source>Medal of Distinction</source>
        <translation>Медаль отличия</translation>
    </message>
    <message>
        <source>Fizban of Misfortune</source>
        <translation>Физбан невезения</translation>
    </message>
    <message>
        <source>Thunder Mace of Dominion</source>
        <translation>Громовая булава господства</translation>
    </message>
    <message>
        <source>Armored Gauntlets of Protection</source>
        <translation>Латные рукавицы защиты</translation>
    </message>
    <message>
        <source>Defender&apos;s Helm of Protection</source>
        <translation>Шлем защитника</translation>
    </message>
    <message>
        <source>Giant Flail of Dominion</source>
        <translation>Гигантский цеп господства</translation>
    </message>
    <message>
        <source>Ballista of Quickness</source>
        <translation>Баллиста быстроты</translation>
    </message>
    <message>
        <source>Stealth Shield of Protection</source>
        <translation>Скрытый щит защиты</translation>
    </message>
    <message>
        <source>Dragon Sword of Dominion</source>
        <translation>Драконий меч господства</translation>
    </message>
    <message>
        <source>Power Axe of Dominion</source>
        <translation>Топор силы господства</translation>
    </message>
    <message>
        <source>Divine Breastplate of Protection</source>
        <translation>Божественный нагрудник защиты</translation>
    </message>
    <message>
        <source>Minor Scroll of Knowledge</source>
        <translation>Малый свиток знаний</translation>
    </message>
    <message>
        <source>Major Scroll of Knowledge</source>
        <translation>Большой свиток знаний</translation>
    </message>
    <message>
        <source>Superior Scroll of Knowledge</source>
        <translation>Высокий свиток знаний</translation>
    </message>
    <message>
        <source>Foremost Scroll of Knowledge</source>
        <translation>Величайший свиток знаний</translation>
    </message>
    <message>
        <source>Endless Sack Of Gold</source>
        <translation>Бездонный мешок золота</translation>
    </message>
    <message>
        <source>Endless Bag Of Gold</source>
        <translation>Бездонная сумка золота</translation>
    </message>
    <message>
        <source>Endless Purse Of Gold</source>
        <translation>Бездонный кошель золота</translation>
    </message>
    <message>
        <source>Nomad Boots</source>
        <translation>Сапоги кочевника</translation>
    </message>
    <message>
        <source>Traveller&apos;s Boots</source>
        <translation>Сапоги путешественника</translation>
    </message>
    <message>
        <source>Rabbit&apos;s foot</source>
        <translation>Кроличья лапка</translation>
    </message>
    <message>
        <source>Golden Horseshoe</source>
        <translation>Золотая подкова</translation>
    </message>
    <message>
        <source>Gambler&apos;s Coin</source>
        <translation>Монета игрока</translation>
    </message>
    <message>
        <source>Four-Leaf Clover</source>
        <translation>Четырёхлистный клевер</translation>
    </message>
    <message>
        <source>True Compass of Mobility</source>
        <translation>Верный компас движения</translation>
    </message>
    <message>
        <source>Sailor&apos;s Astrolabe of Mobility</source>
        <translation>Астролябия моряка</translation>
    </message>
    <message>
        <source>Evil Eye</source>
        <translation>Дурной глаз</translation>
    </message>
    <message>
        <source>Enchanted Hourglass</source>
        <translation>Зачарованные песочные часы</translation>
    </message>
    <message>
        <source>Golden Watch</source>
        <translation>Золотые часы</translation>
    </message>
    <message>
        <source>Skullcap</source>
        <translation>Ермолка</translation>
    </message>
    <message>
        <source>Ice Cloak</source>
        <translation>Ледяной плащ</translation>
    </message>
    <message>
        <source>Fire Cloak</source>
        <translation>Огненный плащ</translation>
    </message>
    <message>
        <source>Lightning Helm</source>
        <translation>Шлем молний</translation>
    </message>
    <message>
        <source>Evercold Icicle</source>
        <translation>Вечная сосулька</translation>
    </message>
    <message>
        <source>Everhot Lava Rock</source>
        <translation>Вечно горячий камень лавы</translation>
    </message>
    <message>
        <source>Lightning Rod</source>
        <translation>Громоотвод</translation>
    </message>
    <message>
        <source>Snake Ring</source>
        <translation>Змеиное кольцо</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>Анх</translation>
    </message>
    <message>
        <source>Book Of Elements</source>
        <translation>Книга стихий</translation>
    </message>
    <message>
        <source>Elemental Ring</source>
        <translation>Кольцо стихий</translation>
    </message>
    <message>
        <source>Holy Pendant</source>
        <translation>Святой кулон</translation>
    </message>
    <message>
        <source>Pendant of Free Will</source>
        <translation>Кулон свободной воли</translation>
    </message>
    <message>
        <source>Pendant Of Life</source>
        <translation>Кулон жизни</translation>
    </message>
    <message>
        <source>Serenity Pendant</source>
        <translation>Кулон безмятежности</translation>
    </message>
    <message>
        <source>Seeing-Eye Pendant</source>
        <translation>Кулон всевидящего ока</translation>
    </message>
    <message>
        <source>Kinetic Pendant</source>
        <translation>Кинетический кулон</translation>
    </message>
    <message>
        <source>Pendant Of Death</source>
        <translation>Кулон смерти</translation>
    </message>
    <message>
        <source>Wand of Negation</source>
        <translation>Жезл отрицания</translation>
    </message>
    <message>
        <source>Golden Bow</source>
        <translation>Золотой лук</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Подзорная труба</translation>
    </message>
    <message>
        <source>Statesman&apos;s Quill</source>
        <translation>Перо государственного мужа</translation>
    </message>
    <message>
        <source>Wizard&apos;s Hat</source>
        <translation>Шляпа волшебника</translation>
    </message>
    <message>
        <source>Power Ring</source>
        <translation>Кольцо силы</translation>
    </message>
    <message>
        <source>Ammo Cart</source>
        <translation>Повозка с боеприпасами</translation>
    </message>
    <message>
        <source>Tax Lien</source>
        <translation>Налоговый залог</translation>
    </message>
    <message>
        <source>Hideous Mask</source>
        <translation>Отвратительная маска</translation>
    </message>
    <message>
        <source>Endless Pouch Of Sulfur</source>
        <translation>Бездонный мешочек серы</translation>
    </message>
    <message>
        <source>Endless Flask of Mercury</source>
        <translation>Бездонная фляга ртути</translation>
    </message>
    <message>
        <source>Endless Pouch Of Gems</source>
        <translation>Бездонный мешочек самоцветов</translation>
    </message>
    <message>
        <source>Endless Cord of Wood</source>
        <translation>Бездонная вязанка дров</translation>
    </message>
    <message>
        <source>Endless Cart of Ore</source>
        <translation>Бездонная тележка руды</translation>
    </message>
    <message>
        <source>Endless Pouch of Crystal</source>
        <translation>Бездонный мешочек кристаллов</translation>
    </message>
    <message>
        <source>Spiked Helm</source>
        <translation>Шипастый шлем</translation>
    </message>
    <message>
        <source>Spiked Shield</source>
        <translation>Шипастый щит</translation>
    </message>
    <message>
        <source>White Pearl</source>
        <translation>Белая жемчужина</translation>
    </message>
    <message>
        <source>Black Pearl</source>
        <translation>Чёрная жемчужина</translation>
    </message>
    <message>
        <source>Spellbook</source>
        <translation>Книга заклинаний</translation>
    </message>
    <message>
        <source>Spell Scroll</source>
        <translation>Свиток заклинания</translation>
    </message>
    <message>
        <source>Arm of the Martyr</source>
        <translation>Рука мученика</translation>
    </message>
    <message>
        <source>Breastplate of Anduran</source>
        <translation>Нагрудник Андурана</translation>
    </message>
    <message>
        <source>Broach of Shielding</source>
        <translation>Брошь защиты</translation>
    </message>
    <message>
        <source>Garb of Anduran</source>
        <translation>Одеяние Андурана</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>Хрустальный шар</translation>
    </message>
    <message>
        <source>Heart of Fire</source>
        <translation>Сердце огня</translation>
    </message>
    <message>
        <source>Heart of Ice</source>
        <translation>Сердце льда</translation>
    </message>
    <message>
        <source>Helmet of Anduran</source>
        <translation>Шлем Андурана</translation>
    </message>
    <message>
        <source>Holy Hammer</source>
        <translation>Святой молот</translation>
    </message>
    <message>
        <source>Legendary Scepter</source>
        <translation>Легендарный скипетр</translation>
    </message>
    <message>
        <source>Masthead</source>
        <translation>Носовая фигура</translation>
    </message>
    <message>
        <source>Sphere of Negation</source>
        <translation>Сфера отрицания</translation>
    </message>
    <message>
        <source>Staff of Wizadry</source>
        <translation>Посох волшебства</translation>
    </message>
    <message>
        <source>Sword Breaker</source>
        <translation>Меч-ломатель</translation>
    </message>
    <message>
        <source>Sword of Anduran</source>
        <translation>Меч Андурана</translation>
    </message>
    <message>
        <source>Gravedigger&apos;s Shovel</source>
        <translation>Лопата могильщика</translation>
    </message>
</context>
<context>
    <name>Building</name>
    <message>
        <source>Tavern</source>
        <translation>Таверна</translation>
    </message>
    <message>
        <source>Thatched Hut</source>
        <translation>Соломенная хижина</translation>
    </message>
    <message>
        <source>Hut</source>
        <translation>Хижина</translation>
    </message>
    <message>
        <source>Treehouse</source>
        <translation>Домик на дереве</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Пещера</translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation>Жилище</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>Раскопки</translation>
    </message>
    <message>
        <source>Archery Range</source>
        <translation>Стрельбище</translation>
    </message>
    <message>
        <source>Stick Hut</source>
        <translation>Хижина из жердей</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Коттедж</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Склеп</translation>
    </message>
    <message>
        <source>Boar Pen</source>
        <translation>Загон кабанов</translation>
    </message>
    <message>
        <source>Graveyard</source>
        <translation>Кладбище</translation>
    </message>
    <message>
        <source>Blacksmith</source>
        <translation>Кузница</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Логово</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Гнездо</translation>
    </message>
    <message>
        <source>Foundry</source>
        <translation>Литейная</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Пирамида</translation>
    </message>
    <message>
        <source>Armory</source>
        <translation>Оружейная</translation>
    </message>
    <message>
        <source>Adobe</source>
        <translation>Глинобитный дом</translation>
    </message>
    <message>
        <source>Stonehenge</source>
        <translation>Стоунхендж</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Лабиринт</translation>
    </message>
    <message>
        <source>Cliff Nest</source>
        <translation>Гнездо на утёсе</translation>
    </message>
    <message>
        <source>Mansion</source>
        <translation>Особняк</translation>
    </message>
    <message>
        <source>Jousting Arena</source>
        <translation>Ристалище</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Мост</translation>
    </message>
    <message>
        <source>Fenced Meadow</source>
        <translation>Огороженный луг</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Болото</translation>
    </message>
    <message>
        <source>Ivory Tower</source>
        <translation>Башня из слоновой кости</translation>
    </message>
    <message>
        <source>Mausoleum</source>
        <translation>Мавзолей</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Укрепления</translation>
    </message>
    <message>
        <source>Coliseum</source>
        <translation>Колизей</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Dungeon</source>
        <translation>Подземелье</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Буря</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Ферма</translation>
    </message>
    <message>
        <source>Garbage Pile</source>
        <translation>Мусорная куча</translation>
    </message>
    <message>
        <source>Crystal Garden</source>
        <translation>Хрустальный сад</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Водопад</translation>
    </message>
    <message>
        <source>Orchard</source>
        <translation>Фруктовый сад</translation>
    </message>
    <message>
        <source>Skull Pile</source>
        <translation>Груда черепов</translation>
    </message>
    <message>
        <source>Cathedral</source>
        <translation>Собор</translation>
    </message>
    <message>
        <source>Red Tower</source>
        <translation>Красная башня</translation>
    </message>
    <message>
        <source>Green Dragon Twr</source>
        <translation>Башня зел. драконов</translation>
    </message>
    <message>
        <source>Cloud Castle</source>
        <translation>Облачный замок</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Лаборатория</translation>
    </message>
    <message>
        <source>Upg. Archery Range</source>
        <translation>Ул. стрельбище</translation>
    </message>
    <message>
        <source>Upg. Stick Hut</source>
        <translation>Ул. хижина из жердей</translation>
    </message>
    <message>
        <source>Upg. Cottage</source>
        <translation>Ул. коттедж</translation>
    </message>
    <message>
        <source>Upg. Graveyard</source>
        <translation>Ул. кладбище</translation>
    </message>
    <message>
        <source>Upg. Blacksmith</source>
        <translation>Ул. кузница</translation>
    </message>
    <message>
        <source>Upg. Foundry</source>
        <translation>Ул. литейная</translation>
    </message>
    <message>
        <source>Upg. Pyramid</source>
        <translation>Ул. пирамида</translation>
    </message>
    <message>
        <source>Upg. Armory</source>
        <translation>Ул. оружейная</translation>
    </message>
    <message>
        <source>Upg. Adobe</source>
        <translation>Ул. глинобитный дом</translation>
    </message>
    <message>
        <source>Upg. Stonehenge</source>
        <translation>Ул. стоунхендж</translation>
    </message>
    <message>
        <source>Upg. Maze</source>
        <translation>Ул. лабиринт</translation>
    </message>
    <message>
        <source>Upg. Mansion</source>
        <translation>Ул. особняк</translation>
    </message>
    <message>
        <source>Upg. Jousting Arena</source>
        <translation>Ул. ристалище</translation>
    </message>
    <message>
        <source>Upg. Bridge</source>
        <translation>Ул. мост</translation>
    </message>
    <message>
        <source>Upg. Ivory Tower</source>
        <translation>Ул. башня из сл. кости</translation>
    </message>
    <message>
        <source>Upg. Mausoleum</source>
        <translation>Ул. мавзолей</translation>
    </message>
    <message>
        <source>Upg. Cathedral</source>
        <translation>Ул. собор</translation>
    </message>
    <message>
        <source>Red Dragon Twr</source>
        <translation>Башня кр. драконов</translation>
    </message>
    <message>
        <source>Upg. Cloud Castle</source>
        <translation>Ул. облачный замок</translation>
    </message>
    <message>
        <source>Black Dragon Twr</source>
        <translation>Башня чёрн. драконов</translation>
    </message>
    <message>
        <source>Evil Shrine</source>
        <translation>Святилище зла</translation>
    </message>
    <message>
        <source>Thieves Guild</source>
        <translation>Гильдия воров</translation>
    </message>
    <message>
        <source>Shipyard</source>
        <translation>Верфь</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Колодец</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Замок</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>Статуя</translation>
    </message>
    <message>
        <source>Captain of the Guard</source>
        <translation>Капитан стражи</translation>
    </message>
    <message>
        <source>Left Turret</source>
        <translation>Левая башня</translation>
    </message>
    <message>
        <source>Right Turret</source>
        <translation>Правая башня</translation>
    </message>
    <message>
        <source>Market Place</source>
        <translation>Рынок</translation>
    </message>
    <message>
        <source>Horde Building</source>
        <translation>Здание прироста</translation>
    </message>
    <message>
        <source>Moat</source>
        <translation>Ров</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Особое</translation>
    </message>
    <message>
        <source>Level 1 Gen (8)</source>
        <translation>Ур. 1 прирост (8)</translation>
    </message>
    <message>
        <source>Level 2 Gen (16)</source>
        <translation>Ур. 2 прирост (16)</translation>
    </message>
    <message>
        <source>Level 3 Gen (32)</source>
        <translation>Ур. 3 прирост (32)</translation>
    </message>
    <message>
        <source>Level 4 Gen (64)</source>
        <translation>Ур. 4 прирост (64)</translation>
    </message>
    <message>
        <source>Level 5 Gen (128)</source>
        <translation>Ур. 5 прирост (128)</translation>
    </message>
    <message>
        <source>Upgrade 1 (1)</source>
        <translation>Улучшение 1 (1)</translation>
    </message>
    <message>
        <source>Upgrade 2 (2)</source>
        <translation>Улучшение 2 (2)</translation>
    </message>
    <message>
        <source>Upgrade 3 (4)</source>
        <translation>Улучшение 3 (4)</translation>
    </message>
    <message>
        <source>Upgrade 4 (8)</source>
        <translation>Улучшение 4 (8)</translation>
    </message>
    <message>
        <source>Upgrade 5 (16)</source>
        <translation>Улучшение 5 (16)</translation>
    </message>
    <message>
        <source>Upgrade 6 (32)</source>
        <translation>Улучшение 6 (32)</translation>
    </message>
    <message>
        <source>Upgrade 7 (64)</source>
        <translation>Улучшение 7 (64)</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Гильдия магов</translation>
    </message>
</context>
<context>
    <name>CastleType</name>
    <message>
        <source>Knight</source>
        <translation>Рыцарь</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>Варвар</translation>
    </message>
    <message>
        <source>Sorceress</source>
        <translation>Волшебница</translation>
    </message>
    <message>
        <source>Warlock</source>
        <translation>Чернокнижник</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Некромант</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Peasant</source>
        <translation>Крестьянин</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Лучник</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Стрелок</translation>
    </message>
    <message>
        <source>Pikeman</source>
        <translation>Копейщик</translation>
    </message>
    <message>
        <source>Veteran pikeman</source>
        <translation>Ветеран-копейщик</translation>
    </message>
    <message>
        <source>Swordsman</source>
        <translation>Мечник</translation>
    </message>
    <message>
        <source>Master swordsman</source>
        <translation>Мастер-мечник</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Кавалерия</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Чемпион</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Паладин</translation>
    </message>
    <message>
        <source>Crusader</source>
        <translation>Крестоносец</translation>
    </message>
    <message>
        <source>Goblin</source>
        <translation>Гоблин</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Орк</translation>
    </message>
    <message>
        <source>Orc chief</source>
        <translation>Вождь орков</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Волк</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Огр</translation>
    </message>
    <message>
        <source>Ogre lord</source>
        <translation>Лорд огров</translation>
    </message>
    <message>
        <source>Troll</source>
        <translation>Тролль</translation>
    </message>
    <message>
        <source>War troll</source>
        <translation>Боевой тролль</translation>
    </message>
    <message>
        <source>Cyclops</source>
        <translation>Циклоп</translation>
    </message>
    <message>
        <source>Sprite</source>
        <translation>Фея</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Гном</translation>
    </message>
    <message>
        <source>Battle dwarf</source>
        <translation>Боевой гном</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Эльф</translation>
    </message>
    <message>
        <source>Grand elf</source>
        <translation>Великий эльф</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Друид</translation>
    </message>
    <message>
        <source>Greater druid</source>
        <translation>Великий друид</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Единорог</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>Феникс</translation>
    </message>
    <message>
        <source>Centaur</source>
        <translation>Кентавр</translation>
    </message>
    <message>
        <source>Gargoyle</source>
        <translation>Горгулья</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Грифон</translation>
    </message>
    <message>
        <source>Minotaur</source>
        <translation>Минотавр</translation>
    </message>
    <message>
        <source>Minotaur king</source>
        <translation>Король минотавров</translation>
    </message>
    <message>
        <source>Hydra</source>
        <translation>Гидра</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Зелёный дракон</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Красный дракон</translation>
    </message>
    <message>
        <source>Black dragon</source>
        <translation>Чёрный дракон</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Полурослик</translation>
    </message>
    <message>
        <source>Boar</source>
        <translation>Кабан</translation>
    </message>
    <message>
        <source>Iron golem</source>
        <translation>Железный голем</translation>
    </message>
    <message>
        <source>Steel golem</source>
        <translation>Стальной голем</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Птица Рух</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Маг</translation>
    </message>
    <message>
        <source>Archmage</source>
        <translation>Архимаг</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Гигант</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Скелет</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Зомби</translation>
    </message>
    <message>
        <source>Mutant zombie</source>
        <translation>Зомби-мутант</translation>
    </message>
    <message>
        <source>Mummy</source>
        <translation>Мумия</translation>
    </message>
    <message>
        <source>Royal mummy</source>
        <translation>Королевская мумия</translation>
    </message>
    <message>
        <source>Vampire</source>
        <translation>Вампир</translation>
    </message>
    <message>
        <source>Vampire lord</source>
        <translation>Лорд вампиров</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>Лич</translation>
    </message>
    <message>
        <source>Power lich</source>
        <translation>Могущественный лич</translation>
    </message>
    <message>
        <source>Bone dragon</source>
        <translation>Костяной дракон</translation>
    </message>
    <message>
        <source>Rogue</source>
        <translation>Разбойник</translation>
    </message>
    <message>
        <source>Nomad</source>
        <translation>Кочевник</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Призрак</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>Джинн</translation>
    </message>
    <message>
        <source>Medusa</source>
        <translation>Медуза</translation>
    </message>
    <message>
        <source>Earth elemental</source>
        <translation>Элементаль земли</translation>
    </message>
    <message>
        <source>Air elemental</source>
        <translation>Элементаль воздуха</translation>
    </message>
    <message>
        <source>Fire elemental</source>
        <translation>Элементаль огня</translation>
    </message>
    <message>
        <source>Water elemental</source>
        <translation>Элементаль воды</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML-страница (*.html)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, a file per table (*.csv)</source>
        <translation>CSV, файл на каждую таблицу (*.csv)</translation>
    </message>
    <message>
        <source>CSV, heroes (*.csv)</source>
        <translation>CSV, герои (*.csv)</translation>
    </message>
    <message>
        <source>CSV, castles (*.csv)</source>
        <translation>CSV, замки (*.csv)</translation>
    </message>
    <message>
        <source>CSV, players&apos; resources (*.csv)</source>
        <translation>CSV, ресурсы игроков (*.csv)</translation>
    </message>
    <message>
        <source>CSV without byte-order mark, a file per table (*.csv)</source>
        <translation>CSV без метки порядка байтов, файл на каждую таблицу (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>These files exist already:
%1
Do you want to replace them?</source>
        <translation>Эти файлы уже существуют:
%1
Заменить их?</translation>
    </message>
    <message>
        <source>%1 is the saved game that is open. Choose another file to export to.</source>
        <translation>%1 — открытая сохранённая игра. Выберите другой файл для экспорта.</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Экспорт %1...</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Экспортировано в %1</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 экспортированы в %2</translation>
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
        <translation>%1 похож на %2, а не на %3, как говорит его имя: прочитанные так, его герои и замки не имеют смысла.</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or the like), so it is no saved game</source>
        <translation>это не обычный файл (канал, устройство или подобное), поэтому это не сохранённая игра</translation>
    </message>
    <message>
        <source>it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds</source>
        <translation>его длина %1 байт; Kesh открывает файлы не более %2 байт (16 МиБ), больше, чем содержит любая сохранённая игра</translation>
    </message>
    <message>
        <source>it has grown beyond %1 bytes (16 MiB), more than any saved game holds</source>
        <translation>он вырос более чем до %1 байт (16 МиБ), больше, чем содержит любая сохранённая игра</translation>
    </message>
    <message>
        <source>another program is saving it; try again when it is done</source>
        <translation>другая программа сохраняет его; попробуйте снова, когда она закончит</translation>
    </message>
    <message>
        <source>another program replaced it while Kesh opened it; try again</source>
        <translation>другая программа заменила его, пока Kesh его открывал; попробуйте снова</translation>
    </message>
    <message>
        <source>the file is shorter than when it was read</source>
        <translation>файл короче, чем при чтении</translation>
    </message>
    <message>
        <source>its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows</source>
        <translation>его имя не оканчивается на .GM1–.GM6, .GMC, .GX1–.GX6 или .GXC, поэтому это не сохранённая игра, которую знает Kesh</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes</source>
        <translation>длина файла %1 байт, но сохранённая игра вида %2 содержит не менее %3 байт</translation>
    </message>
    <message>
        <source>%1; it has the size of an %2: rename it %3</source>
        <translation>%1; у него размер вида %2: переименуйте его в %3</translation>
    </message>
    <message>
        <source>%1; it has the size of a %2: rename it %3</source>
        <translation>%1; у него размер вида %2: переименуйте его в %3</translation>
    </message>
    <message>
        <source>another game is still open</source>
        <translation>другая игра ещё открыта</translation>
    </message>
    <message>
        <source>it was opened for reading only</source>
        <translation>он открыт только для чтения</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>файла больше нет</translation>
    </message>
    <message>
        <source>the file is now %1 bytes long, shorter than when it was read</source>
        <translation>длина файла теперь %1 байт, он короче, чем при чтении</translation>
    </message>
    <message>
        <source>the text is not a hero&apos;s attributes in JSON</source>
        <translation>текст не является характеристиками героя в JSON</translation>
    </message>
    <message>
        <source>the hero has no %1</source>
        <translation>у героя нет %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 должно быть целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>%1 without its artifacts&apos; bonuses must be a whole number from %2 to %3</source>
        <translation>%1 без бонусов артефактов должно быть целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>%1 must be a list of %2 numbers</source>
        <translation>%1 должно быть списком из %2 чисел</translation>
    </message>
    <message>
        <source>%1 must be a creature from %2 to %3, or %4 for an empty slot</source>
        <translation>%1 должно быть существом от %2 до %3 или %4 для пустой ячейки</translation>
    </message>
    <message>
        <source>%1 must be a level from %2 to %3</source>
        <translation>%1 должно быть уровнем от %2 до %3</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1</source>
        <translation>%1 должно быть 0 или 1</translation>
    </message>
    <message>
        <source>%1 must be an artifact id from %2 to %3</source>
        <translation>%1 должно быть номером артефакта от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead</source>
        <translation>%1 равно %2, но %3 даёт %4: %1 следует за %3, поэтому измените %3</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>он больше %1 КиБ</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>это не файл настроек</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл нельзя прочитать</translation>
    </message>
    <message>
        <source>The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor HOME names one).</source>
        <translation>Не удалось сохранить настройки: нет папки конфигурации (ни XDG_CONFIG_HOME, ни HOME её не указывает).</translation>
    </message>
    <message>
        <source>The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.</source>
        <translation>Файл настроек %1 не используется: %2. Kesh запускается с настройками по умолчанию и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2.</source>
        <translation>Не удалось сохранить настройки в %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard holds no hero&apos;s attributes. Copy a hero&apos;s attributes first.</source>
        <translation>В буфере обмена нет характеристик героя. Сначала скопируйте характеристики героя.</translation>
    </message>
    <message>
        <source>No saved game is open.</source>
        <translation>Сохранённая игра не открыта.</translation>
    </message>
    <message>
        <source>%1 Kesh does not save it under this name.</source>
        <translation>%1 Kesh не сохраняет её под этим именем.</translation>
    </message>
    <message>
        <source>%1 has been replaced by another program since Kesh read it.</source>
        <translation>%1 заменён другой программой после того, как Kesh его прочитал.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since Kesh read it.</source>
        <translation>%1 изменён другой программой после того, как Kesh его прочитал.</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot write %2 for backup: %3</source>
        <translation>Ошибка [%1]: не удаётся записать %2 для резервной копии: %3</translation>
    </message>
    <message>
        <source>Error [%1]: Cannot create %2 for backup: %3</source>
        <translation>Ошибка [%1]: не удаётся создать %2 для резервной копии: %3</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удаётся открыть %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1: %2.</source>
        <translation>Не удаётся перезагрузить %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Не удаётся сохранить %1: %2.</translation>
    </message>
    <message>
        <source>The clipboard does not hold a hero&apos;s attributes that can be pasted: %1.</source>
        <translation>В буфере обмена нет характеристик героя, которые можно вставить: %1.</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Castle Type</source>
        <translation>Тип замка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Garrison Slot %1</source>
        <translation>Ячейка гарнизона %1</translation>
    </message>
    <message>
        <source>Garrison Slot %1 Count</source>
        <translation>Число в ячейке гарнизона %1</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Строения</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Гильдия магов</translation>
    </message>
    <message>
        <source>Guild Slots %1</source>
        <translation>Ячейки гильдии %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Spell Points</source>
        <translation>Очки заклинаний</translation>
    </message>
    <message>
        <source>Sea Movement</source>
        <translation>Движение по морю</translation>
    </message>
    <message>
        <source>Land Movement</source>
        <translation>Движение по суше</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Attack Skill</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Defense Skill</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Сила магии</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Знания</translation>
    </message>
    <message>
        <source>Army Slot %1</source>
        <translation>Ячейка армии %1</translation>
    </message>
    <message>
        <source>Army Slot %1 Count</source>
        <translation>Число в ячейке армии %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 Order</source>
        <translation>%1, порядок</translation>
    </message>
    <message>
        <source>Skill Count</source>
        <translation>Число навыков</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Заклинание %1</translation>
    </message>
    <message>
        <source>Artifact Slot %1</source>
        <translation>Ячейка артефакта %1</translation>
    </message>
    <message>
        <source>Hero List Entry %1</source>
        <translation>Запись списка героев %1</translation>
    </message>
    <message>
        <source>Castle List Entry %1</source>
        <translation>Запись списка замков %1</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Руда</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Самоцветы</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Навыки</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Армия</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Артефакты</translation>
    </message>
    <message>
        <source>Garrison</source>
        <translation>Гарнизон</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>All Saved Games (*.GM? *.GMC *.GX? *.GXC)</source>
        <translation>Все сохранённые игры (*.GM? *.GMC *.GX? *.GXC)</translation>
    </message>
    <message>
        <source>Standard Game (*.GM?)</source>
        <translation>Стандартная игра (*.GM?)</translation>
    </message>
    <message>
        <source>Standard Campaign (*.GMC)</source>
        <translation>Стандартная кампания (*.GMC)</translation>
    </message>
    <message>
        <source>Expansion Game (*.GX?)</source>
        <translation>Игра дополнения (*.GX?)</translation>
    </message>
    <message>
        <source>Expansion Campaign (*.GXC)</source>
        <translation>Кампания дополнения (*.GXC)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Standard Game</source>
        <translation>Стандартная игра</translation>
    </message>
    <message>
        <source>Standard Campaign</source>
        <translation>Стандартная кампания</translation>
    </message>
    <message>
        <source>Expansion Game</source>
        <translation>Игра дополнения</translation>
    </message>
    <message>
        <source>Expansion Campaign</source>
        <translation>Кампания дополнения</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>MageGuild</name>
    <message>
        <source>Not Present</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Level One</source>
        <translation>Первый уровень</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Второй уровень</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Третий уровень</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Четвёртый уровень</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Пятый уровень</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Saved games</source>
        <translation>Сохранённые игры</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Герои</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Замки</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1 Hero</source>
        <translation>1 герой</translation>
    </message>
    <message>
        <source>1 Castle</source>
        <translation>1 замок</translation>
    </message>
    <message numerus="yes">
        <source>%n Heroes</source>
        <translation>
            <numerusform>%n герой</numerusform>
            <numerusform>%n героя</numerusform>
            <numerusform>%n героев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Castles</source>
        <translation>
            <numerusform>%n замок</numerusform>
            <numerusform>%n замка</numerusform>
            <numerusform>%n замков</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Неизвестно (%1)</translation>
    </message>
</context>
<context>
    <name>Resource</name>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Ртуть</translation>
    </message>
    <message>
        <source>Ore</source>
        <translation>Руда</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сера</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Кристаллы</translation>
    </message>
    <message>
        <source>Gems</source>
        <translation>Самоцветы</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>Puzzle: %1 pieces uncovered</source>
        <translation>Карта-загадка: открыто частей: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1 pieces covered</source>
        <translation>Карта-загадка: закрыто частей: %1</translation>
    </message>
    <message>
        <source>built</source>
        <translation>построено</translation>
    </message>
    <message>
        <source>not built</source>
        <translation>не построено</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Строение</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>Hero %1</source>
        <translation>Герой %1</translation>
    </message>
    <message>
        <source>Castle %1</source>
        <translation>Замок %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Название сценария</translation>
    </message>
    <message>
        <source>Scenario Description</source>
        <translation>Описание сценария</translation>
    </message>
    <message>
        <source>Player Name %1</source>
        <translation>Имя игрока %1</translation>
    </message>
    <message>
        <source>Puzzle Piece %1</source>
        <translation>Часть карты-загадки %1</translation>
    </message>
    <message>
        <source>uncovered</source>
        <translation>открыта</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Заклинание %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>уровень %1</translation>
    </message>
    <message>
        <source>in book</source>
        <translation>в книге</translation>
    </message>
    <message>
        <source>not in book</source>
        <translation>нет в книге</translation>
    </message>
    <message>
        <source>Other Buildings Bits</source>
        <translation>Прочие биты строений</translation>
    </message>
</context>
<context>
    <name>SecondarySkill</name>
    <message>
        <source>Pathfinder</source>
        <translation>Поиск пути</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Стрельба</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Логистика</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Разведка</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Дипломатия</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Лидерство</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Мудрость</translation>
    </message>
    <message>
        <source>Mysticism</source>
        <translation>Мистицизм</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <source>Ballistics</source>
        <translation>Баллистика</translation>
    </message>
    <message>
        <source>Eagle Eye</source>
        <translation>Орлиный глаз</translation>
    </message>
    <message>
        <source>Necromancy</source>
        <translation>Некромантия</translation>
    </message>
    <message>
        <source>Estates</source>
        <translation>Казначейство</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Продвинутый</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
</context>
<context>
    <name>Spell</name>
    <message>
        <source>Fireball</source>
        <translation>Огненный шар</translation>
    </message>
    <message>
        <source>Fireblast</source>
        <translation>Огненный взрыв</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Молния</translation>
    </message>
    <message>
        <source>Chain Lightning</source>
        <translation>Цепная молния</translation>
    </message>
    <message>
        <source>Teleport</source>
        <translation>Телепорт</translation>
    </message>
    <message>
        <source>Cure</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <source>Mass Cure</source>
        <translation>Массовое лечение</translation>
    </message>
    <message>
        <source>Resurrect</source>
        <translation>Воскрешение</translation>
    </message>
    <message>
        <source>Resurrect True</source>
        <translation>Истинное воскрешение</translation>
    </message>
    <message>
        <source>Haste</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Mass Haste</source>
        <translation>Массовое ускорение</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Замедление</translation>
    </message>
    <message>
        <source>Mass Slow</source>
        <translation>Массовое замедление</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Ослепление</translation>
    </message>
    <message>
        <source>Bless</source>
        <translation>Благословение</translation>
    </message>
    <message>
        <source>Mass Bless</source>
        <translation>Массовое благословение</translation>
    </message>
    <message>
        <source>Stone Skin</source>
        <translation>Каменная кожа</translation>
    </message>
    <message>
        <source>Steel Skin</source>
        <translation>Стальная кожа</translation>
    </message>
    <message>
        <source>Curse</source>
        <translation>Проклятие</translation>
    </message>
    <message>
        <source>Mass Curse</source>
        <translation>Массовое проклятие</translation>
    </message>
    <message>
        <source>Holy Word</source>
        <translation>Святое слово</translation>
    </message>
    <message>
        <source>Holy Shout</source>
        <translation>Святой крик</translation>
    </message>
    <message>
        <source>Anti-Magic</source>
        <translation>Антимагия</translation>
    </message>
    <message>
        <source>Dispel Magic</source>
        <translation>Рассеивание магии</translation>
    </message>
    <message>
        <source>Mass Dispel</source>
        <translation>Массовое рассеивание</translation>
    </message>
    <message>
        <source>Magic Arrow</source>
        <translation>Волшебная стрела</translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation>Берсерк</translation>
    </message>
    <message>
        <source>Armageddon</source>
        <translation>Армагеддон</translation>
    </message>
    <message>
        <source>Elemental Storm</source>
        <translation>Буря стихий</translation>
    </message>
    <message>
        <source>Meteor Shwr</source>
        <translation>Метеоритный дождь</translation>
    </message>
    <message>
        <source>Paralyze</source>
        <translation>Паралич</translation>
    </message>
    <message>
        <source>Hypnotize</source>
        <translation>Гипноз</translation>
    </message>
    <message>
        <source>Cold Ray</source>
        <translation>Ледяной луч</translation>
    </message>
    <message>
        <source>Cold Ring</source>
        <translation>Кольцо холода</translation>
    </message>
    <message>
        <source>Disrupting Ray</source>
        <translation>Разрушающий луч</translation>
    </message>
    <message>
        <source>Death Ripple</source>
        <translation>Рябь смерти</translation>
    </message>
    <message>
        <source>Death Wave</source>
        <translation>Волна смерти</translation>
    </message>
    <message>
        <source>Dragon Slayer</source>
        <translation>Убийца драконов</translation>
    </message>
    <message>
        <source>Blood Lust</source>
        <translation>Жажда крови</translation>
    </message>
    <message>
        <source>Animate Dead</source>
        <translation>Оживление мертвецов</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Зеркальное отражение</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
    <message>
        <source>Mass Shield</source>
        <translation>Массовый щит</translation>
    </message>
    <message>
        <source>Summon Earth Elemental</source>
        <translation>Вызов элементаля земли</translation>
    </message>
    <message>
        <source>Summon Air Elemental</source>
        <translation>Вызов элементаля воздуха</translation>
    </message>
    <message>
        <source>Summon Fire Elemental</source>
        <translation>Вызов элементаля огня</translation>
    </message>
    <message>
        <source>Summon Water Elemental</source>
        <translation>Вызов элементаля воды</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Землетрясение</translation>
    </message>
    <message>
        <source>View Mines</source>
        <translation>Обзор шахт</translation>
    </message>
    <message>
        <source>View Rsrcs</source>
        <translation>Обзор ресурсов</translation>
    </message>
    <message>
        <source>View Artifacts</source>
        <translation>Обзор артефактов</translation>
    </message>
    <message>
        <source>View Towns</source>
        <translation>Обзор городов</translation>
    </message>
    <message>
        <source>View Heroes</source>
        <translation>Обзор героев</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Обзор всего</translation>
    </message>
    <message>
        <source>Identify Hero</source>
        <translation>Опознание героя</translation>
    </message>
    <message>
        <source>Summon Boat</source>
        <translation>Вызов корабля</translation>
    </message>
    <message>
        <source>Dim. Door</source>
        <translation>Дверь измерений</translation>
    </message>
    <message>
        <source>Town Gate</source>
        <translation>Городские врата</translation>
    </message>
    <message>
        <source>Town Portal</source>
        <translation>Городской портал</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Видения</translation>
    </message>
    <message>
        <source>Haunt</source>
        <translation>Призраки</translation>
    </message>
    <message>
        <source>Set Earth Elem. Guard</source>
        <translation>Охрана элем. земли</translation>
    </message>
    <message>
        <source>Set Air Elem. Guard</source>
        <translation>Охрана элем. воздуха</translation>
    </message>
    <message>
        <source>Set Fire Elem. Guard</source>
        <translation>Охрана элем. огня</translation>
    </message>
    <message>
        <source>Set Water Elem. Guard</source>
        <translation>Охрана элем. воды</translation>
    </message>
</context>
<context>
    <name>SpellGroup</name>
    <message>
        <source>Offensive Spells</source>
        <translation>Атакующие заклинания</translation>
    </message>
    <message>
        <source>Attribute Enhancements</source>
        <translation>Усиление характеристик</translation>
    </message>
    <message>
        <source>Army Growth Spells</source>
        <translation>Заклинания пополнения армии</translation>
    </message>
    <message>
        <source>Combat Area Affecting Spells</source>
        <translation>Заклинания на поле боя</translation>
    </message>
    <message>
        <source>Miscellaneous Combat Spells</source>
        <translation>Прочие боевые заклинания</translation>
    </message>
    <message>
        <source>Adventuring Spells</source>
        <translation>Заклинания приключений</translation>
    </message>
</context>
<context>
    <name>kesh::AboutDlg</name>
    <message>
        <source>Kesh edits the saved games of Heroes of Might and Magic II: the resources of a player, the heroes with their skills, spells, artifacts and armies, and the castles with their buildings and garrisons.

Keep a copy of a saved game you care about, or turn on &quot;Backup Game Files&quot; in the options, before you change it.

Kesh is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Kesh редактирует сохранённые игры Heroes of Might and Magic II: ресурсы игрока, героев с их навыками, заклинаниями, артефактами и армиями, а также замки с их строениями и гарнизонами.

Сохраните копию важной для вас игры или включите «Резервные копии файлов игры» в параметрах, прежде чем изменять её.

Kesh — свободная программа под лицензией GNU General Public License версии 3 или более поздней. Она предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version Data Not Found!</source>
        <translation>Данные о версии не найдены!</translation>
    </message>
</context>
<context>
    <name>kesh::ArmySection</name>
    <message>
        <source>Army Info</source>
        <translation>Армия</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>M %1</source>
        <translation>М %1</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Число %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Тип %1</translation>
    </message>
    <message>
        <source>Army Filters</source>
        <translation>Фильтры армии</translation>
    </message>
</context>
<context>
    <name>kesh::ArtifactsDlg</name>
    <message>
        <source>Editing Artifacts for </source>
        <translation>Артефакты героя </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ячейка %1</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Spell Power</source>
        <translation>Сила магии</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Знания</translation>
    </message>
    <message>
        <source>The Selected Artifacts have modified %1&apos;s attributes:</source>
        <translation>Выбранные артефакты изменили характеристики героя %1:</translation>
    </message>
    <message>
        <source>Attribute Modifications</source>
        <translation>Изменения характеристик</translation>
    </message>
</context>
<context>
    <name>kesh::BuildingSection</name>
    <message>
        <source>Basic Structures</source>
        <translation>Основные строения</translation>
    </message>
    <message>
        <source>Army Structures</source>
        <translation>Армейские строения</translation>
    </message>
</context>
<context>
    <name>kesh::CastleDlg</name>
    <message>
        <source>Editing Castle - %1</source>
        <translation>Замок - %1</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Тип замка</translation>
    </message>
    <message>
        <source>Mage Guild</source>
        <translation>Гильдия магов</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>FAIR WARNING!</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ!</translation>
    </message>
    <message>
        <source>Adding a Shipyard and building a ship in a Castle not located near water, will cause HOMM II to crash.</source>
        <translation>Если добавить верфь в замок, стоящий не у воды, и построить корабль, HOMM II аварийно завершится.</translation>
    </message>
</context>
<context>
    <name>kesh::CommandLine</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Не удаётся найти этот файл.
Проверьте, правильно ли указаны путь и имя файла.</translation>
    </message>
</context>
<context>
    <name>kesh::EditAnyDlg</name>
    <message>
        <source>Edit Any Hero/Castle</source>
        <translation>Любой герой/замок</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Герои</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Замки</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Part of a name, owner or type</source>
        <translation>Часть имени, владельца или типа</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hero Name</source>
        <translation>Имя героя</translation>
    </message>
    <message>
        <source>Player Color</source>
        <translation>Цвет игрока</translation>
    </message>
    <message>
        <source>Castle Name</source>
        <translation>Название замка</translation>
    </message>
    <message>
        <source>Castle Type</source>
        <translation>Тип замка</translation>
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
        <translation>только чтение: похоже на тип «%1»</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>&amp;Open ...	Ctrl+O</source>
        <translation>&amp;Открыть ...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a Heroes of Might &amp; Magic II Save Game File</source>
        <translation>Открыть сохранённую игру Heroes of Might &amp; Magic II</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active Game file</source>
        <translation>Сохранить активный файл игры</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+C</source>
        <translation>&amp;Закрыть	Ctrl+C</translation>
    </message>
    <message>
        <source>Close the active file</source>
        <translation>Закрыть активный файл</translation>
    </message>
    <message>
        <source>Review &amp;Changes...</source>
        <translation>&amp;Просмотр изменений...</translation>
    </message>
    <message>
        <source>List every value that differs from the saved game</source>
        <translation>Перечислить все значения, отличающиеся от сохранённой игры</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Write the heroes, castles and players&apos; resources to a file</source>
        <translation>Записать героев, замки и ресурсы игроков в файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>S&amp;ettings...	Ctrl+E</source>
        <translation>&amp;Настройки...	Ctrl+E</translation>
    </message>
    <message>
        <source>Modify Editor Settings</source>
        <translation>Изменить настройки редактора</translation>
    </message>
    <message>
        <source>Edit &amp;Any...	Ctrl+A</source>
        <translation>&amp;Любой герой/замок...	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Any Castle or Hero in the Game</source>
        <translation>Изменить любой замок или героя в игре</translation>
    </message>
    <message>
        <source>&amp;Uncover Puzzle</source>
        <translation>&amp;Открыть карту-загадку</translation>
    </message>
    <message>
        <source>Reveal the Ultimate Artifact Puzzle</source>
        <translation>Открыть карту-загадку высшего артефакта</translation>
    </message>
    <message>
        <source>&amp;Overview	Ctrl+L</source>
        <translation>&amp;Обзор	Ctrl+L</translation>
    </message>
    <message>
        <source>See every hero and castle of the game</source>
        <translation>Все герои и замки игры</translation>
    </message>
    <message>
        <source>&amp;Help Index	F1</source>
        <translation>&amp;Указатель справки	F1</translation>
    </message>
    <message>
        <source>Open the Kesh&apos;s Help File</source>
        <translation>Открыть справку Kesh</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About Kesh</source>
        <translation>О программе Kesh</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help with this Dialog</source>
        <translation>Справка по этому окну</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>kesh::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Words to find in all pages</source>
        <translation>Слова для поиска на всех страницах</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Найденные страницы</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Ни одна страница не содержит этих слов.</translation>
    </message>
    <message>
        <source>Kesh Help</source>
        <translation>Справка Kesh</translation>
    </message>
</context>
<context>
    <name>kesh::HeroAttributeCommands</name>
    <message>
        <source>Copy Attributes</source>
        <translation>Копировать характеристики</translation>
    </message>
    <message>
        <source>Copy the hero&apos;s attributes to the clipboard</source>
        <translation>Скопировать характеристики героя в буфер обмена</translation>
    </message>
    <message>
        <source>Paste Attributes...</source>
        <translation>Вставить характеристики...</translation>
    </message>
    <message>
        <source>Paste chosen attributes from the clipboard onto the hero</source>
        <translation>Вставить выбранные характеристики из буфера обмена в героя</translation>
    </message>
    <message>
        <source>Copied the attributes of %1 to the clipboard.</source>
        <translation>Характеристики героя %1 скопированы в буфер обмена.</translation>
    </message>
    <message>
        <source>Paste Attributes</source>
        <translation>Вставить характеристики</translation>
    </message>
    <message>
        <source> Kesh shows it read-only.</source>
        <translation> Kesh показывает её только для чтения.</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Вставить характеристики в героя %1</translation>
    </message>
    <message>
        <source>This kind of game does not have these artifacts, so they were left out: %1.</source>
        <translation>В этом виде игры нет этих артефактов, поэтому они пропущены: %1.</translation>
    </message>
</context>
<context>
    <name>kesh::HeroDlg</name>
    <message>
        <source>Hero Editor</source>
        <translation>Редактор героя</translation>
    </message>
    <message>
        <source>Primary Skills</source>
        <translation>Основные навыки</translation>
    </message>
    <message>
        <source>&amp;Maximize Attr</source>
        <translation>&amp;Максимум</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Вторичные навыки</translation>
    </message>
    <message>
        <source>S&amp;pells</source>
        <translation>&amp;Заклинания</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Артефакты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Attributes for Level %1 Hero %2</source>
        <translation>Характеристики героя %2, уровень %1</translation>
    </message>
</context>
<context>
    <name>kesh::History</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>kesh::NumberCheck</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>kesh::OptionsDlg</name>
    <message>
        <source>Skills</source>
        <translation>Навыки</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Характеристики</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Армии</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Западный</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейский</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Backup Game Files</source>
        <translation>Резервные копии файлов игры</translation>
    </message>
    <message>
        <source>Exit Without Saving</source>
        <translation>Выход без сохранения</translation>
    </message>
    <message>
        <source>Kesh Options</source>
        <translation>Параметры Kesh</translation>
    </message>
    <message>
        <source>Safety Options</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Значения по умолчанию</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>The letters of the edition of the game whose saved games you open: names are shown in them, and kept as they are</source>
        <translation>Письменность издания игры, сохранения которой вы открываете: имена показываются в ней и остаются как есть</translation>
    </message>
    <message>
        <source>&amp;Game text:</source>
        <translation>&amp;Текст игры:</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Текст игры</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>A new language takes effect when Kesh starts next.</source>
        <translation>Новый язык вступит в силу при следующем запуске Kesh.</translation>
    </message>
</context>
<context>
    <name>kesh::OverviewWindow</name>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Владелец:</translation>
    </message>
    <message>
        <source>Any text in a row</source>
        <translation>Любой текст в строке</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <translation>П&amp;оиск:</translation>
    </message>
    <message>
        <source>Set for &amp;Selected...</source>
        <translation>Задать для &amp;выбранных...</translation>
    </message>
    <message>
        <source>Set for Selected...</source>
        <translation>Задать для выбранных...</translation>
    </message>
    <message>
        <source>All owners</source>
        <translation>Все владельцы</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Overview - %1</source>
        <translation>Обзор - %1</translation>
    </message>
    <message>
        <source>Set %1 for %2</source>
        <translation>Задать %1 для %2</translation>
    </message>
    <message>
        <source>No chosen castle has a creature in garrison slot %1: nothing was changed.</source>
        <translation>Ни в одном выбранном замке нет существа в ячейке гарнизона %1: ничего не изменено.</translation>
    </message>
    <message>
        <source>1 of the %1 has no creature in garrison slot %2: its count is left as it was.</source>
        <translation>В 1 из %1 нет существа в ячейке гарнизона %2: его число оставлено как было.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 have no creature in garrison slot %2: their counts are left as they were.</source>
        <translation>
            <numerusform>В %n из %1 нет существа в ячейке гарнизона %2: их число оставлено как было.</numerusform>
            <numerusform>В %n из %1 нет существ в ячейке гарнизона %2: их число оставлено как было.</numerusform>
            <numerusform>В %n из %1 нет существ в ячейке гарнизона %2: их число оставлено как было.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Задать для выбранных</translation>
    </message>
</context>
<context>
    <name>kesh::PasteAttributesDlg</name>
    <message>
        <source>&amp;Primary Skills</source>
        <translation>&amp;Основные навыки</translation>
    </message>
    <message>
        <source>Points and &amp;Experience</source>
        <translation>Очки и о&amp;пыт</translation>
    </message>
    <message>
        <source>&amp;Secondary Skills</source>
        <translation>&amp;Вторичные навыки</translation>
    </message>
    <message>
        <source>Spe&amp;lls</source>
        <translation>&amp;Заклинания</translation>
    </message>
    <message>
        <source>&amp;Artifacts</source>
        <translation>&amp;Артефакты</translation>
    </message>
    <message>
        <source>Ar&amp;my</source>
        <translation>Ар&amp;мия</translation>
    </message>
    <message>
        <source>Paste Attributes onto %1</source>
        <translation>Вставить характеристики в героя %1</translation>
    </message>
    <message>
        <source>Attributes of the copied hero:</source>
        <translation>Характеристики скопированного героя:</translation>
    </message>
    <message>
        <source>Attributes copied from %1:</source>
        <translation>Характеристики, скопированные из %1:</translation>
    </message>
</context>
<context>
    <name>kesh::PlayerForm</name>
    <message>
        <source>Current &amp;Player</source>
        <translation>Текущий &amp;игрок</translation>
    </message>
    <message>
        <source>Save Game Name</source>
        <translation>Название сохранения</translation>
    </message>
    <message>
        <source>Scenario Name</source>
        <translation>Название сценария</translation>
    </message>
    <message>
        <source>Player&apos;s Heroes</source>
        <translation>Герои игрока</translation>
    </message>
    <message>
        <source>Edit &amp;Hero</source>
        <translation>Изменить &amp;героя</translation>
    </message>
    <message>
        <source>Player&apos;s Castles</source>
        <translation>Замки игрока</translation>
    </message>
    <message>
        <source>Edit &amp;Castle</source>
        <translation>Изменить &amp;замок</translation>
    </message>
    <message>
        <source>Player Resources</source>
        <translation>Ресурсы игрока</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Игрок %1 - </translation>
    </message>
    <message>
        <source>Set %1 to its maximum</source>
        <translation>Задать для %1 максимум</translation>
    </message>
    <message>
        <source>Set %1 to its minimum</source>
        <translation>Задать для %1 минимум</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>З&amp;олото</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>&amp;Дерево</translation>
    </message>
    <message>
        <source>&amp;Mercury</source>
        <translation>&amp;Ртуть</translation>
    </message>
    <message>
        <source>O&amp;re</source>
        <translation>Р&amp;уда</translation>
    </message>
    <message>
        <source>&amp;Sulfur</source>
        <translation>С&amp;ера</translation>
    </message>
    <message>
        <source>Crys&amp;tal</source>
        <translation>&amp;Кристаллы</translation>
    </message>
    <message>
        <source>G&amp;ems</source>
        <translation>Са&amp;моцветы</translation>
    </message>
</context>
<context>
    <name>kesh::ReviewChangesDlg</name>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Heroes</source>
        <translation>Герои</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Замки</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Просмотр изменений</translation>
    </message>
    <message>
        <source>Values that Save will write, as the file holds them -&gt; as they are now:</source>
        <translation>Значения, которые запишет «Сохранить», как в файле -&gt; как сейчас:</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Nothing has changed: the game holds what the file holds.</source>
        <translation>Ничего не изменилось: игра содержит то же, что и файл.</translation>
    </message>
</context>
<context>
    <name>kesh::SetForSelectedDlg</name>
    <message>
        <source>Set for Selected</source>
        <translation>Задать для выбранных</translation>
    </message>
    <message>
        <source>Set one value for %1.</source>
        <translation>Задать одно значение для %1.</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Поле:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Значение:</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>Maximum or minimum</source>
        <translation>Максимум или минимум</translation>
    </message>
    <message>
        <source>The maximum from the Options, then the minimum</source>
        <translation>Максимум из параметров, затем минимум</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>От %1 до %2</translation>
    </message>
</context>
<context>
    <name>kesh::SkillsDlg</name>
    <message>
        <source>Editing Secondary Skills For </source>
        <translation>Вторичные навыки героя </translation>
    </message>
    <message>
        <source>Hero Secondary Skills</source>
        <translation>Вторичные навыки героя</translation>
    </message>
    <message>
        <source>Number of Skills</source>
        <translation>Число навыков</translation>
    </message>
    <message>
        <source>8 Skill Max - Current Number of Skills %1</source>
        <translation>Не более 8 навыков - сейчас навыков: %1</translation>
    </message>
</context>
<context>
    <name>kesh::SpellsDlg</name>
    <message>
        <source>Editing Spells For </source>
        <translation>Заклинания героя </translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выбрать &amp;все</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Сн&amp;ять все</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>kesh::View</name>
    <message>
        <source>Uncover Puzzle</source>
        <translation>Открыть карту-загадку</translation>
    </message>
    <message>
        <source>Nothing was left to uncover: every piece of the puzzle is uncovered already.</source>
        <translation>Открывать нечего: все части карты-загадки уже открыты.</translation>
    </message>
    <message>
        <source>Uncovered the last piece of the puzzle.</source>
        <translation>Открыта последняя часть карты-загадки.</translation>
    </message>
    <message numerus="yes">
        <source>Uncovered %n pieces of the puzzle.</source>
        <translation>
            <numerusform>Открыта %n часть карты-загадки.</numerusform>
            <numerusform>Открыто %n части карты-загадки.</numerusform>
            <numerusform>Открыто %n частей карты-загадки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Hero %1</source>
        <translation>Изменение героя %1</translation>
    </message>
    <message>
        <source>Edit Castle %1</source>
        <translation>Изменение замка %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Kesh</source>
        <translation>Kesh</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message>
        <source>Open as %1</source>
        <translation>Открыть как %1</translation>
    </message>
    <message>
        <source> Kesh shows it read-only: it will not save it.</source>
        <translation> Kesh показывает её только для чтения и не будет её сохранять.</translation>
    </message>
    <message>
        <source>Save Game File</source>
        <translation>Сохранить файл игры</translation>
    </message>
    <message>
        <source>Current Game File has not been saved! Do You want to save your Changes?</source>
        <translation>Текущий файл игры не сохранён! Сохранить изменения?</translation>
    </message>
    <message>
        <source>Saving %1 to disk....</source>
        <translation>Сохранение %1 на диск....</translation>
    </message>
    <message>
        <source>Do you want to write the values you changed over those in the file? The rest of the file stays as it is now.</source>
        <translation>Записать изменённые вами значения поверх значений в файле? Остальная часть файла останется как есть.</translation>
    </message>
    <message>
        <source>%1 successfully saved</source>
        <translation>%1 успешно сохранён</translation>
    </message>
    <message>
        <source>%1 has been changed by another program. Kesh keeps your changes; Save asks before it writes over the file.</source>
        <translation>%1 изменён другой программой. Kesh сохраняет ваши изменения; «Сохранить» спросит, прежде чем перезаписать файл.</translation>
    </message>
    <message>
        <source> Kesh keeps the game as it was read and reads it again when the file changes.</source>
        <translation> Kesh держит игру такой, какой она была прочитана, и читает её снова, когда файл меняется.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program; Kesh has reloaded it.</source>
        <translation>%1 изменён другой программой; Kesh перезагрузил его.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Изменение: %1</translation>
    </message>
</context>
</TS>
