// The reckoning board: its routines and its three globals.
#pragma once

#include <cstdint>

struct EventBinding;

// The chosen month, day and double-hour: 0 until picked.
extern std::int32_t chosenMonth;
extern std::int32_t chosenDay;
extern std::int32_t chosenHour;

// Start and end.
std::int32_t ProgramStart();
void InitGlobals();
void DestroyGlobals();
void MainWindowWillBeDestroyed();

// The events the window binds to the routines below.
extern const EventBinding BoundEvents[];
extern const int BoundEventCount;

// Choice lists.
void MainWindowCreated();
void FillChoiceBoxes();
void MonthBoxChanged();
void DayBoxChanged();
void HourBoxChanged();

// Palace labels.
void ResetBoard();
void FlashPalace(std::int32_t palace);
void MarkPalace(std::int32_t palace);

// Ring fade-in.
void BeginRingFade();
void FadeTimerTick();

// Reading header and seal.
void ShowHeaderAndSeal(std::int32_t palace, std::int32_t answerClass);

// Verse of the question.
void ShowVerse();

// Reckoning walk.
std::int32_t RunReckoning(std::int32_t month, std::int32_t day, std::int32_t hour);

// Start button.
void StartButtonClicked();
void StartButtonGrow(int x, int y);
void StartButtonShrink(int x, int y);
