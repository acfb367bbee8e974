// The one message the board shows: a time choice is missing.
#pragma once

extern const char *const PromptText;
