// The items of the four choice lists, in list order: row k is item k.
#pragma once

inline constexpr int MonthTextCount = 12;
inline constexpr int DayTextCount = 31;
inline constexpr int DoubleHourTextCount = 12;
inline constexpr int QuestionTextCount = 52;

extern const char *const MonthTexts[MonthTextCount];
extern const char *const DayTexts[DayTextCount];
extern const char *const DoubleHourTexts[DoubleHourTextCount];
extern const char *const QuestionTexts[QuestionTextCount];
