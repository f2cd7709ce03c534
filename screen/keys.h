#pragma once
// Key codes that INKEY$ hands to the drills besides printable ASCII.
namespace scr::keys {
constexpr char kBackspace = 8;
constexpr char kCtrlL = 12;   // start the answer again
constexpr char kEnter = 13;
constexpr char kRight = 28;
constexpr char kLeft = 29;
constexpr char kUp = 30;
constexpr char kDown = 31;
constexpr char kSpace = 32;
constexpr char kDelete = 127;
}  // namespace scr::keys
