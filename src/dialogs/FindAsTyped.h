#pragma once

class QComboBox;

namespace kesh {

// Lets a drop-down list find an entry by any part of its name as the user types, open or closed:
// the letters typed without a pause choose the first entry whose name holds them, in any case.
// A space that starts a search still opens the list.
void FindByAnyPart(QComboBox* list);

} // namespace kesh
