#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

namespace kesh {

class GameData;

// Changed values of one kind of record, one line each: "Lord Zanux: Attack Skill 3 -> 5", and
// the values worked out from an edit indented under it.
struct ChangeGroup {
    QString Heading;
    QStringList Lines;
};

// "Review Changes": every value of the open game that differs from the file as it was read or
// last saved, in words, under Players, Heroes and Castles.
class ReviewChangesDlg : public QDialog {
    Q_OBJECT
public:
    ReviewChangesDlg(const GameData& game, QWidget* parent = nullptr);

    // The dialog's text for these groups; groups without lines are left out.
    static QString Text(const QList<ChangeGroup>& groups);
};

struct ChangesToSave {
    // Why the file as read could not be compared with; empty when it was.
    QString Error;
    QList<ChangeGroup> Groups;
};

// The open game's values that differ from the file as read or last saved, grouped as Review
// Changes shows them: the game's own (the puzzle), then players, heroes and castles.
ChangesToSave ChangesSinceSaved(const GameData& game);

} // namespace kesh
