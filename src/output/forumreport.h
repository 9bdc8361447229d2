#pragma once

#include "app/configuration.h"

#include <QString>

// The forum markup the output window's options choose.
enum class ForumMarkup {
    None, // 不含UBB代码
    Bmb,  // 含BMB代码: [font=宋体] ... [/font]
    Ubb,  // 含UBB代码: [face=宋体] ... [/face]
};

// The text report framed by the chosen font tag, for pasting into a web forum: the opening tag
// stands directly before the first rule line, the closing tag after the last CR LF.
QString ForumReport(const Configuration &configuration, const QString &totalText, ForumMarkup markup);
