// The verse of the chosen question.
#include "board.h"
#include "names.h"
#include "tables/verses.h"
#include "runtime.h"

void ShowVerse()
{
    const std::int32_t question = ReadProperty(names::kQuestionList, names::kSelectedIndex);
    // No question picked (or a number the list cannot hold) shows no verse.
    const char *text = "";
    for (std::int32_t row = 1; row <= VerseCount; ++row) {
        if (question == row)
            text = Verses[row - 1];
    }
    WriteProperty(names::kVerseLabel, names::kCaption, text);
}
