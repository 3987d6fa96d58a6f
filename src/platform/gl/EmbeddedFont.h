// The game's font (DejaVu Sans), compiled into the program from the system's font file.
#pragma once

extern const unsigned char kEmbeddedFont[];
extern const unsigned long kEmbeddedFontSize;
