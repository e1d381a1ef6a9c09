#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "dialogs/MaxMinToggle.h"
#include "game/Resource.h"
#include "savegame/Records.h"

namespace kesh {

// One row of the player view's resource group, listed top to bottom.
struct ResourceRow {
    Resource Kind;
    const char* Caption;
    const char* Name; // stem of the row's object names: "gold" gives "goldEdit" and "goldMax"
};

extern const std::array<ResourceRow, ResourceKinds> ResourceRows;

// The order in which the fields are read back.
extern const std::array<Resource, ResourceKinds> ResourceReadOrder;

// Reads the fields' texts (indexed by Resource) into amounts, in ResourceReadOrder. The first
// text that is not an integer stops the reading and is returned: that amount and the ones after
// it keep their previous values.
std::optional<Resource> ReadAmounts(const std::array<QString, ResourceKinds>& texts, ResourceSet& amounts);

// Each text that is an integer gives its amount; the others keep the amount in previous.
ResourceSet TypedAmounts(const std::array<QString, ResourceKinds>& texts, ResourceSet previous);

// One field's text as an amount, if it is an integer.
std::optional<std::int32_t> ReadAmount(const QString& text);

} // namespace kesh
