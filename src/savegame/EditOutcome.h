#pragma once

namespace kesh {

// How an editor's run on one record of the game ended.
struct EditOutcome {
    // The editor ended with OK.
    bool Accepted = false;
    // The record differs from what it was before, and the game is marked changed.
    bool Changed = false;
    // What the game's lists show of the record changed (a castle's type), so they need refilling.
    bool ListTextChanged = false;
};

} // namespace kesh
