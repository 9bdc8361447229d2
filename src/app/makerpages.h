#pragma once

// The maker's online pages: the home page and the forum and FAQ pages open in the user's default
// browser, the update page in the program's browser window. One host for all of them, set here.
namespace MakerPages {

inline constexpr char Home[] = "https://velquin.example.org/";
inline constexpr char Forum[] = "https://velquin.example.org/forum/";
inline constexpr char Faq[] = "https://velquin.example.org/faq/";
inline constexpr char Update[] = "https://velquin.example.org/update/velquin/";

} // namespace MakerPages
