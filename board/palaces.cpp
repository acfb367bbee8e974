// The palace labels: the marker of the reckoning.
#include "board.h"
#include "names.h"
#include "tables/palace_names.h"
#include "tables/walk.h"
#include "runtime.h"

namespace {

bool IsPalace(std::int32_t palace)
{
    return palace >= 1 && palace <= kPalaceCount;
}

} // namespace

void ResetBoard()
{
    WriteProperty(names::kSealBox, names::kPicture, PictureBytes{nullptr, 0});
    WriteProperty(names::kRingBox, names::kVisible, 0);
    for (const char *label : names::kPalaceLabels)
        WriteProperty(label, names::kCaption, "");
    WriteProperty(names::kVerseLabel, names::kCaption, "");
}

void FlashPalace(std::int32_t palace)
{
    if (!IsPalace(palace))
        return;
    // The label is fixed before the wait: handlers that run inside it cannot
    // make this call darken another palace.
    const char *const label = names::kPalaceLabels[palace - 1];
    WriteProperty(label, names::kCaption, PalaceNames[palace - 1]);
    DelayWithEvents(PalaceLitTime);
    WriteProperty(label, names::kCaption, "");
}

void MarkPalace(std::int32_t palace)
{
    if (!IsPalace(palace))
        return;
    WriteProperty(names::kPalaceLabels[palace - 1], names::kCaption, PalaceNames[palace - 1]);
}
