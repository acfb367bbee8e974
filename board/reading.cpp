// The header line and the seal picture of a reading.
#include "board.h"
#include "names.h"
#include "tables/cardinal_palaces.h"
#include "tables/header_texts.h"
#include "tables/seal_pictures.h"
#include "runtime.h"

#include <iterator>

namespace {

constexpr std::int32_t kClassCount = std::size(SealPictures);
static_assert(std::size(HeaderTexts) == std::size(SealPictures), "a header line for every class that has a seal");

} // namespace

void ShowHeaderAndSeal(std::int32_t palace, std::int32_t answerClass)
{
    // A class or palace that has no seal or header line leaves what is shown.
    if (answerClass >= 1 && answerClass <= kClassCount) {
        WriteProperty(names::kSealBox, names::kPicture, BuiltInPicture(SealPictures[answerClass - 1]));
        const std::int32_t place = CardinalPlace(palace);
        if (place >= 0)
            WriteProperty(names::kHeaderLabel, names::kCaption, HeaderTexts[answerClass - 1][place]);
    }
    BeginRingFade();
}
