#pragma once

#include <QDialog>

#include "savegame/Records.h"

namespace kesh {

// The secondary skills of one hero: a row of four level buttons per skill. While exactly eight
// skills are chosen, the rows still at "None" are locked. OK writes the levels, their order
// numbers and the count into the hero.
class SkillsDlg : public QDialog {
    Q_OBJECT
public:
    explicit SkillsDlg(HeroRecord& hero, QWidget* parent = nullptr);
    ~SkillsDlg() override;

public slots:
    void accept() override;

private:
    void updateCount();

    struct Ui;
    HeroRecord& hero_;
    Ui* ui_;
};

} // namespace kesh
