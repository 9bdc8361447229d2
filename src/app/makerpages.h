#pragma once

// The maker's online pages: the home page, forum, FAQ and update page. Each is either a web
// address (http or https), which opens in the user's default browser, or a page of the help in
// the program's directory, shown in the program's browser window. Until the pages exist on the
// web, pages of the help say what each will hold (the update page: how to update an installed
// copy). Set here, in one place.
namespace MakerPages {

inline constexpr char Home[] = "help/home.htm";
inline constexpr char Forum[] = "help/forum.htm";
inline constexpr char Faq[] = "help/faq.htm";
inline constexpr char Update[] = "help/update.htm";

} // namespace MakerPages
