#pragma once

#include "app/configuration.h"

#include <QString>

// The configuration as the HTML fragment of a blog post, already turned into text for the blog
// request: the fragment (a 宋体 font element holding the rule lines, the used rows, the total and
// the dealer, customer and notes lines, separated by <br>) with every "&", then "<", then ">"
// replaced by its entity. Field texts are HTML-escaped inside the fragment, so the blog shows them
// as typed; line breaks inside the notes pass unchanged.
QString BlogReport(const Configuration &configuration, const QString &totalText);
