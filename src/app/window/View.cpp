// The player shown and the amounts typed for it; the view's commands are in FileCommands.cpp,
// EditCommands.cpp and HelpCommands.cpp.
#include "app/window/View.h"

#include <algorithm>

#include <QWidget>

#include "app/clipboard/HeroAttributeCommands.h"
#include "app/history/History.h"
#include "app/watch/GameWatch.h"
#include "app/window/PlayerForm.h"
#include "dialogs/GameWords.h"
#include "dialogs/InvalidField.h"

namespace kesh {

// Members are initialised in the order the class declares them, so history_ must stay declared
// before heroAttributes_, which is given *history_.
View::View(GameData& game, UserSettings& user, PlayerForm& form, QObject* parent)
    : QObject(parent)
    , game_(game)
    , user_(user)
    , form_(form)
    , selection_(game)
    , history_(new History(game, this))
    , watch_(new GameWatch(this))
    , heroAttributes_(new HeroAttributeCommands(game, *history_, this))
{
    connect(watch_, &GameWatch::settled, this, &View::checkDisk);
    // Typed amounts are taken in at this signal, so they become steps of their own in the history.
    connect(heroAttributes_, &HeroAttributeCommands::aboutToPaste, this, &View::commitAmounts);
    connect(heroAttributes_, &HeroAttributeCommands::workDone, this, &View::workDone);
    connect(history_, &History::recordsPut, this, &View::showPut);
    connect(history_, &History::cleanChanged, this, &View::commandsChanged);
    connect(&form_, &PlayerForm::playerChosen, this, &View::selectPlayer);
    connect(&form_, &PlayerForm::heroChosen, this, [this](std::size_t position) { editHero(position, window()); });
    connect(&form_, &PlayerForm::castleChosen, this, [this](std::size_t position) { editCastle(position, window()); });
    connect(&form_, &PlayerForm::amountsEdited, this, &View::checkResources);
    connect(&form_, &PlayerForm::amountDone, this, [this](std::size_t field) { commitAmount(static_cast<Resource>(field)); });
    connect(&form_, &PlayerForm::activated, this, &View::showStoredAmounts);
}

QWidget* View::window() const
{
    return form_.window();
}

void View::clearView()
{
    // The selection keeps its player, so this flag is what stops the emptied fields from being
    // read as that player's amounts. It is set before Clear() so that a field change signalled
    // meanwhile is ignored too.
    viewEmpty_ = true;
    reloadFailedShown_ = false;
    form_.Clear();
}

void View::selectPlayer(std::size_t position)
{
    // What was typed for the player shown stays with that player.
    commitAmounts();
    // Must follow the commit: commitAmount writes to the selected player, and showing another one
    // replaces the fields' texts.
    showPlayer(position);
}

void View::showPlayer(std::size_t position)
{
    // A position past the end leaves the selection alone, so the player selected before is shown
    // again, if there is one.
    selection_.Select(position);
    const PlayerRecord* player = selection_.CurrentPlayer();
    if (player == nullptr)
        return;

    viewEmpty_ = false;
    // A copy for readAmounts to write into; the player's record itself changes in commitAmount.
    amounts_ = player->Resources;
    form_.ShowPlayer(game_, player->Index);
}

bool View::readAmounts(bool report)
{
    // Amounts read before a bad field are already in amounts_. When no field is bad, the empty
    // result clears the mark.
    const std::optional<Resource> bad = ReadAmounts(form_.FieldTexts(), amounts_);
    form_.MarkInvalid(bad);
    if (bad && report)
        ShowInvalidField(window(), {form_.Field(*bad), tr("Please enter an integer.")});
    return !bad;
}

void View::showStoredAmounts()
{
    if (viewEmpty_)
        return;
    form_.ShowStoredAmounts();
    checkResources();
}

void View::checkResources()
{
    if (viewEmpty_)
        return;
    readAmounts(false);
    emit commandsChanged();
}

void View::commitAmounts()
{
    // Each differing amount becomes its own step: with Gold and Wood both typed, Undo takes back
    // Wood first.
    for (const Resource resource : ResourceReadOrder)
        commitAmount(resource);
}

void View::commitAmount(Resource resource)
{
    PlayerRecord* player = selection_.CurrentPlayer();
    if (viewEmpty_ || player == nullptr || readOnly())
        return;
    const auto amount = ReadAmount(form_.FieldTexts()[static_cast<std::size_t>(resource)]);
    // Text that is no integer stays in its field and leaves the record alone; an unchanged amount
    // makes no step.
    if (!amount || *amount == player->Resources[resource])
        return;
    // The copy must be taken before the record is written, since it is what the history gets as
    // the state to go back to.
    const RecordSet before{.Players = {*player}};
    player->Resources[resource] = *amount;
    history_->Record(tr("Change %1").arg(GameWord("Resource", ResourceName(resource))), before);
    emit commandsChanged();
}

bool View::IsChanged() const
{
    const PlayerRecord* player = selection_.CurrentPlayer();
    // With 500 stored, "700" in the field counts as a change even while the history is clean; "x"
    // does not, since TypedAmounts then keeps the 500.
    const bool typed = !viewEmpty_ && player != nullptr && TypedAmounts(form_.FieldTexts(), player->Resources) != player->Resources;
    return game_.IsParsed() && (!history_->IsClean() || typed);
}

void View::showPut(const RecordSet& records)
{
    const PlayerRecord* player = selection_.CurrentPlayer();
    if (viewEmpty_ || player == nullptr)
        return;
    // A change to another player's amounts shows that player.
    std::size_t shown = player->Index;
    // With player 2 shown and players 0 and 3 put, player 0 is shown next; were 2 among them, or
    // no player put at all, 2 would stay.
    if (!records.Players.empty() && std::none_of(records.Players.begin(), records.Players.end(),
                                                 [shown](const PlayerRecord& put) { return put.Index == shown; }))
        shown = records.Players.front().Index;
    // selectPlayer would not do here: it commits the fields first, and their old texts would go
    // over the amounts just put.
    showPlayer(shown);
    emit commandsChanged();
}

} // namespace kesh
