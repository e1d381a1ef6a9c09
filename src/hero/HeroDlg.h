#pragma once

#include <array>

#include "dialogs/EditorDlg.h"
#include "dialogs/MaxMinToggle.h"
#include "dialogs/NumberCheck.h"
#include "hero/HeroFields.h"
#include "savegame/EditorSettings.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kesh {

class ArmySection;

// "Attributes for Level N Hero NAME": one hero's movement, spell points, experience (with the
// level, which can be typed in its stead), primary skills and army. It works on the game's own
// record: OK validates every field in a fixed order (the first bad one shows its message, takes the
// focus and keeps the dialog open) and writes them into the record; Cancel writes nothing. The
// secondary skills, spells and artifacts dialogs, opened from its buttons, write into the same
// record on their OK.
class HeroDlg : public EditorDlg {
    Q_OBJECT
public:
    // The kind of the file tells which artifacts its game knows.
    HeroDlg(HeroRecord& hero, const EditorSettings& settings, FileKind kind, QWidget* parent = nullptr);
    ~HeroDlg() override;

    HeroRecord& Hero() { return hero_; }

    // The values as read at the last data exchange: those of the record when the dialog opened,
    // or those read at the last change of the Experience field.
    std::int32_t Bound(HeroField field) const { return bound_[static_cast<std::size_t>(field)]; }

    // The buttons that open the sub-dialogs for Hero().
    QPushButton* SecondarySkillsButton() const { return secondarySkills_; }
    QPushButton* SpellsButton() const { return spells_; }
    QPushButton* ArtifactsButton() const { return artifacts_; }

    ArmySection* Army() const { return army_; }

private:
    void load(const HeroRecord& hero);
    void store() override;
    QLineEdit* field(HeroField which) const { return fields_[static_cast<std::size_t>(which)]; }
    // Bound values to the dialog's own fields.
    void showFields();
    // Bound values to every field, the army's included.
    void transferToControls();
    // The fields to the bound values, in the exchange order; stops at the first field that fails.
    std::optional<FieldFailure> exchangeFromControls() override;
    // Each change of the Experience field: a silent exchange, then the level it gives.
    void experienceChanged();
    // Each change of the Level field: a level from 1 to 75 sets the experience it takes.
    void levelChanged();
    void showLevel();
    void maximizeAttributes();
    // "&Artifacts": the fields are taken in first, and the bonuses of the artifacts taken off
    // and put on change the primary skills typed; the user is told which.
    void editArtifacts();

    HeroRecord& hero_;
    EditorSettings settings_;
    FileKind kind_;
    HeroValues bound_{};
    MaxMinToggle maximizeToggle_;
    // Set while the dialog writes its own fields, which is no edit of the user's.
    bool transferring_ = false;
    // Set while a typed level writes the experience, whose change leaves the level as typed.
    bool typingLevel_ = false;
    // The experience as read or as last typed in its own field: a typed level that it gives
    // keeps it, so typing a level digit by digit loses nothing on the way.
    std::int32_t ownExperience_ = 0;

    std::array<QLineEdit*, HeroFieldCount> fields_{};
    QLineEdit* level_ = nullptr;
    ArmySection* army_ = nullptr;
    QPushButton* secondarySkills_ = nullptr;
    QPushButton* spells_ = nullptr;
    QPushButton* artifacts_ = nullptr;
};

} // namespace kesh
