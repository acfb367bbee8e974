// The measures that the built-in pictures and the program must agree on. The
// picture generator draws to them and the platform lays out and draws by
// them; both include this header, so a change here reaches both.
#pragma once

namespace measures {

// The window's face, at the window's design size.
constexpr int kFaceWidth = 650;
constexpr int kFaceHeight = 891;

// Each of the frame's control buttons is a square of this side.
constexpr int kFrameButtonSide = 30;

// The mouse pointer's hotspot: the tip of its arrow.
constexpr int kPointerHotspotX = 2;
constexpr int kPointerHotspotY = 4;

// The skins are stretched nine-patch: their corners and borders, this wide,
// keep their size.
constexpr int kPictureBoxSkinMargin = 1;
constexpr int kButtonSkinMargin = 3;
constexpr int kListSkinMargin = 3;

// The small down arrow at the right of each list.
constexpr int kListArrowWidth = 11;
constexpr int kListArrowHeight = 7;

// The sides at which the seal box and the ring box of the window description
// draw their pictures (each box less its skin margins); the pictures come
// ready-made at these sizes. A test holds them to the description.
constexpr int kSealDrawnSide = 248;
constexpr int kRingDrawnSide = 298;

} // namespace measures
