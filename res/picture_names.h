#pragma once

// Resource paths of the pictures that the resources library compiles in.
namespace heapdemo::pictures {

extern const char kAppIcon32[];   // 32 x 32: three stacked cubes bearing letters
extern const char kAppIcon16[];   // 16 x 16: a small tree
extern const char kImageStrip[];  // 362 x 20: 18 images 20 wide, white is transparent
extern const char kPenguin[];     // 90 x 76: the About box picture, 24-bit

// Width of one image of kImageStrip, and the images that the window uses.
inline constexpr int kStripImageWidth = 20;
inline constexpr int kStripImageCount = 18;
inline constexpr int kStatusTreeImage = 2;
inline constexpr int kFirstTabImage = 5;  // tabs 0 to 3 use images 5 to 8

}  // namespace heapdemo::pictures
