// A module of the kind built before modules were plugins: a library exporting a plain function.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const char *velquinCreateGreeter()
{
    return "plain";
}
