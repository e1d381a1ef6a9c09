#pragma once

// Marks a text of the game's tables for translation where the table defines it; here it stays
// the plain text, for this layer knows no Qt. The window translates it where it shows it, in
// the same context. The translation tools read this name as Qt's own mark:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP=KESH_TR_NOOP
#define KESH_TR_NOOP(context, text) text
