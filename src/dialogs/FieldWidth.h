#pragma once

#include <QString>

class QLineEdit;

namespace kesh {

// The width at which a field shows text whole, without scrolling, with the field's own font and
// style: the text, the cursor, the field's margins and its frame.
int FieldWidthFor(const QLineEdit* field, const QString& widest);

// Fixes the field's width so that its widest value shows whole, and never narrower than minimum.
void FitField(QLineEdit* field, const QString& widest, int minimum = 0);

} // namespace kesh
