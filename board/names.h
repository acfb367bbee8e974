// Names of the window, its controls, their properties and events, as they
// stand in the window description. Each name lives here once.
#pragma once

namespace names {

// Bound to Created, which fills the choice lists, and to WillBeDestroyed, which ends the program.
inline constexpr const char *kWindow = "窗口";
inline constexpr const char *kFrame = "窗口EX1";

// Palace k is shown by kPalaceLabels[k - 1].
inline constexpr const char *kPalaceLabels[12] = {
    "标签EX1", "标签EX2", "标签EX3", "标签EX4",  "标签EX5",  "标签EX6",
    "标签EX7", "标签EX8", "标签EX9", "标签EX10", "标签EX11", "标签EX12",
};
// Shows both the prompt for a missing time choice and the header line of a reading; ResetBoard
// leaves it alone, so the prompt stays until a header line replaces it.
inline constexpr const char *kHeaderLabel = "标签EX13";
inline constexpr const char *kVerseLabel = "标签EX14";

inline constexpr const char *kSealBox = "图片框EX1";
// Hidden by ResetBoard; BeginRingFade sets its Opacity to 0 before showing it again.
inline constexpr const char *kRingBox = "图片框EX8";

inline constexpr const char *kMonthList = "组合框EX1";
inline constexpr const char *kDayList = "组合框EX2";
inline constexpr const char *kHourList = "组合框EX3";
inline constexpr const char *kQuestionList = "组合框EX4";

inline constexpr const char *kStartButton = "超级按钮EX1";
// A Period of 0 stops it: FadeTimerTick writes that once the ring's opacity reaches the stop
// level.
inline constexpr const char *kFadeTimer = "时钟1";

// Properties.
inline constexpr const char *kCaption = "Caption";
inline constexpr const char *kPicture = "Picture";
inline constexpr const char *kVisible = "Visible";
inline constexpr const char *kOpacity = "Opacity";
// Read straight into the chosen number; the lists are filled in table order, so the row number is
// the item number.
inline constexpr const char *kSelectedIndex = "SelectedIndex";
inline constexpr const char *kPictureWidth = "PictureWidth";
inline constexpr const char *kPictureHeight = "PictureHeight";
inline constexpr const char *kPeriod = "Period";

// Events.
inline constexpr const char *kCreated = "Created";
inline constexpr const char *kWillBeDestroyed = "WillBeDestroyed";
inline constexpr const char *kItemChosen = "ItemChosen";
inline constexpr const char *kClicked = "Clicked";
inline constexpr const char *kMouseEntered = "MouseEntered";
inline constexpr const char *kMouseLeft = "MouseLeft";
inline constexpr const char *kTick = "Tick";

} // namespace names
