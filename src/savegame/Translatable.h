#pragma once

// Marks a caption of the file layer for translation: it stands for its text here, and the
// window translates it in the context given when it shows it.
#define KESH_TR_NOOP(context, text) text
