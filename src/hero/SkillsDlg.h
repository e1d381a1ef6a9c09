#pragma once

#include <QDialog>

#include <memory>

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
    void load(const HeroRecord& hero);
    void store(HeroRecord& hero) const;
    void updateCount();

    struct Ui;
    HeroRecord& hero_;
    std::unique_ptr<Ui> ui_;
};

} // namespace kesh
