#include "prompt.h"

// The gaps are plain ASCII spaces.
const char *const PromptText = "清选择 正确的 占卜时间";
