#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <QWidget>

#include "app/window/ResourceFields.h"
#include "savegame/EditorSettings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kesh {

class GameData;

// The form inside the main window: the saved game's name and scenario, the chosen player's
// heroes, castles and resources. It shows what it is given and says what the user chose; the
// View carries out the commands.
class PlayerForm : public QWidget {
    Q_OBJECT
public:
    // settings gives the amounts of the resources' M buttons.
    explicit PlayerForm(const EditorSettings& settings, QWidget* parent = nullptr);

    // Shows the game's player at position: the player list, the titles, the player's lists and
    // its stored amounts.
    void ShowPlayer(const GameData& game, std::size_t position);
    // The player's texts and lists alone, leaving the amounts as typed: the names read anew.
    void ShowNames(const GameData& game, std::size_t position);
    // The player's heroes and castles as the game holds them now.
    void FillPlayerLists(const GameData& game, const PlayerRecord& player);
    // Empties every control, as when no game is open.
    void Clear();
    // The lists follow on; the fields, Max buttons and editors' buttons need editable as well,
    // which a game shown read-only is not.
    void EnableControls(bool on, bool editable = true);

    // The fields' texts, indexed by Resource.
    std::array<QString, ResourceKinds> FieldTexts() const;
    // Each field shows its amount as stored.
    void ShowAmounts(const ResourceSet& amounts);
    // Each field that holds an integer shows it as it is stored; a field that holds no integer
    // is left as typed, for the user to correct.
    void ShowStoredAmounts();
    // Marks the field as not holding an integer (none: no field is marked), with the status
    // text that says so.
    void MarkInvalid(std::optional<Resource> field);
    // The amount field of a resource, for the message that stops at it.
    QLineEdit* Field(Resource resource) const;
    // The list of the player's heroes, and the position in the game's hero list of its chosen
    // hero (the first when none is chosen), none when the list is empty.
    QListWidget* HeroList() const { return heroList_; }
    std::optional<std::size_t> ChosenHero() const;

signals:
    void playerChosen(std::size_t position);
    // Edit Hero or Edit Castle on the chosen line (or the first) of the player's list, by the
    // record's position in the game's list.
    void heroChosen(std::size_t position);
    void castleChosen(std::size_t position);
    // The user changed a resource field.
    void amountsEdited();
    // The user is done with a resource field (its Resource): it lost the focus, Enter was
    // pressed in it, or its M button set it.
    void amountDone(std::size_t field);
    // The window became active again.
    void activated();
    // A message for the status bar; an empty text brings back the idle text.
    void statusText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    struct ResourceControls {
        QLineEdit* Edit = nullptr;
        QPushButton* Max = nullptr;
        MaxMinToggle Toggle;
        QString Name; // the resource's caption without its mnemonic
    };

    void buildForm();
    // The M button's name and tooltip say what its next press sets.
    void describeMax(ResourceControls& controls);
    // The three titles in dark blue, or in the palette's text colour where dark blue would not read.
    void colourTitles();
    void setFieldTexts(const std::array<QString, ResourceKinds>& texts);

    const EditorSettings& settings_;
    // The heroes and castles of the lists' lines, by their position in the game's lists.
    std::vector<std::size_t> heroPositions_;
    std::vector<std::size_t> castlePositions_;
    // Set while the fields are being written, so that half-written fields are not read back.
    bool writing_ = false;
    // The field marked as not holding an integer, if any.
    QLineEdit* marked_ = nullptr;

    QComboBox* playerList_ = nullptr;
    QListWidget* heroList_ = nullptr;
    QPushButton* editHero_ = nullptr;
    QListWidget* castleList_ = nullptr;
    QPushButton* editCastle_ = nullptr;
    // Whether the game shown may be changed: the editors' buttons follow it for each player.
    bool editable_ = true;
    std::array<ResourceControls, ResourceKinds> resources_; // indexed by Resource
    QLabel* titleText_ = nullptr;
    QLabel* scenarioNameText_ = nullptr;
    QLabel* scenarioText_ = nullptr;
};

} // namespace kesh
