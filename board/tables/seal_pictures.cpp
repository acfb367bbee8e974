/*
 * Built-in seal picture names, indexed by answer class minus one.
 */
#include "seal_pictures.h"

const char *const SealPictures[3] = {
    ":/pictures/seal-1.png",
    ":/pictures/seal-2.png",
    ":/pictures/seal-3.png",
};
