// The header line and the seal picture of a reading.
#include "board.h"
#include "names.h"
#include "tables/header_texts.h"
#include "tables/seal_pictures.h"
#include "../platform/runtime.h"

namespace {

void WriteSeal(std::int32_t answerClass)
{
    WriteProperty(names::kSealBox, names::kPicture, BuiltInPicture(SealPictures[answerClass - 1]));
}

// lines: the header lines of one class, for 子 卯 午 酉.
void WriteHeader(const char *const lines[4], std::int32_t palace)
{
    if (palace == 1)
        WriteProperty(names::kHeaderLabel, names::kCaption, lines[0]);
    if (palace == 4)
        WriteProperty(names::kHeaderLabel, names::kCaption, lines[1]);
    if (palace == 7)
        WriteProperty(names::kHeaderLabel, names::kCaption, lines[2]);
    if (palace == 10)
        WriteProperty(names::kHeaderLabel, names::kCaption, lines[3]);
}

} // namespace

void ShowHeaderAndSeal(std::int32_t palace, std::int32_t answerClass)
{
    if (answerClass == 1)
        WriteSeal(1);
    if (answerClass == 2)
        WriteSeal(2);
    if (answerClass == 3)
        WriteSeal(3);

    if (answerClass == 1)
        WriteHeader(HeaderTexts[0], palace);
    if (answerClass == 2)
        WriteHeader(HeaderTexts[1], palace);
    if (answerClass == 3)
        WriteHeader(HeaderTexts[2], palace);

    BeginRingFade();
}
