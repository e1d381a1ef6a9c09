#pragma once

#include <QDialog>

#include <memory>

#include "game/Artifact.h"
#include "savegame/FileKind.h"
#include "savegame/Records.h"

namespace kesh {

// The fourteen artifact slots of one hero, each a list of the artifacts that the game of the
// file's kind knows. OK puts the chosen artifacts into the hero and changes its primary skills
// by the bonuses of the artifacts taken off and put on.
class ArtifactsDlg : public QDialog {
    Q_OBJECT
public:
    ArtifactsDlg(HeroRecord& hero, FileKind kind, QWidget* parent = nullptr);
    ~ArtifactsDlg() override;

public slots:
    void accept() override;

private:
    void load(const HeroRecord& hero);
    void store(HeroRecord& hero) const;
    struct Ui;
    HeroRecord& hero_;
    FileKind kind_;
    std::unique_ptr<Ui> ui_;
};

// After the artifacts changed the hero's primary skills from before to after: when any differs,
// tells the user "The Selected Artifacts have modified ...'s attributes:" with a line for each
// ("Attack 9 -> 12") and answers true.
bool NoticeAttributeChanges(QWidget* parent, const HeroRecord& hero, const PrimarySkills& before, const PrimarySkills& after);

} // namespace kesh
