#pragma once

// What screen readers (and black-box tests) learn of a row's combo box: a combo box whose name
// stays the row's name (its accessible name, "内存 品牌") whatever it holds, and whose value is its
// text; a value set through it is an assignment, as typing is. Its children are the list and the
// edit field, and it opens and closes its list as its action. Installed once, by the first box made.
void installEditComboAccessibility();
