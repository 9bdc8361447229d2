#include "windows/browsersharecontext.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt sets its global share context through this function of Qt GUI, which Qt's own modules call
// when they create the context late; it is not declared in a public header.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

QOpenGLContext *g_shareContext = nullptr;

void deleteShareContext()
{
    if (QOpenGLContext::globalShareContext() == g_shareContext)
        qt_gl_set_global_share_context(nullptr);
    delete g_shareContext;
    g_shareContext = nullptr;
}

} // namespace

void ShareOpenGLContextsForBrowser()
{
    if (QOpenGLContext::globalShareContext())
        return;
    // What Qt does at start-up for the attribute: a context of the default format, kept even when
    // the platform cannot create it (the offscreen one), so the engine sees the same either way.
    g_shareContext = new QOpenGLContext;
    g_shareContext->setFormat(QSurfaceFormat::defaultFormat());
    g_shareContext->create();
    qt_gl_set_global_share_context(g_shareContext);
    // Qt::AA_ShareOpenGLContexts itself is not set: Qt warns that it comes too late, and the
    // engine and its view need only the context.
    // Post routines run while the application object still has its platform.
    qAddPostRoutine(deleteShareContext);
}
