#pragma once

// What the castle editor's tests do to the dialog: find its boxes and lists by their captions
// and names, click a box, press OK.

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>

#include "castle/CastleDlg.h"
#include "dialogs/GameText.h"
#include "game/CastleBuildings.h"
#include "support/Widgets.h"

namespace kesh::testing {

using B = BuildingBox;

// The type list's entries, in the order of the types' numbers.
enum Type : std::uint8_t { Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer };

inline QCheckBox* Box(CastleDlg& dialog, B box)
{
    auto* check = dialog.findChild<QCheckBox*>(GameText(InfoOf(box).DefaultCaption));
    EXPECT_NE(check, nullptr) << InfoOf(box).DefaultCaption;
    return check;
}

inline QComboBox* List(CastleDlg& dialog, const char* name)
{
    auto* list = dialog.findChild<QComboBox*>(QLatin1String(name));
    EXPECT_NE(list, nullptr) << name;
    return list;
}

inline void Ok(CastleDlg& dialog)
{
    Press(&dialog, QStringLiteral("&OK"));
}

// A click on the box's indicator: a box takes clicks only there and on its caption.
inline void Click(CastleDlg& dialog, B box)
{
    QCheckBox* check = Box(dialog, box);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->height() / 2, check->height() / 2));
}

inline std::uint32_t Bit(B box)
{
    return InfoOf(box).Bit();
}

} // namespace kesh::testing
