// The verse of each question: row k answers question k (row 0 is question 1).
// A verse is two lines, three for a few questions, joined by CR LF.
#pragma once

inline constexpr int VerseCount = 52;

extern const char *const Verses[VerseCount];
