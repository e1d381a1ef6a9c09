#pragma once

// The words that kesh, kesh-cli and kesh-make-sample share in their command-line help, so that
// the same thing reads the same in each.
namespace kesh::words {

inline constexpr char HelpOption[] = "Print this help and end";
inline constexpr char VersionOption[] = "Print the version and end";
inline constexpr char SavedGameFile[] = "The saved game file";
inline constexpr char SavedGameFiles[] = "The saved game files";
inline constexpr char KindFromName[] = "The kind of game is told from the file name's last two characters, in any case: "
                                       ".GM1 to .GM6 (standard game), .GMC (standard campaign), .GX1 to .GX6 "
                                       "(expansion game) or .GXC (expansion campaign).";

} // namespace kesh::words
