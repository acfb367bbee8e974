// The verse of each question: Verses[k - 1] answers question k.
// A verse is two lines, three for a few questions, joined by CR LF.
#pragma once

inline constexpr int VerseCount = 52;

extern const char *const Verses[VerseCount];
