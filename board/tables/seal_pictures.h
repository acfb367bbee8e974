// The seal picture of each answer class, as built-in picture names.
#pragma once

// SealPictures[class - 1]; BuiltInPicture reads each in place.
extern const char *const SealPictures[3];
