#pragma once

#include <QDialog>

#include <memory>

#include "savegame/Records.h"

namespace kesh {

// The spell book of one hero: a check box per spell, in six groups. OK writes 1 for every checked
// spell and 0 for every other into the hero.
class SpellsDlg : public QDialog {
    Q_OBJECT
public:
    explicit SpellsDlg(HeroRecord& hero, QWidget* parent = nullptr);
    ~SpellsDlg() override;

public slots:
    void accept() override;

private:
    void load(const HeroRecord& hero);
    void store(HeroRecord& hero) const;
    void checkAll(bool checked);

    struct Ui;
    HeroRecord& hero_;
    std::unique_ptr<Ui> ui_;
};

} // namespace kesh
