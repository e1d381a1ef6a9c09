#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QWidget>

#include "dialogs/MaxMinToggle.h"
#include "dialogs/NumberCheck.h"
#include "game/ArmyFilter.h"
#include "savegame/EditorSettings.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kesh {

// The five-slot army of a hero or a castle: per slot an "M" button, a count field (digits only)
// and a creature list; "Army Filters" narrows all five lists to one faction. The owning editor
// loads it from its record, reads the counts against its own ranges in its data exchange and
// stores it back on OK.
class ArmySection : public QWidget {
    Q_OBJECT
public:
    using Types = std::array<std::uint8_t, ArmySlotCount>;
    using Counts = std::array<std::int16_t, ArmySlotCount>;
    // The rule each slot's count is read with, slot 1 first.
    using CountRules = std::array<NumberRule, ArmySlotCount>;

    ArmySection(const EditorSettings& settings, const CountRules& countRules, QWidget* parent = nullptr);
    ~ArmySection() override;

    // Takes the record's army (an empty slot is 255), checks filter "None", fills the lists and
    // shows the counts.
    void Load(const Types& types, const Counts& counts);
    template <class Record>
    void Load(const Record& record)
    {
        Load(record.ArmyTypes, record.ArmyCounts);
    }

    // Reads the count fields, slot 1 first, by the owner's rules. Stops at the first count that
    // fails and returns it; the counts before it are taken, it and the ones after keep theirs.
    std::optional<FieldFailure> ReadCounts();
    // Shows the counts as last read (or loaded) in the count fields and checks the filter's button.
    void ShowCounts();

    // The army as a record stores it: "None" as 255, every other id as held (an id the catalogue
    // does not know stays as read), and the counts as last read.
    void Store(Types& types, Counts& counts) const;
    template <class Record>
    void Store(Record& record) const
    {
        Store(record.ArmyTypes, record.ArmyCounts);
    }

    // The slots' creature ids while editing (an empty slot holds 66), and the held counts.
    const Types& SlotCreatures() const { return slots_; }
    const Counts& SlotCounts() const { return counts_; }

    // The filter index (0 "None" to 7 "Non Aligned"); choosing one rebuilds the five lists, as a
    // click on its button does.
    std::size_t Filter() const { return filter_; }
    void ChooseFilter(std::size_t index);

    // The controls, for the owner's layout and tab order.
    QGroupBox* InfoBox() const { return infoBox_; }
    QGroupBox* FiltersBox() const { return filtersBox_; }
    QLineEdit* CountField(std::size_t slot) const { return rows_[slot].Count; }
    QComboBox* TypeList(std::size_t slot) const { return rows_[slot].Type; }
    QPushButton* MaxButton(std::size_t slot) const { return rows_[slot].Max; }
    QRadioButton* FilterButton(std::size_t index) const { return filterButtons_[index]; }

private:
    struct Row {
        QPushButton* Max = nullptr;
        QLineEdit* Count = nullptr;
        QComboBox* Type = nullptr;
        MaxMinToggle Toggle;
    };

    void rebuildLists();
    void slotChosen(std::size_t slot, int entry);

    std::int16_t maxArmy_;
    std::int16_t minArmy_;
    CountRules rules_;
    Types slots_{};
    Counts counts_{};
    std::size_t filter_ = 0;

    // The entries that all five lists show, in list order.
    std::vector<ArmyEntry> entries_;
    std::array<Row, ArmySlotCount> rows_;
    std::array<QRadioButton*, ArmyFilters.size()> filterButtons_{};
    QButtonGroup* filterGroup_ = nullptr;
    QGroupBox* infoBox_ = nullptr;
    QGroupBox* filtersBox_ = nullptr;
};

} // namespace kesh
