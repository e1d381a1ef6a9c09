#include "army/ArmySection.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <map>
#include <utility>

#include "dialogs/DigitsOnly.h"
#include "dialogs/FieldWidth.h"
#include "dialogs/FindAsTyped.h"
#include "dialogs/FocusedWheel.h"
#include "dialogs/GameWords.h"
#include "dialogs/ProgramCache.h"
#include "dialogs/ReturnKey.h"
#include "game/Creature.h"

namespace kesh {

namespace {

// A creature list as wide as the longest name it can show (given as the text's size). A list that
// measures its own entries shapes every name each time it is first shown, which costs more than
// the rest of the dialog.
class CreatureList : public QComboBox {
public:
    CreatureList(QSize longestName, QWidget* parent)
        : QComboBox(parent)
        , longestName_(longestName)
    {
    }

    QSize sizeHint() const override
    {
        if (!size_.isValid()) {
            QStyleOptionComboBox option;
            initStyleOption(&option);
            size_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, longestName_, this);
        }
        return size_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize longestName_;
    mutable QSize size_;
};

// The width of the longest name a creature list shows: "Unknown creature 254", or a longer
// creature's name in another language than English. Measured once per font and language, for
// shaping every name costs more than the rest of the dialog.
int LongestNameWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int unknown = metrics.horizontalAdvance(QStringLiteral("Unknown creature 254"));
    const QString language = WordsLanguage();
    if (language == QLatin1String("en"))
        return unknown;
    auto& measured = ProgramCache<std::map<std::pair<QString, QString>, int>>();
    const auto key = std::make_pair(font.key(), language);
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    int widest = unknown;
    for (const CreatureInfo& creature : CreatureCatalogue)
        widest = std::max(widest, metrics.horizontalAdvance(GameWord("Creature", creature.Name)));
    measured.emplace(key, widest);
    return widest;
}

} // namespace

ArmySection::ArmySection(const EditorSettings& settings, const CountRules& countRules, QWidget* parent)
    : QWidget(parent)
    , maxArmy_(settings.MaxArmy)
    , minArmy_(settings.MinArmy)
    , rules_(countRules)
{
    infoBox_ = new QGroupBox(tr("Army Info"), this);
    auto* grid = new QGridLayout(infoBox_);
    grid->addWidget(new QLabel(tr("Number"), infoBox_), 0, 1);
    grid->addWidget(new QLabel(tr("Type"), infoBox_), 0, 2);
    // Widths from single characters where they do, which need no text shaping.
    const QFontMetrics metrics = fontMetrics();
    std::optional<int> countWidth;
    const int maxWidth = 2 * metrics.horizontalAdvance(QLatin1Char('M')) + 10;
    const QSize longestName(LongestNameWidth(font()), metrics.height());
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        Row& row = rows_[slot];
        const QString number = QString::number(slot + 1);
        row.Max = new QPushButton(tr("M"), infoBox_);
        row.Max->setObjectName(QStringLiteral("armyMax") + number);
        row.Max->setAccessibleName(tr("M %1").arg(number));
        row.Max->setAutoDefault(false);
        PressOnReturn(row.Max);
        row.Max->setFixedWidth(maxWidth);
        row.Count = new QLineEdit(infoBox_);
        row.Count->setObjectName(QStringLiteral("armyCount") + number);
        row.Count->setAccessibleName(tr("Number %1").arg(number));
        // Every count field as wide as the widest count a slot holds.
        if (!countWidth)
            countWidth = FieldWidthFor(row.Count, QStringLiteral("-32767"));
        row.Count->setFixedWidth(*countWidth);
        AcceptDigitsOnly(row.Count);
        row.Type = new CreatureList(longestName, infoBox_);
        row.Type->setObjectName(QStringLiteral("armyType") + number);
        row.Type->setAccessibleName(tr("Type %1").arg(number));
        // A drop-down list is named by its current entry on Linux's accessibility bus; the
        // description carries which list it is.
        row.Type->setAccessibleDescription(tr("Type %1").arg(number));
        row.Type->setMaxVisibleItems(20);
        WheelOnlyWhenFocused(row.Type);
        FindByAnyPart(row.Type);
        const int at = static_cast<int>(slot) + 1;
        grid->addWidget(row.Max, at, 0);
        grid->addWidget(row.Count, at, 1);
        grid->addWidget(row.Type, at, 2);

        connect(row.Max, &QPushButton::clicked, this, [this, slot] {
            Row& pressed = rows_[slot];
            pressed.Count->setText(UnsignedText(pressed.Toggle.Next(maxArmy_, minArmy_)));
        });
        connect(row.Type, &QComboBox::currentIndexChanged, this, [this, slot](int entry) { slotChosen(slot, entry); });
    }

    // The rows stay together at the top when the filters beside them are taller.
    grid->setRowStretch(static_cast<int>(ArmySlotCount) + 1, 1);

    filtersBox_ = new QGroupBox(tr("Army Filters"), this);
    auto* filters = new QVBoxLayout(filtersBox_);
    filterGroup_ = new QButtonGroup(this);
    for (std::size_t index = 0; index < ArmyFilters.size(); ++index) {
        auto* button = new QRadioButton(GameWord("ArmyFilter", ArmyFilters[index].Name), filtersBox_);
        button->setObjectName(QStringLiteral("armyFilter") + QString::number(index));
        filterGroup_->addButton(button, static_cast<int>(index));
        filters->addWidget(button);
        filterButtons_[index] = button;
    }
    filterButtons_[0]->setChecked(true);
    // A click on the button already checked rebuilds the lists as well.
    connect(filterGroup_, &QButtonGroup::idClicked, this, [this](int id) { ChooseFilter(static_cast<std::size_t>(id)); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(infoBox_);
    layout->addWidget(filtersBox_, 0, Qt::AlignTop);

    QWidget* previous = nullptr;
    for (const Row& row : rows_) {
        for (QWidget* next : {static_cast<QWidget*>(row.Max), static_cast<QWidget*>(row.Count), static_cast<QWidget*>(row.Type)}) {
            if (previous != nullptr)
                setTabOrder(previous, next);
            previous = next;
        }
    }
}

ArmySection::~ArmySection() = default;

void ArmySection::Load(const Types& types, const Counts& counts)
{
    slots_ = SlotsForEditing(types);
    counts_ = counts;
    filter_ = 0;
    rebuildLists();
    ShowCounts();
}

void ArmySection::ChooseFilter(std::size_t index)
{
    filter_ = index < ArmyFilters.size() ? index : 0;
    filterButtons_[filter_]->setChecked(true);
    rebuildLists();
}

void ArmySection::rebuildLists()
{
    ArmyList list = BuildArmyList(slots_, filter_);
    QStringList names;
    names.reserve(static_cast<qsizetype>(list.Entries.size()));
    for (const ArmyEntry& entry : list.Entries)
        names << GameWord("Creature", entry.Name);
    entries_ = std::move(list.Entries);
    // Rebuilding changes no slot: the lists say nothing while they are refilled.
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        QComboBox* type = rows_[slot].Type;
        const QSignalBlocker blocker(type);
        type->clear();
        type->addItems(names);
        type->setCurrentIndex(static_cast<int>(list.Selected[slot]));
    }
}

void ArmySection::slotChosen(std::size_t slot, int entry)
{
    if (entry >= 0 && static_cast<std::size_t>(entry) < entries_.size())
        slots_[slot] = entries_[static_cast<std::size_t>(entry)].Id;
}

std::optional<FieldFailure> ArmySection::ReadCounts()
{
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot) {
        const NumberCheck check = CheckNumber(rules_[slot], rows_[slot].Count->text());
        if (!check.Value)
            return FieldFailure{rows_[slot].Count, check.Message};
        counts_[slot] = static_cast<std::int16_t>(*check.Value);
    }
    return std::nullopt;
}

void ArmySection::ShowCounts()
{
    for (std::size_t slot = 0; slot < ArmySlotCount; ++slot)
        rows_[slot].Count->setText(QString::number(counts_[slot]));
    filterButtons_[filter_]->setChecked(true);
}

void ArmySection::Store(Types& types, Counts& counts) const
{
    types = SlotsForRecord(slots_);
    counts = counts_;
}

} // namespace kesh
